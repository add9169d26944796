#!/usr/bin/env python3
"""The layer check on small checkouts made for each case: what passes, and what it names when an arrow runs up."""

import importlib.util
import os
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "check-layers.py")
spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

LAYERS = """\
    # Example

    Some words, and a table of another section:

    | not | this |
    |---|---|
    | `tests/` | no |

    ## Layers

    Text before the table.

    | folder | holds | may use |
    |---|---|---|
    | `app/` | the executable | everything |
    | `ui/` | screens | below |
    | `economy/` | rules | below |
    | `state/` | saved state | below |
    | `backend/` | the window | engine |
    | `engine/` | the engine | std |

    | a second | table |
    |---|---|
    | `ignored/` | yes |

    ## Later section
    """

# A checkout whose every arrow points down: the starting point every case changes one thing of.
CLEAN = {
    "docs/ARCHITECTURE.md": LAYERS,
    "engine/Component.h": "class Component : public Trackable {};\n",
    "engine/Engine.h": '#include "engine/Component.h"\n',
    "engine/ui/Selectable.h": '#include "engine/Component.h"\nclass Selectable : public Component {\n};\n',
    "engine/ui/Button.h": '#include "engine/ui/Selectable.h"\nclass Button final : public Selectable {\n};\n',
    "engine/ui/Utf8.h": "class Utf8 {\n};\n",
    "engine/ui/CanvasRect.h": "struct CanvasRect {\n};\n",
    "engine/CMakeLists.txt": "crypta_folder_library(engine DEPS SQLite::SQLite3)\n",
    "backend/sdl/Window.cpp": '#include "backend/sdl/Window.h"\n#include "engine/ui/Utf8.h"\n',
    "backend/sdl/Window.h": '#include "engine/Engine.h"\n',
    "backend/sdl/CMakeLists.txt": "crypta_folder_library(backend_sdl DEPS crypta_engine SDL2::SDL2)\n",
    "state/Keeper.h": '#include "engine/Engine.h"\n',
    "state/Keeper.cpp": '#include "state/Keeper.h"\n#include "Local.h"\n',
    "state/Local.h": "\n",
    "state/CMakeLists.txt": "crypta_folder_library(state DEPS crypta_engine)\n",
    "economy/Mining.cpp": '#include "state/Keeper.h"\n  #  include "engine/ui/Button.h"\n#include <vector>\n',
    "economy/CMakeLists.txt": "crypta_folder_library(economy DEPS crypta_engine\n    crypta_state)   # keeper\n",
    "ui/Screen.cpp": '#include "economy/Mining.h"\n',
    "app/main.cpp": '#include "backend/sdl/Window.h"\n#include "ui/Screen.h"\n',
    "app/CMakeLists.txt": "add_library(crypta_game INTERFACE)\ntarget_link_libraries(crypta_game INTERFACE "
                          "crypta_ui crypta_backend_sdl)\n",
    "tests/economy/MiningTest.cpp": '#include "app/main.h"\n#include "backend/sdl/Window.h"\n',
    "tools/gen.py": "print()\n",
}


class LayerCheck(unittest.TestCase):
    def run_check(self, changes=None, allowed=frozenset()):
        files = dict(CLEAN)
        files.update(changes or {})
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                if text is None:
                    continue
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(textwrap.dedent(text) if path.endswith(".md") else text)
            return check_layers.check(root, allowed)

    def assertOneFault(self, faults, *parts):
        self.assertEqual(len(faults), 1, faults)
        for part in parts:
            self.assertIn(part, faults[0])

    def test_the_order_is_the_first_table_of_the_section_read_from_the_top_down(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "docs"))
            with open(os.path.join(root, "docs", "ARCHITECTURE.md"), "w") as f:
                f.write(textwrap.dedent(LAYERS))
            self.assertEqual(check_layers.read_layers(root), ["engine", "backend", "state", "economy", "ui", "app"])

    def test_a_checkout_whose_arrows_point_down_passes(self):
        # Tests may include anything, relative includes stay in their folder, components are fine above backend/.
        self.assertEqual(self.run_check(), [])

    def test_an_include_of_a_higher_folder_names_the_file_the_line_and_the_include(self):
        faults = self.run_check({"state/Keeper.cpp": '#include "state/Keeper.h"\n#include "economy/Mining.h"\n'})
        self.assertOneFault(faults, 'state/Keeper.cpp:2: includes "economy/Mining.h"', "economy/ is a higher layer")

    def test_the_engine_and_the_backend_include_no_game_folder(self):
        cases = {
            "engine/Engine.h": '#include "state/Keeper.h"\n',
            "backend/sdl/Window.h": '#include "engine/Engine.h"\n#include "state/Keeper.h"\n',
        }
        for path, text in cases.items():
            with self.subTest(path):
                self.assertOneFault(self.run_check({path: text}), path, '"state/Keeper.h"', "game-agnostic")

    def test_only_the_app_includes_the_backend(self):
        for path in ("ui/Screen.cpp", "engine/Engine.h"):
            with self.subTest(path):
                faults = self.run_check({path: '#include "backend/sdl/Window.h"\n'})
                self.assertOneFault(faults, path, "only app/ includes the window backend")

    def test_the_backend_reads_no_component_header_unless_allowed(self):
        changed = {"backend/sdl/Window.cpp": '#include "engine/ui/Button.h"\n#include "engine/ui/CanvasRect.h"\n'}
        # Button derives from Component through Selectable; CanvasRect is a plain record.
        self.assertOneFault(self.run_check(changed), 'backend/sdl/Window.cpp:1: includes "engine/ui/Button.h"',
                            "component")
        self.assertEqual(self.run_check(changed, {("backend/sdl/Window.cpp", "engine/ui/Button.h")}), [])

    def test_an_allowed_include_that_went_must_leave_the_list(self):
        faults = self.run_check(allowed={("backend/sdl/Window.cpp", "engine/ui/Selectable.h")})
        self.assertOneFault(faults, "backend/sdl/Window.cpp", '"engine/ui/Selectable.h"', "delete its line")

    def test_game_code_includes_no_test_code(self):
        faults = self.run_check({"ui/Screen.cpp": '#include "tests/economy/MiningTest.h"\n'})
        self.assertOneFault(faults, 'ui/Screen.cpp:1: includes "tests/economy/MiningTest.h"', "outside the layers")

    def test_an_include_that_names_no_folder_is_a_fault(self):
        faults = self.run_check({"ui/Screen.cpp": '#include "Nowhere.h"\n'})
        self.assertOneFault(faults, 'ui/Screen.cpp:1: includes "Nowhere.h"', "names no folder")

    def test_a_target_links_no_higher_folder(self):
        cases = {
            "state/CMakeLists.txt": ("crypta_folder_library(state DEPS crypta_engine crypta_economy)\n",
                                     "links crypta_economy, a higher layer"),
            "economy/CMakeLists.txt": ("crypta_folder_library(economy DEPS crypta_state)\n"
                                       "target_link_libraries(crypta_economy PRIVATE crypta_ui)\n",
                                       "links crypta_ui, a higher layer"),
            "ui/CMakeLists.txt": ("crypta_folder_library(ui DEPS crypta_backend_sdl)\n", "window backend"),
            "engine/CMakeLists.txt": ("crypta_folder_library(engine DEPS crypta_state)\n", "links no game folder"),
            "state/sub/CMakeLists.txt": ("target_link_libraries(crypta_state PUBLIC crypta_game)\n",
                                         "aggregate targets"),
        }
        for path, (text, message) in cases.items():
            with self.subTest(path):
                self.assertOneFault(self.run_check({path: text}), path, message)

    def test_every_source_folder_has_a_row_and_every_row_a_folder(self):
        self.assertOneFault(self.run_check({"rules/Rule.cpp": "\n"}), "rules/", "no row in the layer table")
        self.assertEqual(self.run_check({"notes/readme.txt": "words\n"}), [], "a folder without sources needs none")
        self.assertOneFault(self.run_check({"ui/Screen.cpp": None}), "lists ui/, which does not exist")

    def test_an_unreadable_table_says_what_to_mend(self):
        cases = {
            "no document": None,
            "no section": "# Title\n\nNo layers here.\n",
            "a row without a folder": "## Layers\n\n| folder |\n|---|\n| economy |\n",
            "a folder twice": "## Layers\n\n| folder |\n|---|\n| `ui/` |\n| `ui/` |\n",
        }
        for what, text in cases.items():
            with self.subTest(what), self.assertRaises(check_layers.TableError) as raised:
                self.run_check({"docs/ARCHITECTURE.md": text})
            self.assertIn("ARCHITECTURE.md", str(raised.exception))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
