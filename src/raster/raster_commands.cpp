#include "raster/raster_commands.h"

#include "raster/convolution.h"
#include "raster/histogram.h"
#include "raster/kernels.h"
#include "raster/limit_prompt.h"
#include "raster/point_ops.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "zorblib/messages.h"
#include "zorblib/pres_key.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int16_t kGridMessage = kOnlyWithoutGrid;
constexpr int16_t kDataMessage = kInsertionError;

// The sliding routines' results: -1 grid shown, -2 shift refused, 0 counted.
void finish_sliding(int16_t result) {
  if (result == -1) {
    errore(kGridMessage);
  } else if (result == -2) {
    errore(kDataMessage);
  } else {
    ++drawing.bitwork;
  }
}

void finish_complement(int16_t result) {
  if (result == -1) {
    errore(kDataMessage);
  } else {
    ++drawing.bitwork;
  }
}

}  // namespace

void easy_binary_command() {
  raster_limits.limit = ask_limit("Insert limit: ");
  if (binarizza1(raster_limits.limit) == -1) {
    errore(kDataMessage);
  }
  // A refused limit counts as a raster change all the same.
  ++drawing.bitwork;
}

void level_binary_command() {
  raster_limits.limit = ask_limit("Insert limit: ");
  raster_limits.limit2 = ask_limit("Insert limit 2: ", false);
  if (binarizza2(raster_limits.limit, raster_limits.limit2) == -1) {
    errore(kDataMessage);
  }
  ++drawing.bitwork;
}

void global_sliding_command() {
  finish_sliding(sliding_glob(drawing.flag));
}

void partial_sliding_command() {
  finish_sliding(sliding_par(drawing.flag));
}

void complementation_command() {
  finish_complement(complemento(0));
}

void level_compl_command() {
  finish_complement(complemento_liv());
}

void histogram_command() {
  istogramma();
  Pres_Key();
}

void filter_command(int16_t code) {
  const FilterKernel* kernel = filter_kernel(code);
  if (kernel == nullptr) {
    return;
  }
  const int16_t* weights = kernel->a;
  matrix_multiply(weights[0], weights[1], weights[2], weights[3], weights[4], weights[5],
                  weights[6], weights[7], weights[8], kernel->op);
  ++drawing.bitwork;
}

}  // namespace zorbel
