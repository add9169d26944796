"""Backgrounds of the scenes, the app and notification icons and the general interface kit
(panels, popup frame, tabs, check box, progress bars, navigation icons, gift box, boost badge).

Everything here is sized for the 1280 x 720 reference canvas; panels and frames are stretchable with
48 px fixed corners."""

import math
import os

import catalog
import coins
import emoji
import gear
import ui
from PIL import ImageDraw
from gfx import (SS, AMBER, Canvas, FONT_BOLD, GOLD, GOLD_LIGHT, GREEN, GREY, NAVY, NAVY_DEEP, NAVY_LIGHT,
                 NAVY_MID, RED, RED_DARK, SLATE, TEAL, TEAL_DARK, TEAL_LIGHT, WHITE, WOOD, WOOD_DARK,
                 YELLOW_ENERGY, BLUE_ENERGY, mix, shade, star_points)

BTC = catalog.COINS[0][2]


def room_background():
    """The miner's room: a navy wall with a window on a night city, a teal-lit floor and skirting.
    Items stand on the floor band (its top edge is at y = 470 on the 1280 x 720 canvas)."""
    W, H = 1280, 720
    c = Canvas(W, H, NAVY)
    c.fill(c.rect(0, 0, W, 480), c.vgrad(NAVY_MID, NAVY, 0, 480))
    # wall panels
    for x in range(0, W, 160):
        c.fill(c.rect(x, 40, x + 3, 460), NAVY_DEEP, .35)
    c.fill(c.rect(0, 36, W, 42), NAVY_LIGHT, .5)
    # window with a night skyline
    wx0, wy0, wx1, wy1 = 860, 80, 1180, 340
    c.shadow(c.rrect(wx0, wy0, wx1, wy1, 10), dy=6, blur=10, opacity=.5)
    c.fill(c.rrect(wx0, wy0, wx1, wy1, 10), (60, 80, 110))
    glass = c.rect(wx0 + 12, wy0 + 12, wx1 - 12, wy1 - 12)
    c.fill(glass, c.vgrad((20, 40, 80), (60, 50, 110), wy0, wy1))
    c.fill(c.inter(glass, c.circle(1100, 130, 22)), (240, 236, 210))
    sky = []
    x = wx0 + 12
    k = 0
    while x < wx1 - 12:
        bw = 22 + (k * 13) % 24
        bh = 60 + (k * 37) % 120
        sky.append((x, wy1 - 12 - bh, x + bw, wy1 - 12))
        x += bw + 4
        k += 1
    lights = c.mask()
    lights_draw = ImageDraw.Draw(lights)
    for i, (a, b, cc, d) in enumerate(sky):
        c.fill(c.inter(glass, c.rect(a, b, cc, d)), (18, 26, 48))
        for wy in range(int(b) + 8, int(d) - 6, 14):
            for wx in range(int(a) + 5, int(cc) - 5, 9):
                if (wx * 7 + wy * 3 + i) % 5 < 2:
                    lights_draw.rectangle([wx * SS, wy * SS, (wx + 4) * SS, (wy + 6) * SS], fill=255)
    c.fill(c.inter(glass, lights), GOLD_LIGHT, .8)
    c.fill(c.rect(wx0 + 12, (wy0 + wy1) / 2 - 3, wx1 - 12, (wy0 + wy1) / 2 + 3), (60, 80, 110))
    c.fill(c.rect((wx0 + wx1) / 2 - 3, wy0 + 12, (wx0 + wx1) / 2 + 3, wy1 - 12), (60, 80, 110))
    c.fill(c.inter(glass, c.poly([(wx0 + 30, wy0 + 12), (wx0 + 90, wy0 + 12), (wx0 + 12, wy0 + 110), (wx0 + 12, wy0 + 60)])),
           (255, 255, 255), .08)
    # a poster with a rising chart
    c.shadow(c.rect(120, 110, 330, 270), dy=5, blur=8, opacity=.5)
    c.fill(c.rect(120, 110, 330, 270), (236, 232, 220))
    c.fill(c.rect(132, 122, 318, 258), NAVY_DEEP)
    pts = [(142 + k * 21, 240 - v) for k, v in enumerate([4, 20, 14, 40, 34, 62, 54, 86, 104])]
    c.fill(c.poly(pts + [(310, 252), (142, 252)]), GREEN, .25)
    c.fill(c.line(pts, 4), (90, 230, 140))
    coins.draw_coin(c, 290, 150, 18, BTC, "btc", None)
    # skirting and floor
    c.fill(c.rect(0, 452, W, 470), shade(NAVY_LIGHT, 1.1))
    c.fill(c.rect(0, 470, W, H), c.vgrad((26, 50, 70), (10, 22, 34), 470, H))
    for k in range(-8, 20):
        x0 = 640 + (k * 110 - 640) * .55
        x1 = 640 + (k * 110 - 640) * 1.6
        c.fill(c.line([(x0, 470), (x1, H)], 1.5), (60, 100, 120), .25)
    for y in (520, 590, 680):
        c.fill(c.rect(0, y, W, y + 1.5), (60, 100, 120), .2)
    c.fill(c.rect(0, 470, W, 720), c.rgrad((64, 214, 196, 60), (64, 214, 196, 0), 640, 560, 620))
    c.fill(c.rect(0, 0, W, H), c.rgrad((0, 0, 0, 0), (0, 0, 0, 120), 640, 380, 900))
    return c


def plain_background(top, bottom, pattern_color, seed):
    """A scene background: a vertical gradient with a faint hexagon pattern and a vignette."""
    W, H = 1280, 720
    c = Canvas(W, H, bottom)
    c.fill(c.rect(0, 0, W, H), c.vgrad(top, bottom, 0, H))
    hexes = []
    r = 46
    for row in range(0, 11):
        for col in range(0, 17):
            cx = col * r * 1.75 + (row % 2) * r * .875
            cy = row * r * 1.5
            if (row * 7 + col * 3 + seed) % 4 == 0:
                pts = [(cx + math.cos(math.radians(60 * k + 30)) * r * .9, cy + math.sin(math.radians(60 * k + 30)) * r * .9)
                       for k in range(6)]
                hexes.append(c.poly(pts))
    if hexes:
        m = c.union(*hexes)
        c.fill(c.minus(m, c.grow(m, -2.5)), pattern_color, .22)
    c.fill(c.rect(0, 0, W, H), c.rgrad((0, 0, 0, 0), (0, 0, 0, 130), 640, 360, 820))
    return c


def panel(w, h, fill_top=NAVY_MID, fill_bottom=NAVY, edge=TEAL, r=28):
    c = Canvas(w, h)
    outer = c.rrect(6, 4, w - 6, h - 8, r)
    c.shadow(outer, dy=4, blur=3, opacity=.5)
    c.fill(outer, edge)
    inner = c.grow(outer, -4)
    c.fill(inner, c.vgrad(fill_top, fill_bottom, 4, h - 8))
    c.fill(c.inter(inner, c.rect(0, 0, w, 60)), c.vgrad((255, 255, 255, 26), (255, 255, 255, 0), 4, 60))
    return c


def round_button(color, glyph_fn, size=88):
    c = Canvas(size, size)
    s = size / 2
    m = c.circle(s, s - 2, s - 6)
    c.fill(c.circle(s, s + 2, s - 6), shade(color, .45))
    c.fill(m, c.vgrad(shade(color, 1.3), shade(color, .75), 4, size - 8))
    c.fill(c.inter(m, c.ellipse(s, s * .62, s * .7, s * .38)), (255, 255, 255), .22)
    glyph_fn(c, s, s - 2, s * .42)
    return c


def cross_glyph(c, cx, cy, s):
    m = c.union(c.line([(cx - s * .7, cy - s * .7), (cx + s * .7, cy + s * .7)], s * .38),
                c.line([(cx - s * .7, cy + s * .7), (cx + s * .7, cy - s * .7)], s * .38))
    c.shadow(m, dy=1.5, blur=1.5, opacity=.4)
    c.fill(m, WHITE)


def back_glyph(c, cx, cy, s):
    m = c.poly([(cx - s, cy), (cx + s * .1, cy - s * .85), (cx + s * .1, cy - s * .35), (cx + s, cy - s * .35),
                (cx + s, cy + s * .35), (cx + s * .1, cy + s * .35), (cx + s * .1, cy + s * .85)])
    c.shadow(m, dy=1.5, blur=1.5, opacity=.4)
    c.fill(m, WHITE)


def emoji_glyph(text):
    def draw(c, cx, cy, s):
        c.paste_center(emoji.shared().image(text), cx, cy, s * 2.2)
    return draw


def nav_icon(text, color):
    """A navigation button: a rounded tile with an emoji sign (96 x 96)."""
    c = Canvas(96, 96)
    tile = c.rrect(6, 6, 90, 86, 22)
    c.fill(c.rrect(6, 12, 90, 92, 22), shade(color, .4))
    c.fill(tile, c.vgrad(shade(color, 1.25), shade(color, .7), 6, 86))
    c.fill(c.minus(tile, c.grow(tile, -2.5)), shade(color, 1.5), .5)
    c.fill(c.inter(tile, c.rrect(10, 10, 86, 44, 18)), (255, 255, 255), .14)
    c.paste_center(emoji.shared().image(text), 48, 46, 54)
    return c


def app_icon():
    c = Canvas(512, 512)
    tile = c.rrect(16, 16, 496, 496, 110)
    c.fill(tile, c.vgrad(TEAL, NAVY_DEEP, 16, 496))
    rays = c.union(*[c.poly([(256, 250), (256 + math.cos(a - .1) * 400, 250 + math.sin(a - .1) * 400),
                             (256 + math.cos(a + .1) * 400, 250 + math.sin(a + .1) * 400)])
                     for a in [k * math.pi / 9 for k in range(18)]])
    c.fill(c.inter(rays, tile), (255, 255, 255), .07)
    c.glow(c.circle(256, 250, 150), GOLD_LIGHT, blur=40, opacity=.6)
    coins.draw_coin(c, 256, 256, 170, BTC, "btc", None)
    c.paste_center(emoji.shared().image("\u26CF\uFE0F"), 380, 380, 190)
    return c


def gift_box(c, cx, cy, s, lid_open=False):
    body = c.rrect(cx - s, cy - s * .3, cx + s, cy + s, s * .1)
    c.shape(body, (236, 84, 110), (170, 40, 70), highlight=.15)
    lid = c.rrect(cx - s * 1.1, cy - s * .6, cx + s * 1.1, cy - s * .25, s * .08)
    c.shape(lid, (250, 110, 130), (200, 60, 86), highlight=.25)
    c.fill(c.rect(cx - s * .16, cy - s * .6, cx + s * .16, cy + s), c.vgrad(GOLD_LIGHT, AMBER, cy - s, cy + s))
    bow = c.union(c.ellipse(cx - s * .38, cy - s * .78, s * .4, s * .22), c.ellipse(cx + s * .38, cy - s * .78, s * .4, s * .22))
    c.shape(bow, GOLD_LIGHT, AMBER, shadow=False)
    c.fill(c.circle(cx, cy - s * .7, s * .16), GOLD)


def make(out_dir):
    img = os.path.join(out_dir, "Images")
    E = emoji.shared()

    def save(c, name):
        c.save(os.path.join(img, name + ".png"))

    save(room_background(), "Room/room_bg")
    save(plain_background((22, 44, 70), NAVY_DEEP, TEAL_LIGHT, 1), "Backgrounds/bg_home")
    save(plain_background((20, 60, 70), NAVY_DEEP, TEAL_LIGHT, 2), "Backgrounds/bg_lab")
    save(plain_background((40, 40, 80), NAVY_DEEP, (150, 130, 255), 3), "Backgrounds/bg_upgrade")
    save(plain_background((50, 42, 30), NAVY_DEEP, GOLD, 0), "Backgrounds/bg_bank")
    save(plain_background((16, 30, 52), NAVY_DEEP, GOLD, 5), "Backgrounds/bg_start")

    save(app_icon(), "icon_app")
    c = Canvas(96, 96)
    gear.battery(c, 9, 48, 50)
    save(c, "icon_full_energy")

    # logo of the start screen
    c = Canvas(720, 240)
    coins.draw_coin(c, 110, 120, 92, BTC, "btc", None)
    c.text("CRYPTA", 430, 82, 104, GOLD_LIGHT, FONT_BOLD, stroke=6, stroke_color=shade(AMBER, .5))
    c.text("MINER", 430, 182, 92, WHITE, FONT_BOLD, stroke=6, stroke_color=NAVY_DEEP)
    save(c, "UI/logo")

    save(panel(400, 300), "UI/panel")
    save(panel(400, 300, (30, 44, 66), (20, 30, 48), SLATE), "UI/panel_dark")
    save(panel(400, 300, (40, 60, 92), (24, 40, 64), GOLD, 32), "UI/popup_frame")
    save(panel(400, 120, NAVY_LIGHT, NAVY_MID, TEAL, 22), "UI/row_bg")
    c = Canvas(320, 80)
    ribbon = c.poly([(0, 14), (40, 14), (40, 66), (0, 66), (18, 40)])
    c.fill(ribbon, shade(AMBER, .6))
    c.fill(c.poly([(320, 14), (280, 14), (280, 66), (320, 66), (302, 40)]), shade(AMBER, .6))
    c.shape(c.rrect(24, 6, 296, 62, 12), GOLD_LIGHT, AMBER, highlight=.25)
    save(c, "UI/title_ribbon")
    save(round_button(RED, cross_glyph), "UI/btn_close")
    save(round_button(TEAL, back_glyph), "UI/btn_back")
    for name, active in (("tab_active", True), ("tab_inactive", False)):
        c = Canvas(220, 76)
        m = c.rrect(2, 2, 218, 90, 20)
        c.fill(m, c.vgrad(TEAL_LIGHT, TEAL_DARK, 2, 76) if active else c.vgrad(SLATE, NAVY_MID, 2, 76))
        c.fill(c.minus(m, c.grow(m, -2.5)), shade(TEAL_LIGHT if active else SLATE, 1.3), .5)
        save(c, "UI/" + name)
    c = Canvas(64, 64)
    box = c.rrect(6, 6, 58, 58, 12)
    c.shape(box, NAVY_LIGHT, NAVY_MID, shadow={"dy": 2, "blur": 2, "opacity": .5})
    c.fill(c.minus(box, c.grow(box, -3)), TEAL, .9)
    save(c, "UI/checkbox")
    c = Canvas(64, 64)
    tick = c.line([(14, 32), (27, 46), (52, 16)], 9)
    c.shadow(tick, dy=2, blur=2, opacity=.5)
    c.fill(tick, c.vgrad(GREEN_LIGHT_(), GREEN, 14, 46))
    save(c, "UI/checkbox_tick")
    for name, col in (("progress_bg", None), ("progress_fill_blue", BLUE_ENERGY), ("progress_fill_green", GREEN),
                      ("progress_fill_gold", GOLD)):
        c = Canvas(300, 32)
        m = c.rrect(2, 2, 298, 30, 14)
        if col is None:
            c.fill(m, NAVY_DEEP, .9)
            c.fill(c.minus(m, c.grow(m, -2)), SLATE)
        else:
            c.fill(m, c.vgrad(shade(col, 1.3), shade(col, .7), 2, 30))
            c.fill(c.inter(m, c.rect(0, 4, 300, 12)), (255, 255, 255), .25)
        save(c, "UI/" + name)
    c = Canvas(48, 48)
    c.shape(c.circle(24, 23, 18), WHITE, (200, 210, 225), highlight=.2, shadow={"dy": 2, "blur": 2, "opacity": .5})
    c.fill(c.circle(24, 23, 8), TEAL)
    save(c, "UI/slider_handle")

    navs = [("nav_home", "\U0001F3E0", TEAL), ("nav_workers", "\U0001F477", (60, 130, 220)),
            ("nav_shop", "\U0001F6D2", (60, 170, 100)), ("nav_bank", "\U0001F3E6", (200, 150, 40)),
            ("nav_lab", "\U0001F9EA", (140, 90, 230)), ("nav_upgrade", "\u2B06\uFE0F", (230, 120, 40)),
            ("nav_settings", "\u2699\uFE0F", SLATE), ("nav_leaderboard", "\U0001F3C6", (200, 160, 40)),
            ("nav_gift", "\U0001F381", (220, 70, 110)), ("nav_batteries", "\U0001F50B", (40, 180, 120)),
            ("nav_language", "\U0001F310", (50, 130, 200)), ("nav_ad", "\U0001F3AC", (140, 90, 230)),
            ("nav_sound", "\U0001F50A", SLATE), ("nav_music", "\U0001F3B5", SLATE),
            ("nav_notifications", "\U0001F514", SLATE), ("nav_rate", "\u2B50", (200, 160, 40)),
            ("nav_reset", "\U0001F504", (200, 70, 70)), ("nav_boost", "\U0001F680", (230, 90, 60))]
    for name, text, col in navs:
        save(nav_icon(text, col), "UI/" + name)

    c = Canvas(160, 160)
    c.glow(c.circle(80, 86, 56), GOLD_LIGHT, blur=16, opacity=.55)
    gift_box(c, 80, 92, 52)
    save(c, "UI/gift_box")
    c = Canvas(160, 160)
    c.glow(c.circle(80, 80, 56), (255, 140, 60), blur=16, opacity=.6)
    c.paste_center(E.image("\U0001F680"), 80, 78, 110)
    c.text("x4", 118, 124, 40, GOLD_LIGHT, FONT_BOLD, stroke=4, stroke_color=shade(AMBER, .45))
    save(c, "UI/boost")
    c = Canvas(96, 96)
    c.paste_center(E.image("\U0001F446"), 48, 48, 84)
    save(c, "UI/tutorial_pointer")
    c = Canvas(160, 160)
    c.paste_center(E.image("\U0001F9D4\U0001F3FD"), 80, 80, 140)
    save(c, "UI/tutorial_mentor")
    c = Canvas(96, 96)
    for k in range(12):
        a = k * math.pi / 6
        c.fill(c.line([(48 + math.cos(a) * 22, 48 + math.sin(a) * 22), (48 + math.cos(a) * 38, 48 + math.sin(a) * 38)], 8),
               WHITE, .15 + .07 * k)
    save(c, "UI/loading_spinner")
    c = Canvas(64, 64)
    c.paste_center(E.image("\U0001F512"), 32, 32, 52)
    save(c, "UI/lock")
    c = Canvas(96, 96)
    c.paste_center(E.image("\U0001F4F6"), 48, 48, 70)
    c.fill(c.line([(18, 18), (78, 78)], 8), RED)
    save(c, "UI/no_connection")


def GREEN_LIGHT_():
    return (130, 240, 160)
