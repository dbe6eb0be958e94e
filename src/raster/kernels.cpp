#include "raster/kernels.h"

#include "raster/convolution.h"

namespace zorbel {

// clang-format off
const FilterKernel filter_kernels[16] = {
    {40, {-1, -1, -1, -1,  9, -1, -1, -1, -1}, kWeightedSum},  // Kernel high band
    {42, { 0,  0,  0,  0,  0,  0,  0,  0,  0}, kMedian},       // Median Filter
    {43, { 1,  0, -1,  1,  0, -1,  1,  0, -1}, kWeightedSum},  // Outline of Prewitt
    {44, { 1,  0, -1,  2,  0, -2,  1,  0, -1}, kWeightedSum},  // Outline of Sobel
    {45, { 3,  3, -5,  3,  0, -5,  3,  3, -5}, kWeightedSum},  // Outline of Kirsh
    {46, { 1,  1, -1,  1, -2, -1,  1,  1, -1}, kWeightedSum},  // Outline of Compasso
    {47, { 0,  0,  0, -1, -1,  0,  0,  0,  0}, kWeightedSum},  // Vertical Edge
    {48, { 0, -1,  0,  0,  1,  0,  0,  0,  0}, kWeightedSum},  // Horizontal Edge
    {49, {-1,  0,  0,  0,  1,  0,  0,  0,  0}, kWeightedSum},  // Vert. e Horiz. edge
    {50, {-1, -1, -1, -1,  8, -1, -1, -1, -1}, kWeightedSum},  // Filter of Laplace N1
    {51, { 0, -1,  0, -1,  4, -1,  0, -1,  0}, kWeightedSum},  // Filter of Laplace N2
    {52, { 1, -2,  1, -2,  4, -2,  1, -2,  1}, kWeightedSum},  // Filter of Laplace N3
    {53, {-1,  2, -1, -1,  2, -1, -1,  2, -1}, kWeightedSum},  // Verticale Segmentation
    {54, {-1, -1, -1,  2,  2,  2, -1, -1, -1}, kWeightedSum},  // Horizontal segmentation
    {55, {-1, -1,  2, -1,  2, -1,  2, -1, -1}, kWeightedSum},  // Seg. Left - Right
    {56, { 2, -1, -1, -1,  2, -1, -1, -1,  2}, kWeightedSum},  // Seg. Right - Left
};
// clang-format on

const FilterKernel* filter_kernel(int16_t code) {
  for (const FilterKernel& kernel : filter_kernels) {
    if (kernel.code == code) {
      return &kernel;
    }
  }
  return nullptr;
}

}  // namespace zorbel
