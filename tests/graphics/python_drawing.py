#!/usr/bin/env python3
"""The Python package's reading and drawing of one drawing, for the tests.

    python_drawing.py DRAWING.zbl

Prints the grid ("grid RANGE APPROXIMATION") and the records one a line
(kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv, text), writes
render()'s colour numbers to pixels.raw and its Pillow image to image.png;
for a damaged file prints "error FILE LINE", writes the whole message to
standard error and exits 1.
"""
import sys

import zorbel


def main():
    sys.stdout.reconfigure(encoding="latin-1")  # the words' bytes as the file holds them
    try:
        drawing = zorbel.read_drawing(sys.argv[1])
    except zorbel.DrawingError as error:
        print("error", error.file, error.line)
        print(error, file=sys.stderr)
        sys.exit(1)
    print("grid", drawing.range, drawing.approximation)
    for r in drawing.records:
        print(r.kind, r.x1, r.x2, r.y1, r.y2, r.pangolo, r.fangolo, r.raggio, r.curv, r.text)
    pixels = zorbel.render(drawing)
    if pixels.shape != (480, 640):
        sys.exit(f"render gave {pixels.shape}")
    open("pixels.raw", "wb").write(pixels.tobytes())
    zorbel.image(pixels).save("image.png")


if __name__ == "__main__":
    main()
