#pragma once
// The base of popups made once from a template and reused for as long as their scene lives.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SessionState.h"
#include "ui/ButtonAnimated.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace crypta {

// A concrete popup derives as `class LoadingPopup : public SingletonPopup<LoadingPopup>` and its template
// ("prefabs/…") carries that component on its top object. Contract: `instance` is one weak handle per popup type
// and game; it reads as empty once the popup is destroyed (with its scene), so the next CreateInstance makes a new
// one.
// Either button may be absent. A membrane press hides the popup when closeOnMembraneClick was set when the popup
// started (the wiring is made once); a close press hides it and then raises OnClose, so listeners see OnHide
// first. Derived popups that override Start call SingletonPopup<T>::Start to keep the wiring.
// The popups of the running game, one weak handle per popup type: a part of the game's session.
struct SingletonPopups {
    std::map<std::type_index, Handle<Component>> instances;
};

template<class T>
class SingletonPopup : public Component {
public:
    // The popup of this type in the running game: a weak handle, read with Get().
    class Instance {
    public:
        T* Get() const
        {
            auto& instances = CurrentSession().Get<SingletonPopups>().instances;
            auto found = instances.find(typeid(T));
            return found == instances.end() ? nullptr : static_cast<T*>(found->second.Get());
        }
        const Instance& operator=(T* popup) const
        {
            CurrentSession().Get<SingletonPopups>().instances[typeid(T)] = Handle<Component>(popup);
            return *this;
        }
    };
    static constexpr Instance instance{};

    Handle<ButtonAnimated> membraneButton;
    Handle<ButtonAnimated> closeButton;
    bool closeOnMembraneClick = true;
    // Raised after a close press has hidden the popup.
    Event<> OnClose;
    // Raised every time the popup is hidden.
    Event<> OnHide;

    // The popup of this type: the existing one, else a new one built from the template under parent. nullptr
    // (with a logged message) when the template is missing or does not carry a T.
    static T* CreateInstance(std::string_view templatePath, GameObject* parent)
    {
        static_assert(std::is_base_of_v<SingletonPopup<T>, T>, "a singleton popup derives from SingletonPopup<itself>");
        if(T* existing = instance.Get())
            return existing;
        Engine& engine = parent ? parent->GetEngine() : Engine::Current();
        GameObject* made = engine.Instantiate(templatePath, parent);
        if(!made)
            return nullptr;
        T* popup = made->GetComponent<T>();
        if(!popup)
        {
            Log::Error("SingletonPopup: the template \"" + std::string(templatePath) +
                       "\" has no popup component of the requested kind");
            engine.Destroy(made);
            return nullptr;
        }
        instance = popup;
        return popup;
    }

    // Wires the membrane and close buttons.
    void Start() override
    {
        Handle<SingletonPopup<T>> self(this);
        if(ButtonAnimated* membrane = membraneButton.Get(); membrane && closeOnMembraneClick)
            membrane->onClick.AddLastingListener([self] {
                if(SingletonPopup<T>* popup = self.Get())
                    popup->Hide();
            });
        if(ButtonAnimated* close = closeButton.Get())
            close->onClick.AddLastingListener([self] {
                if(SingletonPopup<T>* popup = self.Get())
                {
                    popup->Hide();
                    popup->OnClose.Invoke();
                }
            });
    }

    // Makes the popup active and brings it in front of its siblings.
    virtual void Show()
    {
        GetGameObject()->SetActive(true);
        GetGameObject()->SetAsLastSibling();
    }

    // Makes the popup inactive and raises OnHide.
    virtual void Hide()
    {
        GetGameObject()->SetActive(false);
        OnHide.Invoke();
    }
};

} // namespace crypta
