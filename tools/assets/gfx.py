"""Drawing kit shared by every picture generator: the game's palette, a supersampled canvas with
gradient fills, soft shadows and lettering, and helpers to place emoji glyphs.

Everything is drawn at SS times the output size and reduced at the end, so edges come out smooth
without relying on the drawing library's own antialiasing."""

import math
import os
import struct
import zlib

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4

FONT_DIR = "/usr/share/fonts/truetype/noto"
FONT_BOLD = os.path.join(FONT_DIR, "NotoSans-Bold.ttf")
FONT_REGULAR = os.path.join(FONT_DIR, "NotoSans-Regular.ttf")
FONT_BLACK = os.path.join(FONT_DIR, "NotoSans-Black.ttf")
if not os.path.exists(FONT_BLACK):
    FONT_BLACK = FONT_BOLD

# One palette for the whole game: a dark navy and teal room, gold and amber accents.
NAVY_DEEP = (9, 17, 31)
NAVY = (14, 26, 43)
NAVY_MID = (21, 38, 61)
NAVY_LIGHT = (32, 56, 88)
SLATE = (51, 72, 102)
TEAL_DARK = (13, 100, 98)
TEAL = (20, 160, 150)
TEAL_LIGHT = (64, 214, 196)
GOLD = (245, 184, 61)
GOLD_LIGHT = (255, 221, 120)
AMBER = (234, 140, 20)
AMBER_DARK = (166, 86, 8)
GREEN = (38, 190, 96)
GREEN_DARK = (20, 122, 62)
GREEN_LIGHT = (120, 232, 150)
RED = (232, 68, 68)
RED_DARK = (150, 30, 36)
BLUE_ENERGY = (56, 189, 248)
BLUE_DARK = (14, 96, 170)
YELLOW_ENERGY = (250, 204, 21)
VIOLET = (139, 92, 246)
VIOLET_DARK = (86, 48, 170)
GREY = (120, 132, 150)
GREY_DARK = (72, 82, 98)
GREY_LIGHT = (176, 186, 200)
WHITE = (246, 249, 252)
WOOD = (168, 108, 62)
WOOD_DARK = (112, 68, 38)
WOOD_LIGHT = (206, 150, 96)


def rgba(c, a=255):
    """A colour as an RGBA tuple; accepts RGB or RGBA."""
    if len(c) == 4:
        return tuple(c)
    return (c[0], c[1], c[2], a)


def mix(a, b, t):
    """Linear blend of two RGB colours."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    if f <= 1:
        return tuple(int(round(v * f)) for v in c[:3])
    return mix(c[:3], (255, 255, 255), min(1.0, f - 1))


def hsv(h, s, v):
    """RGB from hue in degrees, saturation and value in 0..1."""
    h = (h % 360) / 60.0
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]
    return (int(r * 255), int(g * 255), int(b * 255))


_font_cache = {}


def font(path, px):
    key = (path, int(px))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(path, max(1, int(px)))
    return _font_cache[key]


class Canvas:
    """An RGBA picture of w x h output pixels, drawn at SS times that size.

    Coordinates are output pixels (floats allowed). Shapes are built as masks and filled with a
    colour or a gradient, so shadows, highlights and clipping all work the same way."""

    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        self.img = Image.new("RGBA", (self.W, self.H), rgba(bg) if bg else (0, 0, 0, 0))

    # ---- masks -------------------------------------------------------------------------------
    def mask(self):
        return Image.new("L", (self.W, self.H), 0)

    def _s(self, v):
        return v * SS

    def rrect(self, x0, y0, x1, y1, r):
        m = self.mask()
        ImageDraw.Draw(m).rounded_rectangle(
            [self._s(x0), self._s(y0), self._s(x1) - 1, self._s(y1) - 1], radius=max(0, self._s(r)), fill=255)
        return m

    def rect(self, x0, y0, x1, y1):
        return self.rrect(x0, y0, x1, y1, 0)

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        m = self.mask()
        ImageDraw.Draw(m).ellipse(
            [self._s(cx - rx), self._s(cy - ry), self._s(cx + rx), self._s(cy + ry)], fill=255)
        return m

    def circle(self, cx, cy, r):
        return self.ellipse(cx, cy, r, r)

    def poly(self, pts):
        m = self.mask()
        ImageDraw.Draw(m).polygon([(self._s(x), self._s(y)) for x, y in pts], fill=255)
        return m

    def line(self, pts, width, round_caps=True):
        m = self.mask()
        d = ImageDraw.Draw(m)
        sp = [(self._s(x), self._s(y)) for x, y in pts]
        d.line(sp, fill=255, width=int(self._s(width)), joint="curve")
        if round_caps:
            r = self._s(width) / 2
            for x, y in (sp[0], sp[-1]):
                d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return m

    def arc(self, cx, cy, r, a0, a1, width):
        m = self.mask()
        ImageDraw.Draw(m).arc([self._s(cx - r), self._s(cy - r), self._s(cx + r), self._s(cy + r)],
                              a0, a1, fill=255, width=int(self._s(width)))
        return m

    def pie(self, cx, cy, r, a0, a1):
        m = self.mask()
        ImageDraw.Draw(m).pieslice([self._s(cx - r), self._s(cy - r), self._s(cx + r), self._s(cy + r)],
                                   a0, a1, fill=255)
        return m

    def text_mask(self, text, cx, cy, px, path=FONT_BOLD, stroke=0, max_w=None):
        """Mask of a line of text centred on (cx, cy); shrunk to fit max_w when given."""
        f = font(path, px * SS)
        bbox = f.getbbox(text, stroke_width=int(stroke * SS))
        tw = bbox[2] - bbox[0]
        if max_w and tw > max_w * SS:
            return self.text_mask(text, cx, cy, px * max_w * SS / tw, path, stroke, None)
        th = bbox[3] - bbox[1]
        m = self.mask()
        ImageDraw.Draw(m).text((self._s(cx) - tw / 2 - bbox[0], self._s(cy) - th / 2 - bbox[1]), text,
                               font=f, fill=255, stroke_width=int(stroke * SS), stroke_fill=255)
        return m

    # ---- mask algebra ------------------------------------------------------------------------
    @staticmethod
    def union(*ms):
        out = ms[0]
        for m in ms[1:]:
            out = ImageChops.lighter(out, m)
        return out

    @staticmethod
    def inter(a, b):
        return ImageChops.multiply(a, b)

    @staticmethod
    def minus(a, b):
        return ImageChops.subtract(a, b)

    def shift(self, m, dx, dy):
        return ImageChops.offset(m, int(dx * SS), int(dy * SS)) if (dx or dy) else m

    def grow(self, m, px):
        """Dilate (px > 0) or erode (px < 0) a mask by about px output pixels."""
        k = int(abs(px) * SS) * 2 + 1
        if k <= 1:
            return m
        blurred = m.filter(ImageFilter.GaussianBlur(abs(px) * SS / 2))
        lut = [255 if v > (20 if px > 0 else 235) else 0 for v in range(256)]
        return blurred.point(lut)

    # ---- painting ----------------------------------------------------------------------------
    def _paint_layer(self, paint):
        if isinstance(paint, Image.Image):
            return paint
        return Image.new("RGBA", (self.W, self.H), rgba(paint))

    def fill(self, m, paint, opacity=1.0):
        """Composite a colour (or a prepared RGBA paint layer) through mask m."""
        layer = self._paint_layer(paint).copy()
        a = np.asarray(layer.getchannel("A"), dtype=np.float32) * (np.asarray(m, dtype=np.float32) / 255.0) * opacity
        layer.putalpha(Image.fromarray(np.clip(a, 0, 255).astype(np.uint8)))
        self.img = Image.alpha_composite(self.img, layer)

    def vgrad(self, c0, c1, y0=0, y1=None):
        """Vertical gradient paint from c0 at y0 to c1 at y1 (output pixels)."""
        y1 = self.h if y1 is None else y1
        ys = (np.arange(self.H, dtype=np.float32) / SS - y0) / max(1e-6, (y1 - y0))
        t = np.clip(ys, 0, 1)[:, None]
        return self._grad(t, c0, c1, (self.H, 1))

    def hgrad(self, c0, c1, x0=0, x1=None):
        x1 = self.w if x1 is None else x1
        xs = (np.arange(self.W, dtype=np.float32) / SS - x0) / max(1e-6, (x1 - x0))
        t = np.clip(xs, 0, 1)[None, :]
        return self._grad(t, c0, c1, (1, self.W))

    def rgrad(self, c0, c1, cx, cy, r):
        """Radial gradient: c0 at the centre, c1 at radius r and beyond."""
        yy, xx = np.mgrid[0:self.H, 0:self.W].astype(np.float32) / SS
        t = np.clip(np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2) / r, 0, 1)
        return self._grad(t, c0, c1, None)

    def _grad(self, t, c0, c1, shape):
        c0, c1 = np.array(rgba(c0), np.float32), np.array(rgba(c1), np.float32)
        if shape is not None:
            t = np.broadcast_to(t, (self.H, self.W))
        arr = c0[None, None, :] + (c1 - c0)[None, None, :] * t[:, :, None]
        return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGBA")

    def shadow(self, m, dx=0, dy=4, blur=6, color=(0, 0, 0), opacity=0.45):
        """Soft drop shadow of mask m."""
        s = self.shift(m, dx, dy).filter(ImageFilter.GaussianBlur(blur * SS))
        self.fill(s, color, opacity)

    def glow(self, m, color, blur=10, opacity=0.8):
        s = m.filter(ImageFilter.GaussianBlur(blur * SS))
        self.fill(s, color, opacity)

    def shape(self, m, top, bottom=None, shadow=True, outline=None, outline_w=0, highlight=0.0,
              y0=None, y1=None):
        """A flat shape with an optional soft shadow, vertical gradient, outline and top gloss."""
        if shadow:
            self.shadow(m, **(shadow if isinstance(shadow, dict) else {}))
        bb = m.getbbox()
        if bb is None:
            return
        ya = bb[1] / SS if y0 is None else y0
        yb = bb[3] / SS if y1 is None else y1
        if outline is not None and outline_w > 0:
            self.fill(m, outline)
            m = self.grow(m, -outline_w)
        paint = top if bottom is None else self.vgrad(top, bottom, ya, yb)
        self.fill(m, paint)
        if highlight > 0:
            gl = self.minus(m, self.shift(m, 0, max(1.5, (yb - ya) * 0.08)))
            self.fill(gl, (255, 255, 255), highlight)
        return m

    def paste(self, im, x, y, w=None, h=None, sharpen=True):
        """Place an RGBA picture with its top-left at (x, y), scaled to w x h output pixels."""
        w = im.width if w is None else w
        h = im.height if h is None else h
        small = im.resize((max(1, int(round(w))), max(1, int(round(h)))), Image.LANCZOS)
        if sharpen and (w > im.width * 1.15):
            rgb = small.convert("RGB").filter(ImageFilter.UnsharpMask(radius=1.4, percent=70, threshold=1))
            rgb.putalpha(small.getchannel("A"))
            small = rgb
        big = small.resize((int(round(w * SS)), int(round(h * SS))), Image.BICUBIC)
        layer = Image.new("RGBA", (self.W, self.H), (0, 0, 0, 0))
        layer.paste(big, (int(round(x * SS)), int(round(y * SS))))
        self.img = Image.alpha_composite(self.img, layer)

    def paste_center(self, im, cx, cy, size, sharpen=True):
        """Place a picture centred on (cx, cy) so its larger side is size output pixels."""
        k = size / max(im.width, im.height)
        w, h = im.width * k, im.height * k
        self.paste(im, cx - w / 2, cy - h / 2, w, h, sharpen)

    def text(self, text, cx, cy, px, color=WHITE, path=FONT_BOLD, stroke=0, stroke_color=None,
             shadow=True, max_w=None):
        """Lettering centred on (cx, cy) with an optional outline and a soft shadow."""
        if stroke and stroke_color is not None:
            om = self.text_mask(text, cx, cy, px, path, stroke, max_w)
            if shadow:
                self.shadow(om, dy=px * 0.06, blur=px * 0.06, opacity=0.5)
            self.fill(om, stroke_color)
            m = self.text_mask(text, cx, cy, px, path, 0, max_w)
        else:
            m = self.text_mask(text, cx, cy, px, path, 0, max_w)
            if shadow:
                self.shadow(m, dy=px * 0.06, blur=px * 0.06, opacity=0.5)
        self.fill(m, color)

    def image(self):
        """The finished picture at output size."""
        small = self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS).convert("RGBA")
        return small

    def save(self, path):
        save_png(self.image(), path)


def save_png(img, path):
    """Write a PNG, creating folders. Fully opaque pictures (backgrounds) are written as RGB rows with the Up
    filter, which the game decodes two to three times faster than Pillow's adaptive (mostly Paeth) rows: the room
    background alone cost 15 ms of every start. Everything else is palette-free RGBA with maximum compression."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if img.mode == "RGBA" and img.getchannel("A").getextrema() == (255, 255):
        write_opaque_png(img, path)
        return
    img.save(path, "PNG", optimize=True)


def write_opaque_png(img, path):
    """An 8-bit RGB PNG whose rows use the Up filter (the first row None), deflated at level 9."""
    rows = np.asarray(img.convert("RGB"), dtype=np.uint8)
    h, w, _ = rows.shape
    rows = rows.reshape(h, w * 3)
    up = rows.copy()
    up[1:] = (rows[1:].astype(np.int16) - rows[:-1].astype(np.int16)).astype(np.uint8)
    raw = np.concatenate([np.full((h, 1), 2, np.uint8), up], axis=1)
    raw[0, 0] = 0
    raw[0, 1:] = rows[0]

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw.tobytes(), 9))
                  + chunk(b"IEND", b""))


def silhouette(img, color=(34, 52, 80), rim=(110, 140, 185), alpha=240):
    """The locked form of a picture: its outline filled with one dark colour and a faint rim light."""
    a = img.getchannel("A")
    body = Image.new("RGBA", img.size, rgba(color, 0))
    body.putalpha(a.point(lambda v: int(v * alpha / 255)))
    inner = a.filter(ImageFilter.MinFilter(5))
    edge = ImageChops.subtract(a, inner).filter(ImageFilter.GaussianBlur(1))
    rim_layer = Image.new("RGBA", img.size, rgba(rim, 0))
    rim_layer.putalpha(edge.point(lambda v: int(v * 0.6)))
    return Image.alpha_composite(body, rim_layer)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_poly(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]
