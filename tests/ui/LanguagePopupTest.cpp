// The language popup of the start screen: markers, switching, and labels following the switch.

#include "engine/ui/Text.h"
#include "i18n/LocalizationManager.h"
#include "tests/ui/UiGameFixture.h"
#include "ui/TranslatePopupController.h"

#include <string>

using namespace crypta;

namespace {
// Loads the start scene in the fixture's engine and drives its language popup directly. After a
// switch it compares places that must agree: the active marker, the current language, the keeper's
// saved code and the start button's label. The base set-up has to run first because it provides
// the engine, and the popup is looked up in a way that also finds it while hidden.
class LanguagePopupTest : public UiGameFixture {
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        engine->LoadScene(SceneNames::start);
        engine->Frame(frame);
        popup = engine->FindIncludingInactive("TranslatePopup")->GetComponent<TranslatePopupController>();
    }
    // The codes whose markers are visible.
    std::string VisibleMarkers()
    {
        // Each name is followed by a space, so one active marker gives "en " and two would give
        // "en ru ". Comparing the whole string therefore also proves that no second marker is on.
        std::string visible;
        for(Handle<GameObject>& marker : popup->languages)
            if(marker && marker->ActiveSelf())
                visible += marker->GetName() + " ";
        return visible;
    }
    std::string StartLabel() { return engine->Find("StartButton")->FindChild("Text")->GetComponent<Text>()->text; }

    TranslatePopupController* popup = nullptr;
};

TEST_F(LanguagePopupTest, ChoosingALanguageSwitchesLabelsMarkersAndTheSavedChoice)
{
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->languages.size(), 33u);
    EXPECT_EQ(StartLabel(), LocalizationManager::GetTranslation("START", "en").value_or("?"));
    popup->ShowPopup();
    EXPECT_EQ(VisibleMarkers(), "en ");

    popup->SwitchLanguage("ru");
    EXPECT_EQ(VisibleMarkers(), "ru ");
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "ru");
    EXPECT_EQ(Keeper().GetUserLanguage(), "ru");
    EXPECT_EQ(StartLabel(), LocalizationManager::GetTranslation("START", "ru").value_or("?"))
        << "the start button's label is bound to its key";
}

TEST_F(LanguagePopupTest, ACodeNoMarkerCarriesLeavesTheLanguageAsItWas)
{
    popup->SwitchLanguage("ru");
    // Coming from ru rather than the default, a fall back to en would show up in the checks below.
    popup->SwitchLanguage("xx");
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "ru");
    EXPECT_EQ(Keeper().GetUserLanguage(), "ru");
    EXPECT_EQ(StartLabel(), LocalizationManager::GetTranslation("START", "ru").value_or("?"));
}
}
