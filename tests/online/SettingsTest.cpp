// The settings and review popups as a player meets them, from a fresh data folder, with the rename reaching a real
// HTTPS server on the loopback address.

#include "tests/online/OnlineWalk.h"

#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "state/GameDataController.h"
#include "state/GameParams.h"
#include "ui/InterfaceController.h"

#include <gtest/gtest.h>

namespace {
// Drives the settings and review popups through named buttons, reads the results back from widgets
// by name, and compares them with the saved game state and with the requests the server received.
// Lookups include inactive objects, so a label or toggle can be read whether or not its popup is
// open. The first test runs against the server's address, since a rename has to arrive there; the
// second starts with an empty address.
class SettingsWalk : public OnlineWalk {
protected:
    bool IsOn(std::string_view toggle)
    {
        return engine->FindIncludingInactive(toggle)->GetComponent<Toggle>()->IsOn();
    }
    std::string Label(std::string_view name)
    {
        return engine->FindIncludingInactive(name)->GetComponent<Text>()->text;
    }
    // The edit is queued as input, and the single frame at the end lets it run before the caller
    // goes on. The closure owns a copy of the text and holds the field through a handle, so a
    // field that is gone by then is skipped.
    void Type(std::string_view field, std::string_view text)
    {
        Handle<InputField> target(engine->FindIncludingInactive(field)->GetComponent<InputField>());
        std::string typed(text);
        engine->QueueInput([target, typed] {
            if(InputField* f = target.Get())
            {
                f->Focus();
                f->AppendText(typed);
            }
        });
        Frames(1);
    }
};

TEST_F(SettingsWalk, FreshNameAndSwitchesThenRenameAndToggle)
{
    StartRun(server.BaseAddress());
    ASSERT_TRUE(Press("SettingsBtn"));
    ASSERT_TRUE(Shown("SettingsPopup"));
    EXPECT_EQ(Label("PlayerName"), "Player");
    EXPECT_EQ(Label("LanguageText"), "English");
    for(const char* toggle : {"ToggleOffline", "ToggleMorning", "ToggleAfternoon", "ToggleEvening"})
        EXPECT_TRUE(IsOn(toggle)) << toggle;

    ASSERT_TRUE(Press("ToggleMorning"));
    EXPECT_FALSE(IsOn("ToggleMorning"));
    GameDataController* keeper = GameDataController::engine;
    EXPECT_FALSE(keeper->IsMorningReminderOn());
    EXPECT_TRUE(keeper->IsEveningReminderOn());

    // A name of spaces only is not taken.
    Type("NewNameInput", "   ");
    ASSERT_TRUE(Press("RenameBtn"));
    EXPECT_EQ(keeper->GetPlayerName(), "Player");

    Type("NewNameInput", "tom jerry");
    ASSERT_TRUE(Press("RenameBtn"));
    EXPECT_EQ(keeper->GetPlayerName(), "Tom Jerry") << "saved at once, as the field wrote it";
    EXPECT_EQ(Label("PlayerName"), "Tom Jerry");
    // The name was already checked as saved, without waiting for any reply. The request travels
    // separately, so frames run until the server has counted it, and the request list is read
    // after that.
    ASSERT_TRUE(FramesUntil([this] { return Count("changename") == 1; }));
    std::vector<std::string> requests = server.Requests();
    // The query carries the name as saved, "Tom Jerry" with its space escaped as %20, not the
    // lower-case text that was typed.
    EXPECT_NE(std::find(requests.begin(), requests.end(),
                        "/quarrix/toplist.php?op=changename&android=0123456789abcdef0123456789abcdef"
                        "&newname=Tom%20Jerry"),
              requests.end());

    // Shown again, the popup reads the saved state.
    ASSERT_TRUE(Press("SettingsCloseBtn"));
    ASSERT_TRUE(Press("SettingsBtn"));
    EXPECT_FALSE(IsOn("ToggleMorning"));
    EXPECT_EQ(Label("PlayerName"), "Tom Jerry");

    // The language choice opens from here and comes back to the flag and name chosen.
    ASSERT_TRUE(Press("ChangeLanguageBtn"));
    Frames(30);
    EXPECT_FALSE(Shown("SettingsPopup"));
    ASSERT_TRUE(Shown("TranslatePopup"));
    ASSERT_TRUE(Press("Lang_ru"));
    ASSERT_TRUE(Press("ConfirmBtn"));
    Frames(30);
    ASSERT_TRUE(Press("SettingsBtn"));
    EXPECT_EQ(Label("LanguageText"), GameParams::GetLanguageByCode("ru"));
    EXPECT_EQ(engine->FindIncludingInactive("SettingsPopup")->FindChild("Flag")->GetComponent<Image>()->GetPicturePath(),
              "Images/Flags/flag_ru");
}

TEST_F(SettingsWalk, TheReviewQuestionIsAskedUntilAnswered)
{
    // Capturing starts before the run, so the message written when the store button is pressed can
    // be searched for below.
    LogCapture quiet;
    StartRun("");
    GameObject* review = engine->FindIncludingInactive("ReviewPopup");
    auto* ui = engine->ActiveScene()->Root().GetComponentsInChildren<InterfaceController>(true).front();
    ui->ShowPopup(review);
    Frames(2);
    ASSERT_TRUE(Shown("ReviewPopup"));
    EXPECT_TRUE(Shown("PanelAskReview"));
    EXPECT_FALSE(Shown("PanelGameLike"));
    EXPECT_FALSE(Shown("PanelGameNotLike"));
    ASSERT_TRUE(Press("LikeBtn"));
    EXPECT_TRUE(Shown("PanelGameLike"));
    EXPECT_FALSE(Shown("PanelAskReview"));
    ASSERT_TRUE(Press("StoreBtn"));
    Frames(30);
    EXPECT_FALSE(Shown("ReviewPopup"));
    EXPECT_FALSE(GameDataController::engine->AskPlayerForReview());
    EXPECT_TRUE(quiet.Contains("no store page address"));

    // The same call opened the popup earlier in this test. The stored answer now makes the
    // difference, so the popup has to be gone after these frames.
    ui->ShowPopup(review);
    Frames(30);
    EXPECT_FALSE(Shown("ReviewPopup")) << "dealt with: never asked again";
}
}
