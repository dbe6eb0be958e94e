// A scoped saver of the drawing settings (not part of the classic interface):
// the settings it was made to keep are put back as they were when it goes out
// of scope, however the scope is left.
//
//   {
//     const bgi::SettingsSaver kept(bgi::kJustification);
//     bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
//     ...
//   }  // the justification is what it was before
#pragma once

#include <array>
#include <cstdint>

namespace bgi {

// The settings a saver keeps, combined with |.
enum SettingGroup : unsigned {
  kDrawingColour = 1u << 0,  // setcolor
  kFillStyle = 1u << 1,      // setfillstyle, setfillpattern: pattern, colour, user pattern
  kTextStyle = 1u << 2,      // settextstyle: font, direction, size
  kJustification = 1u << 3,  // settextjustify
  kViewport = 1u << 4,       // setviewport: the rectangle and its clip flag (not the pen)
  kAllSettings = (1u << 5) - 1,
};

class SettingsSaver {
 public:
  explicit SettingsSaver(unsigned groups = kAllSettings);
  ~SettingsSaver();
  SettingsSaver(const SettingsSaver&) = delete;
  SettingsSaver& operator=(const SettingsSaver&) = delete;

 private:
  unsigned groups_;
  int colour_;
  int fill_style_, fill_colour_;
  std::array<std::uint8_t, 8> user_pattern_;
  int font_, direction_, size_;
  int horiz_, vert_;
  int left_, top_, right_, bottom_;
  bool clip_;
};

}  // namespace bgi
