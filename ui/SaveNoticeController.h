#pragma once
// Tells the player when the saved game is not being kept: a banner while the settings store cannot save, and on
// the start screen what the store had to say about how it started.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class GameObject;
class Text;

// The banner blocks nothing: it takes no clicks and goes by itself once a save succeeds again. The start notice is
// read once and waits for its OK button (or the back key), so the player has read it before playing.
//
// Polling: Update asks the store's Healthy() every frame, which is a plain check, and reads the failure's words
// (LastError(), a built string) only when the banner appears and then at most once every reasonRefreshSeconds,
// rewriting the label only when they changed. The store is looked up each time, so a store replaced while the
// game runs is the one watched.
class SaveNoticeController : public Component {
public:
    static constexpr double reasonRefreshSeconds = 1.;

    // Shown while the store reports that it cannot save; hidden otherwise.
    Handle<GameObject> failureBanner;
    // The store's own words for what failed (LastError()).
    Handle<Text> failureReason;
    // The start screen's notice (absent in the other scenes): shown at Start when the store's StartNotice() has
    // something to tell, with the sentence in startNoticeText.
    Handle<GameObject> startNotice;
    Handle<Text> startNoticeText;

    void Start() override;
    void Update() override;
    // The start notice's OK button: click sound, and the notice goes for the rest of this scene.
    void DismissStartNotice();

private:
    void RefreshReason();

    bool failureShown = false;
    double nextReasonRead = 0.;
    std::string shownReason;
};

} // namespace crypta
