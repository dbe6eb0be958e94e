"""The classic graphics calls of zorbel-graphics, for Python, with those of
<conio.h> and <dos.h> beside them.

    from zorbel.graphics import *

The calls and constants have their C names and meanings (see
zorbel-graphics(3)); where C passes a pointer, Python passes or gets a value:
initgraph() gives (driver, mode), getimage() gives bytes, putimage() and
setfillpattern() take bytes, and the calls that fill a structure give it as
a named tuple of the structure's name (getlinesettings() gives a
linesettingstype). drawpoly and fillpoly take the count and a flat list of
coordinates as in C (or the list alone). int86 takes REGS, a ctypes union
laid out as C's, as in C. Texts are drawn in code page 437.
The settings ZORBEL_GRAPHICS, ZORBEL_GRAPHICS_PNG, ZORBEL_GRAPHICS_GIF,
ZORBEL_GRAPHICS_INPUT and ZORBEL_GRAPHICS_SECONDS work as for C: drawing in
memory, delay(), kbhit(), getch() and the time calls run on the virtual clock.
"""
import collections
import ctypes

from ._library import lib

# Drivers and modes.
CURRENT_DRIVER, DETECT, CGA, MCGA, EGA, EGA64, EGAMONO = -1, 0, 1, 2, 3, 4, 5
IBM8514, HERCMONO, ATT400, VGA, PC3270 = 6, 7, 8, 9, 10
VGALO, VGAMED, VGAHI = 0, 1, 2
CGAC0, CGAC1, CGAC2, CGAC3, CGAHI = range(5)
MCGAC0, MCGAC1, MCGAC2, MCGAC3, MCGAMED, MCGAHI = range(6)
EGALO, EGAHI, EGA64LO, EGA64HI, EGAMONOHI, HERCMONOHI = 0, 1, 0, 1, 3, 0
ATT400C0, ATT400C1, ATT400C2, ATT400C3, ATT400MED, ATT400HI = range(6)
PC3270HI, IBM8514LO, IBM8514HI = 0, 0, 1

# graphresult() codes.
grOk, grNoInitGraph, grNotDetected, grFileNotFound, grInvalidDriver = 0, -1, -2, -3, -4
grNoLoadMem, grNoScanMem, grNoFloodMem, grFontNotFound, grNoFontMem = -5, -6, -7, -8, -9
grInvalidMode, grError, grIOerror, grInvalidFont, grInvalidFontNum = -10, -11, -12, -13, -14
grInvalidDeviceNum, grInvalidVersion = -15, -18

(BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, DARKGRAY, LIGHTBLUE, LIGHTGREEN,
 LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE) = range(16)
MAXCOLORS = 15
BLINK = 128
EGA_BLACK, EGA_BLUE, EGA_GREEN, EGA_CYAN, EGA_RED, EGA_MAGENTA, EGA_LIGHTGRAY = 0, 1, 2, 3, 4, 5, 7
EGA_BROWN, EGA_DARKGRAY, EGA_LIGHTBLUE, EGA_LIGHTGREEN, EGA_LIGHTCYAN = 20, 56, 57, 58, 59
EGA_LIGHTRED, EGA_LIGHTMAGENTA, EGA_YELLOW, EGA_WHITE = 60, 61, 62, 63

(EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL, LTBKSLASH_FILL,
 HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL, CLOSE_DOT_FILL, USER_FILL) = range(13)

(DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, GOTHIC_FONT, SCRIPT_FONT, SIMPLEX_FONT,
 TRIPLEX_SCR_FONT, COMPLEX_FONT, EUROPEAN_FONT, BOLD_FONT) = range(11)
HORIZ_DIR, VERT_DIR = 0, 1
USER_CHAR_SIZE = 0
LEFT_TEXT, CENTER_TEXT, RIGHT_TEXT, BOTTOM_TEXT, TOP_TEXT = 0, 1, 2, 0, 2
COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT = range(5)
SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE = range(5)
NORM_WIDTH, THICK_WIDTH = 1, 3
(WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
 WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK) = range(0x200, 0x20A)

# The structures the classic calls fill, as named tuples.
linesettingstype = collections.namedtuple("linesettingstype", "linestyle upattern thickness")
arccoordstype = collections.namedtuple("arccoordstype", "x y xstart ystart xend yend")
fillsettingstype = collections.namedtuple("fillsettingstype", "pattern color")
textsettingstype = collections.namedtuple("textsettingstype",
                                          "font direction charsize horiz vert")
viewporttype = collections.namedtuple("viewporttype", "left top right bottom clip")
palettetype = collections.namedtuple("palettetype", "size colors")
time = collections.namedtuple("time", "ti_min ti_hour ti_hund ti_sec")
date = collections.namedtuple("date", "da_year da_day da_mon")


class WORDREGS(ctypes.Structure):
    _fields_ = [(name, ctypes.c_ushort) for name in
                ("ax", "bx", "cx", "dx", "si", "di", "cflag", "flags")]


class BYTEREGS(ctypes.Structure):
    _fields_ = [(name, ctypes.c_ubyte) for name in
                ("al", "ah", "bl", "bh", "cl", "ch", "dl", "dh")]


class REGS(ctypes.Union):
    _fields_ = [("x", WORDREGS), ("h", BYTEREGS)]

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
    ("moverel", None, (_int,) * 2), ("linerel", None, (_int,) * 2),
    ("setlinestyle", None, (_int, _uint, _int)), ("setwritemode", None, (_int,)),
    ("sector", None, (_int,) * 6), ("fillellipse", None, (_int,) * 4),
    ("setaspectratio", None, (_int,) * 2), ("setusercharsize", None, (_int,) * 4),
    ("getgraphmode", _int, ()), ("setgraphmode", None, (_int,)), ("getmaxmode", _int, ()),
    ("graphdefaults", None, ()), ("setactivepage", None, (_int,)),
    ("setvisualpage", None, (_int,)), ("getpalettesize", _int, ()),
    ("setpalette", None, (_int,) * 2), ("setrgbpalette", None, (_int,) * 4),
    ("ismouseclick", _int, (_int,)), ("clearmouseclick", None, (_int,)),
    ("mousex", _int, ()), ("mousey", _int, ()),
    ("clrscr", None, ()), ("clreol", None, ()), ("gotoxy", None, (_int,) * 2),
    ("wherex", _int, ()), ("wherey", _int, ()), ("textcolor", None, (_int,)),
    ("textbackground", None, (_int,)), ("textattr", None, (_int,)), ("normvideo", None, ()),
    ("putch", _int, (_int,)), ("sound", None, (_uint,)), ("nosound", None, ()),
]:
    globals()[_name] = _bind(_name, _result, *_arguments)

globals()["randomize"] = _bind("zorbel_randomize", None)
random = _bind("zorbel_random", _int, _int)
COLOR = _bind("zorbel_nearest_color", _int, _int, _int, _int)

_initgraph = _bind("initgraph", None, ctypes.POINTER(_int), ctypes.POINTER(_int), _p)
_grapherrormsg = _bind("grapherrormsg", _p, _int)
_setfillpattern = _bind("setfillpattern", None, _p, _int)
_outtextxy = _bind("outtextxy", None, _int, _int, _p)
_outtext = _bind("outtext", None, _p)
_textwidth = _bind("textwidth", _int, _p)
_textheight = _bind("textheight", _int, _p)
_getimage = _bind("getimage", None, _int, _int, _int, _int, ctypes.c_void_p)
_putimage = _bind("putimage", None, _int, _int, ctypes.c_char_p, _int)
_ip = ctypes.POINTER(_int)
_getlinesettings = _bind("getlinesettings", None, ctypes.c_void_p)
_drawpoly = _bind("drawpoly", None, _int, _ip)
_fillpoly = _bind("fillpoly", None, _int, _ip)
_getarccoords = _bind("getarccoords", None, ctypes.c_void_p)
_getaspectratio = _bind("getaspectratio", None, _ip, _ip)
_getfillpattern = _bind("getfillpattern", None, ctypes.c_char_p)
_getfillsettings = _bind("getfillsettings", None, ctypes.c_void_p)
_getviewsettings = _bind("getviewsettings", None, ctypes.c_void_p)
_gettextsettings = _bind("gettextsettings", None, ctypes.c_void_p)
_detectgraph = _bind("detectgraph", None, _ip, _ip)
_getmoderange = _bind("getmoderange", None, _int, _ip, _ip)
_getdrivername = _bind("getdrivername", _p)
_getmodename = _bind("getmodename", _p, _int)
_getpalette = _bind("getpalette", None, ctypes.c_void_p)
_getdefaultpalette = _bind("getdefaultpalette", ctypes.c_void_p)
_setallpalette = _bind("setallpalette", None, ctypes.c_void_p)
_getmouseclick = _bind("getmouseclick", None, _int, _ip, _ip)
_initwindow = _bind("zorbel_initwindow", _int, _int, _int)
_cputs = _bind("cputs", _int, _p)
_getche = _bind("getche", _int)
_sleep = _bind("zorbel_sleep", _uint, _uint)
_gettime = _bind("gettime", None, ctypes.c_void_p)
_getdate = _bind("zorbel_getdate", None, ctypes.c_void_p)
_int86 = _bind("int86", _int, _int, ctypes.POINTER(REGS), ctypes.POINTER(REGS))
_itoa = _bind("ltoa", _p, ctypes.c_long, ctypes.c_char_p, _int)
_ultoa = _bind("ultoa", _p, ctypes.c_ulong, ctypes.c_char_p, _int)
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


# --- the calls that fill structures or read lists -----------------------------
def _filled(call, fields, kind):
    values = (_int * len(fields))()
    call(ctypes.cast(values, ctypes.c_void_p))
    return kind(*values)


class _Palette(ctypes.Structure):
    _fields_ = [("size", ctypes.c_ubyte), ("colors", ctypes.c_byte * 16)]


class _Time(ctypes.Structure):
    _fields_ = [(name, ctypes.c_ubyte) for name in ("ti_min", "ti_hour", "ti_hund", "ti_sec")]


class _Date(ctypes.Structure):
    _fields_ = [("da_year", _int), ("da_day", ctypes.c_char), ("da_mon", ctypes.c_char)]


# Linked-in drivers and fonts: registering one gives its number.
(EGAVGA_driver, CGA_driver, Herc_driver, ATT_driver, PC3270_driver, IBM8514_driver, triplex_font,
 small_font, sansserif_font, gothic_font) = (
    getattr(lib, name) for name in (
        "EGAVGA_driver", "CGA_driver", "Herc_driver", "ATT_driver", "PC3270_driver",
        "IBM8514_driver", "triplex_font", "small_font", "sansserif_font", "gothic_font"))
_registerbgidriver = _bind("registerbgidriver", _int, ctypes.c_void_p)
_registerbgifont = _bind("registerbgifont", _int, ctypes.c_void_p)
_installuserdriver = _bind("installuserdriver", _int, _p, ctypes.c_void_p)
_installuserfont = _bind("installuserfont", _int, _p)
setgraphbufsize = _bind("setgraphbufsize", _uint, _uint)


def registerbgidriver(driver):
    return _registerbgidriver(ctypes.cast(driver, ctypes.c_void_p))


def registerbgifont(font):
    return _registerbgifont(ctypes.cast(font, ctypes.c_void_p))


def installuserdriver(name, detect=None):
    return _installuserdriver(_text(name), None)


def installuserfont(name):
    return _installuserfont(_text(name))


def getlinesettings():
    values = (_int * 3)()
    _getlinesettings(ctypes.cast(values, ctypes.c_void_p))
    return linesettingstype(values[0], values[1] & 0xFFFFFFFF, values[2])


def getarccoords():
    return _filled(_getarccoords, arccoordstype._fields, arccoordstype)


def getfillsettings():
    return _filled(_getfillsettings, fillsettingstype._fields, fillsettingstype)


def getviewsettings():
    return _filled(_getviewsettings, viewporttype._fields, viewporttype)


def gettextsettings():
    return _filled(_gettextsettings, textsettingstype._fields, textsettingstype)


def getfillpattern():
    """The user fill pattern's 8 bytes."""
    rows = ctypes.create_string_buffer(8)
    _getfillpattern(rows)
    return rows.raw


def _points(numpoints, polypoints):
    if polypoints is None:
        polypoints, numpoints = numpoints, len(numpoints) // 2
    flat = list(polypoints)
    if numpoints < 0 or len(flat) < 2 * numpoints:
        raise ValueError("polypoints holds fewer than numpoints (x, y) pairs")
    return numpoints, (_int * max(1, 2 * numpoints))(*flat[:2 * numpoints])


def drawpoly(numpoints, polypoints=None):
    """drawpoly(4, [x0, y0, ... x3, y3]), or drawpoly([x0, y0, ...])."""
    n, points = _points(numpoints, polypoints)
    _drawpoly(n, points)


def fillpoly(numpoints, polypoints=None):
    n, points = _points(numpoints, polypoints)
    _fillpoly(n, points)


def _pair(call, *arguments):
    a, b = _int(), _int()
    call(*arguments, ctypes.byref(a), ctypes.byref(b))
    return a.value, b.value


def getaspectratio():
    """(xasp, yasp)"""
    return _pair(_getaspectratio)


def detectgraph():
    """(driver, mode)"""
    return _pair(_detectgraph)


def getmoderange(driver):
    """(lomode, himode)"""
    return _pair(_getmoderange, driver)


def getmouseclick(kind):
    """(x, y) of the click waiting, (-1, -1) when none."""
    return _pair(_getmouseclick, kind)


def getdrivername():
    return _getdrivername().decode("latin-1")


def getmodename(mode):
    return _getmodename(mode).decode("latin-1")


def _palette_of(raw):
    return palettetype(raw.size, tuple(raw.colors))


def getpalette():
    raw = _Palette()
    _getpalette(ctypes.byref(raw))
    return _palette_of(raw)


def getdefaultpalette():
    return _palette_of(_Palette.from_address(_getdefaultpalette()))


def setallpalette(palette):
    """A palettetype, or the 16 colours alone (-1 keeps an entry)."""
    colors = palette.colors if isinstance(palette, palettetype) else palette
    colors = list(colors)
    raw = _Palette(len(colors), (ctypes.c_byte * 16)(*colors[:16]))
    _setallpalette(ctypes.byref(raw))


def initwindow(width, height, title="", left=0, top=0, dbflag=False, closeflag=True):
    return _initwindow(width, height)


def cputs(text):
    return _cputs(_text(text))


def cprintf(format, *arguments):
    """C's cprintf with Python's % formatting of the same format."""
    text = format % arguments if arguments else format
    _cputs(_text(text))
    return len(text)


def getche():
    return _getche()


def sleep(seconds):
    _sleep(seconds)


def gettime():
    raw = _Time()
    _gettime(ctypes.byref(raw))
    return time(raw.ti_min, raw.ti_hour, raw.ti_hund, raw.ti_sec)


def getdate():
    raw = _Date()
    _getdate(ctypes.byref(raw))
    return date(raw.da_year, ord(raw.da_day), ord(raw.da_mon))


def int86(intno, inregs, outregs):
    return _int86(intno, ctypes.byref(inregs), ctypes.byref(outregs))


def itoa(value, radix=10):
    """The number as text in the radix (2 to 36), as C's itoa writes it."""
    if -2**31 <= value < 2**31 and radix != 10 and value < 0:
        value &= 0xFFFFFFFF
    text = ctypes.create_string_buffer(70)
    if value < 0:
        _itoa(value, text, radix)
    else:
        _ultoa(value, text, radix)
    return text.value.decode()


ltoa = ultoa = itoa

# What `from zorbel.graphics import *` brings: the calls, the constants and
# the structures, not the modules under them nor the names time and date,
# which would hide Python's own modules (zorbel.graphics.time is there).
__all__ = [name for name, value in list(globals().items())
           if not name.startswith("_") and name not in ("time", "date", "lib")
           and type(value) is not type(ctypes)]
