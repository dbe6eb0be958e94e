#include "render/render_run.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/bgi/png.h"
#include "platform/dos/files.h"
#include "render/drawing_render.h"
#include "render/output_file.h"
#include "render/print_page.h"
#include "render/program_code.h"
#include "render/screen_picture.h"
#include "render/svg_drawing.h"
#include "vector/drawing_pair.h"
#include "zorblib/screen_size.h"

namespace zorbel::render {

namespace {

// One line on standard error: a name's control characters never reach the
// terminal as they are.
void say(const std::string& text) {
  std::fprintf(stderr, "zorbel-render: %s\n", dos::shown_name(text).c_str());
}

bool write_picture(const std::string& path, const bgi::IndexedPixels& picture) {
  std::string bytes;
  std::string error;
  if (!bgi::encode_png(picture, &bytes, &error) || !write_output_file(path, bytes, &error)) {
    say(error.rfind("cannot", 0) == 0 ? error : "cannot write " + path + ": " + error);
    return false;
  }
  return true;
}

int run_print(const RenderOptions& options) {
  std::string why;
  const std::optional<std::string> stream = dos::read_whole_file(options.stream, &why);
  if (!stream) {
    say("cannot read " + options.stream + ": " + why);
    return 1;
  }
  const PrintedPage printed = decode_print_stream(*stream);
  if (!printed.ok) {
    say(options.stream + ": " + printed.why + "; nothing written");
    return 1;
  }
  return write_picture(options.png, bgi::pixels_of(scaled(printed.page, options.scale))) ? 0 : 1;
}

struct Job {
  std::string input;
  Drawing drawing;
  std::string png;
  std::string svg;
};

// Reads and checks every drawing; false (each fault reported) when any fails.
bool read_drawings(const RenderOptions& options, std::vector<Job>* jobs) {
  bool good = true;
  // Each grid file is looked up without case; most folders are listed once.
  const dos::FolderListings listings;
  for (const std::string& input : options.drawings) {
    const drawing_files::PairRead pair =
        drawing_files::read_pair(input, drawing_files::GridFile::optional, maxx, maxy);
    if (const drawing_files::ReadFault& fault = pair.fault(); fault.happened()) {
      say(drawing_files::fault_message(fault));
      good = false;
      continue;
    }
    if (pair.drawing.more_than_table) {
      say(input + ": more than 100 records; the first 100 are drawn, as the editor loads them");
    }
    Job job;
    job.input = input;
    job.drawing.records = pair.drawing.records;
    job.drawing.range = pair.grid.range;
    job.drawing.approximation = pair.grid.approximation;
    jobs->push_back(std::move(job));
  }
  return good;
}

// Gives each job its output names; false when two would write the same file.
bool name_outputs(const RenderOptions& options, std::vector<Job>* jobs) {
  if (options.folder.empty()) {
    (*jobs)[0].png = options.png;
    (*jobs)[0].svg = options.svg;
    return true;
  }
  std::set<std::string> taken;
  for (Job& job : *jobs) {
    job.png = (std::filesystem::path(options.folder) / output_name(job.input, ".png")).string();
    if (!taken.insert(job.png).second) {
      say("two drawings would both be written to " + job.png + "; nothing written");
      return false;
    }
  }
  std::error_code error;
  std::filesystem::create_directories(options.folder, error);
  if (error) {
    say("cannot create the folder " + options.folder + ": " + error.message());
    return false;
  }
  return true;
}

int run_code(const RenderOptions& options) {
  std::vector<Job> jobs;
  if (!read_drawings(options, &jobs)) {
    say("nothing written");
    return 1;
  }
  const CodeLanguage language = options.code == "c"        ? CodeLanguage::c
                                : options.code == "python" ? CodeLanguage::python
                                                           : CodeLanguage::js;
  const std::string name = output_name(jobs[0].input, ".zbl");
  const std::string program = program_code(jobs[0].drawing, language, name);
  if (options.png.empty()) {
    return std::fwrite(program.data(), 1, program.size(), stdout) == program.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
  }
  std::string error;
  if (!write_output_file(options.png, program, &error)) {
    say(error);
    return 1;
  }
  return 0;
}

int run_drawings(const RenderOptions& options) {
  std::vector<Job> jobs;
  if (!read_drawings(options, &jobs)) {
    say("nothing written");
    return 1;
  }
  if (!name_outputs(options, &jobs)) {
    return 1;
  }
  for (const Job& job : jobs) {
    if (!job.svg.empty()) {
      std::string error;
      if (!write_output_file(job.svg, svg_drawing(job.drawing, options.grid, options.scale),
                             &error)) {
        say(error);
        return 1;
      }
    } else {
      render_drawing(job.drawing, options.grid);
    }
    if (!job.png.empty()) {
      const bool written =
          options.scale <= 1
              ? write_picture(job.png, bgi::screen_picture_pixels())
              : write_picture(job.png, bgi::pixels_of(screen_picture(options.scale)));
      if (!written) {
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

int run_render(const RenderOptions& options) {
  if (!start_graphics()) {
    say("the graphics library cannot start");
    return 1;
  }
  read_screen_size();
  if (options.action == RenderOptions::Action::print) {
    return run_print(options);
  }
  if (!options.code.empty()) {
    return run_code(options);
  }
  return run_drawings(options);
}

}  // namespace zorbel::render
