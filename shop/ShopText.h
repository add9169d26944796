#pragma once
// Small helpers the shop's screens share for their localized labels and pictures.

#include <string>
#include <string_view>

namespace crypta {

class GameObject;

namespace ShopText {
// Sets a declared parameter of the object's localized text; a missing object is skipped, a missing Localize logged.
void SetParameter(GameObject* object, std::string_view name, std::string_view value);
// Sets the object's label text; skipped when it has none.
void SetText(GameObject* object, std::string_view text);
// Sets the object's picture; skipped when it has none.
void SetPicture(GameObject* object, std::string_view path);
// The text in capitals: Latin (with Latin-1 letters), Greek and Cyrillic letters are raised; scripts without
// capitals (Arabic, Japanese...) stay as they are.
std::string UpperCase(std::string_view text);
// The name of the object's picture without folder ("hire_btn"), empty when it has none.
std::string_view PictureName(GameObject* object);
}

} // namespace crypta
