// Writing an output file whole: into a temporary file beside it, renamed
// over it once complete, so a failed write never leaves half a picture.
#pragma once

#include <string>

namespace zorbel::render {

// False, with the reason in *error and no file left behind, when it fails.
bool write_output_file(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace zorbel::render
