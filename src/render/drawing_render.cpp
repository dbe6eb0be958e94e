#include "render/drawing_render.h"

#include <algorithm>

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/renderer.h"

namespace zorbel::render {

bool start_graphics() {
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  return bgi::graphresult() == bgi::grOk;
}

void load_drawing(const Drawing& drawing, bool with_grid) {
  const size_t count = std::min(drawing.records.size(), static_cast<size_t>(kRecordCount));
  std::copy_n(drawing.records.begin(), count, zorbel::drawing.comando);
  zorbel::drawing.cont = static_cast<int16_t>(count);
  zorbel::drawing.gridx = drawing.range;
  zorbel::drawing.approx = drawing.approximation;
  zorbel::drawing.flag = with_grid ? 1 : 0;

  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  bgi::setcolor(bgi::getmaxcolor());
}

void render_drawing(const Drawing& drawing, bool with_grid) {
  load_drawing(drawing, with_grid);
  bgi::cleardevice();
  zorbel::drawing.x = 0;
  zorbel::drawing.y = 0;
  rinfresca();
}

}  // namespace zorbel::render
