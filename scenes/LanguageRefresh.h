#pragma once
// Re-runs a scene's text setup whenever the interface language changes, while its object is enabled.

#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>

// For texts a scene fills from translations itself (a label bound to one key uses Localize instead).
class LanguageRefresh : public Component {
public:
    explicit LanguageRefresh(std::function<void()> refresh) : refresh(std::move(refresh)) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> refresh;
    Event<>::ListenerId listener = 0;
};
