"""Finds and loads the shared library zorbel-graphics."""
import ctypes
import ctypes.util
import os

_NAME = "libzorbel-graphics.so.1"


def _candidates():
    named = os.environ.get("ZORBEL_GRAPHICS_LIBRARY")
    if named:
        yield named
    try:
        from . import _where  # written by the build: the build tree's, the install's, the wheel's
    except ImportError:
        _where = None
    if _where is not None:
        beside = getattr(_where, "LIBRARY_FROM_PACKAGE", None)
        if beside:
            here = os.path.dirname(os.path.abspath(__file__))
            yield os.path.normpath(os.path.join(here, beside))
        yield _where.LIBRARY
    found = ctypes.util.find_library("zorbel-graphics")
    if found:
        yield found
    yield _NAME


def load():
    """The library, from the first place that has it."""
    tried = []
    for candidate in _candidates():
        if os.path.sep in candidate and not os.path.exists(candidate):
            tried.append(candidate)
            continue
        try:
            return ctypes.CDLL(candidate)
        except OSError as error:
            tried.append(f"{candidate} ({error})")
    raise OSError("the zorbel-graphics library cannot be loaded; tried " + ", ".join(tried) +
                  " (ZORBEL_GRAPHICS_LIBRARY may name it)")


lib = load()
