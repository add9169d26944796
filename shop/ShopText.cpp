/*
 * Small helpers that write texts and pictures into scene objects for the shop's screens. They
 * accept a null object, and the setters leave a value alone when it is already shown, so screens
 * can call them every frame.
 */
#include "shop/ShopText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "i18n/Localize.h"

#include <string>

namespace crypta {

void ShopText::SetParameter(GameObject* object, std::string_view name, std::string_view value)
{
    if(!object)
        return;
    if(Localize* localize = object->GetComponent<Localize>())
        localize->SetStringParameterIfChanged(name, value);
    else
        Log::Warning("Shop: \"" + object->GetPath() + "\" has no localized text for " + std::string(name));
}

void ShopText::SetText(GameObject* object, std::string_view text)
{
    if(Text* label = object ? object->GetComponent<Text>() : nullptr)
        if(label->text != text)
            label->text = std::string(text);
}

void ShopText::SetPicture(GameObject* object, std::string_view path)
{
    if(Image* image = object ? object->GetComponent<Image>() : nullptr)
        if(image->GetPicturePath() != path)
            image->SetPicture(std::string(path));
}

std::string ShopText::UpperCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for(char32_t c : Utf8::Decode(text))
    {
        // These lowercase ranges lie 0x20 above their capitals: 0xE9 becomes 0xC9. Two code points
        // inside them are left out: 0xF7 is the division sign, and 0x3C2, the final sigma, has no
        // capital 0x20 below it.
        if((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
           || (c >= 0x430 && c <= 0x44F))
            c -= 0x20;
        else if(c >= 0x450 && c <= 0x45F)
            c -= 0x50;
        Utf8::Append(out, c);
    }
    return out;
}

std::string_view ShopText::PictureName(GameObject* object)
{
    Image* image = object ? object->GetComponent<Image>() : nullptr;
    if(!image)
        return {};
    std::string_view path = image->GetPicturePath();
    size_t slash = path.rfind('/');
    // "Images/itembg_active" gives "itembg_active"; a path without a slash is returned whole.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace crypta
