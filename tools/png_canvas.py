"""A tiny anti-aliased canvas that writes PNG files with zlib and struct only.

Shapes are given in the unit square (0..1 on both axes, y down) of the image,
so one drawing serves any pixel size. Each pixel takes 4 x 4 samples.
"""

import math
import struct
import zlib

SAMPLES = [(i + 0.5) / 4 for i in range(4)]


def hex_colour(text, alpha=1.0):
    """'#rrggbb' or '#rrggbbaa' as floats 0..1."""
    text = text.lstrip("#")
    r, g, b = (int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))
    a = int(text[6:8], 16) / 255 if len(text) == 8 else 1.0
    return (r, g, b, a * alpha)


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    # -- The one primitive: fill where inside(x, y) holds, within a unit-square box.
    def fill(self, inside, box, colour):
        r, g, b, a = hex_colour(colour) if isinstance(colour, str) else colour
        x0 = max(0, int(box[0] * self.w) - 1)
        y0 = max(0, int(box[1] * self.h) - 1)
        x1 = min(self.w, int(math.ceil(box[2] * self.w)) + 1)
        y1 = min(self.h, int(math.ceil(box[3] * self.h)) + 1)
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for sy in SAMPLES:
                    for sx in SAMPLES:
                        if inside((px + sx) / self.w, (py + sy) / self.h):
                            hits += 1
                if not hits:
                    continue
                cov = a * hits / 16.0
                p = self.px[py * self.w + px]
                out_a = cov + p[3] * (1 - cov)
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * cov + p[i] * p[3] * (1 - cov)) / out_a if out_a > 0 else 0
                p[3] = out_a

    # -- Shapes built on fill.
    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, (x0, y0, x1, y1), colour)

    def round_rect(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self.fill(inside, (x0, y0, x1, y1), colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
                  (cx - rx, cy - ry, cx + rx, cy + ry), colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def ring(self, cx, cy, r, width, colour):
        inner = r - width
        self.fill(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                  (cx - r, cy - r, cx + r, cy + r), colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            odd = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    odd = not odd
                j = i
            return odd
        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def line(self, ax, ay, bx, by, width, colour):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-9
        half = width / 2

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half
        self.fill(inside, (min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half), colour)

    def glow(self, cx, cy, r, colour, steps=8):
        """Concentric discs fading outward: a soft light."""
        base = hex_colour(colour)
        for i in range(steps, 0, -1):
            self.circle(cx, cy, r * i / steps, (base[0], base[1], base[2], base[3] * 0.22))

    # -- Output.
    def png(self):
        texels = [bytes(max(0, min(255, round(c * 255))) for c in p) for p in self.px]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        # Flat art rarely has more than 256 colours: then an indexed picture holds
        # the same pixels in a quarter of the bytes, smaller to download and quicker
        # to decode.
        palette = {}
        for t in texels:
            if t not in palette and len(palette) <= 256:
                palette[t] = len(palette)
        indexed = len(palette) <= 256
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            line = texels[y * self.w:(y + 1) * self.w]
            rows += bytes(palette[t] for t in line) if indexed else b"".join(line)
        kind = 3 if indexed else 6
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, kind, 0, 0, 0)
        colours = b""
        if indexed:
            colours = (chunk(b"PLTE", b"".join(t[:3] for t in palette))
                       + chunk(b"tRNS", bytes(t[3] for t in palette)))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + colours
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.png())
