// zorbel-render's command line.
#pragma once

#include <string>
#include <vector>

namespace zorbel::render {

struct RenderOptions {
  enum class Action { drawings, print, help, version, refuse };
  Action action = Action::drawings;
  std::vector<std::string> drawings;  // drawings: the .zbl files, in order
  std::string png;                    // -o: one drawing's PNG, or the page's
  std::string svg;                    // --svg: one drawing's SVG
  std::string folder;                 // -d: NAME.png for each drawing in this folder
  std::string stream;                 // --print: the print stream to decode
  bool grid = false;                  // --grid
  int scale = 1;                      // --scale
  std::string code;                   // --code: c, python or js (to -o or standard output)
  std::string problem;                // refuse: what is wrong
};

// Reads the arguments after the program's name. Without -o, --svg or -d, one
// drawing or stream NAME.ext gives NAME.png in the current directory.
RenderOptions read_render_options(const std::vector<std::string>& args);

const char* render_help_text();

// The output file base name of a drawing or stream: its name without folders
// and extension, then `extension`.
std::string output_name(const std::string& input, const std::string& extension);

}  // namespace zorbel::render
