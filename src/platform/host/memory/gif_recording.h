// A run recorded as an animated GIF (through giflib): the shown picture
// offered at each of the program's waits, a frame whenever it changed, each
// frame as long as the virtual clock says it was on show. A frame holds only
// the rectangle that changed (the rest stays from the frame before), the
// colours the picture showed in, and the file is written whole at the end.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bgi/screen_access.h"

struct GifFileType;

namespace host::memory {

class GifRecording {
 public:
  // Opens the recording of `path` (a temporary file beside it until finish);
  // nullptr and why in *error when it cannot be written.
  static std::unique_ptr<GifRecording> start(const std::string& path, std::string* error);
  ~GifRecording();
  GifRecording(const GifRecording&) = delete;
  GifRecording& operator=(const GifRecording&) = delete;

  // The program waits at `now_ms` with this picture on show.
  void offer(const bgi::ShownPicture& picture, std::uint64_t now_ms);
  // Offers the picture once more, ends the last frame at `now_ms` and puts
  // the file in place. False and why in *error when it could not be written
  // (nothing is left behind then).
  bool finish(const bgi::ShownPicture& picture, std::uint64_t now_ms, std::string* error);

  std::size_t frames_written() const { return frames_written_; }

 private:
  GifRecording(std::string path, std::string temporary, GifFileType* gif);
  using Colours = std::array<bgi::Rgb, bgi::kColours>;
  void write_pending(std::uint64_t duration_cs);
  void write_frame(unsigned duration_cs);
  bool write_header();
  void note(int gif_error);

  std::string path_;
  std::string temporary_;
  GifFileType* gif_ = nullptr;
  int first_error_ = 0;

  // The picture since pending_start_cs_, not written yet: its length on show
  // is known only once the next one comes.
  bool has_pending_ = false;
  std::vector<std::uint8_t> pending_;
  Colours pending_colours_{};
  std::uint64_t pending_start_cs_ = 0;

  // What the frames written so far show.
  bool header_written_ = false;
  std::vector<std::uint8_t> shown_;
  Colours shown_colours_{};
  Colours first_colours_{};
  std::size_t frames_written_ = 0;
};

}  // namespace host::memory
