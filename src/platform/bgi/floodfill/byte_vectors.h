// Sixteen pixels at a time for the fill's fast paths, written once for every
// build: the compilers' generic vectors do the arithmetic, and the one
// operation they lack (a mask of the bytes' high bits) maps to SSE2 on the
// desktop and to WebAssembly SIMD in the page. ZORBEL_NO_SIMD, or a target
// with neither, leaves ZORBEL_FILL_VECTORS undefined and the fill scalar.
#pragma once

#if !defined(ZORBEL_NO_SIMD) && (defined(__SSE2__) || defined(__wasm_simd128__))
#define ZORBEL_FILL_VECTORS 1

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <wasm_simd128.h>
#endif

namespace bgi::fill {

// Byte i is pixel i; a comparison gives -1 (all bits set) where it holds.
typedef signed char Bytes16 __attribute__((vector_size(16)));

inline Bytes16 load16(const std::uint8_t* p) {
  Bytes16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void store16(std::uint8_t* p, Bytes16 v) {
  std::memcpy(p, &v, sizeof v);
}

inline Bytes16 splat16(int byte) {
  return Bytes16{} + static_cast<signed char>(byte);
}

// 0, 1, ..., 15: a byte's own position, to make masks of the first n bytes.
inline Bytes16 positions16() {
  return Bytes16{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
}

// Bit i set where byte i has its high bit set (a comparison held).
inline unsigned bits16(Bytes16 v) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(__builtin_bit_cast(__m128i, v)));
#else
  return static_cast<unsigned>(wasm_i8x16_bitmask(__builtin_bit_cast(v128_t, v)));
#endif
}

// Bit i set where pixel p[i] is `edge`.
inline unsigned edges16(const std::uint8_t* p, Bytes16 edge) {
  return bits16(load16(p) == edge);
}

// `a` where `mask` is set, else `b`.
inline Bytes16 select16(Bytes16 mask, Bytes16 a, Bytes16 b) {
  return (mask & a) | (~mask & b);
}

}  // namespace bgi::fill

#endif
