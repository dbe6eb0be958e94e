#include "render/drawing_render.h"

#include <algorithm>

#include "platform/bgi/bgi.h"
#include "vector/command_settings.h"
#include "vector/renderer.h"

namespace zorbel::render {

bool start_graphics() {
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  return bgi::graphresult() == bgi::grOk;
}

zorbel::Drawing as_drawing(const Drawing& file_drawing, bool with_grid) {
  zorbel::Drawing d;
  reset(d);
  const size_t count = std::min(file_drawing.records.size(), static_cast<size_t>(kRecordCount));
  std::copy_n(file_drawing.records.begin(), count, d.comando);
  d.cont = static_cast<int16_t>(count);
  d.gridx = file_drawing.range;
  d.approx = file_drawing.approximation;
  d.flag = with_grid ? 1 : 0;
  return d;
}

void clear_page() {
  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
  give_command_settings();
  bgi::cleardevice();
}

void render_drawing(const Drawing& file_drawing, bool with_grid) {
  zorbel::Drawing d = as_drawing(file_drawing, with_grid);
  clear_page();
  rinfresca(d);
}

}  // namespace zorbel::render
