// The screen as a host or a tool reads it to show or copy it (not part of the
// classic interface): the colours, the pixels and whether they changed.
#pragma once

#include <array>
#include <cstdint>

#include "platform/bgi/bgi.h"

namespace bgi {

struct Rgb {
  std::uint8_t r, g, b;
};
// The 16 standard EGA/VGA colours.
const std::array<Rgb, kColours>& palette();

// The colours the 16 numbers show now (the palette calls change them).
const std::array<Rgb, kColours>& shown_palette();

// Row-major colour numbers, kScreenWidth * kScreenHeight bytes, each 0..15:
// the page drawn on.
const std::uint8_t* screen_pixels();
// The page shown, as many rows as the mode has (shown_rows).
const std::uint8_t* visual_pixels();
int shown_rows();

// True when the screen changed since the last call; clears the mark.
bool take_changed();

// The picture a person would see: the pixels of the page on show and the
// colours they show in. Whatever records or shows the screen takes it here.
struct ShownPicture {
  const std::uint8_t* pixels;  // kScreenWidth * kScreenHeight colour numbers
  std::array<Rgb, kColours> colours;
};
ShownPicture shown_picture();

}  // namespace bgi
