#!/usr/bin/env python3
"""The speed of the Python package and the JavaScript module beside native
code, side by side in one run, as medians:

- zorbel.render() of a drawing of 100 records beside the same replay in one
  native process (zorbel-render's render_drawing); goal at most 1.5x;
- 1,000 lines, 1,000 circles and 1,000 filled pie slices drawn through
  zorbel.graphics beside Pillow's ImageDraw drawing the same on a 640 x 480
  image; goal no slower than Pillow;
- the JavaScript module's renderDrawing() of the drawing's text in Node
  beside the native read and replay; goal at most 1.5x (when the web build
  made the module);
- the module's putpixel beside a C program's call of the shared library's
  (bench_putpixel_calls); goal at most 3x.

    /usr/bin/python3 bench/packages_speed.py BUILD_DIR [WEB_MODULE_DIR]

Run from the source tree after scripts/build.sh release (and scripts/web.sh).
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

REPEATS = 15


def hundred_records():
    """100 records of every drawing kind on the DEFAULT grid: lines, pen
    moves and line-tos, circles, ellipses, arcs, pie slices, bars, fills,
    texts in every font and Bezier curves."""
    rng = random.Random(25)
    records = []
    for k in range(10):
        cx, cy = 40 + 62 * k, 60
        records.append(("c", [cx, 0, cy, 0, 0, 0, 25, 0], "*"))
        records.append(("w", [cx, 1 + k % 14, cy, 1 + k % 11, 0, 0, 0, 0], "*"))
    for k in range(10):
        records.append(("g", [40 + 62 * k, 1 + k % 11, 150, 1 + k % 14, 20 * k, 200 + 10 * k, 28, 0], "*"))
    for k in range(10):
        records.append(("e", [60 + 55 * k, 40, 230, 20, 0, 360, 0, 0], "*"))
        records.append(("a", [60 + 55 * k, 0, 230, 0, 30, 250, 30, 0], "*"))
    for k in range(10):
        records.append(("h", [20 + 62 * k, 60 + 62 * k, 300, 380, 10, 1 + k % 11, 1 + k % 14, 0], "*"))
    records.append(("m", [0, 0, 479, 0, 0, 0, 0, 0], "*"))
    for k in range(14):
        records.append(("n", [rng.randrange(640), 0, rng.randrange(400, 480), 0, 0, 0, 0, 0], "*"))
    for k in range(10):
        records.append(("l", [320, rng.randrange(640), 240, rng.randrange(480), 0, 0, 0, 0], "*"))
    for k in range(10):
        records.append(("x", [k % 5, 64 + 50 * k, k % 2, 420, 1 + k % 4, 0, 0, 0], f"Text{k}"))
    for k in range(5):
        records.append(("X", [10, 300, 470 - 10 * k, 100 + 20 * k, 600, 400, 630, 470], "*"))
    assert len(records) == 100, len(records)
    lines = []
    for kind, numbers, text in records:
        lines += [kind] + [str(n) for n in numbers] + [text]
    return "\r\n".join(lines) + "\r\n"


def median_time(work, inner=20):
    """Median seconds of one call of work() over REPEATS runs of `inner` calls."""
    work()
    times = []
    for _ in range(REPEATS):
        start = time.perf_counter()
        for _ in range(inner):
            work()
        times.append((time.perf_counter() - start) / inner)
    return statistics.median(times)


def native(build, drawing):
    out = subprocess.run([os.path.join(build, "bench", "bench_packages_render"), drawing,
                          f"--benchmark_repetitions={REPEATS}", "--benchmark_format=json",
                          "--benchmark_report_aggregates_only=true"],
                         capture_output=True, check=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["real_time"] * 1e-6  # microseconds
    return medians


def shapes():
    rng = random.Random(1000)
    lines = [(rng.randrange(640), rng.randrange(480), rng.randrange(640), rng.randrange(480))
             for _ in range(1000)]
    circles = [(rng.randrange(640), rng.randrange(480), rng.randrange(1, 80)) for _ in range(1000)]
    pies = [(rng.randrange(640), rng.randrange(480), rng.randrange(360), rng.randrange(360),
             rng.randrange(1, 80), rng.randrange(1, 16)) for _ in range(1000)]
    return lines, circles, pies


def main():
    build = os.path.abspath(sys.argv[1])
    module = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else ""
    sys.path.insert(0, os.path.join(build, "python"))
    os.environ["ZORBEL_GRAPHICS"] = "headless"
    import zorbel
    from zorbel import graphics as g

    work = tempfile.mkdtemp(prefix="zorbel-bench-")
    drawing_path = os.path.join(work, "hundred.zbl")
    with open(drawing_path, "w", newline="") as f:
        f.write(hundred_records())
    drawing = zorbel.read_drawing(drawing_path)
    assert len(drawing.records) == 100

    figures = []
    medians = native(build, drawing_path)
    python_render = median_time(lambda: zorbel.render(drawing))
    figures.append(("render, 100 records", python_render, medians["render"], 1.5,
                    "Python zorbel.render", "native render_drawing"))

    lines, circles, pies = shapes()
    g.initgraph()

    def ours():
        g.cleardevice()
        line, circle, pieslice, setfillstyle = g.line, g.circle, g.pieslice, g.setfillstyle
        for x1, y1, x2, y2 in lines:
            line(x1, y1, x2, y2)
        for x, y, r in circles:
            circle(x, y, r)
        for x, y, start, end, r, colour in pies:
            setfillstyle(1, colour)
            pieslice(x, y, start, end, r)

    from PIL import Image, ImageDraw
    image = Image.new("P", (640, 480), 0)

    def pillow():
        draw = ImageDraw.Draw(image)
        draw.rectangle((0, 0, 639, 479), fill=0)
        for x1, y1, x2, y2 in lines:
            draw.line((x1, y1, x2, y2), fill=15)
        for x, y, r in circles:
            draw.ellipse((x - r, y - r, x + r, y + r), outline=15)
        for x, y, start, end, r, colour in pies:
            # Pillow's angles go clockwise from 3 o'clock; ours anticlockwise.
            draw.pieslice((x - r, y - r, x + r, y + r), -end, -start, fill=colour, outline=15)

    figures.append(("3,000 shapes", median_time(ours, 2), median_time(pillow, 2), 1.0,
                    "zorbel.graphics", "Pillow ImageDraw"))
    g.closegraph()

    if module:
        script = os.path.join(work, "time.mjs")
        with open(script, "w") as f:
            f.write(f"""
import {{ renderDrawing, loadGraphics }} from {json.dumps(os.path.join(module, "zorbel-graphics.mjs"))};
import {{ readFileSync }} from "node:fs";
const text = readFileSync({json.dumps(drawing_path)}, "latin1");
const into = new Uint8Array(640 * 480);
for (const options of [{{}}, {{ into }}]) {{
  for (let k = 0; k < 200; ++k) await renderDrawing(text, null, options);  // past the first tiers
  const times = [];
  for (let r = 0; r < {REPEATS}; ++r) {{
    const start = process.hrtime.bigint();
    for (let k = 0; k < 20; ++k) await renderDrawing(text, null, options);
    times.push(Number(process.hrtime.bigint() - start) / 20e9);
  }}
  times.sort((a, b) => a - b);
  console.log(times[Math.floor(times.length / 2)]);
}}
const g = await loadGraphics();
g.initgraph();
const calls = 1000000, rounds = [];
for (let r = 0; r < {REPEATS}; ++r) {{
  const start = process.hrtime.bigint();
  for (let i = 0; i < calls; ++i) g.putpixel(i % 640, (i >> 9) % 480, i & 15);
  rounds.push(Number(process.hrtime.bigint() - start) / calls / 1e9);
}}
rounds.sort((a, b) => a - b);
console.log(rounds[Math.floor(rounds.length / 2)]);
""")
        fresh, reused, js_putpixel = (float(t) for t in subprocess.run(
            ["node", script], capture_output=True, check=True, text=True).stdout.split())
        figures.append(("renderDrawing, 100 records", fresh, medians["read_and_render"], 1.5,
                        "JavaScript in Node, a new array", "native read and render"))
        figures.append(("renderDrawing into, 100 records", reused, medians["read_and_render"], 1.5,
                        "JavaScript in Node, one array", "native read and render"))
        c_putpixel = float(subprocess.run(
            [os.path.join(build, "bench", "bench_putpixel_calls")], capture_output=True,
            check=True, text=True, env=dict(os.environ, ZORBEL_GRAPHICS="headless")).stdout) * 1e-9
        figures.append(("putpixel, one call", js_putpixel, c_putpixel, 3.0,
                        "JavaScript in Node", "C, the shared library"))

    print(f"{'what':40} {'ours':>12} {'baseline':>12} {'ratio':>7} {'goal':>6}")
    # The other reading of the baseline: zorbel-render's whole work for the
    # drawing (read, replay, PNG bytes) in one process.
    whole = medians["read_render_png"]
    figures += [(what + " [whole]", ours_s, whole, goal, ours_name, "zorbel-render read, draw, PNG")
                for what, ours_s, _, goal, ours_name, _ in list(figures) if "records" in what]
    for what, ours_s, base_s, goal, ours_name, base_name in figures:
        ratio = ours_s / base_s
        print(f"{what:40} {ours_s * 1e3:9.3f} ms {base_s * 1e3:9.3f} ms {ratio:6.2f}x "
              f"{goal:5.1f}x  {'met' if ratio <= goal else 'MISSED'}  ({ours_name} / {base_name})")


if __name__ == "__main__":
    main()
