// The few calls of libdeflate that the PNG writer makes, for the web build,
// which has no libdeflate: the deflate is the page's zlib port (pako, Debian's
// node-pako), the CRC computed here.
#pragma once

#include <cstddef>
#include <cstdint>

struct libdeflate_compressor;

libdeflate_compressor* libdeflate_alloc_compressor(int level);
void libdeflate_free_compressor(libdeflate_compressor* compressor);
std::size_t libdeflate_zlib_compress_bound(libdeflate_compressor* compressor, std::size_t size);
// The zlib stream of `size` bytes into `out`; its length, 0 when it does not
// fit in `capacity` or the page has no deflate.
std::size_t libdeflate_zlib_compress(libdeflate_compressor* compressor, const void* in,
                                     std::size_t size, void* out, std::size_t capacity);
std::uint32_t libdeflate_crc32(std::uint32_t crc, const void* data, std::size_t size);
