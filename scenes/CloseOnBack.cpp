#include "scenes/CloseOnBack.h"

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/InputEvents.h"

#include <vector>

namespace {
// The candidates in the order they were shown; the last one is the topmost popup.
std::vector<Handle<CloseOnBack>>& Candidates()
{
    static std::vector<Handle<CloseOnBack>> candidates;
    return candidates;
}

// The engine and frame in which a back press was last taken, so one press closes one popup.
struct Handled {
    const Engine* engine = nullptr;
    uint64_t frame = 0;
};
Handled& LastHandled()
{
    static Handled handled;
    return handled;
}
}

void CloseOnBack::OnEnable()
{
    auto& candidates = Candidates();
    std::erase_if(candidates, [this](const Handle<CloseOnBack>& h) { return !h || h.Get() == this; });
    candidates.emplace_back(this);
    if(!listening)
    {
        Handle<CloseOnBack> self(this);
        listener = InputEvents::Get().onBack.AddListener([self] {
            if(CloseOnBack* candidate = self.Get())
                candidate->OnBack();
        });
        listening = true;
    }
}

void CloseOnBack::OnDisable()
{
    std::erase_if(Candidates(), [this](const Handle<CloseOnBack>& h) { return !h || h.Get() == this; });
    if(listening)
        InputEvents::Get().onBack.RemoveListener(listener);
    listening = false;
}

void CloseOnBack::OnBack()
{
    auto& candidates = Candidates();
    std::erase_if(candidates, [](const Handle<CloseOnBack>& h) { return !h; });
    if(candidates.empty() || candidates.back().Get() != this)
        return;
    Handled now{&GetEngine(), GetEngine().FrameCount()};
    Handled& last = LastHandled();
    if(last.engine == now.engine && last.frame == now.frame)
        return;
    last = now;
    if(close)
        close();
}
