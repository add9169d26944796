#pragma once
// Which rewarded-ad offers the lab's screens show.

namespace crypta {

// The cooler discount (30 % off after a rewarded ad) and the instant finish of a battery upgrade or removal are
// paid by the reward dispatcher, whose interface (services/RewardDispatcher.h) does not offer them yet. Until it
// does, the screens hide those buttons rather than offer an ad that pays nothing; when the dispatcher gains them,
// this answers what it offers and the screens call it. One place, so no screen fakes the offer on its own.
struct LabRewards {
    static constexpr bool discountOffered = false;
    static constexpr bool instantFinishOffered = false;
};

} // namespace crypta
