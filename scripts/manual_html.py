#!/usr/bin/env python3
"""Turns docs/manual.md into one HTML page for the web build, with its
pictures beside it: the Markdown the manual uses (headings, paragraphs, lists,
tables, pictures, links, bold and code), nothing more.

    python3 scripts/manual_html.py docs/manual.md OUT_FOLDER
"""
import html
import os
import re
import shutil
import sys


def inline(text):
    """Pictures, links, bold and code within one line."""
    parts = re.split(r"(`[^`]*`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) >= 2:
            out.append("<code>" + html.escape(part[1:-1]) + "</code>")
            continue
        part = html.escape(part, quote=False)
        part = re.sub(r"!\[([^\]]*)\]\(([^)]+)\)",
                      lambda m: f'<img src="{m.group(2)}" alt="{m.group(1)}">', part)
        part = re.sub(r"\[([^\]]+)\]\(([^)]+)\)",
                      lambda m: f'<a href="{m.group(2)}">{m.group(1)}</a>', part)
        part = re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", part)
        out.append(part)
    return "".join(out)


def anchor(title):
    """The fragment a heading is linked by, as GitHub makes it."""
    return re.sub(r"[^a-z0-9 -]", "", title.lower()).replace(" ", "-")


def cells(row):
    return [cell.strip() for cell in row.strip().strip("|").split("|")]


def convert(lines):
    out = []
    paragraph = []
    in_list = False
    index = 0

    def flush():
        nonlocal in_list
        if paragraph:
            out.append("<p>" + inline(" ".join(paragraph)) + "</p>")
            paragraph.clear()

    def close_list():
        nonlocal in_list
        if in_list:
            out.append("</li></ul>")
            in_list = False

    while index < len(lines):
        line = lines[index].rstrip("\n")
        stripped = line.strip()
        heading = re.match(r"^(#{1,6}) (.*)", line)
        if heading:
            flush()
            close_list()
            level = len(heading.group(1))
            title = heading.group(2)
            out.append(f'<h{level} id="{anchor(title)}">{inline(title)}</h{level}>')
        elif stripped.startswith("|") and index + 1 < len(lines) and \
                re.match(r"^\s*\|[-| ]+\|\s*$", lines[index + 1]):
            flush()
            out.append("<table><tr>" + "".join(f"<th>{inline(c)}</th>" for c in cells(line)) +
                       "</tr>")
            index += 2
            while index < len(lines) and lines[index].strip().startswith("|"):
                out.append("<tr>" + "".join(f"<td>{inline(c)}</td>" for c in cells(lines[index])) +
                           "</tr>")
                index += 1
            out.append("</table>")
            continue
        elif line.startswith("- "):
            flush()
            if in_list:
                out.append("</li><li>")
            else:
                out.append("<ul><li>")
                in_list = True
            paragraph.append(line[2:])
        elif stripped == "":
            flush()
            if in_list and not (index + 1 < len(lines) and lines[index + 1].startswith("  ")):
                close_list()
        else:
            paragraph.append(stripped)
        index += 1
    flush()
    close_list()
    return "\n".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: manual_html.py docs/manual.md OUT_FOLDER")
    source, folder = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as text:
        body = convert(text.readlines())
    os.makedirs(folder, exist_ok=True)
    # The editor's pictures (docs/manual/pictures) and the others (docs/pictures).
    for where in (("manual", "pictures"), ("pictures",)):
        pictures = os.path.join(os.path.dirname(source), *where)
        target = os.path.join(folder, *where)
        shutil.rmtree(target, ignore_errors=True)
        shutil.copytree(pictures, target)
    with open(os.path.join(folder, "manual.html"), "w", encoding="utf-8") as page:
        page.write('<!doctype html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
                   '<title>The ZORBEL manual</title>\n<style>\n'
                   'body { max-width: 1000px; margin: 0 auto; padding: 10px 20px; '
                   'font: 15px/1.5 sans-serif; background: #202020; color: #d0d0d0; }\n'
                   'a { color: #80b0ff; } code { color: #ffd060; }\n'
                   'img { max-width: 100%; image-rendering: pixelated; vertical-align: top; }\n'
                   'table { border-collapse: collapse; } td, th { border: 1px solid #606060; '
                   'padding: 4px 8px; vertical-align: top; }\n'
                   '</style>\n</head>\n<body>\n' + body + '\n</body>\n</html>\n')


if __name__ == "__main__":
    main()
