"""The classic graphics calls of zorbel-graphics, for Python.

The calls and constants have their C names and meanings (see
zorbel-graphics(3)); where C passes a pointer, Python passes or gets a value:
initgraph() gives (driver, mode), getimage() gives bytes, putimage() and
setfillpattern() take bytes. Texts are drawn in code page 437.
The settings ZORBEL_GRAPHICS, ZORBEL_GRAPHICS_PNG, ZORBEL_GRAPHICS_GIF,
ZORBEL_GRAPHICS_INPUT and ZORBEL_GRAPHICS_SECONDS work as for C: drawing in
memory, delay(), kbhit() and getch() run on the virtual clock.
"""
import ctypes

from ._library import lib

# Drivers and modes.
CURRENT_DRIVER, DETECT, CGA, MCGA, EGA, EGA64, EGAMONO = -1, 0, 1, 2, 3, 4, 5
IBM8514, HERCMONO, ATT400, VGA, PC3270 = 6, 7, 8, 9, 10
VGALO, VGAMED, VGAHI = 0, 1, 2

# graphresult() codes.
grOk, grNoInitGraph, grNotDetected, grFileNotFound, grInvalidDriver = 0, -1, -2, -3, -4
grNoLoadMem, grNoScanMem, grNoFloodMem, grFontNotFound, grNoFontMem = -5, -6, -7, -8, -9
grInvalidMode, grError, grIOerror, grInvalidFont, grInvalidFontNum = -10, -11, -12, -13, -14
grInvalidVersion = -18

(BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, DARKGRAY, LIGHTBLUE, LIGHTGREEN,
 LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE) = range(16)
MAXCOLORS = 15

(EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL, LTBKSLASH_FILL,
 HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL, CLOSE_DOT_FILL, USER_FILL) = range(13)

DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, GOTHIC_FONT = range(5)
HORIZ_DIR, VERT_DIR = 0, 1
USER_CHAR_SIZE = 0
LEFT_TEXT, CENTER_TEXT, RIGHT_TEXT, BOTTOM_TEXT, TOP_TEXT = 0, 1, 2, 0, 2
COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT = range(5)

WIDTH, HEIGHT = 640, 480

_int, _uint, _p = ctypes.c_int, ctypes.c_uint, ctypes.c_char_p


def _bind(name, restype, *argtypes):
    function = getattr(lib, name)
    function.restype = restype
    function.argtypes = argtypes
    return function


# The calls that take and give plain numbers are the C functions themselves.
for _name, _result, _arguments in [
    ("graphresult", _int, ()), ("closegraph", None, ()), ("restorecrtmode", None, ()),
    ("cleardevice", None, ()), ("setviewport", None, (_int,) * 5), ("clearviewport", None, ()),
    ("getmaxx", _int, ()), ("getmaxy", _int, ()), ("getmaxcolor", _int, ()),
    ("setbkcolor", None, (_int,)), ("getbkcolor", _int, ()),
    ("setcolor", None, (_int,)), ("getcolor", _int, ()), ("line", None, (_int,) * 4),
    ("moveto", None, (_int,) * 2), ("lineto", None, (_int,) * 2), ("getx", _int, ()),
    ("gety", _int, ()), ("rectangle", None, (_int,) * 4), ("circle", None, (_int,) * 3),
    ("arc", None, (_int,) * 5), ("ellipse", None, (_int,) * 6), ("pieslice", None, (_int,) * 5),
    ("bar", None, (_int,) * 4), ("bar3d", None, (_int,) * 6), ("floodfill", None, (_int,) * 3),
    ("setfillstyle", None, (_int,) * 2), ("settextstyle", None, (_int,) * 3),
    ("settextjustify", None, (_int,) * 2), ("imagesize", _uint, (_int,) * 4),
    ("getpixel", _uint, (_int,) * 2), ("putpixel", None, (_int,) * 3),
    ("zorbel_bezier", None, (_int,) * 8),
    ("getch", _int, ()), ("kbhit", _int, ()), ("delay", None, (_uint,)),
]:
    globals()[_name] = _bind(_name, _result, *_arguments)

_initgraph = _bind("initgraph", None, ctypes.POINTER(_int), ctypes.POINTER(_int), _p)
_grapherrormsg = _bind("grapherrormsg", _p, _int)
_setfillpattern = _bind("setfillpattern", None, _p, _int)
_outtextxy = _bind("outtextxy", None, _int, _int, _p)
_outtext = _bind("outtext", None, _p)
_textwidth = _bind("textwidth", _int, _p)
_textheight = _bind("textheight", _int, _p)
_getimage = _bind("getimage", None, _int, _int, _int, _int, ctypes.c_void_p)
_putimage = _bind("putimage", None, _int, _int, ctypes.c_char_p, _int)
_screen = _bind("zorbel_screen", ctypes.POINTER(ctypes.c_ubyte * (WIDTH * HEIGHT)))
_write_png = _bind("zorbel_write_png", _int, _p)


def _text(text):
    if text is None:
        return None
    if isinstance(text, bytes):
        return text
    return str(text).encode("cp437", errors="replace")


def initgraph(driver=DETECT, mode=0, path=""):
    """Starts graphics; gives (driver, mode) as the call leaves them."""
    d, m = _int(driver), _int(mode)
    _initgraph(ctypes.byref(d), ctypes.byref(m), None if path is None else path.encode())
    return d.value, m.value


def grapherrormsg(errorcode):
    return _grapherrormsg(errorcode).decode("latin-1")


def setfillpattern(pattern, color):
    """USER_FILL from 8 bytes, a row each, bit 7 leftmost."""
    rows = bytes(pattern)
    if len(rows) != 8:
        raise ValueError("a fill pattern is 8 bytes")
    _setfillpattern(rows, color)


def outtextxy(x, y, text):
    _outtextxy(x, y, _text(text))


def outtext(text):
    _outtext(_text(text))


def textwidth(text):
    return _textwidth(_text(text))


def textheight(text):
    return _textheight(_text(text))


def getimage(left, top, right, bottom):
    """The rectangle as image bytes (imagesize of them; b"" when it is too large)."""
    size = imagesize(left, top, right, bottom)
    if size == 0:
        return b""
    buffer = ctypes.create_string_buffer(size)
    _getimage(left, top, right, bottom, buffer)
    return buffer.raw


def putimage(left, top, image, op=COPY_PUT):
    image = bytes(image)
    if len(image) < 4:
        raise ValueError("an image is at least its 4-byte header")
    width = image[0] | image[1] << 8
    height = image[2] | image[3] << 8
    if len(image) < 4 + width * height:
        raise ValueError("the image is shorter than its header says")
    _putimage(left, top, image, op)


def screen_bytes():
    """The screen's 640 * 480 colour numbers, row after row, as bytes."""
    return bytes(_screen().contents)


def screen():
    """The screen as a 480 x 640 NumPy array of colour numbers (a copy)."""
    import numpy
    return numpy.frombuffer(screen_bytes(), dtype=numpy.uint8).reshape(HEIGHT, WIDTH).copy()


def write_png(path):
    """Writes the screen as an indexed PNG; OSError when it cannot."""
    if _write_png(str(path).encode()) != 0:
        raise OSError(f"{path}: the screen cannot be written as PNG")
