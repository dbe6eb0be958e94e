#include "render/render_options.h"

#include <cerrno>
#include <cstdlib>

#include "render/screen_picture.h"

namespace zorbel::render {

namespace {

RenderOptions refuse(std::string why) {
  RenderOptions options;
  options.action = RenderOptions::Action::refuse;
  options.problem = std::move(why);
  return options;
}

bool read_scale(const std::string& text, int* scale) {
  if (text.empty() || text.size() > 3 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value < 1 || value > kMaxScale) {
    return false;
  }
  *scale = static_cast<int>(value);
  return true;
}

}  // namespace

std::string output_name(const std::string& input, const std::string& extension) {
  const size_t slash = input.rfind('/');
  std::string name = slash == std::string::npos ? input : input.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) {
    name.resize(dot);
  }
  return name + extension;
}

RenderOptions read_render_options(const std::vector<std::string>& args) {
  RenderOptions options;
  bool options_ended = false;
  for (size_t k = 0; k < args.size(); ++k) {
    std::string arg = args[k];
    if (options_ended || arg.empty() || arg[0] != '-' || arg == "-") {
      options.drawings.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    std::string value;
    bool has_value = false;
    if (const size_t equals = arg.find('=');
        arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg.resize(equals);
      has_value = true;
    }
    auto take_value = [&](std::string* into) {
      if (!has_value) {
        if (k + 1 >= args.size()) {
          return false;
        }
        value = args[++k];
      }
      *into = value;
      return !into->empty();
    };
    if (arg == "--help" || arg == "-h") {
      options.action = RenderOptions::Action::help;
      return options;
    }
    if (arg == "--version") {
      options.action = RenderOptions::Action::version;
      return options;
    }
    if (arg == "--grid" && !has_value) {
      options.grid = true;
    } else if (arg == "-o" || arg == "--output") {
      if (!take_value(&options.png)) {
        return refuse(arg + " needs a file name");
      }
    } else if (arg == "--svg") {
      if (!take_value(&options.svg)) {
        return refuse("--svg needs a file name");
      }
    } else if (arg == "-d" || arg == "--directory") {
      if (!take_value(&options.folder)) {
        return refuse(arg + " needs a folder");
      }
    } else if (arg == "--print") {
      if (!take_value(&options.stream)) {
        return refuse("--print needs a print stream");
      }
    } else if (arg == "--code") {
      if (!take_value(&options.code) ||
          (options.code != "c" && options.code != "python" && options.code != "js")) {
        return refuse("--code needs a language: c, python or js");
      }
    } else if (arg == "--scale") {
      std::string text;
      if (!take_value(&text) || !read_scale(text, &options.scale)) {
        return refuse("--scale needs a whole number from 1 to " + std::to_string(kMaxScale));
      }
    } else {
      return refuse("unknown option " + args[k]);
    }
  }

  if (!options.stream.empty()) {
    if (!options.drawings.empty() || !options.svg.empty() || !options.folder.empty() ||
        options.grid) {
      return refuse("--print takes one print stream and only -o and --scale");
    }
    options.action = RenderOptions::Action::print;
    if (options.png.empty()) {
      options.png = output_name(options.stream, ".png");
    }
    return options;
  }
  if (options.drawings.empty()) {
    return refuse("no drawing given");
  }
  if (!options.code.empty()) {
    if (options.drawings.size() > 1 || !options.svg.empty() || !options.folder.empty() ||
        options.grid || options.scale != 1) {
      return refuse("--code takes one drawing and only -o");
    }
    return options;
  }
  if (!options.folder.empty()) {
    if (!options.png.empty() || !options.svg.empty()) {
      return refuse("-d writes NAME.png for each drawing; -o and --svg name one drawing's files");
    }
    return options;
  }
  if (options.drawings.size() > 1) {
    return refuse("several drawings need -d FOLDER");
  }
  if (options.png.empty() && options.svg.empty()) {
    options.png = output_name(options.drawings[0], ".png");
  }
  return options;
}

const char* render_help_text() {
  return "Usage: zorbel-render DRAWING.zbl [-o OUT.png] [--svg OUT.svg] [--grid] [--scale N]\n"
         "       zorbel-render DRAWING.zbl... -d FOLDER [--grid] [--scale N]\n"
         "       zorbel-render --print STREAM.prn [-o PAGE.png] [--scale N]\n"
         "       zorbel-render --code c|python|js DRAWING.zbl [-o FILE]\n"
         "       zorbel-render --help | --version\n"
         "\n"
         "Draws ZORBEL drawings as the editor shows them after Grid Off and Refresh, on a\n"
         "640 x 480 screen, with the editor's own reader and renderer. The grid file\n"
         "DRAWING.grd beside a drawing gives its grid (none: the DEFAULT grid).\n"
         "\n"
         "  -o OUT.png       the indexed PNG (colour numbers as pixel values); without -o\n"
         "                   and --svg, NAME.png in the current directory\n"
         "  --svg OUT.svg    the drawing as SVG 1.1 shapes in a 640 x 480 view box\n"
         "  --grid           the grid under the drawing, as the editor's main screen shows it\n"
         "  --scale N        every pixel as N x N pixels (1 to 16)\n"
         "  -d FOLDER        several drawings, one after another: FOLDER/NAME.png each\n"
         "  --print STREAM   the page an Epson ESC/P print stream of the editor prints,\n"
         "                   one pixel per dot (black on white)\n"
         "  --code LANGUAGE  a program in C, Python or JavaScript that draws the drawing\n"
         "                   with plain calls of the ZORBEL graphics library, one block\n"
         "                   per record; to -o FILE, else to standard output\n"
         "\n"
         "Every input is read and checked before anything is written: a drawing or grid\n"
         "file that is damaged is named with its line on standard error, nothing is\n"
         "written and the exit status is 1. Wrong arguments give status 2.\n";
}

}  // namespace zorbel::render
