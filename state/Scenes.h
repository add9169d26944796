#pragma once
// Scene changes with parameters: a map of numbers that one scene leaves for the next.

#include "engine/SessionState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// The map lives as long as the game (a part of its session) and survives scene loads; it is absent until first
// set. The only key in use is "showItem" (the home item to highlight after a purchase). Loading goes through the
// current engine (at the end of the frame, names compared ignoring case).
class Scenes {
public:
    using Parameters = std::map<std::string, int32_t>;

    // The scenes' part of the game's session.
    struct State {
        std::optional<Parameters> parameters;
    };
    static constexpr SessionField<State, &State::parameters> parameters{};

    // Replaces the parameters with the given map, then loads the scene.
    static void Load(std::string_view sceneName, const Parameters& sceneParameters);
    // Replaces the parameters with a map holding only this entry, then loads the scene.
    static void Load(std::string_view sceneName, std::string_view paramKey, int32_t paramValue);
    // Creates the map if it is absent, then adds or overwrites the entry.
    static void setParam(std::string_view paramKey, int32_t paramValue);
    // 0 while the map has never been created in this run, -1 when it has no such key, else the value.
    static int32_t getParam(std::string_view paramKey);
    // The map, absent until first set.
    static const std::optional<Parameters>& getSceneParameters();
};

} // namespace crypta
