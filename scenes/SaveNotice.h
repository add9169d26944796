#pragma once
// The notices of a saved game that is not being kept, on a canvas of their own above everything of the scene.

#include "engine/Math.h"

class Engine;
class SaveNoticeController;

// Where a scene wants the notices; each scene puts them where they hide the least of its own controls.
struct SaveNoticePlacement {
    // The centre of the banner shown while the store cannot save ("SaveFailedBanner").
    Vector2 banner{};
    // Whether the scene shows the store's start notice ("StartNotice", with its button "StartNoticeOkBtn"), and
    // the notice's centre: the start screen does, before the player plays.
    bool withStartNotice = false;
    Vector2 startNotice{};   // braced: designated lists may omit it
};

// A root canvas "SaveNotice" drawn after the scene's canvas (so above its popups and panels) with the banner
// and, when asked for, the start notice, both hidden; its SaveNoticeController shows them. Neither catches
// clicks except the start notice's button.
SaveNoticeController* MakeSaveNotice(Engine& engine, SaveNoticePlacement placement);
