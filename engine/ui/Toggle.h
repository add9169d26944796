#pragma once
// A check box or switch: on or off, flipped by a click.

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"

namespace crypta {

class GameObject;
class ToggleGroup;

// Contract: changing the state through SetIsOn or a click raises onValueChanged(new state) once, after the
// graphic has been updated; setting the state it already has raises nothing. The graphic (the tick), when set,
// is shown exactly while the toggle is on.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // Changes the state without raising onValueChanged (a screen showing a saved setting).
    void SetIsOnWithoutNotify(bool value);

    // The object shown while the toggle is on.
    void SetGraphic(GameObject* graphic);
    GameObject* GetGraphic() const;

    // Joins a group (nullptr: leaves it). A toggle that is on turns the group's other members off.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* GetGroup() const;

    void OnDestroy() override;

protected:
    // A click flips the state (a group member that is on and may not switch off stays on).
    bool OnPress() override;

private:
    void Change(bool value, bool notify);
    void ShowGraphic();

    bool isOn = false;
    Handle<GameObject> graphic;
    Handle<ToggleGroup> group;
};

} // namespace crypta
