#pragma once
// The game's scene names and the flags its scene builders set: the one place either is written.

#include "engine/TextCase.h"

#include <string_view>

namespace crypta {

// Each name is the scene's own name: the one it is registered under, the one the active scene reports and the
// headless driver answers with ("Home"). Loading compares names ignoring case, so the same names serve every load;
// code that compares a name it was handed (a room button's target) with one of these uses Same, which ignores case
// as loading does. "Upgrade" and "Lab" are loaded by the interface's navigation once they are registered.
struct SceneNames {
    // The first scene; it moves on to the start screen.
    static constexpr std::string_view preload = "Preload";
    // The start button and the first-launch language popup.
    static constexpr std::string_view start = "Start";
    // The player's room: mining and the interface shell.
    static constexpr std::string_view home = "Home";
    // Selling.
    static constexpr std::string_view bank = "Bank";
    // The item shop of the home.
    static constexpr std::string_view shop = "Shop";
    // The hired workers, the hire and the workers' item popup.
    static constexpr std::string_view workers = "Workers";
    static constexpr std::string_view upgrade = "Upgrade";
    // A further room, open from home level 9.
    static constexpr std::string_view lab = "Lab";

    // Whether name names the scene, letter case ignored ("home" and "Home" are the same scene).
    static constexpr bool Same(std::string_view name, std::string_view scene) { return EqualsIgnoringCase(name, scene); }
};

// What a scene's builder says about its screen (Scene::SetFlag), for rules that behave differently on some screens.
// A rule reads the flag of the active scene (Engine::ActiveSceneHasFlag), never its name.
struct SceneFlags {
    // Mined coins do not fall here: the start screen, where the mining engine already runs behind the title.
    static constexpr std::string_view noCoinDrop = "noCoinDrop";
};

} // namespace crypta
