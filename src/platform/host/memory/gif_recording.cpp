#include "platform/host/memory/gif_recording.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace host::memory {

namespace {

constexpr int kWidth = bgi::kScreenWidth;
constexpr int kHeight = bgi::kScreenHeight;
constexpr std::size_t kPixels = static_cast<std::size_t>(kWidth) * kHeight;
// A frame's delay is 16 bits of centiseconds; longer pictures take more frames.
constexpr std::uint64_t kLongestFrameCs = 65535;

std::uint64_t centiseconds(std::uint64_t ms) {
  return (ms + 5) / 10;
}

bool same_colours(const std::array<bgi::Rgb, bgi::kColours>& a,
                  const std::array<bgi::Rgb, bgi::kColours>& b) {
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].r != b[k].r || a[k].g != b[k].g || a[k].b != b[k].b) {
      return false;
    }
  }
  return true;
}

struct Rect {
  int left, top, width, height;
};

// The smallest rectangle holding every pixel that differs; empty width when none.
Rect changed_rect(const std::uint8_t* before, const std::uint8_t* after) {
  int top = 0;
  while (top < kHeight && std::memcmp(before + top * kWidth, after + top * kWidth, kWidth) == 0) {
    ++top;
  }
  if (top == kHeight) {
    return {0, 0, 0, 0};
  }
  int bottom = kHeight - 1;
  while (std::memcmp(before + bottom * kWidth, after + bottom * kWidth, kWidth) == 0) {
    --bottom;
  }
  int left = kWidth;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* b = before + y * kWidth;
    const std::uint8_t* a = after + y * kWidth;
    int x = 0;
    while (x < left && a[x] == b[x]) {
      ++x;
    }
    left = std::min(left, x);
    int r = kWidth - 1;
    while (r > right && a[r] == b[r]) {
      --r;
    }
    right = std::max(right, r);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

ColorMapObject* colour_map(const std::array<bgi::Rgb, bgi::kColours>& colours) {
  GifColorType entries[bgi::kColours];
  for (std::size_t k = 0; k < colours.size(); ++k) {
    entries[k] = {colours[k].r, colours[k].g, colours[k].b};
  }
  return GifMakeMapObject(bgi::kColours, entries);
}

mode_t creation_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::unique_ptr<GifRecording> GifRecording::start(const std::string& path, std::string* error) {
  std::string temporary = path + ".zorbel-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    *error = "cannot write " + path + " (" + std::strerror(errno) + ")";
    return nullptr;
  }
  fchmod(fd, creation_mode());
  int gif_error = 0;
  GifFileType* gif = EGifOpenFileHandle(fd, &gif_error);
  if (gif == nullptr) {
    close(fd);
    unlink(temporary.c_str());
    *error = "cannot write " + path + " (" + GifErrorString(gif_error) + ")";
    return nullptr;
  }
  return std::unique_ptr<GifRecording>(new GifRecording(path, std::move(temporary), gif));
}

GifRecording::GifRecording(std::string path, std::string temporary, GifFileType* gif)
    : path_(std::move(path)),
      temporary_(std::move(temporary)),
      gif_(gif),
      pending_(kPixels),
      shown_(kPixels) {}

GifRecording::~GifRecording() {
  if (gif_ != nullptr) {
    int ignored = 0;
    EGifCloseFile(gif_, &ignored);
    unlink(temporary_.c_str());
  }
}

void GifRecording::note(int gif_error) {
  if (first_error_ == 0) {
    first_error_ = gif_error != 0 ? gif_error : E_GIF_ERR_WRITE_FAILED;
  }
}

void GifRecording::offer(const bgi::ShownPicture& picture, std::uint64_t now_ms) {
  if (has_pending_ && same_colours(picture.colours, pending_colours_) &&
      std::memcmp(picture.pixels, pending_.data(), kPixels) == 0) {
    return;
  }
  const std::uint64_t now_cs = centiseconds(now_ms);
  if (!has_pending_ || now_cs > pending_start_cs_) {
    if (has_pending_) {
      write_pending(now_cs - pending_start_cs_);
    }
    pending_start_cs_ = now_cs;
  }
  // A picture shown for less than a centisecond gives way to the next one.
  std::memcpy(pending_.data(), picture.pixels, kPixels);
  pending_colours_ = picture.colours;
  has_pending_ = true;
}

void GifRecording::write_pending(std::uint64_t duration_cs) {
  do {
    const std::uint64_t part = std::min(duration_cs, kLongestFrameCs);
    write_frame(static_cast<unsigned>(part));
    duration_cs -= part;
  } while (duration_cs > 0);
}

bool GifRecording::write_header() {
  ColorMapObject* map = colour_map(pending_colours_);
  EGifSetGifVersion(gif_, true);
  bool written = map != nullptr && EGifPutScreenDesc(gif_, kWidth, kHeight, 4, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  // Played in a loop, as a picture of a program on a page is.
  static const GifByteType kLoop[3] = {1, 0, 0};
  written = written && EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
            EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_OK &&
            EGifPutExtensionBlock(gif_, 3, kLoop) == GIF_OK &&
            EGifPutExtensionTrailer(gif_) == GIF_OK;
  first_colours_ = pending_colours_;
  header_written_ = true;
  return written;
}

void GifRecording::write_frame(unsigned duration_cs) {
  if (first_error_ != 0) {
    return;
  }
  if (!header_written_ && !write_header()) {
    note(gif_->Error);
    return;
  }
  const bool first = frames_written_ == 0;
  const bool colours_changed = !same_colours(pending_colours_, shown_colours_);
  Rect rect = first || colours_changed ? Rect{0, 0, kWidth, kHeight}
                                       : changed_rect(shown_.data(), pending_.data());
  if (rect.width == 0) {
    // The same picture for longer than one frame can say: a one-pixel frame
    // that changes nothing carries the rest of its time.
    rect = {0, 0, 1, 1};
  }
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = static_cast<int>(duration_cs);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t extension_size = EGifGCBToExtension(&control, extension);
  ColorMapObject* local =
      same_colours(pending_colours_, first_colours_) ? nullptr : colour_map(pending_colours_);
  if (local == nullptr && gif_->Image.ColorMap != nullptr) {
    // giflib keeps a copy of the last frame's own colours and forgets it,
    // unfreed, when a frame comes without.
    GifFreeMapObject(gif_->Image.ColorMap);
    gif_->Image.ColorMap = nullptr;
  }
  bool written =
      EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension_size), extension) ==
          GIF_OK &&
      EGifPutImageDesc(gif_, rect.left, rect.top, rect.width, rect.height, false, local) == GIF_OK;
  GifFreeMapObject(local);
  for (int y = rect.top; written && y < rect.top + rect.height; ++y) {
    written = EGifPutLine(gif_, pending_.data() + y * kWidth + rect.left, rect.width) == GIF_OK;
  }
  if (!written) {
    note(gif_->Error);
    return;
  }
  std::memcpy(shown_.data(), pending_.data(), kPixels);
  shown_colours_ = pending_colours_;
  ++frames_written_;
}

bool GifRecording::finish(const bgi::ShownPicture& picture, std::uint64_t now_ms,
                          std::string* error) {
  if (gif_ == nullptr) {
    *error = "already written";
    return false;
  }
  offer(picture, now_ms);
  const std::uint64_t now_cs = centiseconds(now_ms);
  write_pending(now_cs > pending_start_cs_ ? now_cs - pending_start_cs_ : 0);
  has_pending_ = false;
  int close_error = 0;
  const bool closed = EGifCloseFile(gif_, &close_error) == GIF_OK;
  gif_ = nullptr;
  if (!closed) {
    note(close_error);
  }
  if (first_error_ == 0 && std::rename(temporary_.c_str(), path_.c_str()) == 0) {
    return true;
  }
  const std::string why = first_error_ != 0 ? GifErrorString(first_error_) : std::strerror(errno);
  unlink(temporary_.c_str());
  *error = "cannot write " + path_ + " (" + why + ")";
  return false;
}

}  // namespace host::memory
