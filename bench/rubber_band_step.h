// One rubber-band step of the Circle command (put the clean screen back, draw
// the circle and its two handles) on the start-up grid screen, shared by the
// benchmark and the plain timing program that also runs in a web page.
#pragma once

#include <cstdint>

#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"
#include "shell/startup.h"
#include "vector/grid.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"

namespace zorbel::bench {

// The grid screen in both backing stores, once per process.
inline void start_screen() {
  static bool started = false;
  if (started) {
    return;
  }
  started = true;
  set_start_values();
  free_all_records(drawing);
  bgi::reset_for_tests();
  bgi::initgraph(&graphics_start.gdriver, &graphics_start.gmode, "");
  read_screen_size();
  allocate_backing_stores();
  grids();
  salva_schermo(ptr);
  salva_schermo(ptr1);
}

// One step; the radius runs from 40 to 200 and round again.
inline void rubber_band_step(int16_t* radius) {
  restore_schermo(ptr);
  bgi::setcolor(bgi::getmaxcolor());
  bgi::circle(midx, midy, *radius);
  draw_handle(midx, midy, kHandleColour);
  draw_handle(static_cast<int16_t>(midx + *radius), midy, kHandleColour);
  *radius = static_cast<int16_t>(*radius == 200 ? 40 : *radius + 1);
}

}  // namespace zorbel::bench
