#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the Morvex 3D images and write them into src/app/icons/.

Usage:  python3 tools/make-icons.py [output-directory]

Everything here is drawn from simple geometry (rectangles, polygons, rings,
round-capped strokes) by a tiny supersampling rasteriser, and written as PNG
with nothing but zlib and struct, so the script needs only the Python
standard library.  The output is byte-for-byte the same on every run.

Images written:
  morvex3d.png            application icon, 32 x 32, 16-colour palette
  morvex3d-<N>.png        the same drawing at N = 16, 22, 48, 64, 128, 256
  morvex3d.svg            the same drawing as scalable vector graphics
  newgame.png, @2x        "new game" toolbar image, 16 x 16 and 32 x 32, RGBA
  help.png, @2x           "help" toolbar image, 16 x 16 and 32 x 32, RGBA
  icons.qrc               Qt resource file listing the images under /icons
"""

import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------
# PNG writing


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, colour_type, bit_depth, rows, extra=b""):
    """rows: list of bytes objects, one packed scanline each (no filter byte)."""
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + extra
            + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def png_rgba(width, height, pixels):
    """pixels: list of (r, g, b, a) tuples, row by row, straight alpha."""
    rows = []
    for y in range(height):
        rows.append(bytes(c for p in pixels[y * width:(y + 1) * width] for c in p))
    return _png(width, height, 6, 8, rows)


def png_indexed4(width, height, indices, palette):
    """A 4-bit palette PNG: indices are 0..15, palette is a list of (r, g, b)."""
    assert len(palette) <= 16
    plte = _chunk(b"PLTE", bytes(c for rgb in palette for c in rgb))
    rows = []
    for y in range(height):
        line = indices[y * width:(y + 1) * width]
        if len(line) % 2:
            line = line + [0]
        rows.append(bytes((line[i] << 4) | line[i + 1] for i in range(0, len(line), 2)))
    return _png(width, height, 3, 4, rows, plte)


# ---------------------------------------------------------------------------
# Shapes.  Each has a bounding box (x0, y0, x1, y1) and a point test, both
# in the drawing's own units; the canvas maps units to pixels.


class Rect:
    def __init__(self, x0, y0, x1, y1):
        self.box = (x0, y0, x1, y1)

    def contains(self, x, y):
        x0, y0, x1, y1 = self.box
        return x0 <= x < x1 and y0 <= y < y1


class Polygon:
    """Any simple polygon (even-odd rule)."""

    def __init__(self, points):
        self.points = points
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def contains(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside


class Ring:
    """A disc (inner == 0) or an annulus, optionally limited to the angles
    from a0 to a1 (degrees, counter-clockwise from east, y pointing down
    on screen so 90 is straight up)."""

    def __init__(self, cx, cy, outer, inner=0.0, a0=None, a1=None):
        self.cx, self.cy, self.outer, self.inner = cx, cy, outer, inner
        self.a0, self.a1 = a0, a1
        self.box = (cx - outer, cy - outer, cx + outer, cy + outer)

    def contains(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        d2 = dx * dx + dy * dy
        if not (self.inner * self.inner <= d2 < self.outer * self.outer):
            return False
        if self.a0 is None:
            return True
        a = math.degrees(math.atan2(-dy, dx)) % 360.0
        return (a - self.a0) % 360.0 <= (self.a1 - self.a0) % 360.0


class Stroke:
    """A straight line of the given width with round caps."""

    def __init__(self, x0, y0, x1, y1, width):
        self.p0, self.p1, self.r = (x0, y0), (x1, y1), width / 2.0
        r = self.r
        self.box = (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r)

    def contains(self, x, y):
        (x0, y0), (x1, y1) = self.p0, self.p1
        vx, vy = x1 - x0, y1 - y0
        wx, wy = x - x0, y - y0
        ll = vx * vx + vy * vy
        t = 0.0 if ll == 0 else max(0.0, min(1.0, (wx * vx + wy * vy) / ll))
        dx, dy = wx - t * vx, wy - t * vy
        return dx * dx + dy * dy < self.r * self.r


# ---------------------------------------------------------------------------
# Canvas: a grid of samples, SS x SS per pixel, each holding a colour number.
# Painting overwrites samples; the pixel is the average of its samples.


class Canvas:
    def __init__(self, size, units, ss):
        self.size, self.ss = size, ss
        self.scale = size / units           # pixels per unit
        self.n = size * ss                   # samples per row
        self.colours = [(0, 0, 0, 0)]
        self.samples = bytearray(self.n * self.n)

    def _colour(self, rgba):
        if rgba not in self.colours:
            self.colours.append(rgba)
        return self.colours.index(rgba)

    def fill(self, shape, rgba):
        c = self._colour(rgba)
        k = self.scale * self.ss             # samples per unit
        x0, y0, x1, y1 = shape.box
        i0 = max(0, int(math.floor(x0 * k)))
        i1 = min(self.n, int(math.ceil(x1 * k)))
        j0 = max(0, int(math.floor(y0 * k)))
        j1 = min(self.n, int(math.ceil(y1 * k)))
        if isinstance(shape, Rect):
            # Sample (i, j) sits at ((i + 0.5) / k, (j + 0.5) / k).
            i0 = max(0, math.ceil(x0 * k - 0.5))
            i1 = min(self.n, math.ceil(x1 * k - 0.5))
            j0 = max(0, math.ceil(y0 * k - 0.5))
            j1 = min(self.n, math.ceil(y1 * k - 0.5))
            if i1 > i0:
                run = bytes([c]) * (i1 - i0)
                for j in range(j0, j1):
                    self.samples[j * self.n + i0:j * self.n + i1] = run
            return
        test = shape.contains
        for j in range(j0, j1):
            y = (j + 0.5) / k
            row = j * self.n
            for i in range(i0, i1):
                if test((i + 0.5) / k, y):
                    self.samples[row + i] = c

    def pixels(self):
        """Average the samples into straight-alpha 8-bit RGBA pixels."""
        ss, n = self.ss, self.n
        pre = [(r * a, g * a, b * a, a) for (r, g, b, a) in self.colours]
        out = []
        count = ss * ss
        for py in range(self.size):
            rows = [self.samples[(py * ss + j) * n:(py * ss + j + 1) * n] for j in range(ss)]
            for px in range(self.size):
                sr = sg = sb = sa = 0
                for row in rows:
                    for c in row[px * ss:(px + 1) * ss]:
                        r, g, b, a = pre[c]
                        sr += r
                        sg += g
                        sb += b
                        sa += a
                if sa == 0:
                    out.append((0, 0, 0, 0))
                else:
                    out.append((round(sr / sa), round(sg / sa), round(sb / sa),
                                round(sa / count)))
        return out


# ---------------------------------------------------------------------------
# The application icon: a noughts-and-crosses board, yellow on black.

BLACK = (0, 0, 0)
YELLOW = (255, 214, 0)
# Black, then yellow at fifteen rising strengths: enough for smooth edges.
PALETTE = [tuple(round(v * i / 15) for v in YELLOW) for i in range(16)]

# What stands in each square, row by row from the top.
BOARD = ["O X",
         " XO",
         "O X"]


# At the small sizes the pieces are drawn pixel by pixel ('#' lit, '+' half
# lit, '.' dark), which reads far better than smoothing can at 3 to 6 pixels.
PIXEL_PIECES = {
    3: {"O": ["+#+",
              "#.#",
              "+#+"],
        "X": ["#.#",
              ".#.",
              "#.#"]},
    4: {"O": [".##.",
              "#..#",
              "#..#",
              ".##."],
        "X": ["#..#",
              ".##.",
              ".##.",
              "#..#"]},
    6: {"O": [".####.",
              "##..##",
              "#....#",
              "#....#",
              "##..##",
              ".####."],
        "X": ["##..##",
              ".####.",
              "..##..",
              "..##..",
              ".####.",
              "##..##"]},
}


def board_layout(size):
    """Grid geometry in whole pixels, so that the lines stay crisp:
    (first cell's left/top edge, cell side c, line width w, line ends).
    Cells and lines alternate: cell, line, cell, line, cell."""
    if size == 16:
        # Three-pixel pieces with a one-pixel gap all round need 5-pixel
        # cells: 17 pixels in all, so the outer gap of the first row and
        # column falls off the edge; the lines cover pixels 0 to 14.
        return -1, 5, 1, (0, 15)
    w = max(1, round(size / 16))
    c = (size - 4 * w) // 3
    m = (size - 3 * c - 2 * w) // 2
    return m, c, w, (m, size - m)


def board_shapes(size):
    """The drawing in pixel units: (grid lines, noughts, crosses); a nought
    is (cx, cy, outer radius, stroke), a cross (x0, y0, x1, y1, stroke)."""
    m, c, w, (a, b) = board_layout(size)
    lines = []
    for k in (1, 2):
        at = m + k * c + (k - 1) * w
        lines.append(Rect(at, a, at + w, b))     # vertical
        lines.append(Rect(a, at, b, at + w))     # horizontal
    pad = c * 0.14
    stroke = c * 0.19
    noughts, crosses = [], []
    for row, y in cells(size):
        for col, x in cells(size):
            mark = BOARD[row][col]
            if mark == "O":
                noughts.append((x + c / 2, y + c / 2, c / 2 - pad, stroke))
            elif mark == "X":
                e = pad + stroke / 2
                crosses.append((x + e, y + e, x + c - e, y + c - e, stroke))
    return lines, noughts, crosses


def cells(size):
    m, c, w, _ = board_layout(size)
    return [(k, m + k * (c + w)) for k in range(3)]


def app_icon(size):
    canvas = Canvas(size, size, 8 if size <= 64 else 4)
    canvas.fill(Rect(0, 0, size, size), BLACK + (255,))
    lines, noughts, crosses = board_shapes(size)
    ink = YELLOW + (255,)
    for shape in lines:
        canvas.fill(shape, ink)
    m, c, w, _ = board_layout(size)
    pattern = PIXEL_PIECES.get(c - 2) if size <= 32 else None
    if pattern is None:
        for cx, cy, r, s in noughts:
            canvas.fill(Ring(cx, cy, r, r - s), ink)
        for x0, y0, x1, y1, s in crosses:
            canvas.fill(Stroke(x0, y0, x1, y1, s), ink)
            canvas.fill(Stroke(x1, y0, x0, y1, s), ink)
    else:
        # Each piece sits one pixel in from every side of its cell.
        for row, y in cells(size):
            for col, x in cells(size):
                mark = BOARD[row][col]
                if mark == " ":
                    continue
                for j, text in enumerate(pattern[mark]):
                    for i, ch in enumerate(text):
                        if ch != ".":
                            level = 15 if ch == "#" else 7
                            canvas.fill(Rect(x + 1 + i, y + 1 + j, x + 2 + i, y + 2 + j),
                                        PALETTE[level] + (255,))
    indices = []
    for (r, g, b, a) in canvas.pixels():
        indices.append(min(range(16), key=lambda i: (PALETTE[i][0] - r) ** 2
                           + (PALETTE[i][1] - g) ** 2 + (PALETTE[i][2] - b) ** 2))
    return png_indexed4(size, size, indices, PALETTE)


def app_icon_svg():
    size = 32
    lines, noughts, crosses = board_shapes(size)

    def num(v):
        return ("%.3f" % v).rstrip("0").rstrip(".")

    yellow = "#%02x%02x%02x" % YELLOW
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
           'viewBox="0 0 %d %d">' % (size, size),
           '  <title>Morvex 3D</title>',
           '  <rect width="%d" height="%d" fill="#000000"/>' % (size, size),
           '  <g fill="none" stroke="%s" stroke-linecap="butt">' % yellow]
    # The grid lines as butt-ended strokes along their centre lines.
    for shape in lines:
        x0, y0, x1, y1 = shape.box
        if x1 - x0 < y1 - y0:
            x = (x0 + x1) / 2
            d, width = "M%s %sV%s" % (num(x), num(y0), num(y1)), x1 - x0
        else:
            y = (y0 + y1) / 2
            d, width = "M%s %sH%s" % (num(x0), num(y), num(x1)), y1 - y0
        out.append('    <path d="%s" stroke-width="%s"/>' % (d, num(width)))
    out.append('  </g>')
    out.append('  <g fill="none" stroke="%s" stroke-linecap="round">' % yellow)
    for cx, cy, r, s in noughts:
        out.append('    <circle cx="%s" cy="%s" r="%s" stroke-width="%s"/>'
                   % (num(cx), num(cy), num(r - s / 2), num(s)))
    for x0, y0, x1, y1, s in crosses:
        out.append('    <path d="M%s %sL%s %sM%s %sL%s %s" stroke-width="%s"/>'
                   % (num(x0), num(y0), num(x1), num(y1),
                      num(x1), num(y0), num(x0), num(y1), num(s)))
    out.append('  </g>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------
# Toolbar images, drawn on a 16-unit grid and rendered at 1x and 2x.

PAPER = (255, 255, 255, 255)
PAPER_EDGE = (104, 124, 150, 255)      # grey-blue
FOLD = (200, 213, 230, 255)            # back of the folded corner
SHADOW = (47, 58, 70, 200)             # dark slate


def new_game(canvas):
    # The sheet spans x 2..13 and y 1..15 with its top-right corner folded
    # down along the line x - y = d.  Every edge lies on a whole or half
    # unit, so at 1x it falls between pixel centres (crisp steps) and at 2x
    # on pixel edges (where only the diagonal gets smoothed).
    d = 7.5
    canvas.fill(Rect(13, 14 - d, 14, 16), SHADOW)
    canvas.fill(Rect(3, 15, 13, 16), SHADOW)
    canvas.fill(Polygon([(2, 1), (1 + d, 1), (13, 13 - d), (13, 15), (2, 15)]), PAPER_EDGE)
    canvas.fill(Polygon([(3, 2), (1 + d, 2), (12, 13 - d), (12, 14), (3, 14)]), PAPER)
    # The folded corner lies on the sheet just below the fold: edged on
    # its two straight sides, showing the greyer back of the paper.
    canvas.fill(Polygon([(d + 0.5, 1), (d + 1, 1), (13, 13 - d), (13, 14.5 - d),
                         (d + 0.5, 14.5 - d)]), PAPER_EDGE)
    canvas.fill(Polygon([(d + 1.5, 2.5), (12, 13 - d), (12, 13.5 - d),
                         (d + 1.5, 13.5 - d)]), FOLD)


BLUE = (38, 104, 206, 255)
BLUE_DARK = (22, 70, 150, 255)
RIM = (170, 204, 246, 255)
WHITE = (255, 255, 255, 255)


def help_image(canvas):
    # Radii chosen so that, at 1x, the pixel rings at 7.5 and 6.5 units from
    # the centre come out as the dark edge and the light rim.
    canvas.fill(Ring(8, 8, 8.0), BLUE_DARK)
    canvas.fill(Ring(8, 8, 7.1), RIM)
    canvas.fill(Ring(8, 8, 6.1), BLUE)
    # The question mark, two units thick: a hook, a neck and a dot.
    s = 2.0
    hx, hy, hr = 8.0, 6.0, 2.0
    end = math.radians(-45)
    ex, ey = hx + hr * math.cos(end), hy - hr * math.sin(end)
    canvas.fill(Ring(hx, hy, hr + s / 2, hr - s / 2, -45, 195), WHITE)
    canvas.fill(Stroke(ex, ey, 8.0, 8.8, s), WHITE)
    canvas.fill(Rect(7, 8.6, 9, 10), WHITE)
    canvas.fill(Ring(8.0, 12.0, 1.05), WHITE)


def toolbar_png(draw, size, ss=8):
    canvas = Canvas(size, 16, ss)
    draw(canvas)
    return png_rgba(size, size, canvas.pixels())


# ---------------------------------------------------------------------------

QRC = """<!DOCTYPE RCC>
<RCC version="1.0">
  <qresource prefix="/icons">
    <file alias="morvex3d.png">morvex3d.png</file>
    <file alias="morvex3d.svg">morvex3d.svg</file>
    <file alias="newgame.png">newgame.png</file>
    <file alias="newgame@2x.png">newgame@2x.png</file>
    <file alias="help.png">help.png</file>
    <file alias="help@2x.png">help@2x.png</file>
  </qresource>
</RCC>
"""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src", "app", "icons")
    os.makedirs(out_dir, exist_ok=True)

    files = {"morvex3d.png": app_icon(32)}
    for n in (16, 22, 48, 64, 128, 256):
        files["morvex3d-%d.png" % n] = app_icon(n)
    files["morvex3d.svg"] = app_icon_svg().encode("ascii")
    files["newgame.png"] = toolbar_png(new_game, 16, 1)
    files["newgame@2x.png"] = toolbar_png(new_game, 32)
    files["help.png"] = toolbar_png(help_image, 16)
    files["help@2x.png"] = toolbar_png(help_image, 32)
    files["icons.qrc"] = QRC.encode("ascii")

    for name in sorted(files):
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(files[name])
        print("wrote", os.path.normpath(os.path.join(out_dir, name)))


if __name__ == "__main__":
    main()
