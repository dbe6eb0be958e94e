// The sample drawings of samples/ as the tests see them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace samples {

inline std::filesystem::path folder() {
  return std::filesystem::path(ZORBEL_SOURCE_DIR) / "samples";
}

// The base names of the samples, in name order.
inline std::vector<std::string> names() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder())) {
    if (entry.path().extension() == ".zbl") {
      found.push_back(entry.path().stem().string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// NAME.zbl and NAME.grd, for a run's working directory.
inline std::vector<std::pair<std::string, std::string>> files_of(const std::string& name) {
  return {{name + ".zbl", file_text(folder() / (name + ".zbl"))},
          {name + ".grd", file_text(folder() / (name + ".grd"))}};
}

}  // namespace samples
