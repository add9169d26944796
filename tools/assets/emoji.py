"""Reads colour emoji pictures straight out of Noto Color Emoji: the font keeps one PNG per glyph
(its CBDT table), and sequences such as flags, skin tones and ZWJ people are ligatures in GSUB."""

import io

from fontTools.ttLib import TTFont
from PIL import Image

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"


class Emoji:
    """Lookup of emoji text to the font's own bitmap (136 x 128 pixels)."""

    def __init__(self, path=EMOJI_FONT):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.strike = self.font["CBDT"].strikeData[0]
        self.ligatures = {}
        for lookup in self.font["GSUB"].table.LookupList.Lookup:
            if lookup.LookupType != 4:
                continue
            for sub in lookup.SubTable:
                for first, ligs in sub.ligatures.items():
                    for lig in ligs:
                        self.ligatures[(first,) + tuple(lig.Component)] = lig.LigGlyph
        self._cache = {}

    def glyph(self, text):
        cps = [ord(c) for c in text]
        for seq in (cps, [c for c in cps if c != 0xFE0F]):
            names = [self.cmap.get(c) for c in seq]
            if None in names:
                continue
            if len(names) == 1:
                return names[0]
            g = self.ligatures.get(tuple(names))
            if g:
                return g
        raise KeyError("no emoji for " + " ".join("%X" % c for c in cps))

    def image(self, text):
        """The emoji as an RGBA picture, trimmed to its visible pixels."""
        if text not in self._cache:
            data = self.strike[self.glyph(text)].imageData
            im = Image.open(io.BytesIO(data)).convert("RGBA")
            bb = im.getchannel("A").getbbox()
            self._cache[text] = im.crop(bb) if bb else im
        return self._cache[text]

    def flag(self, country):
        """The waving flag of a two-letter ISO country code."""
        return self.image("".join(chr(0x1F1E6 + ord(c) - ord("a")) for c in country.lower()))


_shared = None


def shared():
    """One font reader for the whole run (parsing the font takes a moment)."""
    global _shared
    if _shared is None:
        _shared = Emoji()
    return _shared
