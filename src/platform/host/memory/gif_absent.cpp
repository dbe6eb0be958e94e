// The run's GIF in a build without giflib (the JavaScript module's
// WebAssembly): asked for, it says that there is none.
#include "platform/host/memory/gif_recording.h"

namespace host::memory {

std::unique_ptr<GifRecording> GifRecording::start(const std::string& path, std::string* error) {
  *error = "cannot write " + path + " (this build has no GIF output; the C library's has)";
  return nullptr;
}

GifRecording::~GifRecording() = default;

void GifRecording::offer(const bgi::ShownPicture&, std::uint64_t) {}

bool GifRecording::finish(const bgi::ShownPicture&, std::uint64_t, std::string* error) {
  *error = "no GIF output";
  return false;
}

}  // namespace host::memory
