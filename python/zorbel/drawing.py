"""ZORBEL drawings: read as the editor reads them, drawn as it shows them."""
import ctypes
import os
import re
import struct
from dataclasses import dataclass, field
from typing import List, Optional

from ._library import lib

WIDTH, HEIGHT, RECORDS = 640, 480, 100

# The 16 EGA colours, as the editor shows them and its PNG files hold them.
PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
]

_NUMBERS = ("x1", "x2", "y1", "y2", "pangolo", "fangolo", "raggio", "curv")


class _CRecord(ctypes.Structure):
    _fields_ = [(name, ctypes.c_short) for name in _NUMBERS] + [
        ("kind", ctypes.c_char * 10), ("text", ctypes.c_char * 40)]


class _CDrawing(ctypes.Structure):
    _fields_ = [("count", ctypes.c_int), ("range", ctypes.c_short),
                ("approximation", ctypes.c_short), ("records", _CRecord * RECORDS)]


@dataclass
class Record:
    """One record in the file's field order; kind[0] is the record's kind."""
    kind: str
    x1: int = 0
    x2: int = 0
    y1: int = 0
    y2: int = 0
    pangolo: int = 0
    fangolo: int = 0
    raggio: int = 0
    curv: int = 0
    text: str = "*"


@dataclass
class Drawing:
    """The records in table order and the grid they were drawn on (range 1
    is the DEFAULT grid, where grid units are pixels)."""
    records: List[Record] = field(default_factory=list)
    range: int = 1
    approximation: int = 0


class DrawingError(ValueError):
    """A drawing or grid file that cannot be read: file, line (0 when the
    fault is not at a line) and what is wrong; str() is "FILE:LINE: why"."""

    def __init__(self, message):
        super().__init__(message)
        found = re.match(r"^(.*?):(\d+): (.*)$", message, re.S) or re.match(
            r"^(.*?): (.*)$", message, re.S)
        if found and len(found.groups()) == 3:
            self.file, self.line, self.why = found.group(1), int(found.group(2)), found.group(3)
        elif found:
            self.file, self.line, self.why = found.group(1), 0, found.group(2)
        else:
            self.file, self.line, self.why = "", 0, message


_read = lib.zorbel_read_drawing
_read.restype = ctypes.c_int
_read.argtypes = (ctypes.c_char_p, ctypes.POINTER(_CDrawing), ctypes.c_char_p, ctypes.c_int)
_read_text = lib.zorbel_read_drawing_text
_read_text.restype = ctypes.c_int
_read_text.argtypes = (ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p,
                       ctypes.POINTER(_CDrawing), ctypes.c_char_p, ctypes.c_int)
_render = lib.zorbel_render_drawing
_render.restype = ctypes.c_int
_render.argtypes = (ctypes.POINTER(_CDrawing), ctypes.c_int, ctypes.c_void_p)


def _word(raw):
    return raw.split(b"\0", 1)[0].decode("latin-1")


def _from_c(c):
    records = [Record(_word(r.kind), *(getattr(r, n) for n in _NUMBERS), _word(r.text))
               for r in c.records[:c.count]]
    return Drawing(records, c.range, c.approximation)


_HEAD = struct.Struct("<ihh")
_RECORD = struct.Struct("<8h10s40s")
assert _HEAD.size + RECORDS * _RECORD.size == ctypes.sizeof(_CDrawing)


def _to_c(drawing):
    """The drawing as the C structure's bytes, packed in one pass."""
    records = list(drawing.records)[:RECORDS]
    pack = _RECORD.pack
    parts = [_HEAD.pack(len(records), drawing.range, drawing.approximation)]
    parts += [pack(r.x1, r.x2, r.y1, r.y2, r.pangolo, r.fangolo, r.raggio, r.curv,
                   r.kind.encode("latin-1"), r.text.encode("latin-1")) for r in records]
    parts.append(bytes(_RECORD.size * (RECORDS - len(records))))
    return _CDrawing.from_buffer_copy(b"".join(parts))


def read_drawing(path) -> Drawing:
    """The drawing file at path and the grid file beside it, as the editor's
    Load reads them; DrawingError names the file and line of a fault."""
    name = os.fsencode(path)
    # Room for the whole message: the name, each byte at most four when shown
    # escaped, and the reason.
    c, error = _CDrawing(), ctypes.create_string_buffer(4 * len(name) + 1024)
    if _read(name, ctypes.byref(c), error, len(error)) != 0:
        raise DrawingError(error.value.decode(errors="replace"))
    return _from_c(c)


def read_drawing_text(zbl_text, grd_text: Optional[str] = None, name="drawing.zbl") -> Drawing:
    """The same from the files' texts (no grid text: the DEFAULT grid)."""
    def raw(text):
        return text if isinstance(text, bytes) else text.encode("latin-1")
    c, error = _CDrawing(), ctypes.create_string_buffer(4 * len(name.encode()) + 1024)
    grid = None if grd_text is None else raw(grd_text)
    if _read_text(raw(zbl_text), grid, name.encode(), ctypes.byref(c), error, len(error)) != 0:
        raise DrawingError(error.value.decode(errors="replace"))
    return _from_c(c)


def render(drawing: Drawing, grid=False):
    """The drawing as the editor shows it after Refresh: a 480 x 640 NumPy
    array of colour numbers. Draws on the graphics screen (started in memory
    when graphics are off)."""
    import numpy
    pixels = numpy.empty((HEIGHT, WIDTH), dtype=numpy.uint8)
    _render(ctypes.byref(_to_c(drawing)), 1 if grid else 0, pixels.ctypes.data)
    return pixels


def image(pixels):
    """Colour numbers (a render() array) as a Pillow image in the EGA palette."""
    from PIL import Image
    picture = Image.fromarray(pixels, mode="P")
    picture.putpalette([value for colour in PALETTE for value in colour])
    return picture
