// The screen as a picture, each pixel a square of scale x scale.
#pragma once

#include "platform/bgi/png.h"

namespace zorbel::render {

inline constexpr int kMaxScale = 16;

bgi::IndexedImage screen_picture(int scale);

// The picture with each pixel repeated scale times across and down.
bgi::IndexedImage scaled(bgi::IndexedImage image, int scale);

}  // namespace zorbel::render
