#pragma once

#include "base/event.h"
#include "base/ref.h"

// What the ad stack needs of cross-promotion, which lies above it.

namespace Tessel::CrossPromo {

enum class AdUnit { EmbeddedSquare, Banner, Interstitial, Rewarded, MoreGames, InteractiveIcon };

/// An ad for another of the publisher's games. A show that is not refused ends in `Hidden` or in `ShowFailed`.
class IAd {
public:
    virtual ~IAd() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// The ad cannot be used afterwards. A banner that fails to show destroys itself.
    virtual void Destroy() = 0;

    base::Event<> Shown;
    base::Event<> Hidden;
    base::Event<> ShowFailed;
    base::Event<> Clicked;
};

/// What the unit `Rewarded` gives.
class IRewardedAd : public IAd {
public:
    /// Once the ad is hidden: whether the player earned the reward.
    virtual bool GrantReward() const = 0;
};

class IAdSource {
public:
    virtual ~IAdSource() = default;

    /// The next ad for the unit's configured placement, or nothing.
    virtual base::Shared<IAd> GetAd(AdUnit adUnit) = 0;

    /// The same from `current`; nothing without one.
    static base::Shared<IAd> Request(AdUnit adUnit) { return current ? current->GetAd(adUnit) : nullptr; }

    /// The cross-promotion service puts itself here.
    static inline base::Ref<IAdSource> current;
};

}  // namespace Tessel::CrossPromo
