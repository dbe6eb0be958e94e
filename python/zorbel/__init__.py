"""ZORBEL drawings in Python programs, over the zorbel-graphics library.

    import zorbel
    drawing = zorbel.read_drawing("house.zbl")   # the records and the grid
    pixels = zorbel.render(drawing)              # 480 x 640 colour numbers
    zorbel.image(pixels).save("house.png")       # with Pillow installed

zorbel.graphics holds the classic graphics calls themselves.
"""
from . import graphics
from .drawing import (PALETTE, Drawing, DrawingError, Record, image, read_drawing,
                      read_drawing_text, render)

__all__ = ["graphics", "PALETTE", "Drawing", "DrawingError", "Record", "image", "read_drawing",
           "read_drawing_text", "render"]
__version__ = "1.0.0"
