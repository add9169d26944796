#include "state/Scenes.h"

#include "engine/Engine.h"

std::optional<Scenes::Parameters> Scenes::parameters;

void Scenes::Load(std::string_view sceneName, const Parameters& sceneParameters)
{
    parameters = sceneParameters;
    Engine::Current().LoadScene(sceneName);
}

void Scenes::Load(std::string_view sceneName, std::string_view paramKey, int32_t paramValue)
{
    parameters = Parameters{{std::string(paramKey), paramValue}};
    Engine::Current().LoadScene(sceneName);
}

void Scenes::setParam(std::string_view paramKey, int32_t paramValue)
{
    if(!parameters)
        parameters.emplace();
    (*parameters)[std::string(paramKey)] = paramValue;
}

int32_t Scenes::getParam(std::string_view paramKey)
{
    if(!parameters)
        return 0;
    auto it = parameters->find(std::string(paramKey));
    return it == parameters->end() ? -1 : it->second;
}

const std::optional<Scenes::Parameters>& Scenes::getSceneParameters()
{
    return parameters;
}

void Scenes::ResetStatics()
{
    parameters.reset();
}
