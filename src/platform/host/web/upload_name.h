// The page's rule for an uploaded file's name: the file becomes one plain
// file of the editor's directory under that name, so the name must be one
// the editor lists and may open, and never one of its own working files.
#pragma once

#include <string_view>

namespace host::web {

// True for a name ending in .zbl, .grd or .bmp (in any case), of one path
// part (no '/' or '\'), not starting with '.' (the working files of a
// replacement and the folder's lock start so), with no control character (a
// name with a line break could never be saved over).
bool upload_name_accepted(std::string_view name);

}  // namespace host::web
