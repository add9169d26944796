"""Worker portraits and flags, both built from Noto Color Emoji glyphs."""

import math
import os

import catalog
import emoji
from gfx import Canvas, GOLD, GOLD_LIGHT, NAVY_DEEP, NAVY_LIGHT, SLATE, WHITE, hsv, mix, shade

TONES = ["\U0001F3FB", "\U0001F3FC", "\U0001F3FD", "\U0001F3FE", "\U0001F3FF"]
ZWJ = "\u200D"
# Jobs of a crypto mining crew: technologist, mechanic, scientist, office worker, factory worker, builder.
ROLES = ["\U0001F4BB", "\U0001F527", "\U0001F52C", "\U0001F4BC", "\U0001F3ED", None, "\U0001F393", "\U0001F680"]
HAIR = [None, "\U0001F9B0", "\U0001F9B1", "\U0001F9B3"]


def worker_emoji(n, female):
    """The emoji of portrait n: a person with a job, a skin tone and sometimes a hair style."""
    tone = TONES[(n * 2) % 5]
    base = "\U0001F469" if female else "\U0001F468"
    role = ROLES[(n - 1) % len(ROLES)]
    if role is None:
        # the builder has its own glyph with a gender sign
        return "\U0001F477" + tone + ZWJ + ("\u2640\uFE0F" if female else "\u2642\uFE0F")
    if n % 5 == 0:
        hair = HAIR[(n // 5) % len(HAIR)] or "\U0001F9B1"
        return base + tone + ZWJ + hair
    return base + tone + ZWJ + role


def portrait(n, E):
    name = catalog.WORKER_NAMES[n - 1]
    female = name.split("_")[0] in catalog.WORKER_FEMALE
    c = Canvas(192, 192)
    hue = (n * 360 / 35 * 11) % 360
    top = hsv(hue, .45, .55)
    tile = c.rrect(4, 4, 188, 188, 30)
    c.fill(tile, c.vgrad(top, mix(NAVY_DEEP, top, .35), 4, 188))
    rays = c.union(*[c.poly([(96, 120), (96 + math.cos(a - .13) * 160, 120 + math.sin(a - .13) * 160),
                             (96 + math.cos(a + .13) * 160, 120 + math.sin(a + .13) * 160)])
                     for a in [k * math.pi / 7 for k in range(14)]])
    c.fill(c.inter(rays, tile), (255, 255, 255), .07)
    c.fill(c.inter(tile, c.circle(96, 100, 70)), c.rgrad((255, 255, 255, 60), (255, 255, 255, 0), 96, 100, 70))
    try:
        face = E.image(worker_emoji(n, female))
    except KeyError:
        face = E.image("\U0001F469" if female else "\U0001F468")
    c.shadow(c.ellipse(96, 172, 56, 10), dy=0, blur=5, opacity=.5)
    c.paste_center(face, 96, 102, 150)
    c.fill(c.minus(tile, c.grow(tile, -4)), GOLD, .9)
    return c


def flag(country, E):
    c = Canvas(128, 96)
    if country is None:
        # no known country: a neutral flag with a globe
        cloth = c.rrect(14, 12, 114, 80, 8)
        c.shadow(cloth, dy=3, blur=3, opacity=.45)
        c.fill(cloth, c.vgrad(NAVY_LIGHT, SLATE, 12, 80))
        c.fill(c.minus(cloth, c.grow(cloth, -2)), (160, 180, 210), .7)
        c.paste_center(E.image("\U0001F310"), 64, 46, 52)
        return c
    im = E.flag(country)
    c.shadow(c.rrect(10, 10, 118, 86, 6), dy=2, blur=3, opacity=.0)
    c.paste_center(im, 64, 48, 120, sharpen=False)
    return c


def make(out_dir):
    img = os.path.join(out_dir, "Images")
    E = emoji.shared()
    for n in range(1, 36):
        portrait(n, E).save(os.path.join(img, "Workers", "worker%d.png" % n))
    for code, country in sorted(catalog.flag_codes().items()):
        flag(country, E).save(os.path.join(img, "Flags", "flag_%s.png" % code))
