"""Fonts of the game: Debian's Noto Sans families copied as they are, and Noto Sans CJK cut down to the
characters the translations use (the full collection is about 19 MB). Rerun after the texts change."""

import json
import os
import shutil

from fontTools import subset

import catalog

NOTO = "/usr/share/fonts/truetype/noto"
CJK_DIR = "/usr/share/fonts/opentype/noto"
COPIED = ["NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf",
          "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"]
# Faces of the CJK collection: 0 Japanese, 1 Korean, 2 Simplified Chinese.
CJK_FACES = [(0, "jp"), (1, "kr"), (2, "sc")]
CJK_WEIGHTS = [("Regular", "NotoSansCJK-Regular.ttc"), ("Bold", "NotoSansCJK-Bold.ttc")]
OFL_SOURCE = "/usr/share/doc/fonts-noto-cjk/copyright"


def translation_texts(asset_dir):
    """Every text of the translation asset (all languages, names included), or none when it is absent."""
    path = os.path.join(asset_dir, "Glossa", "LocalizationManager.json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = []

    def walk(v):
        if isinstance(v, str):
            out.append(v)
        elif isinstance(v, dict):
            for k, x in v.items():
                out.append(k)
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)

    walk(data)
    return out


def cjk_characters(asset_dir):
    """The characters the CJK subset must hold: printable ASCII, CJK punctuation and full-width forms,
    the languages' own names and every character of the translations."""
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars |= set(chr(c) for c in range(0x3000, 0x3040))
    chars |= set(chr(c) for c in range(0xFF01, 0xFF5F))
    chars |= set("・ー…‥—〜「」『』【】〈〉《》￥₩")
    for _, name in catalog.LANGUAGES:
        chars |= set(name)
    for text in translation_texts(asset_dir):
        chars |= set(text)
    return sorted(c for c in chars if c.isprintable() or c == " ")


def subset_face(src, face, unicodes, dst):
    opts = subset.Options()
    opts.font_number = face
    opts.layout_features = ["*"]
    opts.name_IDs = ["*"]
    opts.name_languages = ["*"]
    opts.notdef_outline = True
    opts.hinting = False
    font = subset.load_font(src, opts)
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=unicodes)
    sub.subset(font)
    subset.save_font(font, dst, opts)


def ofl_text():
    """The SIL Open Font License 1.1 as Debian ships it with the Noto fonts (the longest licence stanza)."""
    blocks, cur = [], None
    with open(OFL_SOURCE, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("License: SIL-1.1"):
                cur = []
                blocks.append(cur)
                continue
            if cur is not None:
                if line and not line.startswith(" "):
                    cur = None
                    continue
                body = line[1:] if line.startswith(" ") else line
                cur.append("" if body == "." else body)
    best = max(blocks, key=len)
    return "\n".join(best).strip() + "\n"


def make(out_dir):
    fonts = os.path.join(out_dir, "Fonts")
    os.makedirs(fonts, exist_ok=True)
    for name in COPIED:
        shutil.copyfile(os.path.join(NOTO, name), os.path.join(fonts, name))
    unicodes = [ord(c) for c in cjk_characters(out_dir)]
    for weight, ttc in CJK_WEIGHTS:
        for face, tag in CJK_FACES:
            subset_face(os.path.join(CJK_DIR, ttc), face, unicodes,
                        os.path.join(fonts, "NotoSansCJK%s-%s.otf" % (tag, weight)))
    with open(os.path.join(fonts, "OFL.txt"), "w", encoding="utf-8") as f:
        f.write("Noto Sans, Noto Sans Arabic, Noto Sans Devanagari: Copyright 2010-2020 Google Inc., 2015-2020 Google LLC.\n"
                "Noto Sans CJK (the NotoSansCJK*.otf files are subsets): Copyright 2014-2021 Adobe "
                "(http://www.adobe.com/), with Reserved Font Name 'Source'.\n"
                "Noto Color Emoji (source of some pictures): Copyright 2013-2017 Google Inc.\n"
                "These fonts are licensed under the SIL Open Font License, Version 1.1:\n\n")
        f.write(ofl_text())
    return len(unicodes)
