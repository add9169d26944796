"""Buttons, item cards, price arrows, crystals, money and reward pictures of the interface.

Buttons are 300 x 96 (stretchable: keep 40 px at each side and 30 px top and bottom as fixed corners);
the lower 8 px are the button's own darker lip, so a pressed button can simply move down."""

import math
import os

import emoji
from gfx import (AMBER, AMBER_DARK, BLUE_DARK, BLUE_ENERGY, Canvas, FONT_BOLD, GOLD, GOLD_LIGHT,
                 GREEN, GREEN_DARK, GREY, GREY_DARK, GREY_LIGHT, NAVY, NAVY_DEEP, NAVY_LIGHT, NAVY_MID,
                 RED, RED_DARK, SLATE, TEAL, TEAL_DARK, TEAL_LIGHT, VIOLET, VIOLET_DARK, WHITE, WOOD,
                 WOOD_DARK, WOOD_LIGHT, YELLOW_ENERGY, mix, regular_poly, shade, star_points)

BUTTON_STYLES = {
    "green": ((98, 226, 132), GREEN_DARK, (12, 84, 42)),
    "grey": ((160, 170, 186), (96, 106, 122), (58, 66, 80)),
    "amber": (GOLD_LIGHT, AMBER, AMBER_DARK),
    "teal": (TEAL_LIGHT, TEAL_DARK, (6, 64, 64)),
    "violet": ((176, 140, 255), VIOLET_DARK, (52, 26, 120)),
    "red": ((255, 120, 110), RED_DARK, (100, 18, 24)),
    "blue": ((120, 210, 255), BLUE_DARK, (8, 56, 110)),
}


def button(style, w=300, h=96, icon=None):
    """A glossy rounded button with a lip; icon is drawn into the left corner when given."""
    top, bottom, lip = BUTTON_STYLES[style]
    c = Canvas(w, h)
    r = min(30, h * .34)
    lip_h = 8
    c.fill(c.rrect(0, lip_h, w, h, r), lip)
    body = c.rrect(0, 0, w, h - lip_h, r)
    c.fill(body, c.vgrad(top, bottom, 0, h - lip_h))
    inner = c.grow(body, -3)
    c.fill(c.minus(body, inner), shade(top, 1.25), .55)
    gloss = c.inter(inner, c.rrect(6, 4, w - 6, (h - lip_h) * .48, r * .8))
    c.fill(gloss, c.vgrad((255, 255, 255, 120), (255, 255, 255, 20), 4, (h - lip_h) * .48))
    if icon is not None:
        icon(c, 40, (h - lip_h) / 2, (h - lip_h) * .3)
    return c


def play_icon(c, cx, cy, s):
    """A small video badge: the sign of a rewarded advertisement."""
    c.shape(c.rrect(cx - s * 1.15, cy - s * .85, cx + s * 1.15, cy + s * .85, s * .35), WHITE, (220, 225, 235),
            shadow={"dy": 1.5, "blur": 2, "opacity": .35})
    c.fill(c.poly([(cx - s * .35, cy - s * .5), (cx + s * .55, cy), (cx - s * .35, cy + s * .5)]), VIOLET_DARK)


def up_icon(c, cx, cy, s):
    c.shape(c.poly([(cx, cy - s), (cx + s * .9, cy + s * .05), (cx + s * .35, cy + s * .05), (cx + s * .35, cy + s),
                    (cx - s * .35, cy + s), (cx - s * .35, cy + s * .05), (cx - s * .9, cy + s * .05)]), WHITE,
            (230, 235, 240), shadow={"dy": 1.5, "blur": 2, "opacity": .35})


def gem(c, cx, cy, s, color, shadow=True):
    """A faceted crystal, the game's energy."""
    light, dark = shade(color, 1.5), shade(color, .55)
    outline = [(cx - s * .95, cy - s * .35), (cx - s * .5, cy - s * .85), (cx + s * .5, cy - s * .85),
               (cx + s * .95, cy - s * .35), (cx, cy + s)]
    m = c.poly(outline)
    if shadow:
        c.shadow(m, dy=s * .08, blur=s * .1, opacity=.45)
    c.fill(m, color)
    c.fill(c.poly([(cx - s * .5, cy - s * .85), (cx + s * .5, cy - s * .85), (cx + s * .3, cy - s * .35),
                   (cx - s * .3, cy - s * .35)]), light)
    c.fill(c.poly([(cx - s * .95, cy - s * .35), (cx - s * .5, cy - s * .85), (cx - s * .3, cy - s * .35)]), shade(color, 1.25))
    c.fill(c.poly([(cx + s * .95, cy - s * .35), (cx + s * .5, cy - s * .85), (cx + s * .3, cy - s * .35)]), shade(color, .85))
    c.fill(c.poly([(cx - s * .95, cy - s * .35), (cx - s * .3, cy - s * .35), (cx, cy + s)]), shade(color, 1.12))
    c.fill(c.poly([(cx + s * .95, cy - s * .35), (cx + s * .3, cy - s * .35), (cx, cy + s)]), dark)
    c.fill(c.poly(star_points(cx - s * .32, cy - s * .58, s * .22, s * .05, 4)), (255, 255, 255), .9)


def money_coin(c, cx, cy, r, disabled=False):
    """The money coin with a dollar sign."""
    base = GREY if disabled else GOLD
    disc = c.circle(cx, cy, r)
    c.shadow(disc, dy=r * .08, blur=r * .08, opacity=.45)
    c.fill(disc, c.vgrad(shade(base, 1.3), shade(base, .6), cy - r, cy + r))
    face = c.circle(cx, cy, r * .8)
    c.fill(face, c.rgrad(shade(base, 1.25), shade(base, .85), cx - r * .3, cy - r * .3, r * 1.2))
    c.text("$", cx, cy, r * 1.05, shade(base, 1.45) if disabled else (255, 246, 210), FONT_BOLD, stroke=r * .06,
           stroke_color=shade(base, .5), shadow=False)


def arrow(c, up, color):
    s = 22
    cx, cy = 24, 24
    if up:
        pts = [(cx, cy - s), (cx + s * .95, cy + s * .1), (cx + s * .38, cy + s * .1), (cx + s * .38, cy + s * .95),
               (cx - s * .38, cy + s * .95), (cx - s * .38, cy + s * .1), (cx - s * .95, cy + s * .1)]
    else:
        pts = [(x, 2 * cy - y) for x, y in [(cx, cy - s), (cx + s * .95, cy + s * .1), (cx + s * .38, cy + s * .1),
                                            (cx + s * .38, cy + s * .95), (cx - s * .38, cy + s * .95),
                                            (cx - s * .38, cy + s * .1), (cx - s * .95, cy + s * .1)]]
    c.shape(c.poly(pts), shade(color, 1.25), shade(color, .8), shadow={"dy": 1.5, "blur": 1.5, "opacity": .4},
            highlight=.25)


def item_card(active, selected):
    """Background of one row of the item shop (200 x 240)."""
    w, h = 200, 240
    c = Canvas(w, h)
    outer = c.rrect(4, 4, w - 4, h - 4, 22)
    if active:
        top, bottom, edge = NAVY_LIGHT, NAVY_MID, TEAL
    else:
        top, bottom, edge = (30, 44, 64), (18, 28, 44), SLATE
    if selected:
        c.glow(outer, GOLD, blur=3, opacity=.9)
        edge = GOLD
    c.fill(outer, edge)
    inner = c.rrect(8, 8, w - 8, h - 8, 18)
    c.fill(inner, c.vgrad(top, bottom, 8, h - 8))
    c.fill(c.inter(inner, c.ellipse(w / 2, 92, 80, 70)), c.rgrad((255, 255, 255, 38), (255, 255, 255, 0), w / 2, 92, 80))
    c.fill(c.rrect(18, h - 58, w - 18, h - 20, 14), (0, 0, 0), .28)
    return c


def chest(c, cx, cy, s):
    """An open wooden chest full of crystals."""
    body = c.rrect(cx - s, cy - s * .1, cx + s, cy + s * .8, s * .12)
    lid = c.poly([(cx - s * .95, cy - s * .15), (cx + s * .95, cy - s * .15), (cx + s * .8, cy - s * .85),
                  (cx - s * .8, cy - s * .85)])
    c.shape(lid, WOOD_DARK, shade(WOOD_DARK, .7), shadow=False)
    for k in range(5):
        gem(c, cx - s * .6 + k * s * .3, cy - s * .2 - (k % 2) * s * .12, s * .26,
            [BLUE_ENERGY, YELLOW_ENERGY, (190, 120, 255), BLUE_ENERGY, YELLOW_ENERGY][k], shadow=False)
    c.glow(c.ellipse(cx, cy - s * .1, s * .8, s * .2), GOLD_LIGHT, blur=s * .15, opacity=.6)
    c.shape(body, WOOD_LIGHT, WOOD, highlight=.15)
    for x in (cx - s * .75, cx + s * .6):
        c.fill(c.rect(x, cy - s * .1, x + s * .15, cy + s * .8), GOLD)
    c.fill(c.rect(cx - s, cy + s * .05, cx + s, cy + s * .16), GOLD)
    c.shape(c.rrect(cx - s * .16, cy + s * .05, cx + s * .16, cy + s * .42, s * .06), GOLD_LIGHT, AMBER, shadow=False)
    c.fill(c.circle(cx, cy + s * .2, s * .05), AMBER_DARK)


def make(out_dir):
    img = os.path.join(out_dir, "Images")
    E = emoji.shared()

    def save(c, name):
        c.save(os.path.join(img, name if name.endswith(".png") else name + ".png"))

    save(button("green"), "btn_buyitem")
    save(button("grey"), "btn_buyitem_inactive")
    save(button("green"), "hire_btn")
    save(button("grey"), "hire_btn_inactive")
    save(button("amber", 220, 88, up_icon), "home_upgrade_player")
    save(button("grey", 220, 88, up_icon), "home_upgrade_player_inactive")
    save(button("grey"), "upgrademining_btn_grey.png")
    save(button("green"), "upgrademining_btn_green")
    save(button("green"), "payprice_green")
    save(button("grey"), "payprice_grey")
    save(button("violet", icon=play_icon), "btn_discount_ad_active")
    save(button("grey", icon=play_icon), "btn_discount_ad_nonactive")
    save(button("amber"), "btn_claim_gift")
    save(button("grey"), "btn_claim_gift_inactive")
    for style in BUTTON_STYLES:
        save(button(style), "UI/btn_%s" % style)
    save(button("violet", icon=play_icon), "UI/btn_ad")

    c = Canvas(48, 48)
    arrow(c, True, GREEN)
    save(c, "crypta_price_up")
    c = Canvas(48, 48)
    arrow(c, False, RED)
    save(c, "crypta_price_down")

    for name, color in (("crystal_icon", YELLOW_ENERGY), ("crystal_icon_disabled", GREY),
                        ("UI/energy_yellow", YELLOW_ENERGY), ("UI/energy_blue", BLUE_ENERGY)):
        c = Canvas(64, 64)
        gem(c, 32, 31, 27, color)
        save(c, name)
    for name, dis in (("coin", False), ("coin_disabled", True)):
        c = Canvas(64, 64)
        money_coin(c, 32, 31, 28, dis)
        save(c, name)

    for active in (True, False):
        for sel in (False, True):
            save(item_card(active, sel), "itembg_%s%s" % ("active" if active else "inactive", "_selected" if sel else ""))

    # Reward pictures (160 x 160).
    c = Canvas(160, 160)
    c.glow(c.circle(80, 84, 54), GOLD_LIGHT, blur=18, opacity=.55)
    c.paste_center(E.image("\U0001F4B5"), 66, 96, 104)
    c.paste_center(E.image("\U0001F4B0"), 94, 70, 100)
    money_coin(c, 42, 120, 20)
    money_coin(c, 120, 126, 17)
    save(c, "ad_reward_money")
    for name, color in (("ad_reward_yellow_energy", YELLOW_ENERGY), ("ad_reward_blue_energy", BLUE_ENERGY)):
        c = Canvas(160, 160)
        c.glow(c.circle(80, 84, 50), color, blur=18, opacity=.6)
        gem(c, 50, 104, 30, shade(color, .9))
        gem(c, 112, 100, 34, shade(color, .95))
        gem(c, 80, 76, 48, color)
        save(c, name)
    c = Canvas(160, 160)
    c.glow(c.circle(80, 80, 56), GOLD_LIGHT, blur=20, opacity=.5)
    chest(c, 80, 86, 62)
    save(c, "crystals_chest")
