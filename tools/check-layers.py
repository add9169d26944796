#!/usr/bin/env python3
"""Checks that the game's folders keep their layers: every arrow points down.

The order of the folders is the table of the section "Layers" of docs/ARCHITECTURE.md (its rows run from the top
layer down; the first column names one folder per row). Read from there, so the document and the check cannot
drift apart. The check fails, naming the file and the include, on:

  - an #include "..." of a folder above the including one (or of a folder that has no row in the table);
  - the engine or the window backend including a game folder (both sit below every game folder), and any folder
    but app/ including the window backend;
  - backend/ including a component header of engine/ui/ (a header declaring a class derived from Component): the
    backend is to draw from what the engine hands it, not from the components themselves. The backend files that
    still do so are listed in BACKEND_COMPONENT_INCLUDES_ALLOWED below;
  - a folder's CMake target linking a folder above it;
  - a source folder at the top of the checkout that has no row in the table.

Usage: tools/check-layers.py [ROOT]   (ROOT: the checkout, by default the parent of this script's folder)
Exit status 0 when every arrow points down, 1 with one line per fault otherwise, 2 when the table cannot be read.
"""

import os
import re
import sys

# (including file, included header) pairs of backend/ that may still reach into engine/ui components; none do:
# drawing takes the draw list, input goes through engine/ui/PointerInput. Delete a line when its include goes. Delete a line when its include goes: an entry whose include no longer exists fails
# the check, so the list only shrinks.
BACKEND_COMPONENT_INCLUDES_ALLOWED = {
}

ARCHITECTURE = os.path.join("docs", "ARCHITECTURE.md")
# Folders outside the layers: tests, benchmarks and fuzz targets may use any folder; the rest hold no game code.
OUTSIDE_LAYERS = {"tests", "bench", "fuzz", "tools", "assets", "cmake", "deps", "docs", "build"}
ENGINE = "engine"
BACKEND = "backend"
APP = "app"
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class TableError(Exception):
    """The layer table cannot be read; the message says what to mend."""


def read_layers(root):
    """The folders of the layer table, lowest layer first."""
    path = os.path.join(root, ARCHITECTURE)
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise TableError(f"{ARCHITECTURE}: cannot be read ({e.strerror}); its section \"Layers\" orders the folders")
    start = next((i for i, line in enumerate(lines) if re.match(r"^##\s+Layers\s*$", line)), None)
    if start is None:
        raise TableError(f"{ARCHITECTURE}: no section \"## Layers\"")
    folders = []
    in_table = False
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if not line.startswith("|"):
            if in_table:
                break   # the first table of the section ends here
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if not in_table:
            in_table = True
            continue   # the header row
        if set(cells[0]) <= set("-: "):
            continue   # the separator row
        m = re.fullmatch(r"`([A-Za-z0-9_.-]+)/`", cells[0])
        if not m:
            raise TableError(f"{ARCHITECTURE}, \"Layers\": the row \"{line.strip()}\" does not start with one folder "
                             "in backticks, such as `economy/`")
        folders.append(m.group(1))
    if not folders:
        raise TableError(f"{ARCHITECTURE}, \"Layers\": no table of folders")
    duplicates = {f for f in folders if folders.count(f) > 1}
    if duplicates:
        raise TableError(f"{ARCHITECTURE}, \"Layers\": {', '.join(sorted(duplicates))} listed twice")
    return list(reversed(folders))


def source_files(root, folder):
    for directory, subdirs, files in os.walk(os.path.join(root, folder)):
        subdirs[:] = sorted(d for d in subdirs if not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def includes(root, path):
    """(line number, included path) of every #include "..." of the file."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def component_headers(root):
    """The headers of engine/ui/ that declare a class derived, directly or not, from Component."""
    bases = {}     # class -> its base classes
    declared = {}  # header -> classes declared in it
    pattern = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)", re.M)
    for path in source_files(root, ENGINE):
        if not path.endswith((".h", ".hpp")):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for name, base_list in pattern.findall(text):
            names = [b.split()[-1] for b in base_list.split(",") if b.strip()]
            bases.setdefault(name, set()).update(n.split("<")[0] for n in names)
            declared.setdefault(path, set()).add(name)

    def is_component(name, seen=()):
        return name == "Component" or any(b not in seen and is_component(b, seen + (name,))
                                          for b in bases.get(name, ()))

    return {path for path, names in declared.items()
            if path.startswith(ENGINE + "/ui/") and any(n != "Component" and is_component(n) for n in names)}


def folder_of_include(root, path, included, layers):
    """The top folder an include names, or None when it names none of the checkout's folders."""
    first = included.split("/", 1)[0]
    if "/" in included and (first in layers or first in OUTSIDE_LAYERS):
        return first
    # Relative to the including file (the compiler looks there first).
    resolved = os.path.normpath(os.path.join(os.path.dirname(path), included)).replace(os.sep, "/")
    if not resolved.startswith("../") and os.path.exists(os.path.join(root, resolved)):
        return resolved.split("/", 1)[0]
    return None


def check_includes(root, layers, allowed):
    faults = []
    rank = {folder: i for i, folder in enumerate(layers)}
    components = component_headers(root)
    seen_allowed = set()
    for folder in layers:
        for path in source_files(root, folder):
            for number, included in includes(root, path):
                where = f"{path}:{number}: includes \"{included}\""
                target = folder_of_include(root, path, included, rank)
                if target is None:
                    faults.append(f"{where}, which names no folder of the checkout: write includes from the "
                                  "checkout's root (\"economy/CryptaData.h\")")
                    continue
                if target == folder:
                    pass
                elif target in OUTSIDE_LAYERS:
                    faults.append(f"{where}: game code includes {target}/, which is outside the layers")
                    continue
                elif target == BACKEND and folder != APP:
                    faults.append(f"{where}: only {APP}/ includes the window backend; reach it through an engine "
                                  "interface instead")
                    continue
                elif folder in (ENGINE, BACKEND) and target not in (ENGINE, BACKEND):
                    faults.append(f"{where}: the {folder} includes a game folder ({target}/); it must stay "
                                  "game-agnostic (take a flag, an interface or an event from the game instead)")
                    continue
                elif rank[target] > rank[folder]:
                    faults.append(f"{where}: {target}/ is a higher layer than {folder}/ (docs/ARCHITECTURE.md, "
                                  "\"Layers\"); move the code down, split the table from the rule, or turn the "
                                  "call into an event")
                    continue
                if folder == BACKEND and included in components:
                    if (path, included) in allowed:
                        seen_allowed.add((path, included))
                    else:
                        faults.append(f"{where}: the backend reads an engine/ui component; draw from what the "
                                      "engine hands the backend instead")
    for path, included in sorted(allowed - seen_allowed):
        faults.append(f"{path}: no longer includes \"{included}\": delete its line from "
                      "BACKEND_COMPONENT_INCLUDES_ALLOWED in tools/check-layers.py")
    return faults


def cmake_links(text):
    """The crypta_* targets named by the folder's crypta_folder_library DEPS and target_link_libraries calls."""
    links = set()
    for call, body in re.findall(r"\b(crypta_folder_library|target_link_libraries)\s*\(([^)]*)\)", text, re.S):
        words = re.sub(r"#[^\n]*", "", body).split()
        if call == "crypta_folder_library":
            words = words[words.index("DEPS") + 1:] if "DEPS" in words else []
        else:
            words = words[1:]
        links.update(w for w in words if w.startswith("crypta_"))
    return links


def check_cmake(root, layers):
    faults = []
    rank = {folder: i for i, folder in enumerate(layers)}
    for folder in layers:
        for directory, subdirs, files in os.walk(os.path.join(root, folder)):
            subdirs[:] = sorted(d for d in subdirs if not d.startswith("."))
            if "CMakeLists.txt" not in files:
                continue
            path = os.path.relpath(os.path.join(directory, "CMakeLists.txt"), root).replace(os.sep, "/")
            with open(os.path.join(root, path), encoding="utf-8") as f:
                links = cmake_links(f.read())
            for target in sorted(links):
                name = target[len("crypta_"):]
                linked = name.split("_", 1)[0] if name.split("_", 1)[0] in rank else name
                if name == "options" or linked == folder:
                    continue
                if folder == APP:
                    continue   # the executables link everything, the window backend included
                if linked not in rank:
                    faults.append(f"{path}: links {target}, which is no folder's library; only {APP}/ links the "
                                  "game's aggregate targets")
                elif linked == BACKEND:
                    faults.append(f"{path}: links {target}: only {APP}/ links the window backend")
                elif folder in (ENGINE, BACKEND) and linked != ENGINE:
                    faults.append(f"{path}: links {target}: the {folder} links no game folder")
                elif rank[linked] > rank[folder]:
                    faults.append(f"{path}: links {target}, a higher layer than {folder}/ (docs/ARCHITECTURE.md, "
                                  "\"Layers\")")
    return faults


def check_folders(root, layers):
    faults = []
    for name in sorted(os.listdir(root)):
        if name.startswith(".") or name in OUTSIDE_LAYERS or name in layers:
            continue
        if os.path.isdir(os.path.join(root, name)) and next(source_files(root, name), None):
            faults.append(f"{name}/: holds source files but has no row in the layer table of {ARCHITECTURE}")
    for folder in layers:
        if not os.path.isdir(os.path.join(root, folder)):
            faults.append(f"{ARCHITECTURE}, \"Layers\": lists {folder}/, which does not exist")
    return faults


def check(root, allowed=BACKEND_COMPONENT_INCLUDES_ALLOWED):
    """Every fault found, one line each; raises TableError when the layer table cannot be read."""
    layers = read_layers(root)
    return check_folders(root, layers) + check_includes(root, layers, set(allowed)) + check_cmake(root, layers)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        faults = check(root)
    except TableError as e:
        print(f"check-layers: {e}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} arrow(s) against the layers of {ARCHITECTURE}", file=sys.stderr)
        return 1
    print(f"check-layers: every include and link of {len(read_layers(root))} folders points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
