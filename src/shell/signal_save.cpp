#include "shell/signal_save.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "editing/save_load.h"
#include "platform/dos/close_request.h"
#include "platform/dos/files.h"
#include "platform/dos/folder_lock.h"

namespace zorbel {

namespace {

// "zsave" and three digits fill the eight characters of a base name.
constexpr int kRescueNames = 999;

std::string signal_name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "signal " + std::to_string(signal);
  }
}

std::string working_folder() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return dos::shown_name(error ? std::string(".") : here.string());
}

}  // namespace

std::string fresh_rescue_name() {
  for (int n = 1; n <= kRescueNames; ++n) {
    const std::string base = "zsave" + std::to_string(n);
    // A name taken by anything at all, a folder or a FIFO too, is not free.
    if (!dos::existing_entry(base + ".zbl") && !dos::existing_entry(base + ".grd")) {
      return base;
    }
  }
  return {};
}

void save_before_signal_end(int signal) {
  if (!dos::work_at_stake()) {
    return;
  }
  const std::string ended = "ZORBEL: ended by " + signal_name(signal);
  // The name is chosen and written under the folder's lock: editors ended
  // together (their terminal closed) each find the names the others took.
  const dos::FolderLock lock("");
  const std::string base = fresh_rescue_name();
  if (base.empty()) {
    std::fprintf(stderr, "%s; the unsaved drawing is lost: zsave1 to zsave%d are all taken in %s\n",
                 ended.c_str(), kRescueNames, working_folder().c_str());
    return;
  }
  if (!save_drawing_as(base)) {
    const std::string why = std::strerror(errno);
    std::fprintf(stderr, "%s; the unsaved drawing is lost: %s.zbl cannot be written in %s: %s\n",
                 ended.c_str(), base.c_str(), working_folder().c_str(), why.c_str());
    return;
  }
  std::fprintf(stderr, "%s; the unsaved drawing was saved as %s/%s.zbl (grid %s.grd)\n",
               ended.c_str(), working_folder().c_str(), base.c_str(), base.c_str());
}

}  // namespace zorbel
