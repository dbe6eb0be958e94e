// zorbel-render --code: a drawing written out as a short program in C,
// Python or JavaScript that draws it with plain calls of the graphics
// library, one block per record.
#pragma once

#include <string>

#include "render/drawing_render.h"

namespace zorbel::render {

enum class CodeLanguage { c, python, js };

// The program's text. drawing_name (the .zbl file's name without folders)
// is only named in its comments: the program holds the drawing itself.
std::string program_code(const Drawing& drawing, CodeLanguage language,
                         const std::string& drawing_name);

// The JavaScript module's file name, which a generated program imports from
// its own folder.
inline constexpr const char* kJsModuleFile = "zorbel-graphics.mjs";

}  // namespace zorbel::render
