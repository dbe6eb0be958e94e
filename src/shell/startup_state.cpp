#include <cstring>

#include "raster/histogram.h"
#include "raster/limit_prompt.h"
#include "shell/dispatcher.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "vector/colour_state.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"
#include "zorblib/file_names.h"
#include "zorblib/file_picker.h"
#include "zorblib/input.h"

namespace zorbel {

GraphicsStart graphics_start;

void reset(GraphicsStart& start) {
  start = GraphicsStart{};
}

void set_start_values() {
  reset(drawing);
  reset(command_loop);
  reset(graphics_start);
  reset(settings);
  maxx = maxy = midx = midy = 0;
  reset(raster_limits);
  reset(histogram);
  reset(current_file);
  reset(picker_panel);
  vtemp1 = nullptr;
  ystart = yend = yincr = block = 0;
}

}  // namespace zorbel
