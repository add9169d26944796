/*
 * Looks the Localize up anew each frame; an object without one is skipped.
 */
#include "i18n/ChangeHeroName.h"

#include "engine/GameObject.h"
#include "i18n/Localize.h"

namespace crypta {

void ChangeHeroName::Update()
{
    if(Localize* localize = GetGameObject()->GetComponent<Localize>())
        localize->SetStringParameterIfChanged("heroName", heroName);
}

} // namespace crypta
