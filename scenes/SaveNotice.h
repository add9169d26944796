#pragma once
// The notices of a saved game that is not being kept: a banner in the scene's interface, and the start notice.

#include "engine/Math.h"

namespace crypta {

class GameObject;
class SaveNoticeController;

// Where a scene wants the banner: each scene puts it where it hides the least of its own controls.
struct SaveNoticePlacement {
    // The centre and width of the banner shown while the store cannot save ("SaveFailedBanner").
    Vector2 banner{};
    float bannerWidth = 860.f;
    // Whether the scene shows the store's start notice ("StartNotice", with its button "StartNoticeOkBtn"): the
    // start screen does, before the player plays.
    bool withStartNotice = false;
};

// Under canvas: "SaveNotice" with its SaveNoticeController and the hidden banner. The banner takes no clicks, so
// the scene under it stays usable; call this after the scene's bars and before its panels and overlay, so the
// banner lies above the controls and under whatever opens over them (it shows again when they close).
// With the start notice, a root canvas "StartNoticeCanvas" drawn above everything of the scene holds it: a card
// in the middle over a dimmed screen that waits for its OK button, so on a first start after the saved game was
// lost it comes before the language choice.
SaveNoticeController* MakeSaveNotice(GameObject* canvas, SaveNoticePlacement placement);

} // namespace crypta
