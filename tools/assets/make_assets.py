#!/usr/bin/python3
"""Regenerates every picture, sound and font of the game from scratch, the resource list of the
manifest test and the credits. Run from anywhere with Debian's Python:

    /usr/bin/python3 tools/assets/make_assets.py            # everything
    /usr/bin/python3 tools/assets/make_assets.py fonts      # only some groups (after texts change)

Groups: coins ui gear people items scenery audio fonts. A full run removes assets/Images,
assets/Audio and assets/Fonts first, so nothing stale survives; assets/Glossa is never touched."""

import multiprocessing
import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
REQUIRED = os.path.join(ROOT, "tests", "assets", "required_paths.txt")

GROUPS = ["coins", "ui", "gear", "people", "items", "scenery", "audio", "fonts"]


def run_group(name):
    start = time.time()
    module = __import__(name)
    module.make(ASSETS)
    return name, time.time() - start


def total_size(path):
    return sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(path) for f in fs)


def main(argv):
    groups = argv or GROUPS
    unknown = [g for g in groups if g not in GROUPS]
    if unknown:
        sys.exit("unknown group(s): %s; known: %s" % (", ".join(unknown), " ".join(GROUPS)))
    if not argv:
        for sub in ("Images", "Audio", "Fonts"):
            shutil.rmtree(os.path.join(ASSETS, sub), ignore_errors=True)
    os.makedirs(ASSETS, exist_ok=True)
    with multiprocessing.Pool(min(len(groups), os.cpu_count() or 1)) as pool:
        for name, seconds in pool.imap_unordered(run_group, groups):
            print("%-8s %5.1f s" % (name, seconds), flush=True)

    import manifest
    manifest.write_required(REQUIRED)
    manifest.write_credits(ASSETS)
    missing = []
    for path in manifest.required_paths():
        if not any(os.path.isfile(os.path.join(ASSETS, path + ext))
                   for ext in (".png", ".ogg", ".wav", ".json", ".txt", ".ttf", ".otf", "")):
            missing.append(path)
    size = total_size(ASSETS)
    print("assets: %.2f MB" % (size / 1e6))
    if missing:
        sys.exit("missing after generation: " + ", ".join(missing))
    if size > 25e6:
        sys.exit("assets exceed 25 MB")


if __name__ == "__main__":
    main(sys.argv[1:])
