// The part of zlib's interface that the PNG writer uses, for the web build:
// the deflate is the page's port of zlib (pako, Debian's node-pako), which
// makes zlib's bytes for the same level, window, memLevel and strategy. A
// stream is deflated whole: one deflate(Z_FINISH) call with all its input and
// deflateBound's room.
#pragma once

#include <cstddef>

using Bytef = unsigned char;
using uInt = unsigned int;
using uLong = unsigned long;

struct zorbel_deflate_settings;

struct z_stream {
  const Bytef* next_in = nullptr;
  uInt avail_in = 0;
  uLong total_in = 0;
  Bytef* next_out = nullptr;
  uInt avail_out = 0;
  uLong total_out = 0;
  const char* msg = nullptr;
  zorbel_deflate_settings* state = nullptr;
};
using z_streamp = z_stream*;

inline constexpr int Z_OK = 0;
inline constexpr int Z_STREAM_END = 1;
inline constexpr int Z_STREAM_ERROR = -2;
inline constexpr int Z_BUF_ERROR = -5;
inline constexpr int Z_FINISH = 4;
inline constexpr int Z_DEFLATED = 8;
inline constexpr int Z_DEFAULT_STRATEGY = 0;

int deflateInit2(z_streamp stream, int level, int method, int window_bits, int mem_level,
                 int strategy);
int deflateReset(z_streamp stream);
int deflateEnd(z_streamp stream);
uLong deflateBound(z_streamp stream, uLong source_length);
// Z_STREAM_END when the stream of all the input fits the output's room;
// Z_BUF_ERROR when it does not or the page has no deflate.
int deflate(z_streamp stream, int flush);
uLong crc32(uLong crc, const Bytef* data, uInt length);
