#!/usr/bin/env python3
"""Merges the per-language translation files into the game's translation asset.

The asset assets/Glossa/LocalizationManager.json holds every key with its English text (the source language,
edited in the asset itself when a key is added) and the texts of every other language. Those other texts live in
i18n/translations/<code>.json (key name -> text), one file per language, so that adding keys to the asset and
translating them are separate, easily merged edits. This script writes each file's texts into the asset's keys.

Why a generated asset rather than the game reading the files: the game loads one file by one resource path, and
the asset also carries the keys' types, identifiers and the language list, which belong to the game, not to a
translation. The output is deterministic: keys keep the asset's order, translations follow the language list,
one key per line as before, so a diff of the asset shows exactly the texts that changed.

    tools/translations.py            merge, rewrite the asset, report what is missing
    tools/translations.py --check    only report; exit 1 when the asset is not what a merge would write or a
                                     text is missing (for a test or CI)
    tools/translations.py --adopt    first move texts found only in the asset (a key added with its Russian
                                     text, say) into their language files, then merge

A text key without a text in some language is reported per language (that language's label would be empty);
a key of a file that the asset does not have is reported and ignored (a key renamed or removed in the asset).
When a file lacks a key, the asset's own text for that language, if any, is kept, so a text added straight into
the asset is not lost; the report asks to move it into the file.
"""

import argparse
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSET = os.path.join(ROOT, "assets", "Glossa", "LocalizationManager.json")
SOURCES = os.path.join(ROOT, "i18n", "translations")
SOURCE_LANGUAGE = "en"


def dump(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def render(asset):
    """The asset's text: the top members one per line, each language and each key on a line of its own."""
    lines = ["{"]
    head = [k for k in asset if k not in ("languages", "keys")]
    for name in head:
        lines.append("  %s: %s," % (dump(name), dump(asset[name])))
    lines.append('  "languages": [')
    lines.append(",\n".join("    " + dump(language) for language in asset.get("languages", [])))
    lines.append("  ],")
    lines.append('  "keys": [')
    lines.append(",\n".join("    " + dump(key) for key in asset.get("keys", [])))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def load_sources(codes):
    """Language code -> {key name -> text} for every file of i18n/translations; files must be flat objects of texts."""
    sources = {}
    if not os.path.isdir(SOURCES):
        return sources
    for file_name in sorted(os.listdir(SOURCES)):
        if not file_name.endswith(".json"):
            continue
        code = file_name[:-len(".json")]
        path = os.path.join(SOURCES, file_name)
        with open(path, encoding="utf-8") as f:
            texts = json.load(f)
        if not isinstance(texts, dict) or not all(isinstance(v, str) for v in texts.values()):
            sys.exit("%s: must be one object of key name -> text" % path)
        if code == SOURCE_LANGUAGE:
            sys.exit("%s: English is edited in the asset itself, not in a translation file" % path)
        if code not in codes:
            sys.exit("%s: '%s' is not a code of the asset's language list" % (path, code))
        sources[code] = texts
    return sources


def names(keys, most=12):
    """A report's list of key names, cut after the first few."""
    shown = ", ".join(keys[:most])
    return shown + (", … (%d more)" % (len(keys) - most) if len(keys) > most else "")


def merge(asset, sources):
    """Writes the sources' texts into the asset's keys; returns the report lines."""
    codes = [language["code"] for language in asset.get("languages", [])]
    report = []
    known = set()
    missing = {code: [] for code in codes}
    from_asset = {code: [] for code in codes}
    for key in asset.get("keys", []):
        name = key["name"]
        known.add(name)
        old = key.get("translations", {})
        if key.get("type", "text") != "text":
            continue  # pictures and sounds are resource paths, set in the asset
        merged = {}
        for code in codes:
            if code in sources and name in sources[code]:
                merged[code] = sources[code][name]
            elif code in old:
                merged[code] = old[code]
                if code in sources:
                    from_asset[code].append(name)
            else:
                missing[code].append(name)
        # Codes outside the language list stay where they were (the game reports and drops them).
        for code, text in old.items():
            if code not in merged:
                merged[code] = text
        key["translations"] = merged
    for code in codes:
        if missing[code]:
            report.append("%s: %d key(s) without a text: %s" % (code, len(missing[code]), names(missing[code])))
        if from_asset[code]:
            report.append("%s: %d text(s) only in the asset, move them to i18n/translations/%s.json: %s"
                          % (code, len(from_asset[code]), code, names(from_asset[code])))
    for code, texts in sorted(sources.items()):
        unknown = [name for name in texts if name not in known]
        if unknown:
            report.append("%s.json: %d key(s) the asset does not have (ignored): %s"
                          % (code, len(unknown), names(unknown)))
    return report


def adopt(asset, sources):
    """Copies into each language file the asset's texts of that language that the file lacks, and saves it."""
    for code, texts in sources.items():
        added = 0
        for key in asset.get("keys", []):
            text = key.get("translations", {}).get(code)
            if key.get("type", "text") == "text" and text is not None and key["name"] not in texts:
                texts[key["name"]] = text
                added += 1
        if added:
            with open(os.path.join(SOURCES, code + ".json"), "w", encoding="utf-8") as f:
                json.dump(texts, f, ensure_ascii=False, indent=2)
                f.write("\n")
            print("%s.json: %d text(s) taken over from the asset" % (code, added))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when the asset is out of date or a text is missing")
    parser.add_argument("--adopt", action="store_true",
                        help="move texts found only in the asset into i18n/translations/<code>.json first")
    args = parser.parse_args()
    if args.check and args.adopt:
        parser.error("--check writes nothing; --adopt writes the language files")

    with open(ASSET, encoding="utf-8") as f:
        before = f.read()
    asset = json.loads(before)
    sources = load_sources([language["code"] for language in asset.get("languages", [])])
    if args.adopt:
        adopt(asset, sources)
    report = merge(asset, sources)
    after = render(asset)
    for line in report:
        print(line)
    if args.check:
        stale = after != before
        if stale:
            print("assets/Glossa/LocalizationManager.json is not what tools/translations.py writes: run it")
        return 1 if stale or report else 0
    if after != before:
        with open(ASSET, "w", encoding="utf-8") as f:
            f.write(after)
        print("wrote assets/Glossa/LocalizationManager.json (%d keys, %d languages)"
              % (len(asset.get("keys", [])), len(asset.get("languages", []))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
