/*
 * Resolves a picture path as soon as it is set and keeps path and result side by side, so a failed
 * load stays distinct from no path.
 */
#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace crypta {

void Image::SetPicture(std::string path)
{
    // A missing picture is therefore not looked up again until a different path is set.
    if(path == picturePath)
        return;
    picturePath = std::move(path);
    picture.reset();
    if(picturePath.empty())
        return;
    picture = GetEngine().GetResources().LoadPicture(picturePath);
    if(!picture)
        Log::Warning("Image on \"" + GetGameObject()->GetName() + "\": no picture \"" + picturePath + "\"");
}

std::string Image::GetPictureName() const
{
    size_t slash = picturePath.rfind('/');
    return slash == std::string::npos ? picturePath : picturePath.substr(slash + 1);
}

void Image::SetNativeSize()
{
    if(picture)
        GetGameObject()->rect.size = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

void Image::SetFillAmount(float amount)
{
    // std::clamp cannot bound NaN, whose comparisons are all false.
    fillAmount = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

} // namespace crypta
