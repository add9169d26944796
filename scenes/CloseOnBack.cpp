#include "scenes/CloseOnBack.h"

#include "engine/Handle.h"
#include "engine/InputEvents.h"
#include "engine/SessionState.h"

#include <vector>

namespace crypta {

namespace {
std::vector<Handle<CloseOnBack>>& Candidates()
{
    return CurrentSession().Get<CloseOnBack::State>().candidates;
}

void Forget(const CloseOnBack* candidate)
{
    std::erase_if(Candidates(), [candidate](const Handle<CloseOnBack>& h) { return !h || h.Get() == candidate; });
}
}

void CloseOnBack::OnEnable()
{
    Forget(this);
    Candidates().emplace_back(this);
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
    Forget(this);
    listener.Reset();
    listening = false;
}

void CloseOnBack::OnBack()
{
    // Every candidate hears the press; only the oldest one acts, on the newest, so one press closes one popup even
    // when closing it changes the candidates while the press is still being handed round.
    Forget(nullptr);
    auto& candidates = Candidates();
    if(candidates.empty() || candidates.front().Get() != this)
        return;
    CloseOnBack* topmost = candidates.back().Get();
    if(topmost->close)
        topmost->close();
}

} // namespace crypta
