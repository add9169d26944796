#pragma once
// Lets the back key (Escape, a phone's back button) close a popup: the most recently shown one of those open.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <functional>
#include <vector>

namespace crypta {

// While its object is active the component is a candidate; a back press runs the action of the candidate that
// became active last, and only that one.
class CloseOnBack : public Component {
public:
    explicit CloseOnBack(std::function<void()> close) : close(std::move(close)) {}

    void OnEnable() override;
    void OnDisable() override;

    // The candidates of the running game in the order they became active (the last one is the topmost popup): a
    // part of its session.
    struct State {
        std::vector<Handle<CloseOnBack>> candidates;
    };

private:
    void OnBack();

    std::function<void()> close;
    Connection listener;
    bool listening = false;
};

} // namespace crypta
