"""The list of resource paths the game asks for, as its naming rules build them, and the credits file."""

import os

import catalog

BUTTONS = [
    "btn_buyitem", "btn_buyitem_inactive", "hire_btn", "hire_btn_inactive", "home_upgrade_player",
    "home_upgrade_player_inactive", "upgrademining_btn_grey.png", "payprice_green", "payprice_grey",
    "btn_discount_ad_active", "btn_discount_ad_nonactive", "btn_claim_gift", "btn_claim_gift_inactive",
]
ICONS = [
    "crypta_price_up", "crypta_price_down", "crystal_icon", "crystal_icon_disabled", "coin", "coin_disabled",
    "itembg_active", "itembg_active_selected", "itembg_inactive", "itembg_inactive_selected",
    "ad_reward_money", "ad_reward_yellow_energy", "ad_reward_blue_energy", "crystals_chest",
    "icon_app", "icon_full_energy",
]
SOUNDS = ["btn_click_success", "btn_click_failure", "btn_click_mining", "reward", "bg_music"]


def required_paths():
    """Every resource path (without extension, as the code writes it) that must exist under assets/."""
    p = []
    for code in catalog.COIN_CODES:
        p += ["Images/Crypta/coin_%s" % code, "Images/CryptaFlat/coin_%s" % code, "Images/CryptaAdv/logo_%s" % code]
    p += ["Images/Crypta/coin_empty", "Images/Crypta/coin_hidden"]
    p += ["Images/Room/item_%d" % n for n in range(0, 53)]
    p += ["Images/Room/item_%db" % n for n in range(1, 53)]
    p += ["Images/Workers/worker%d" % n for n in range(1, 36)]
    p += ["Images/batteries_%d" % n for n in range(1, 10)] + ["Images/battery_slot"]
    p += ["Images/power_station_%d" % n for n in range(1, 10)]
    p += ["Images/upgrade_%d_new" % n for n in range(1, 10)] + ["Images/upgrade_%d" % n for n in range(1, 10)]
    p += ["Images/Flags/flag_%s" % code for code in sorted(catalog.flag_codes())]
    p += ["Images/" + b for b in BUTTONS + ICONS]
    p += ["Audio/" + s for s in SOUNDS]
    p += ["Fonts/" + f.rsplit(".", 1)[0] for f in
          ["NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf",
           "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"]]
    p += ["Fonts/NotoSansCJK%s-%s" % (t, w) for w in ("Regular", "Bold") for t in ("jp", "kr", "sc")]
    p += ["Fonts/OFL", "CREDITS"]
    return p


def write_required(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Resource paths the game builds, one a line, written by tools/assets/make_assets.py.\n"
                "# Each resolves under assets/ by trying .png .ogg .wav .json .txt .ttf .otf, then the path as written.\n")
        for line in required_paths():
            f.write(line + "\n")


CREDITS = """Crypta Miner: sources and licences of the assets
=================================================

All pictures, sounds and music in Images/ and Audio/ are made by this project's own generator,
tools/assets/make_assets.py (drawing code and synthesis written for this game). Regenerate them with:

    /usr/bin/python3 tools/assets/make_assets.py

Images/ (PNG)
  Drawn by our own code: coins and reward logos, buttons, item cards, arrows, crystals, money coin,
  batteries, coolers, upgrade tiles, room furniture, backgrounds and interface pieces.
  Some pictures contain glyphs of Noto Color Emoji (room items, worker portraits, flags, upgrade and
  cooler signs, reward pictures), taken from Debian's package fonts-noto-color-emoji
  (/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf). Noto Color Emoji: Copyright 2013-2017 Google Inc.,
  licensed under the SIL Open Font License 1.1 (Fonts/OFL.txt).
  Lettering on coins and badges is set in Noto Sans Bold (Debian fonts-noto-core), SIL OFL 1.1.

Audio/ (WAV, Ogg Vorbis)
  btn_click_success, btn_click_failure, btn_click_mining, reward and the looping bg_music are
  synthesised by tools/assets/audio.py (sine partials, filtered noise and envelopes); the music is encoded
  with sox. No recorded or third-party sound is used.

Fonts/
  NotoSans-Regular.ttf, NotoSans-Bold.ttf            Noto Sans, Debian fonts-noto-core, unmodified
  NotoSansArabic-Regular.ttf, NotoSansArabic-Bold.ttf  Noto Sans Arabic, Debian fonts-noto-core, unmodified
  NotoSansDevanagari-Regular.ttf, -Bold.ttf           Noto Sans Devanagari, Debian fonts-noto-core, unmodified
    Copyright 2010-2020 Google Inc., 2015-2020 Google LLC. SIL Open Font License 1.1.
  NotoSansCJK{jp,kr,sc}-{Regular,Bold}.otf
    Subsets of Noto Sans CJK (Debian fonts-noto-cjk, NotoSansCJK-Regular.ttc and NotoSansCJK-Bold.ttc,
    faces JP, KR and SC) holding only the characters the game's texts use; made with fontTools.
    Copyright 2014-2021 Adobe (http://www.adobe.com/), with Reserved Font Name 'Source'.
    SIL Open Font License 1.1.
  OFL.txt: the full licence text.

Glossa/ (translations) is maintained separately and is not produced by this generator.
"""


def write_credits(asset_dir):
    with open(os.path.join(asset_dir, "CREDITS"), "w", encoding="utf-8") as f:
        f.write(CREDITS)
