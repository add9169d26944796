#pragma once
// Shapes Arabic and Farsi text for display: the right-to-left labels are line-broken on its output.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace crypta {

// Contract: Shape takes one line of UTF-8 text in logical order and returns it in Arabic presentation forms (the
// joined letter shapes), in visual order (read left to right as drawn), with Eastern Arabic digits and without
// vowel marks. Other scripts pass through in the order the bidirectional algorithm gives them. Shape must not fail
// on any input. The executable installs one made with FriBidi when it makes the game (app/); until something is
// installed the identity is used and that is logged once, so headless runs still work (unshaped).
class ArabicShaper {
public:
    virtual ~ArabicShaper() = default;
    virtual std::string Shape(std::string_view text) const = 0;

    // The shaper of the running game, a part of its session.
    struct State {
        std::unique_ptr<ArabicShaper> installed;
        bool identityReported = false;
    };

    // The shaper in use: the one installed, else the identity.
    static const ArabicShaper& Current();
    // Installs a shaper for the running game; nullptr restores the identity.
    static void Install(std::unique_ptr<ArabicShaper> shaper);
    // The same for a shaping function (lets a layer that does not know this class hand over its shaper); an empty
    // function restores the identity.
    static void InstallFunction(std::function<std::string(std::string_view)> shape);
};

// The text unchanged: the fallback when no real shaper is installed.
class IdentityArabicShaper : public ArabicShaper {
public:
    std::string Shape(std::string_view text) const override { return std::string(text); }
};

} // namespace crypta
