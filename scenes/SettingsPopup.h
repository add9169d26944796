#pragma once
// The settings popup and the review popup of the home screen.

namespace crypta {

class GameObject;
class InterfaceController;

// "SettingsPopup" (inactive until shown): the language with its flag and "ChangeLanguageBtn", the player's name
// ("PlayerName"), the new name field ("NewNameInput") and "RenameBtn", the toggles "ToggleOffline",
// "ToggleMorning", "ToggleAfternoon", "ToggleEvening", the music and sound volumes ("MusicSlider", "SoundSlider"),
// "RateBtn" and "SettingsCloseBtn". translatePopup is the scene's language popup.
GameObject* MakeSettingsPopup(GameObject* holder, InterfaceController* interface, GameObject* translatePopup);
// "ReviewPopup" (inactive until shown): "PanelAskReview" (buttons "LikeBtn", "NotLikeBtn"), "PanelGameLike"
// ("StoreBtn", "LaterBtn"), "PanelGameNotLike" ("ReviewCloseBtn").
GameObject* MakeReviewPopup(GameObject* holder, InterfaceController* interface);

} // namespace crypta
