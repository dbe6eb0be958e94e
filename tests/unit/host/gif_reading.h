// A GIF read back through giflib for the tests: each frame's place, delay and
// colours, and the whole picture after it.
#pragma once

#include <gif_lib.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gif_reading {

struct Frame {
  int left = 0, top = 0, width = 0, height = 0;
  int delay_cs = 0;
  bool own_colours = false;
  std::vector<std::array<std::uint8_t, 3>> colours;  // the frame's, else the file's
  std::vector<std::uint8_t> picture;                 // 640 x 480 colour numbers after this frame
};

struct Gif {
  bool read = false;
  std::string why;
  int width = 0, height = 0;
  bool loops = false;
  std::vector<Frame> frames;
};

inline Gif read_gif(const std::string& path) {
  Gif out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) {
    out.why = GifErrorString(error);
    return out;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    out.why = GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    return out;
  }
  out.read = true;
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(gif->SWidth) * gif->SHeight, 0);
  for (int k = 0; k < gif->ImageCount; ++k) {
    const SavedImage& image = gif->SavedImages[k];
    Frame frame;
    frame.left = image.ImageDesc.Left;
    frame.top = image.ImageDesc.Top;
    frame.width = image.ImageDesc.Width;
    frame.height = image.ImageDesc.Height;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, k, &control) == GIF_OK) {
      frame.delay_cs = control.DelayTime;
    }
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
        out.loops = true;
      }
    }
    const ColorMapObject* map = image.ImageDesc.ColorMap;
    frame.own_colours = map != nullptr;
    if (map == nullptr) {
      map = gif->SColorMap;
    }
    for (int c = 0; map != nullptr && c < map->ColorCount; ++c) {
      frame.colours.push_back({map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue});
    }
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        picture[static_cast<std::size_t>(frame.top + y) * gif->SWidth + frame.left + x] =
            image.RasterBits[y * frame.width + x];
      }
    }
    frame.picture = picture;
    out.frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &error);
  return out;
}

}  // namespace gif_reading
