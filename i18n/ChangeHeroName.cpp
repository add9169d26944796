#include "i18n/ChangeHeroName.h"

#include "engine/GameObject.h"
#include "i18n/Localize.h"

void ChangeHeroName::Update()
{
    Localize* localize = GetGameObject()->GetComponent<Localize>();
    if(!localize)
        return;
    const StringParameter* current = localize->GetStringParameter("heroName");
    if(current && current->value == heroName)
        return;
    localize->SetStringParameter("heroName", heroName);
}
