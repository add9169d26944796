"""Batteries of the nine levels, the nine coolers of the lab and the icons of the nine game upgrades."""

import math
import os

import catalog
import coins
import emoji
from gfx import (Canvas, FONT_BOLD, GOLD, GOLD_LIGHT, GREY_LIGHT, NAVY, NAVY_DEEP, NAVY_LIGHT, NAVY_MID, SLATE,
                 TEAL, TEAL_LIGHT, WHITE, hsv, mix, shade, star_points)

# Battery levels climb from plain green to a gold top level.
BATTERY_COLORS = [(80, 200, 90), (40, 190, 170), (40, 150, 235), (80, 100, 240), (150, 80, 240),
                  (220, 70, 200), (240, 70, 90), (245, 140, 30), (250, 200, 40)]

COOLER_COLORS = [(40, 170, 230), (40, 190, 110), (170, 100, 250), (247, 147, 26), (230, 90, 80),
                 (250, 204, 21), (30, 190, 190), (120, 200, 60), (80, 220, 120)]
COOLER_SIGNS = ["\U0001F446", "\U0001F4C8", "\U0001F48E", None, "\U0001F477", "\u26A1", "\U0001F3F7\uFE0F",
                "\U0001F50B", "\U0001F340"]

UPGRADE_COLORS = [(234, 170, 40), (40, 160, 220), (60, 190, 120), (120, 110, 240), (230, 90, 120),
                  (30, 190, 190), (80, 200, 90), (200, 100, 230), (247, 147, 26)]
UPGRADE_SIGNS = ["\U0001F4B0", "\U0001F5A5\uFE0F", "\U0001F477", "\u23F1\uFE0F", "\U0001F3F7\uFE0F",
                 "\U0001F446", "\U0001F340", "\U0001F381", None]


def battery(c, level, cx=64, cy=66):
    color = BATTERY_COLORS[level - 1]
    w, h = 54, 92
    x0, y0 = cx - w / 2, cy - h / 2
    cap = c.rrect(cx - 12, y0 - 9, cx + 12, y0 + 4, 4)
    body = c.rrect(x0, y0, x0 + w, y0 + h, 12)
    c.shadow(c.union(body, cap), dy=3, blur=4, opacity=.5)
    c.fill(cap, c.vgrad(GREY_LIGHT, SLATE, y0 - 9, y0 + 4))
    c.fill(body, c.hgrad(shade(color, .55), shade(color, .35), x0, x0 + w))
    inner = c.rrect(x0 + 6, y0 + 6, x0 + w - 6, y0 + h - 6, 8)
    c.fill(inner, NAVY_DEEP, .85)
    # one glowing cell per level, filling from the bottom
    cells = 9
    ch = (h - 14) / cells
    for k in range(level):
        yb = y0 + h - 7 - k * ch
        cell = c.rrect(x0 + 9, yb - ch + 1.5, x0 + w - 9, yb - 1.5, 2.5)
        c.fill(cell, c.hgrad(shade(color, 1.35), color, x0 + 9, x0 + w - 9))
    c.fill(c.inter(body, c.rect(x0, y0, x0 + w * .32, y0 + h)), (255, 255, 255), .12)
    # the level badge
    bx, by = cx + 30, cy + 34
    badge = c.circle(bx, by, 17)
    c.shadow(badge, dy=2, blur=2, opacity=.5)
    c.fill(badge, c.vgrad(GOLD_LIGHT, shade(GOLD, .8), by - 17, by + 17))
    c.fill(c.circle(bx, by, 13.5), c.vgrad(shade(color, 1.1), shade(color, .6), by - 14, by + 14))
    c.text(str(level), bx, by, 20, WHITE, FONT_BOLD, shadow=False)
    # a bolt on the body
    bolt = c.poly([(cx + 3, cy - 30), (cx - 12, cy - 6), (cx - 2, cy - 6), (cx - 6, cy + 14), (cx + 10, cy - 12),
                   (cx, cy - 12)])
    c.fill(bolt, (255, 255, 255), .8)


def battery_slot():
    c = Canvas(128, 128)
    cx, cy, w, h = 64, 66, 54, 92
    x0, y0 = cx - w / 2, cy - h / 2
    body = c.rrect(x0, y0, x0 + w, y0 + h, 12)
    c.fill(body, NAVY_DEEP, .55)
    dash = c.minus(body, c.grow(body, -3))
    stripes = c.union(*[c.rect(0, y, 128, y + 6) for y in range(0, 128, 12)])
    c.fill(c.inter(dash, stripes), (150, 175, 210), .8)
    c.fill(c.minus(c.rrect(cx - 12, y0 - 9, cx + 12, y0 + 4, 4), body), (150, 175, 210), .6)
    c.fill(c.union(c.rect(cx - 3, cy - 14, cx + 3, cy + 14), c.rect(cx - 14, cy - 3, cx + 14, cy + 3)),
           (150, 175, 210), .8)
    return c


def cooler(c, n, E):
    color = COOLER_COLORS[n - 1]
    cx = 80
    cab = c.rrect(22, 24, 138, 150, 14)
    c.shadow(cab, dy=5, blur=6, opacity=.55)
    c.fill(cab, c.vgrad(mix(SLATE, color, .25), shade(mix(SLATE, color, .2), .55), 24, 150))
    c.fill(c.minus(cab, c.grow(cab, -3)), shade(color, 1.2), .7)
    # vents on the top
    for k in range(5):
        c.fill(c.rrect(34 + k * 19, 32, 46 + k * 19, 38, 3), NAVY_DEEP, .8)
    # the fan
    fy = 96
    ring = c.circle(cx, fy, 44)
    c.fill(ring, c.vgrad(shade(color, .5), shade(color, .3), fy - 44, fy + 44))
    c.fill(c.circle(cx, fy, 38), NAVY_DEEP)
    c.glow(c.circle(cx, fy, 34), color, blur=5, opacity=.6)
    blades = []
    for k in range(7):
        a = k * 2 * math.pi / 7 + n * .3
        pts = []
        for t in range(9):
            r = 8 + t * 3.4
            aa = a + t * .09
            pts.append((cx + math.cos(aa) * r, fy + math.sin(aa) * r))
        for t in range(8, -1, -1):
            r = 8 + t * 3.4
            aa = a + .42 + t * .06
            pts.append((cx + math.cos(aa) * r, fy + math.sin(aa) * r))
        blades.append(c.poly(pts))
    c.fill(c.union(*blades), c.rgrad(shade(color, 1.5), shade(color, .9), cx, fy, 36))
    c.fill(c.circle(cx, fy, 9), c.vgrad(GREY_LIGHT, SLATE, fy - 9, fy + 9))
    # grille bars over the fan
    c.fill(c.inter(c.circle(cx, fy, 38), c.union(*[c.rect(cx - 40, y, cx + 40, y + 1.6) for y in range(62, 132, 9)])),
           (200, 215, 235), .35)
    # the cooler's sign in a badge at the top right
    bx, by, br = 120, 30, 24
    badge = c.circle(bx, by, br)
    c.shadow(badge, dy=2, blur=3, opacity=.5)
    c.fill(badge, c.vgrad(GOLD_LIGHT, shade(GOLD, .75), by - br, by + br))
    c.fill(c.circle(bx, by, br - 4), c.vgrad(NAVY_LIGHT, NAVY, by - br, by + br))
    sign = COOLER_SIGNS[n - 1]
    if sign:
        c.paste_center(E.image(sign), bx, by, 28)
    else:
        c.text("\u20bf", bx, by, 30, (247, 170, 60), FONT_BOLD, shadow=False)
    # status lights
    for k in range(3):
        c.glow(c.circle(34 + k * 10, 140, 2.5), (120, 255, 160) if k < 2 else (255, 200, 80), blur=2, opacity=.9)
        c.fill(c.circle(34 + k * 10, 140, 2.5), (200, 255, 220))


def upgrade_icon(n, E, new_style):
    color = UPGRADE_COLORS[n - 1]
    c = Canvas(128, 128)
    if new_style:
        tile = c.circle(64, 62, 56)
        c.shadow(tile, dy=3, blur=4, opacity=.5)
        c.fill(tile, c.vgrad(GOLD_LIGHT, shade(GOLD, .7), 6, 118))
        c.fill(c.circle(64, 62, 50), c.rgrad(shade(color, 1.25), shade(color, .5), 50, 44, 70))
    else:
        tile = c.rrect(8, 8, 120, 116, 22)
        c.shadow(tile, dy=3, blur=4, opacity=.5)
        c.fill(tile, c.vgrad(shade(color, 1.2), shade(color, .55), 8, 116))
        c.fill(c.minus(tile, c.grow(tile, -3)), shade(color, 1.45), .6)
    rays = c.union(*[c.poly([(64, 62), (64 + math.cos(a - .1) * 60, 62 + math.sin(a - .1) * 60),
                             (64 + math.cos(a + .1) * 60, 62 + math.sin(a + .1) * 60)])
                     for a in [k * math.pi / 6 for k in range(12)]])
    c.fill(c.inter(rays, c.circle(64, 62, 48) if new_style else c.rrect(11, 11, 117, 113, 20)), (255, 255, 255), .08)
    sign = UPGRADE_SIGNS[n - 1]
    if sign:
        c.paste_center(E.image(sign), 64, 60, 70)
    else:
        coins.draw_coin(c, 64, 60, 34, catalog.COINS[0][2], "btc", None)
    # an upward chevron: every upgrade makes something better
    up = c.poly([(98, 84), (112, 100), (104, 100), (104, 112), (92, 112), (92, 100), (84, 100)])
    c.shape(up, (140, 255, 170), (30, 170, 80), shadow={"dy": 1.5, "blur": 1.5, "opacity": .5})
    return c


def make(out_dir):
    img = os.path.join(out_dir, "Images")
    E = emoji.shared()
    for level in range(1, 10):
        c = Canvas(128, 128)
        battery(c, level)
        c.save(os.path.join(img, "batteries_%d.png" % level))
    battery_slot().save(os.path.join(img, "battery_slot.png"))
    for n in range(1, 10):
        c = Canvas(160, 160)
        cooler(c, n, E)
        c.save(os.path.join(img, "power_station_%d.png" % n))
    for n in range(1, 10):
        upgrade_icon(n, E, True).save(os.path.join(img, "upgrade_%d_new.png" % n))
        upgrade_icon(n, E, False).save(os.path.join(img, "upgrade_%d.png" % n))
