#pragma once

#include "base/event.h"

namespace Tessel {

/// Switches the collection of analytics or crash data by the player's legal consent, now and at every change, for as
/// long as it lives. While the consent is unknown it does nothing.
class CollectionConsent : public base::Object {
public:
    /// The consent platform's template id for both kinds of data.
    static constexpr const char* USERCENTRICS_ID = "42vRvlulK96R-F";

    explicit CollectionConsent(base::Action<bool> setCollectionEnabled);

private:
    void Apply() const;

    base::Action<bool> _setCollectionEnabled;
};

}  // namespace Tessel
