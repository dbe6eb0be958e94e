#!/usr/bin/env python3
"""Prints the records of a ZORBEL drawing, one a line, in the file's order:
kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.

    python3 zbl_print.py DRAWING.zbl

The loop is the two statements the format promises: read one ten-field
record, act on it. Any white space separates the fields (CR LF line ends
included) and a Ctrl-Z byte ends the file, as the editor reads it. The grid
file beside the drawing (DRAWING.grd, found in any letter case) is checked as
the editor checks it. A file that is not a drawing, or a grid file that is not
a grid, is refused as the editor refuses it: FILE:LINE: why on standard error
and status 1 (FILE: why when it cannot be read at all; a FIFO, a device or a
folder is never read). The file is read piece by piece, so no file, however
large, costs more memory than one piece. Of a drawing of more than 100
records the first 100 are printed, as the editor loads them, and standard
error says so.
"""
import errno
import os
import stat
import sys

FIELD_NAMES = ["x1", "x2", "y1", "y2", "pangolo", "fangolo", "raggio", "curv"]
SEPARATORS = b" \t\r\n\v\f"
CTRL_Z = 0x1A
SHOWN = 20  # the bytes of a bad word a message shows
TABLE = 100  # the records the editor's table holds


class Refused(Exception):
    """A file that cannot be read, or is not a drawing: its line (0 for
    none) and what is wrong."""

    def __init__(self, line, why):
        super().__init__(why)
        self.line = line
        self.why = why


class Word:
    """One word, taken byte by byte: a kind or a text (capacity: its
    field's size) or a number (capacity 0)."""

    def __init__(self, line, capacity):
        self.line, self.capacity = line, capacity
        self.seen = bytearray()  # its first bytes, for a message
        self.length = 0
        self.bad = False  # a number that cannot be one, or a kind or text with a NUL byte
        self.negative, self.digits, self.value = False, 0, 0

    def add(self, c):
        if self.length < SHOWN:
            self.seen.append(c)
        if not self.bad:
            if self.capacity:
                self.bad = c == 0
            elif self.length == 0 and c in b"+-":
                self.negative = c == ord("-")
            elif 0x30 <= c <= 0x39:
                self.value = self.value * 10 + c - 0x30
                self.digits += 1
                self.bad = self.value > 32768
            else:
                self.bad = True
        self.length += 1

    def number(self):
        """The 16-bit number it is, or None."""
        n = -self.value if self.negative else self.value
        return None if self.bad or self.digits == 0 or n > 32767 else n

    def shown(self):
        """Quoted, its first bytes only, bytes that do not print as \\xHH."""
        text = "".join(chr(c) if 0x20 <= c < 0x7F else f"\\x{c:02X}" for c in self.seen)
        return f'"{text}..."' if self.length > SHOWN else f'"{text}"'


class Reader:
    """The words of an open file, read piece by piece."""

    def __init__(self, stream):
        self.stream, self.piece, self.at = stream, b"", 0
        self.line, self.ended = 1, False

    def byte(self):
        if self.at == len(self.piece):
            self.piece, self.at = self.stream.read(65536), 0
            if not self.piece:
                return None
        self.at += 1
        return self.piece[self.at - 1]

    def word(self, capacity, kept=None):
        """The next word (None at the end of the text); a bad word is read
        only as far as a message shows it. `kept` collects a kind's or a
        text's bytes, cut to its field."""
        c = None
        while not self.ended:
            c = self.byte()
            if c is None or c == CTRL_Z or c not in SEPARATORS:
                break
            self.line += c == 0x0A
        if self.ended or c is None or c == CTRL_Z:
            self.ended = True
            return None
        word = Word(self.line, capacity)
        while True:
            word.add(c)
            if kept is not None and len(kept) < capacity - 1:
                kept.append(c)
            if word.bad and word.length > SHOWN:
                return word
            c = self.byte()
            if c is None or c == CTRL_Z or c in SEPARATORS:
                break
        self.line += c == 0x0A
        self.ended = c is None or c == CTRL_Z
        return word


def open_regular(path):
    """The file opened without waiting on it; Refused when it cannot be read
    or is not a regular file."""
    try:
        mode = os.stat(path).st_mode
        if stat.S_ISREG(mode):
            fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK | os.O_NOCTTY)
            mode = os.fstat(fd).st_mode
            if stat.S_ISREG(mode):
                return os.fdopen(fd, "rb")
            os.close(fd)
    except OSError as error:
        raise Refused(0, os.strerror(error.errno)) from None
    if stat.S_ISDIR(mode):
        raise Refused(0, os.strerror(errno.EISDIR))
    if stat.S_ISFIFO(mode):
        raise Refused(0, "it is a FIFO, not a regular file")
    if stat.S_ISCHR(mode) or stat.S_ISBLK(mode):
        raise Refused(0, "it is a device, not a regular file")
    if stat.S_ISSOCK(mode):
        raise Refused(0, "it is a socket, not a regular file")
    raise Refused(0, "it is not a regular file")


def records(stream):
    """The drawing's records, each its ten fields: two words and eight numbers;
    at most TABLE of them, then None when one more whole block follows (the
    editor loads the first TABLE and reads no further)."""
    reader, record = Reader(stream), 0
    while True:
        record += 1
        fields = []
        for field in range(10):
            capacity = 10 if field == 0 else 40 if field == 9 else 0
            kept = bytearray()
            word = reader.word(capacity, kept)
            if word is None:
                if field == 0:
                    return
                raise Refused(record_line, f"record {record} begins here but the file ends "
                              f"after {field} of its 10 fields")
            if field == 0:
                record_line = word.line
            if capacity and word.bad:
                raise Refused(word.line, f"the {'kind' if field == 0 else 'text'} {word.shown()} "
                              f"of record {record} holds a NUL byte")
            if capacity:
                fields.append(kept.decode("latin-1"))
            elif word.number() is None:
                raise Refused(word.line, f"{FIELD_NAMES[field - 1]} of record {record} is "
                              f"{word.shown()}, not a number from -32768 to 32767")
            else:
                fields.append(word.number())
        if record > TABLE:
            yield None
            return
        yield fields


def grid_name_for(drawing):
    """The grid file's name: the drawing's with .grd for .zbl, found in any
    letter case; None when there is none."""
    base = drawing[:-4] if drawing.lower().endswith(".zbl") else drawing
    name = base + ".grd"
    if os.path.lexists(name):
        return name
    folder, leaf = os.path.split(name)
    try:
        found = [entry for entry in os.listdir(folder or ".") if entry.lower() == leaf.lower()]
    except OSError:
        return None
    return os.path.join(folder, min(found, key=lambda n: (n.lower(), n))) if found else None


def check_grid(stream):
    """Refused unless the grid file holds two numbers: a range from 1 to 200
    whose steps plus the approximation stay positive 16-bit numbers."""
    names = ["the grid range", "the pixel approximation"]
    reader, values, lines = Reader(stream), [], []
    while len(values) < 2:
        word = reader.word(0)
        if word is None:
            raise Refused(reader.line, f"the file ends before {names[len(values)]}")
        if word.number() is None:
            raise Refused(word.line, f"{names[len(values)]} is {word.shown()}, not a number")
        values.append(word.number())
        lines.append(word.line)
    if not 1 <= values[0] <= 200:
        raise Refused(lines[0], f"the grid range {values[0]} is not 1 to 200")
    for size in (639 - 191, 479 - 47):
        if not 0 < size // values[0] + values[1] <= 32767:
            raise Refused(lines[1], f"the pixel approximation {values[1]} leaves a grid step "
                          "the conversions cannot use")


def refuse_note(path, why, line=0):
    """FILE:LINE: why on standard error, the name's control characters shown
    as \\xNN."""
    name = "".join(chr(c) if c >= 0x20 and c != 0x7F else f"\\x{c:02X}"
                   for c in os.fsencode(path)).encode("latin-1")
    where = name + (b":%d" % line if line else b"")
    sys.stderr.buffer.write(where + b": " + why.encode("utf-8", "replace") + b"\n")


def refuse(path, refused):
    """The refusal said, and status 1."""
    refuse_note(path, refused.why, refused.line)
    sys.exit(1)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: zbl_print.py DRAWING.zbl")
    path = sys.argv[1]
    try:
        drawing = open_regular(path)
    except Refused as refused:
        refuse(path, refused)
    with drawing:
        # As the editor loads a drawing: the drawing and then its grid checked
        # whole before any record is used.
        try:
            for _ in records(drawing):
                pass
        except Refused as refused:
            refuse(path, refused)
        grid = grid_name_for(path)
        if grid is not None:
            try:
                with open_regular(grid) as stream:
                    check_grid(stream)
            except Refused as refused:
                refuse(grid, refused)
        drawing.seek(0)
        out = sys.stdout.buffer
        try:
            for fields in records(drawing):
                if fields is None:
                    out.flush()
                    refuse_note(path, f"more than {TABLE} records; the first {TABLE} are printed, "
                                "as the editor loads them")
                    break
                out.write(" ".join(map(str, fields)).encode("latin-1") + b"\n")
            out.flush()
        except BrokenPipeError:
            # Whoever reads the records stopped early (| head): nothing is wrong.
            os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())


if __name__ == "__main__":
    main()
