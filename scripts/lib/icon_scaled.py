#!/usr/bin/env python3
"""Writes the desktop icon (data/zorbel.png, an indexed PNG the editor drew)
with every pixel as N x N pixels, for the web page's manifest, which asks for
larger icons than 128 x 128.
    icon_scaled.py IN.png OUT.png N
"""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        (size,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + size]
        at += 12 + size


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def main():
    source, target, scale = sys.argv[1], sys.argv[2], int(sys.argv[3])
    data = open(source, "rb").read()
    parts = list(chunks(data))
    header = dict(parts)[b"IHDR"]
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if colour_type != 3 or depth not in (4, 8) or interlace != 0:
        sys.exit(f"{source}: not a plain indexed PNG of 4 or 8 bits")
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    stride = (width * depth + 7) // 8
    rows = []
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        if line[0] != 0:
            sys.exit(f"{source}: row {y} is filtered")
        if depth == 8:
            pixels = list(line[1:])
        else:
            pixels = [b >> 4 if x % 2 == 0 else b & 15
                      for x, b in ((x, line[1 + x // 2]) for x in range(width))]
        wide = bytes(p for p in pixels for _ in range(scale))
        rows.extend([wide] * scale)
    body = b"".join(b"\0" + row for row in rows)
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width * scale, height * scale, 8, 3, 0, 0, 0))
    out += b"".join(chunk(kind, content) for kind, content in parts
                    if kind in (b"PLTE", b"tRNS"))
    out += chunk(b"IDAT", zlib.compress(body, 9)) + chunk(b"IEND", b"")
    open(target, "wb").write(out)


if __name__ == "__main__":
    main()
