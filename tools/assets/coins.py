"""Coins of the 54 cryptas: a metal rim, a coloured face with the crypta's own emblem and its ticker.
Also the small flat variants, the empty and hidden coins and the big reward logos."""

import math
import os

from PIL import ImageFont

import catalog
from gfx import (Canvas, FONT_BLACK, FONT_BOLD, GOLD, GOLD_LIGHT, NAVY_DEEP, NAVY_LIGHT, SLATE, WHITE,
                 mix, regular_poly, shade, star_points)


def _letter_mask(c, ch, cx, cy, s):
    f = ImageFont.truetype(FONT_BLACK, int(s * 2.0 * 4))
    if f.getbbox(ch)[2] == 0:
        f = ImageFont.truetype(FONT_BOLD, int(s * 2.0 * 4))
    return c.text_mask(ch, cx, cy, s * 2.0, FONT_BLACK)


def emblem(c, name, cx, cy, s):
    """Mask of a coin's emblem centred on (cx, cy) inside a box of half-size s."""
    U = c.union
    if name.startswith("letter:"):
        ch = name.split(":", 1)[1]
        if ch == "N2":
            return c.poly([(cx - s * .8, cy + s * .8), (cx - s * .8, cy - s * .8), (cx - s * .35, cy - s * .8),
                           (cx + s * .35, cy + s * .15), (cx + s * .35, cy - s * .8), (cx + s * .8, cy - s * .8),
                           (cx + s * .8, cy + s * .8), (cx + s * .35, cy + s * .8), (cx - s * .35, cy - s * .15),
                           (cx - s * .35, cy + s * .8)])
        return _letter_mask(c, ch, cx, cy, s)
    if name == "btc":
        return c.text_mask("\u20bf", cx, cy, s * 2.1, FONT_BLACK)
    if name == "chevron":
        return U(c.line([(cx - s * .7, cy - s * .55), (cx, cy + s * .05), (cx + s * .7, cy - s * .55)], s * .32),
                 c.line([(cx - s * .7, cy + s * .05), (cx, cy + s * .65), (cx + s * .7, cy + s * .05)], s * .32))
    if name == "arrow":
        return U(c.poly([(cx - s * .2, cy - s * .9), (cx + s * .85, cy), (cx - s * .2, cy + s * .9),
                         (cx - s * .2, cy + s * .4), (cx - s * .85, cy + s * .4), (cx - s * .85, cy - s * .4),
                         (cx - s * .2, cy - s * .4)]))
    if name == "grid":
        ms = [c.circle(cx + dx * s * .55, cy + dy * s * .55, s * .2) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        return U(*ms)
    if name == "leaf":
        m = c.inter(c.circle(cx - s * .45, cy + s * .1, s * 1.0), c.circle(cx + s * .45, cy - s * .1, s * 1.0))
        return c.minus(m, c.line([(cx - s * .6, cy + s * .6), (cx + s * .6, cy - s * .6)], s * .1))
    if name == "phone":
        m = c.rrect(cx - s * .5, cy - s * .9, cx + s * .5, cy + s * .9, s * .15)
        return c.minus(m, U(c.rect(cx - s * .36, cy - s * .7, cx + s * .36, cy + s * .5),
                            c.circle(cx, cy + s * .7, s * .1)))
    if name == "ring":
        return c.minus(c.circle(cx, cy, s * .85), c.circle(cx, cy, s * .45))
    if name == "ring2":
        return U(c.minus(c.circle(cx, cy, s * .9), c.circle(cx, cy, s * .62)), c.circle(cx, cy, s * .3))
    if name == "cube":
        top = c.poly([(cx, cy - s * .9), (cx + s * .8, cy - s * .45), (cx, cy), (cx - s * .8, cy - s * .45)])
        left = c.poly([(cx - s * .8, cy - s * .3), (cx - s * .08, cy + s * .12), (cx - s * .08, cy + s * .95),
                       (cx - s * .8, cy + s * .5)])
        right = c.poly([(cx + s * .8, cy - s * .3), (cx + s * .08, cy + s * .12), (cx + s * .08, cy + s * .95),
                        (cx + s * .8, cy + s * .5)])
        return U(top, left, right)
    if name == "bolt":
        return c.poly([(cx + s * .2, cy - s), (cx - s * .65, cy + s * .15), (cx - s * .05, cy + s * .15),
                       (cx - s * .25, cy + s), (cx + s * .65, cy - s * .2), (cx + s * .05, cy - s * .2)])
    if name == "eye":
        m = c.inter(c.circle(cx, cy + s * .7, s * 1.1), c.circle(cx, cy - s * .7, s * 1.1))
        return c.minus(m, c.minus(c.circle(cx, cy, s * .42), c.circle(cx, cy, s * .18)))
    if name == "plane":
        return U(c.poly([(cx - s * .9, cy + s * .1), (cx + s * .9, cy - s * .7), (cx + s * .1, cy + s * .8),
                         (cx - s * .1, cy + s * .25)]))
    if name == "wave":
        pts = [(cx - s * .9 + i * s * 1.8 / 30, cy + math.sin(i / 30 * 2 * math.pi) * s * .35) for i in range(31)]
        return U(c.line([(x, y - s * .45) for x, y in pts], s * .22), c.line([(x, y + s * .2) for x, y in pts], s * .22))
    if name == "wave2":
        return c.minus(c.poly(regular_poly(cx, cy, s, 4, -90)), c.poly(regular_poly(cx, cy, s * .5, 4, -90)))
    if name == "orbit":
        return U(c.circle(cx, cy, s * .3), c.minus(c.ellipse(cx, cy, s * .95, s * .45), c.ellipse(cx, cy, s * .78, s * .3)))
    if name == "tri":
        return c.minus(c.poly([(cx, cy - s * .9), (cx + s * .95, cy + s * .75), (cx - s * .95, cy + s * .75)]),
                       c.poly([(cx, cy + s * .05), (cx + s * .35, cy + s * .75), (cx - s * .35, cy + s * .75)]))
    if name == "tri2":
        return c.minus(c.poly(regular_poly(cx, cy, s, 6)), c.poly([(cx, cy - s * .3), (cx + s * .5, cy + s * .5),
                                                                    (cx - s * .5, cy + s * .5)]))
    if name == "tri3":
        return c.minus(c.poly([(cx, cy - s), (cx + s * .7, cy + s * .2), (cx, cy + s), (cx - s * .7, cy + s * .2)]),
                       c.poly([(cx, cy - s * .5), (cx + s * .35, cy + s * .25), (cx - s * .35, cy + s * .25)]))
    if name in ("shield", "shield2"):
        m = c.poly([(cx - s * .8, cy - s * .8), (cx + s * .8, cy - s * .8), (cx + s * .8, cy), (cx, cy + s),
                    (cx - s * .8, cy)])
        if name == "shield2":
            m = c.minus(m, c.poly(star_points(cx, cy - s * .1, s * .45, s * .2)))
        return m
    if name == "spark":
        return c.poly(star_points(cx, cy, s, s * .28, 4, -90))
    if name == "star":
        return c.poly(star_points(cx, cy, s, s * .45, 5))
    if name == "diamond":
        return U(c.poly([(cx - s * .9, cy - s * .25), (cx - s * .45, cy - s * .75), (cx + s * .45, cy - s * .75),
                         (cx + s * .9, cy - s * .25), (cx, cy + s * .9)]))
    if name == "drop":
        return U(c.circle(cx, cy + s * .3, s * .6), c.poly([(cx, cy - s), (cx + s * .55, cy + s * .1), (cx - s * .55, cy + s * .1)]))
    if name in ("hex", "hex2"):
        m = c.poly(regular_poly(cx, cy, s, 6))
        inner = c.poly(regular_poly(cx, cy, s * .55, 6))
        return c.minus(m, inner) if name == "hex" else U(c.minus(m, c.poly(regular_poly(cx, cy, s * .75, 6))), inner)
    if name == "sun":
        rays = [c.line([(cx + math.cos(a) * s * .55, cy + math.sin(a) * s * .55),
                        (cx + math.cos(a) * s * .95, cy + math.sin(a) * s * .95)], s * .16)
                for a in [i * math.pi / 4 for i in range(8)]]
        return U(c.circle(cx, cy, s * .4), *rays)
    if name == "mountain":
        return c.poly([(cx - s, cy + s * .7), (cx - s * .3, cy - s * .5), (cx, cy), (cx + s * .35, cy - s * .8),
                       (cx + s, cy + s * .7)])
    if name == "cross":
        return U(c.rect(cx - s * .28, cy - s * .9, cx + s * .28, cy + s * .9), c.rect(cx - s * .9, cy - s * .28, cx + s * .9, cy + s * .28))
    if name == "shell":
        m = c.pie(cx, cy + s * .5, s * 1.05, 180, 360)
        for i in range(1, 5):
            a = math.pi + i * math.pi / 5
            m = c.minus(m, c.line([(cx, cy + s * .5), (cx + math.cos(a) * s * 1.1, cy + s * .5 + math.sin(a) * s * 1.1)], s * .1))
        return m
    if name == "atom":
        return U(c.circle(cx, cy, s * .25), c.minus(c.ellipse(cx, cy, s * .95, s * .35), c.ellipse(cx, cy, s * .8, s * .22)),
                 c.minus(c.ellipse(cx, cy, s * .35, s * .95), c.ellipse(cx, cy, s * .22, s * .8)))
    if name == "crown":
        return c.poly([(cx - s * .9, cy + s * .6), (cx - s * .9, cy - s * .6), (cx - s * .45, cy - s * .05),
                       (cx, cy - s * .8), (cx + s * .45, cy - s * .05), (cx + s * .9, cy - s * .6), (cx + s * .9, cy + s * .6)])
    if name == "cloud":
        return U(c.circle(cx - s * .45, cy + s * .15, s * .42), c.circle(cx + s * .1, cy - s * .15, s * .55),
                 c.circle(cx + s * .55, cy + s * .2, s * .38), c.rrect(cx - s * .85, cy + s * .1, cx + s * .9, cy + s * .58, s * .24))
    if name == "moon":
        return c.minus(c.circle(cx, cy, s * .9), c.circle(cx + s * .45, cy - s * .25, s * .72))
    if name == "people":
        return U(c.circle(cx - s * .4, cy - s * .35, s * .28), c.circle(cx + s * .4, cy - s * .35, s * .28),
                 c.pie(cx - s * .4, cy + s * .65, s * .55, 180, 360), c.pie(cx + s * .4, cy + s * .65, s * .55, 180, 360))
    if name == "blocks":
        return U(*[c.rrect(cx + dx * s * .5 - s * .4, cy + dy * s * .5 - s * .4, cx + dx * s * .5 + s * .4,
                           cy + dy * s * .5 + s * .4, s * .1) for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1))
                   if not (dx == 1 and dy == 1)] + [c.circle(cx + s * .5, cy + s * .5, s * .35)])
    if name == "gear":
        teeth = [c.poly([(cx + math.cos(a - .18) * s * .6, cy + math.sin(a - .18) * s * .6),
                         (cx + math.cos(a - .12) * s, cy + math.sin(a - .12) * s),
                         (cx + math.cos(a + .12) * s, cy + math.sin(a + .12) * s),
                         (cx + math.cos(a + .18) * s * .6, cy + math.sin(a + .18) * s * .6)])
                 for a in [i * math.pi / 4 for i in range(8)]]
        return c.minus(U(c.circle(cx, cy, s * .72), *teeth), c.circle(cx, cy, s * .3))
    if name == "heart":
        return U(c.circle(cx - s * .42, cy - s * .25, s * .47), c.circle(cx + s * .42, cy - s * .25, s * .47),
                 c.poly([(cx - s * .86, cy - s * .1), (cx + s * .86, cy - s * .1), (cx, cy + s * .9)]))
    if name == "key":
        return U(c.minus(c.circle(cx - s * .45, cy, s * .45), c.circle(cx - s * .45, cy, s * .2)),
                 c.rect(cx - s * .05, cy - s * .12, cx + s * .95, cy + s * .12), c.rect(cx + s * .55, cy, cx + s * .75, cy + s * .45))
    if name == "yinyang":
        m = c.minus(c.circle(cx, cy, s * .9), c.circle(cx, cy, s * .7))
        return U(m, c.inter(c.circle(cx, cy, s * .7), c.rect(cx - s, cy - s, cx, cy + s)), c.circle(cx + s * .2, cy, s * .18))
    if name == "owl":
        return U(c.minus(c.circle(cx - s * .42, cy, s * .42), c.circle(cx - s * .42, cy, s * .18)),
                 c.minus(c.circle(cx + s * .42, cy, s * .42), c.circle(cx + s * .42, cy, s * .18)),
                 c.poly([(cx - s * .15, cy + s * .45), (cx + s * .15, cy + s * .45), (cx, cy + s * .8)]))
    if name == "gold":
        return U(c.poly([(cx - s * .95, cy + s * .75), (cx - s * .7, cy + s * .1), (cx - s * .05, cy + s * .1), (cx + s * .2, cy + s * .75)]),
                 c.poly([(cx - s * .2, cy + s * .75), (cx + s * .05, cy + s * .1), (cx + s * .7, cy + s * .1), (cx + s * .95, cy + s * .75)]),
                 c.poly([(cx - s * .55, cy + s * .0), (cx - s * .3, cy - s * .65), (cx + s * .3, cy - s * .65), (cx + s * .55, cy)]))
    if name == "dcr":
        return U(c.poly([(cx - s * .9, cy - s * .7), (cx - s * .2, cy - s * .7), (cx + s * .3, cy), (cx - s * .4, cy)]),
                 c.poly([(cx + s * .9, cy + s * .7), (cx + s * .2, cy + s * .7), (cx - s * .3, cy), (cx + s * .4, cy)]))
    raise ValueError(name)


def draw_coin(c, cx, cy, r, color, emblem_name, ticker, flat=False):
    """One coin of radius r: rim, face, emblem and ticker."""
    rim_hi, rim_lo = shade(color, 1.35), shade(color, 0.45)
    disc = c.circle(cx, cy, r)
    c.shadow(disc, dy=r * .06, blur=r * .07, opacity=.5)
    if flat:
        c.fill(disc, c.vgrad(shade(color, 1.12), shade(color, .82), cy - r, cy + r))
        c.fill(c.minus(disc, c.circle(cx, cy, r * .9)), shade(color, .6))
    else:
        c.fill(disc, c.vgrad(rim_hi, rim_lo, cy - r, cy + r))
        face = c.circle(cx, cy, r * .84)
        c.fill(c.shift(face, 0, -r * .025), shade(color, .35), .6)
        c.fill(face, c.rgrad(shade(color, 1.18), shade(color, .78), cx - r * .3, cy - r * .35, r * 1.3))
        # a ring of fine dots like a milled edge
        for i in range(36):
            a = i * math.pi / 18
            c.fill(c.circle(cx + math.cos(a) * r * .92, cy + math.sin(a) * r * .92, r * .022), (255, 255, 255), .35)
        # gloss on the upper half of the face
        gloss = c.inter(face, c.ellipse(cx - r * .1, cy - r * .55, r * .8, r * .45))
        c.fill(gloss, (255, 255, 255), .16)
    em_cy = cy - r * .16 if ticker else cy
    em = emblem(c, emblem_name, cx, em_cy, r * (.36 if ticker else .5))
    c.fill(c.shift(em, 0, r * .03), shade(color, .3), .55)
    c.fill(em, c.vgrad((255, 255, 255), shade(color, 1.7), em_cy - r * .4, em_cy + r * .4))
    if ticker:
        c.text(ticker, cx, cy + r * .48, r * .3, WHITE, FONT_BLACK, stroke=r * .035, stroke_color=shade(color, .35),
               shadow=False, max_w=r * 1.3)


def make(out_dir):
    """Write every coin picture under Images/Crypta, the flat ones under Images/CryptaFlat and the reward logos
    under Images/CryptaAdv."""
    crypta = os.path.join(out_dir, "Images", "Crypta")
    flat = os.path.join(out_dir, "Images", "CryptaFlat")
    adv = os.path.join(out_dir, "Images", "CryptaAdv")
    for code, _name, color, em in catalog.COINS:
        c = Canvas(128, 128)
        draw_coin(c, 64, 62, 58, color, em, code.upper())
        c.save(os.path.join(crypta, "coin_%s.png" % code))

        c = Canvas(96, 96)
        draw_coin(c, 48, 46, 43, color, em, code.upper(), flat=True)
        c.save(os.path.join(flat, "coin_%s.png" % code))

        c = Canvas(200, 200)
        rays = c.union(*[c.poly([(100, 100), (100 + math.cos(a - .12) * 100, 100 + math.sin(a - .12) * 100),
                                 (100 + math.cos(a + .12) * 100, 100 + math.sin(a + .12) * 100)])
                         for a in [i * math.pi / 8 for i in range(16)]])
        c.fill(c.inter(rays, c.circle(100, 100, 98)), c.rgrad(GOLD_LIGHT + (200,), GOLD + (0,), 100, 100, 98))
        c.glow(c.circle(100, 100, 62), mix(color, GOLD_LIGHT, .5), blur=14, opacity=.9)
        draw_coin(c, 100, 98, 70, color, em, code.upper())
        for sx, sy, sr in ((40, 48, 11), (160, 60, 8), (150, 160, 12), (52, 150, 7)):
            c.fill(c.poly(star_points(sx, sy, sr, sr * .3, 4)), (255, 255, 255), .95)
        c.save(os.path.join(adv, "logo_%s.png" % code))

    # The hidden coin: a dark coin with a question mark.
    c = Canvas(128, 128)
    disc = c.circle(64, 62, 58)
    c.shadow(disc, dy=3, blur=4, opacity=.5)
    c.fill(disc, c.vgrad(SLATE, NAVY_DEEP, 4, 120))
    c.fill(c.circle(64, 62, 49), c.rgrad(NAVY_LIGHT, NAVY_DEEP, 50, 45, 70))
    c.text("?", 64, 58, 64, (150, 170, 200), FONT_BLACK)
    c.text("????", 64, 96, 15, (120, 140, 170), FONT_BLACK, shadow=False)
    c.save(os.path.join(crypta, "coin_hidden.png"))

    # The empty draw: a faint dashed ring where a coin would have been.
    c = Canvas(128, 128)
    for i in range(16):
        a0 = i * 22.5
        c.fill(c.arc(64, 62, 52, a0, a0 + 13, 6), (200, 215, 235), .7)
    c.fill(c.circle(64, 62, 40), (200, 215, 235), .12)
    for dx, dy, r in ((-14, -6, 4), (10, 10, 3), (16, -14, 2.5), (-6, 16, 2)):
        c.fill(c.circle(64 + dx, 62 + dy, r), (220, 230, 245), .55)
    c.save(os.path.join(crypta, "coin_empty.png"))
