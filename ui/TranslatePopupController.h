#pragma once
// The language popup: one button per language, a marker on the chosen one, and a confirm button.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>
#include <vector>

namespace crypta {

class GameObject;

// The markers are objects named with the game's language codes ("en", "ru", ...); exactly the chosen language's
// marker is visible. Choosing a language switches the interface at once and re-translates the catalogues' names.
class TranslatePopupController : public Component {
public:
    std::vector<Handle<GameObject>> languages;

    void OnEnable() override;
    void ShowPopup();
    void SwitchLanguage(std::string_view code);
    void ClosePopup();
    void LanguageSelectionFinished();
};

} // namespace crypta
