"""The 52 room items a crypto miner buys, from a bare table to a mining altar.

Every item is 256 x 256 with a transparent background, seen from the same slight front view and
standing on the same floor line (y = 236) with a soft contact shadow, so the room scene can place
them side by side. The locked form ("b") is the item's own silhouette; item 0 is a covered crate."""

import math

from PIL import ImageFilter
import os

import catalog
import coins
import emoji
from gfx import (AMBER, Canvas, FONT_BOLD, GOLD, GOLD_LIGHT, GREY, GREY_DARK, GREY_LIGHT, NAVY, NAVY_DEEP,
                 NAVY_LIGHT, NAVY_MID, SLATE, TEAL, TEAL_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Image,
                 mix, save_png, shade, silhouette, star_points)

FLOOR = 236
BTC = catalog.COINS[0][2]


def floor_shadow(c, cx, w, opacity=.45):
    c.fill(c.ellipse(cx, FLOOR, w / 2, 9).filter(ImageFilter.GaussianBlur(16)),
           (0, 0, 0), opacity)


def em(c, E, text, cx, cy, size):
    c.paste_center(E.image(text), cx, cy, size)


def badge(c, text, cx, cy, r=22, color=(220, 60, 60)):
    m = c.circle(cx, cy, r)
    c.shadow(m, dy=2, blur=3, opacity=.5)
    c.fill(m, c.vgrad(GOLD_LIGHT, shade(GOLD, .75), cy - r, cy + r))
    c.fill(c.circle(cx, cy, r - 4), c.vgrad(shade(color, 1.15), shade(color, .7), cy - r, cy + r))
    c.text(text, cx, cy, r * 1.05, WHITE, FONT_BOLD, shadow=False)


def sparkles(c, pts, color=(255, 255, 255)):
    for x, y, r in pts:
        c.fill(c.poly(star_points(x, y, r, r * .28, 4)), color, .95)


def btc_coin(c, cx, cy, r):
    coins.draw_coin(c, cx, cy, r, BTC, "btc", None)


# ---- drawn furniture ---------------------------------------------------------------------------

def desk(c, x0=28, x1=228, top=150, color=WOOD):
    floor_shadow(c, (x0 + x1) / 2, x1 - x0)
    for lx in (x0 + 12, x1 - 26):
        c.shape(c.rect(lx, top + 10, lx + 14, FLOOR), shade(color, .75), shade(color, .5), shadow=False)
    c.shape(c.rrect(x0 + 30, top + 14, x1 - 30, top + 52, 4), shade(color, .85), shade(color, .6), shadow=False)
    c.fill(c.rrect(x0 + 96, top + 26, x0 + 120, top + 32, 3), GOLD)
    c.shape(c.rrect(x0, top, x1, top + 16, 5), shade(color, 1.15), shade(color, .8), highlight=.3,
            shadow={"dy": 3, "blur": 3, "opacity": .4})


def tower(c, x, y, w, h, accent=TEAL_LIGHT, fans=2, rgb=False):
    """A PC case standing on the floor with glowing fans."""
    body = c.rrect(x, y, x + w, y + h, 8)
    c.shape(body, (52, 62, 80), (26, 32, 46), highlight=.2, shadow={"dy": 4, "blur": 5, "opacity": .5})
    glass = c.rrect(x + 7, y + 10, x + w - 7, y + h - 12, 5)
    c.fill(glass, NAVY_DEEP, .9)
    for k in range(fans):
        fy = y + 10 + (h - 22) * (k + .5) / fans
        fr = min(w, (h - 22) / fans) * .36
        col = [accent, (240, 90, 200), (90, 160, 255), GOLD][k % 4] if rgb else accent
        c.glow(c.circle(x + w / 2, fy, fr), col, blur=4, opacity=.7)
        c.fill(c.minus(c.circle(x + w / 2, fy, fr), c.circle(x + w / 2, fy, fr * .72)), col)
        c.fill(c.circle(x + w / 2, fy, fr * .25), col, .8)
    c.fill(c.rect(x + 8, y + 4, x + w - 8, y + 6), accent, .8)


def monitor(c, E, cx, bottom, size):
    em(c, E, "\U0001F5A5\uFE0F", cx, bottom - size * .47, size)


def speaker_box(c, x, y, w, h, color, cones=2, glow=None):
    body = c.rrect(x, y, x + w, y + h, 10)
    c.shape(body, shade(color, 1.15), shade(color, .6), highlight=.2, shadow={"dy": 4, "blur": 5, "opacity": .5})
    rs = [w * .22, w * .34] if cones == 2 else [w * .18, w * .3, w * .3]
    ys = [y + h * .25, y + h * .66] if cones == 2 else [y + h * .18, y + h * .47, y + h * .78]
    for r, cy in zip(rs, ys):
        if glow:
            c.glow(c.circle(x + w / 2, cy, r + 3), glow, blur=5, opacity=.8)
        c.fill(c.circle(x + w / 2, cy, r + 3), shade(color, .4))
        c.fill(c.circle(x + w / 2, cy, r), c.rgrad((90, 96, 110), (20, 22, 30), x + w / 2 - r * .3, cy - r * .3, r * 1.2))
        c.fill(c.circle(x + w / 2, cy, r * .3), (60, 66, 80))


def safe(c, x, y, w, h, color=(110, 124, 146), gold=False):
    body = c.rrect(x, y, x + w, y + h, 10)
    top = shade(color, 1.2)
    c.shape(body, top, shade(color, .6), highlight=.25, shadow={"dy": 4, "blur": 5, "opacity": .5})
    door = c.rrect(x + 8, y + 8, x + w - 8, y + h - 8, 7)
    c.fill(door, c.vgrad(shade(color, 1.05), shade(color, .7), y, y + h))
    c.fill(c.minus(door, c.grow(door, -2)), shade(color, .45))
    r = min(w, h) * .2
    cx, cy = x + w * .55, y + h / 2
    c.fill(c.circle(cx, cy, r), c.vgrad(GOLD_LIGHT if gold else GREY_LIGHT, shade(GOLD if gold else GREY, .7), cy - r, cy + r))
    for k in range(8):
        a = k * math.pi / 4
        c.fill(c.circle(cx + math.cos(a) * r * .75, cy + math.sin(a) * r * .75, r * .08), shade(color, .4))
    c.fill(c.circle(cx, cy, r * .3), shade(color, .5))
    c.fill(c.rrect(x + w - 22, cy - 14, x + w - 14, cy + 14, 3), GOLD if gold else GREY_LIGHT)
    for hy in (y + 18, y + h - 26):
        c.fill(c.rect(x + 4, hy, x + 12, hy + 8), shade(color, .4))


def bookshelf(c, x, y, w, h, rows, color=WOOD):
    c.shape(c.rrect(x, y, x + w, y + h, 6), shade(color, .9), shade(color, .55), shadow={"dy": 4, "blur": 5, "opacity": .5})
    inner_h = (h - 12) / rows
    book_cols = [(200, 60, 60), (60, 120, 200), (240, 180, 50), (60, 170, 110), (150, 90, 200), (230, 120, 40),
                 (60, 190, 190), (210, 210, 220)]
    k = 0
    for r in range(rows):
        ry = y + 6 + r * inner_h
        c.fill(c.rect(x + 6, ry, x + w - 6, ry + inner_h - 6), shade(color, .35))
        bx = x + 9
        while bx < x + w - 20:
            bw = 9 + (k * 7) % 8
            bh = inner_h - 10 - (k * 5) % 9
            col = book_cols[k % len(book_cols)]
            c.fill(c.rect(bx, ry + inner_h - 6 - bh, bx + bw, ry + inner_h - 6), c.vgrad(shade(col, 1.1), shade(col, .75), ry, ry + inner_h))
            c.fill(c.rect(bx + 1, ry + inner_h - 6 - bh + 6, bx + bw - 1, ry + inner_h - 6 - bh + 9), GOLD, .8)
            bx += bw + 2
            k += 1
        c.fill(c.rect(x + 3, ry + inner_h - 6, x + w - 3, ry + inner_h), shade(color, 1.15))


def armchair(c, color):
    floor_shadow(c, 128, 180)
    for lx in (62, 186):
        c.fill(c.rect(lx, 206, lx + 10, FLOOR), WOOD_DARK)
    back = c.rrect(64, 70, 192, 180, 34)
    c.shape(back, shade(color, 1.1), shade(color, .65), highlight=.2)
    c.shape(c.rrect(70, 160, 186, 214, 16), shade(color, 1.2), shade(color, .75), highlight=.25)
    for ax in (40, 180):
        c.shape(c.rrect(ax, 120, ax + 36, 214, 16), shade(color, 1.05), shade(color, .6), highlight=.2)
    for k in range(3):
        c.fill(c.circle(96 + k * 32, 118, 3.5), shade(color, .55))


def desk_lamp(c, color, x=128):
    floor_shadow(c, x, 120)
    c.shape(c.ellipse(x, 226, 46, 12), shade(color, 1.1), shade(color, .6))
    c.fill(c.line([(x, 222), (x - 26, 150), (x + 24, 96)], 9), shade(color, .8))
    for px, py in ((x, 222), (x - 26, 150), (x + 24, 96)):
        c.fill(c.circle(px, py, 8), shade(color, 1.1))
    shade_m = c.poly([(x + 4, 86), (x + 44, 66), (x + 88, 120), (x + 40, 146)])
    c.fill(c.poly([(x + 40, 146), (x + 88, 120), (x + 140, 236), (x + 10, 236)]).filter(
        ImageFilter.GaussianBlur(24)), GOLD_LIGHT, .35)
    c.shape(shade_m, shade(color, 1.3), shade(color, .7), highlight=.2)
    c.glow(c.ellipse(x + 64, 134, 26, 10), GOLD_LIGHT, blur=6, opacity=.9)
    c.fill(c.ellipse(x + 64, 134, 18, 7), (255, 245, 200))


def floor_lamp(c, x, color, h=190):
    c.shape(c.ellipse(x, 228, 30, 9), shade(color, 1.1), shade(color, .6))
    c.fill(c.rect(x - 3.5, FLOOR - h + 40, x + 3.5, 226), shade(color, .8))
    top = FLOOR - h
    c.glow(c.ellipse(x, top + 52, 36, 12), GOLD_LIGHT, blur=10, opacity=.8)
    c.shape(c.poly([(x - 20, top), (x + 20, top), (x + 38, top + 52), (x - 38, top + 52)]), (255, 236, 190), (226, 180, 110),
            highlight=.3)


def pendant(c, E, x, length):
    c.fill(c.rect(x - 1.2, 0, x + 1.2, length), (40, 46, 60))
    c.glow(c.circle(x, length + 26, 26), GOLD_LIGHT, blur=10, opacity=.7)
    em(c, E, "\U0001F4A1", x, length + 22, 54)


def clock(c):
    cx, cy, r = 128, 118, 92
    m = c.circle(cx, cy, r)
    c.shape(m, WOOD_LIGHT, WOOD_DARK, shadow={"dy": 5, "blur": 6, "opacity": .5})
    c.fill(c.circle(cx, cy, r - 12), c.rgrad(WHITE, (210, 220, 232), cx - 20, cy - 30, r))
    for k in range(12):
        a = k * math.pi / 6
        rr = 8 if k % 3 == 0 else 4
        c.fill(c.circle(cx + math.cos(a) * (r - 26), cy + math.sin(a) * (r - 26), rr / 2 + 1), NAVY)
    # a small price chart in the face: it is a market clock
    pts = [(cx - 40 + k * 10, cy + 38 - v) for k, v in enumerate([0, 8, 4, 14, 10, 20, 16, 26, 30])]
    c.fill(c.line(pts, 3.2), (38, 190, 96))
    c.fill(c.line([(cx, cy), (cx + 36, cy - 34)], 6), NAVY)
    c.fill(c.line([(cx, cy), (cx - 8, cy - 62)], 4), NAVY)
    c.fill(c.line([(cx, cy), (cx - 50, cy + 16)], 2), (220, 60, 60))
    c.fill(c.circle(cx, cy, 7), GOLD)


def tablet(c, E):
    floor_shadow(c, 128, 170)
    body = c.rrect(46, 44, 210, 226, 18)
    c.shape(body, (60, 66, 82), (24, 28, 38), shadow={"dy": 5, "blur": 6, "opacity": .5})
    scr = c.rrect(56, 56, 200, 214, 10)
    c.fill(scr, c.vgrad((20, 60, 90), (10, 24, 40), 56, 214))
    for k in range(6):
        c.fill(c.rect(66, 80 + k * 22, 190, 81 + k * 22), (80, 140, 180), .35)
    pts = [(68 + k * 15, 190 - v) for k, v in enumerate([10, 30, 22, 50, 44, 70, 60, 96, 110])]
    c.fill(c.poly(pts + [(188, 206), (68, 206)]), (38, 190, 96), .25)
    c.fill(c.line(pts, 4), (80, 230, 130))
    btc_coin(c, 176, 78, 16)


def phone_future(c, E):
    floor_shadow(c, 128, 120)
    c.glow(c.ellipse(128, 90, 70, 40), TEAL_LIGHT, blur=16, opacity=.5)
    holo = c.poly([(80, 120), (176, 120), (206, 20), (50, 20)])
    c.fill(holo, c.vgrad((64, 214, 196, 40), (64, 214, 196, 150), 20, 120))
    pts = [(70 + k * 14, 100 - v) for k, v in enumerate([0, 14, 8, 30, 22, 44, 40, 66, 72])]
    c.fill(c.line(pts, 4), (180, 255, 240))
    body = c.rrect(84, 122, 172, 232, 14)
    c.shape(body, (70, 76, 96), (20, 24, 34), shadow={"dy": 3, "blur": 4, "opacity": .5})
    c.fill(c.rrect(90, 130, 166, 224, 9), c.vgrad((30, 120, 140), (10, 40, 60), 130, 224))
    btc_coin(c, 128, 176, 22)


def pedestal(c, E):
    floor_shadow(c, 128, 190)
    c.glow(c.circle(128, 84, 64), GOLD_LIGHT, blur=24, opacity=.75)
    rays = c.union(*[c.poly([(128, 84), (128 + math.cos(a - .08) * 130, 84 + math.sin(a - .08) * 130),
                             (128 + math.cos(a + .08) * 130, 84 + math.sin(a + .08) * 130)])
                     for a in [k * math.pi / 8 for k in range(16)]])
    c.fill(c.inter(rays, c.circle(128, 84, 120)), c.rgrad(GOLD_LIGHT + (150,), GOLD + (0,), 128, 84, 120))
    c.shape(c.rrect(56, 206, 200, 236, 6), (150, 160, 180), (90, 98, 116), highlight=.2)
    c.shape(c.rrect(80, 150, 176, 208, 4), (170, 180, 198), (100, 108, 128), highlight=.2)
    c.shape(c.rrect(68, 136, 188, 154, 5), (190, 198, 214), (120, 128, 146), highlight=.3)
    for x in (96, 128, 160):
        c.fill(c.rect(x - 4, 156, x + 4, 204), (80, 88, 104), .5)
    btc_coin(c, 128, 84, 48)
    sparkles(c, [(70, 40, 10), (190, 56, 8), (180, 120, 11), (62, 110, 7)], GOLD_LIGHT)


def heart_frame(c, E):
    floor_shadow(c, 128, 160)
    heart = c.union(c.circle(92, 96, 56), c.circle(164, 96, 56), c.poly([(40, 118), (216, 118), (128, 226)]))
    c.shape(heart, (255, 120, 160), (190, 40, 90), highlight=.25, shadow={"dy": 5, "blur": 6, "opacity": .5})
    inner = c.grow(heart, -10)
    c.fill(inner, c.vgrad((255, 230, 240), (255, 190, 210), 40, 220))
    em(c, E, "\U0001F469\U0001F3FC", 128, 124, 120)
    for x, y in ((44, 40), (214, 50), (208, 200)):
        em(c, E, "\U0001F496", x, y, 36)


def crate(c):
    """The neutral picture of an item nobody may see yet: a covered crate with a question mark."""
    floor_shadow(c, 128, 200)
    box = c.rrect(40, 80, 216, 232, 10)
    c.shape(box, (60, 80, 110), (30, 42, 62), highlight=.2)
    for x in (40, 200):
        c.fill(c.rect(x, 80, x + 16, 232), (44, 60, 86))
    c.fill(c.rect(40, 148, 216, 162), (44, 60, 86))
    cloth = c.poly([(30, 96), (128, 52), (226, 96), (210, 130), (128, 112), (46, 130)])
    c.shape(cloth, (80, 104, 140), (46, 62, 90), shadow={"dy": 3, "blur": 4, "opacity": .4})
    c.text("?", 128, 182, 70, (150, 175, 210), FONT_BOLD)


def item(n, E):
    c = Canvas(256, 256)
    if n == 1:
        desk(c)
        c.fill(c.rrect(60, 140, 110, 150, 3), NAVY_LIGHT)
        em(c, E, "\U0001F4C4", 176, 132, 40)
    elif n == 2:
        desk(c, 40, 216, 178, WOOD_DARK)
        monitor(c, E, 128, 182, 150)
        em(c, E, "\U0001F4BE", 196, 150, 44)
    elif n == 3:
        floor_shadow(c, 128, 150)
        em(c, E, "\U0001F4BA", 128, 140, 200)
    elif n == 4:
        floor_shadow(c, 128, 230)
        em(c, E, "\U0001F6CF\uFE0F", 128, 150, 230)
    elif n == 5:
        floor_shadow(c, 128, 170)
        em(c, E, "\U0001F4DD", 118, 150, 170)
        em(c, E, "\u270F\uFE0F", 170, 120, 110)
    elif n == 6:
        floor_shadow(c, 128, 200)
        em(c, E, "\U0001F4FB", 128, 150, 200)
    elif n == 7:
        desk_lamp(c, (70, 110, 150), 80)
    elif n == 8:
        floor_shadow(c, 128, 220)
        em(c, E, "\U0001F4FA", 128, 140, 220)
        em(c, E, "\U0001F4C8", 120, 146, 84)
    elif n == 9:
        floor_shadow(c, 128, 200)
        monitor(c, E, 128, 200, 170)
        em(c, E, "\u2328\uFE0F", 110, 206, 110)
        em(c, E, "\U0001F5B1\uFE0F", 200, 206, 46)
    elif n == 10:
        em(c, E, "\U0001F5BC\uFE0F", 128, 116, 210)
        em(c, E, "\u2708\uFE0F", 170, 80, 50)
    elif n == 11:
        for x, l in ((56, 70), (128, 40), (200, 90)):
            pendant(c, E, x, l)
    elif n == 12:
        floor_shadow(c, 128, 200)
        bookshelf(c, 36, 110, 184, 126, 2)
    elif n == 13:
        floor_shadow(c, 128, 150)
        em(c, E, "\U0001F4D8", 120, 150, 170)
        em(c, E, "\u26CF\uFE0F", 150, 150, 70)
        badge(c, "1", 196, 86)
    elif n == 14:
        floor_shadow(c, 128, 220)
        speaker_box(c, 28, 96, 80, 140, (120, 128, 142))
        speaker_box(c, 148, 96, 80, 140, (120, 128, 142))
    elif n == 15:
        floor_shadow(c, 128, 150)
        safe(c, 64, 126, 128, 110)
    elif n == 16:
        floor_shadow(c, 128, 230)
        monitor(c, E, 104, 226, 160)
        tower(c, 184, 110, 56, 126, TEAL_LIGHT, 2)
    elif n == 17:
        floor_shadow(c, 128, 140)
        tower(c, 78, 60, 100, 176, TEAL_LIGHT, 3)
    elif n == 18:
        armchair(c, (200, 110, 60))
    elif n == 19:
        floor_shadow(c, 128, 210)
        c.shape(c.rect(52, 178, 64, FLOOR), WOOD_DARK, shade(WOOD_DARK, .6), shadow=False)
        c.shape(c.rect(192, 178, 204, FLOOR), WOOD_DARK, shade(WOOD_DARK, .6), shadow=False)
        c.shape(c.ellipse(128, 176, 100, 22), WOOD_LIGHT, WOOD, highlight=.3)
        em(c, E, "\u2615", 96, 146, 60)
        em(c, E, "\U0001F4F0", 160, 156, 56)
    elif n == 20:
        floor_shadow(c, 128, 150)
        c.shape(c.rrect(64, 30, 192, 236, 8), (90, 120, 150), (50, 66, 90), highlight=.2)
        for x in (70, 130):
            c.fill(c.rrect(x, 38, x + 56, 228, 5), c.vgrad((110, 140, 172), (70, 92, 120), 38, 228))
            for k in range(4):
                c.fill(c.rrect(x + 12, 52 + k * 8, x + 44, 55 + k * 8, 1.5), (40, 54, 76))
            c.fill(c.rrect(x + (44 if x == 70 else 6), 120, x + (50 if x == 70 else 12), 150, 2), GREY_LIGHT)
    elif n == 21:
        floor_shadow(c, 128, 240)
        monitor(c, E, 70, 200, 116)
        monitor(c, E, 150, 200, 116)
        tower(c, 196, 100, 52, 136, (90, 160, 255), 2, True)
        em(c, E, "\u2328\uFE0F", 110, 214, 90)
    elif n == 22:
        floor_shadow(c, 128, 150)
        em(c, E, "\U0001F4D7", 120, 150, 170)
        em(c, E, "\u26CF\uFE0F", 150, 150, 70)
        badge(c, "2", 196, 86)
    elif n == 23:
        armchair(c, (50, 110, 210))
    elif n == 24:
        floor_shadow(c, 128, 190)
        em(c, E, "\U0001F4FD\uFE0F", 128, 140, 210)
    elif n == 25:
        floor_shadow(c, 128, 180)
        safe(c, 48, 96, 160, 140, (150, 120, 60), True)
    elif n == 26:
        floor_shadow(c, 128, 240)
        safe(c, 14, 146, 110, 90)
        safe(c, 132, 146, 110, 90, (150, 120, 60), True)
        safe(c, 70, 56, 116, 90, (120, 90, 160), True)
    elif n == 27:
        floor_shadow(c, 128, 180)
        bookshelf(c, 50, 16, 156, 220, 4, WOOD_DARK)
        em(c, E, "\u26CF\uFE0F", 188, 24, 44)
    elif n == 28:
        floor_shadow(c, 128, 250)
        for x, y in ((52, 120), (128, 104), (204, 120)):
            monitor(c, E, x, y + 80, 92)
        tower(c, 92, 176, 72, 60, (240, 90, 200), 1, True)
        c.fill(c.rrect(20, 170, 236, 178, 3), (40, 48, 64))
    elif n == 29:
        floor_shadow(c, 128, 140)
        em(c, E, "\U0001FAB4", 128, 136, 210)
    elif n == 30:
        floor_shadow(c, 128, 120)
        em(c, E, "\U0001F4F1", 120, 140, 200)
        em(c, E, "\U0001F4C8", 168, 96, 76)
    elif n == 31:
        floor_shadow(c, 128, 230)
        c.glow(c.ellipse(128, 150, 100, 60), TEAL_LIGHT, blur=20, opacity=.5)
        em(c, E, "\U0001F4BB", 128, 160, 220)
        btc_coin(c, 196, 76, 30)
        sparkles(c, [(50, 70, 10), (220, 140, 7)])
    elif n == 32:
        clock(c)
    elif n == 33:
        floor_shadow(c, 128, 210)
        em(c, E, "\U0001F4DA", 128, 150, 210)
    elif n == 34:
        floor_shadow(c, 128, 230)
        floor_lamp(c, 60, (60, 64, 76), 200)
        floor_lamp(c, 196, (60, 64, 76), 170)
    elif n == 35:
        floor_shadow(c, 128, 200)
        em(c, E, "\U0001F4DA", 118, 156, 190)
        em(c, E, "\u26CF\uFE0F", 190, 90, 84)
    elif n == 36:
        desk_lamp(c, (200, 150, 50), 80)
    elif n == 37:
        floor_shadow(c, 128, 220)
        em(c, E, "\U0001F4BB", 128, 160, 210)
        em(c, E, "\u26CF\uFE0F", 200, 86, 70)
    elif n == 38:
        floor_shadow(c, 128, 120)
        c.glow(c.ellipse(128, 130, 60, 80), (140, 120, 255), blur=16, opacity=.5)
        em(c, E, "\U0001F4F1", 128, 140, 200)
        sparkles(c, [(60, 60, 12), (196, 80, 9), (190, 190, 11)])
    elif n == 39:
        floor_shadow(c, 128, 200)
        c.glow(c.rrect(50, 20, 206, 236, 10), (240, 90, 200), blur=12, opacity=.5)
        tower(c, 50, 20, 156, 216, (240, 90, 200), 3, True)
    elif n == 40:
        tablet(c, E)
    elif n == 41:
        floor_shadow(c, 128, 240)
        c.shape(c.rrect(16, 196, 240, 212, 4), WOOD_LIGHT, WOOD)
        for x, e, s in ((56, "\U0001F335", 110), (128, "\U0001FAB4", 130), (200, "\U0001F337", 100)):
            em(c, E, e, x, 196 - s * .45, s)
        em(c, E, "\U0001F34E", 200, 226, 30)
    elif n == 42:
        floor_shadow(c, 128, 240)
        speaker_box(c, 10, 26, 90, 210, (40, 44, 58), 3, (240, 90, 200))
        speaker_box(c, 156, 26, 90, 210, (40, 44, 58), 3, (90, 160, 255))
        em(c, E, "\U0001F3B5", 128, 70, 60)
    elif n == 43:
        floor_shadow(c, 128, 120)
        floor_lamp(c, 128, GOLD, 210)
    elif n == 44:
        floor_shadow(c, 128, 170)
        c.glow(c.ellipse(128, 170, 70, 40), TEAL_LIGHT, blur=16, opacity=.45)
        em(c, E, "\U0001F4BB", 128, 176, 150)
        sparkles(c, [(60, 100, 12), (200, 90, 10), (214, 170, 8)])
    elif n == 45:
        phone_future(c, E)
    elif n == 46:
        floor_shadow(c, 128, 190)
        em(c, E, "\U0001F4DC", 128, 144, 200)
        em(c, E, "\U0001F3C6", 200, 86, 60)
    elif n == 47:
        floor_shadow(c, 128, 220)
        em(c, E, "\U0001F4D6", 110, 160, 170)
        em(c, E, "\U0001F4DC", 186, 116, 110)
        badge(c, "2", 60, 70)
    elif n == 48:
        floor_shadow(c, 128, 150)
        c.glow(c.circle(128, 110, 60), GOLD_LIGHT, blur=18, opacity=.5)
        em(c, E, "\U0001F3C6", 128, 136, 200)
    elif n == 49:
        floor_shadow(c, 128, 150)
        c.glow(c.circle(128, 110, 70), (170, 120, 255), blur=20, opacity=.6)
        em(c, E, "\U0001F52E", 128, 140, 200)
    elif n == 50:
        pedestal(c, E)
    elif n == 51:
        floor_shadow(c, 128, 190)
        em(c, E, "\U0001F4D2", 120, 150, 190)
        btc_coin(c, 188, 92, 36)
    elif n == 52:
        heart_frame(c, E)
    return c


def make(out_dir):
    room = os.path.join(out_dir, "Images", "Room")
    E = emoji.shared()
    for n in range(1, 53):
        im = item(n, E).image()
        save_png(im, os.path.join(room, "item_%d.png" % n))
        save_png(silhouette(im), os.path.join(room, "item_%db.png" % n))
    c = Canvas(256, 256)
    crate(c)
    c.save(os.path.join(room, "item_0.png"))
