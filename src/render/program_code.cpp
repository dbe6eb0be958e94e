#include "render/program_code.h"

#include <cstdio>

#include "render/record_calls.h"

namespace zorbel::render {

namespace {

// A text's bytes as a string literal: printable ASCII as itself, anything
// else (and the quote, the backslash, C's '?') as an escape each language
// reads as that byte.
std::string quoted(const std::string& bytes, CodeLanguage language) {
  std::string out = language == CodeLanguage::python ? "b\"" : "\"";
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    char escape[8];
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += ch;
    } else if (byte == '?' && language == CodeLanguage::c) {
      out += "\\?";
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += ch;
    } else if (language == CodeLanguage::c) {
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    } else {
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      out += escape;
    }
  }
  return out + "\"";
}

std::string call_text(const Call& call, CodeLanguage language) {
  std::string out = (language == CodeLanguage::js ? "g." : "") + call.function + "(";
  bool first = true;
  for (const Argument& a : call.arguments) {
    if (!first) {
      out += ", ";
    }
    first = false;
    if (a.name != nullptr) {
      out += (language == CodeLanguage::js ? "g." : "") + std::string(a.name);
    } else {
      out += std::to_string(a.value);
    }
  }
  if (call.has_text) {
    out += ", " + quoted(call.text, language);
  }
  out += ")";
  if (language != CodeLanguage::python) {
    out += ";";
  }
  return out;
}

// "record 3: circle (c)".
std::string record_title(const RecordCalls& r) {
  std::string kind =
      r.kind >= 0x21 && r.kind < 0x7F && r.kind != '*' ? std::string(1, r.kind) : std::string("?");
  return "record " + std::to_string(r.index) + ": " + r.what + " (" + kind + ")";
}

std::string c_program(const std::vector<RecordCalls>& records, const std::string& name,
                      const std::string& program) {
  std::string out = "/* " + name +
                    " drawn with the ZORBEL graphics library (zorbel-render --code c).\n" +
                    " *   cc " + program + ".c $(pkg-config --cflags --libs zorbel-graphics) -o " +
                    program + " */\n" +
                    "#include <conio.h>\n#include <graphics.h>\n#include <stdio.h>\n\n"
                    "int main(void) {\n"
                    "  int driver = DETECT, mode = 0, error;\n"
                    "  initgraph(&driver, &mode, \"\");\n"
                    "  error = graphresult();\n"
                    "  if (error != grOk) {\n"
                    "    fprintf(stderr, \"graphics: %s\\n\", grapherrormsg(error));\n"
                    "    return 1;\n"
                    "  }\n"
                    "  setcolor(WHITE);\n";
  for (const RecordCalls& r : records) {
    out += "\n  /* " + record_title(r) + " */\n";
    for (const Call& call : r.calls) {
      out += "  " + call_text(call, CodeLanguage::c) + "\n";
    }
  }
  out += "\n  getch();\n  closegraph();\n  return 0;\n}\n";
  return out;
}

std::string python_program(const std::vector<RecordCalls>& records, const std::string& name) {
  std::string out = "#!/usr/bin/env python3\n\"\"\"" + name +
                    " drawn with the zorbel package (zorbel-render --code python).\"\"\"\n"
                    "from zorbel.graphics import *\n\n"
                    "initgraph()\n"
                    "error = graphresult()\n"
                    "if error != grOk:\n"
                    "    raise SystemExit(\"graphics: \" + grapherrormsg(error))\n"
                    "setcolor(WHITE)\n";
  for (const RecordCalls& r : records) {
    out += "\n# " + record_title(r) + "\n";
    for (const Call& call : r.calls) {
      out += call_text(call, CodeLanguage::python) + "\n";
    }
  }
  out += "\ngetch()\nclosegraph()\n";
  return out;
}

std::string js_program(const std::vector<RecordCalls>& records, const std::string& name) {
  std::string out = "// " + name +
                    " drawn with the ZORBEL graphics module (zorbel-render --code js).\n"
                    "// Runs where " +
                    kJsModuleFile +
                    " and its .wasm lie beside it: node PROGRAM.mjs\n"
                    "import { loadGraphics } from \"./" +
                    kJsModuleFile +
                    "\";\n\n"
                    "const g = await loadGraphics();\n"
                    "g.initgraph();\n"
                    "const error = g.graphresult();\n"
                    "if (error !== g.grOk) {\n"
                    "  throw new Error(\"graphics: \" + g.grapherrormsg(error));\n"
                    "}\n"
                    "g.setcolor(g.WHITE);\n";
  for (const RecordCalls& r : records) {
    out += "\n// " + record_title(r) + "\n";
    for (const Call& call : r.calls) {
      out += call_text(call, CodeLanguage::js) + "\n";
    }
  }
  out += "\nawait g.getch();\ng.closegraph();\n";
  return out;
}

// The drawing's name as a program's name: its base name, letters, digits and
// '_' only.
std::string program_name(const std::string& drawing_name) {
  std::string base = drawing_name;
  if (const size_t slash = base.rfind('/'); slash != std::string::npos) {
    base = base.substr(slash + 1);
  }
  if (const size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) {
    base.resize(dot);
  }
  std::string out;
  for (const char ch : base) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                       (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
    out += plain ? ch : '_';
  }
  return out.empty() ? "drawing" : out;
}

// A comment never ends early: the drawing's name keeps only plain characters.
std::string comment_safe(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    out += (byte >= 0x20 && byte < 0x7F && ch != '*' && ch != '"' && ch != '\\') ? ch : '_';
  }
  return out;
}

}  // namespace

std::string program_code(const Drawing& drawing, CodeLanguage language,
                         const std::string& drawing_name) {
  const std::vector<RecordCalls> records = record_calls(drawing);
  const std::string name = comment_safe(drawing_name);
  switch (language) {
    case CodeLanguage::c:
      return c_program(records, name, program_name(drawing_name));
    case CodeLanguage::python:
      return python_program(records, name);
    case CodeLanguage::js:
      break;
  }
  return js_program(records, name);
}

}  // namespace zorbel::render
