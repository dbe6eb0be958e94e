// Reads the indexed PNG files the script host's `shot` writes (palette, 1 to 8
// bits per pixel) into colour numbers, and turns canvas RGBA back into them.
'use strict';

const zlib = require('zlib');

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// {width, height, pixels: Uint8Array of colour numbers, palette: [[r, g, b], ...]}
function readIndexedPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) {
    throw new Error('not a PNG file');
  }
  let offset = 8;
  let header = null;
  let palette = [];
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0), height: body.readUInt32BE(4),
        depth: body[8], colourType: body[9], interlace: body[12],
      };
    } else if (type === 'PLTE') {
      palette = [];
      for (let i = 0; i + 2 < body.length; i += 3) {
        palette.push([body[i], body[i + 1], body[i + 2]]);
      }
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  if (!header || header.colourType !== 3 || header.interlace !== 0) {
    throw new Error('not a non-interlaced indexed PNG');
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const rowBytes = Math.ceil(header.width * header.depth / 8);
  const pixels = new Uint8Array(header.width * header.height);
  let previous = new Uint8Array(rowBytes);
  for (let y = 0; y < header.height; ++y) {
    const start = y * (rowBytes + 1);
    const filter = raw[start];
    const row = new Uint8Array(raw.subarray(start + 1, start + 1 + rowBytes));
    for (let i = 0; i < rowBytes; ++i) {
      const left = i > 0 ? row[i - 1] : 0;  // one byte per pixel group at these depths
      const up = previous[i];
      const upLeft = i > 0 ? previous[i - 1] : 0;
      const add = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (add === undefined) {
        throw new Error('unknown PNG filter ' + filter);
      }
      row[i] = (row[i] + add) & 0xff;
    }
    const perByte = 8 / header.depth;
    const mask = (1 << header.depth) - 1;
    for (let x = 0; x < header.width; ++x) {
      const byte = row[Math.floor(x / perByte)];
      const shift = 8 - header.depth * (x % perByte + 1);
      pixels[y * header.width + x] = (byte >> shift) & mask;
    }
    previous = row;
  }
  return { width: header.width, height: header.height, pixels, palette };
}

// Canvas RGBA bytes to colour numbers through the palette; -1 where a pixel
// has no colour of it.
function coloursOfRgba(rgba, palette) {
  const index = new Map();
  palette.forEach(function (c, i) { index.set((c[0] << 16) | (c[1] << 8) | c[2], i); });
  const colours = new Int16Array(rgba.length / 4);
  for (let i = 0; i < colours.length; ++i) {
    const key = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
    colours[i] = index.has(key) ? index.get(key) : -1;
  }
  return colours;
}

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k) {
      crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
    }
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, tail]);
}

// An 8-bit indexed PNG of colour numbers (a number outside the palette shows
// as its last entry), for a person to look at when a comparison fails.
function writeIndexedPng(width, height, colours, palette) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 3;
  const raw = Buffer.alloc((width + 1) * height);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const c = colours[y * width + x];
      raw[y * (width + 1) + 1 + x] = c >= 0 && c < palette.length ? c : palette.length - 1;
    }
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('PLTE', Buffer.from(palette.flat())),
    chunk('IDAT', zlib.deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

module.exports = { readIndexedPng, coloursOfRgba, writeIndexedPng };
