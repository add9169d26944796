/*
 * Keeps the shaper in the current session's state, so an installed one and the record of the
 * warning belong to that session, while the identity fallback is one object shared by all.
 */
#include "i18n/ArabicShaper.h"

#include "engine/Log.h"
#include "engine/SessionState.h"

#include <utility>

namespace crypta {

namespace {
class FunctionArabicShaper : public ArabicShaper {
public:
    explicit FunctionArabicShaper(std::function<std::string(std::string_view)> shape) : shape(std::move(shape)) {}
    std::string Shape(std::string_view text) const override { return shape(text); }

private:
    std::function<std::string(std::string_view)> shape;
};

std::unique_ptr<ArabicShaper>& Installed()
{
    return CurrentSession().Get<ArabicShaper::State>().installed;
}

bool& IdentityReported()
{
    return CurrentSession().Get<ArabicShaper::State>().identityReported;
}
}

const ArabicShaper& ArabicShaper::Current()
{
    if(const std::unique_ptr<ArabicShaper>& installed = Installed())
        return *installed;
    if(!IdentityReported())
    {
        IdentityReported() = true;
        Log::Warning("ArabicShaper: no shaper is installed; Arabic and Farsi texts are shown unshaped");
    }
    static const IdentityArabicShaper identity;
    return identity;
}

// Destroys the shaper installed before, so a reference obtained from Current() must not be kept
// across this call. Clearing the flag lets a later fall back to the identity be logged again.
void ArabicShaper::Install(std::unique_ptr<ArabicShaper> shaper)
{
    Installed() = std::move(shaper);
    IdentityReported() = false;
}

void ArabicShaper::InstallFunction(std::function<std::string(std::string_view)> shape)
{
    // Calling an empty std::function throws, so an empty one is never wrapped.
    if(shape)
        Install(std::make_unique<FunctionArabicShaper>(std::move(shape)));
    else
        Install(std::unique_ptr<ArabicShaper>());
}

} // namespace crypta
