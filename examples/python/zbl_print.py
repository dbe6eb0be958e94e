#!/usr/bin/env python3
"""Prints the records of a ZORBEL drawing, one a line, in the file's order:
kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.

    python3 zbl_print.py DRAWING.zbl

The loop is the two statements the format promises: read one ten-field
record, act on it. Any white space separates the fields (CR LF line ends
included) and a Ctrl-Z byte ends the file, as the editor reads it.
"""
import sys


def records(path):
    """The drawing's records, each its ten fields: two words and eight numbers."""
    with open(path, "rb") as drawing:
        words = drawing.read().split(b"\x1a")[0].decode("latin-1").split()
    for start in range(0, len(words) - 9, 10):
        kind, *numbers, text = words[start:start + 10]
        yield kind, [int(n) for n in numbers], text


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: zbl_print.py DRAWING.zbl")
    for kind, numbers, text in records(sys.argv[1]):
        print(kind, *numbers, text)


if __name__ == "__main__":
    main()
