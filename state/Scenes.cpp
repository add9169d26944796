/*
 * Hands numbers from one scene to the next through one optional map in the session: both loads
 * store it before asking the engine for the scene, setParam edits it in place, and nothing here
 * clears it afterwards.
 */
#include "state/Scenes.h"

#include "engine/Engine.h"

namespace crypta {

namespace {
std::optional<Scenes::Parameters>& SceneParameters()
{
    return Scenes::parameters.Get();
}
}

void Scenes::Load(std::string_view sceneName, const Parameters& sceneParameters)
{
    SceneParameters() = sceneParameters;
    Engine::Current().LoadScene(sceneName);
}

void Scenes::Load(std::string_view sceneName, std::string_view paramKey, int32_t paramValue)
{
    SceneParameters() = Parameters{{std::string(paramKey), paramValue}};
    Engine::Current().LoadScene(sceneName);
}

void Scenes::setParam(std::string_view paramKey, int32_t paramValue)
{
    // A reference, so the emplace and the write below change the session's own map, not a copy.
    std::optional<Parameters>& map = SceneParameters();
    if(!map)
        map.emplace();
    (*map)[std::string(paramKey)] = paramValue;
}

int32_t Scenes::getParam(std::string_view paramKey)
{
    const std::optional<Parameters>& map = SceneParameters();
    if(!map)
        return 0;
    auto it = map->find(std::string(paramKey));
    return it == map->end() ? -1 : it->second;
}

const std::optional<Scenes::Parameters>& Scenes::getSceneParameters()
{
    return SceneParameters();
}

} // namespace crypta
