#pragma once
// Lets the back key (Escape, a phone's back button) close a popup: the most recently shown one of those open.

#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>

// While its object is active the component is a candidate; a back press runs the action of the candidate that
// became active last, and only that one.
class CloseOnBack : public Component {
public:
    explicit CloseOnBack(std::function<void()> close) : close(std::move(close)) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBack();

    std::function<void()> close;
    Connection listener;
    bool listening = false;
};
