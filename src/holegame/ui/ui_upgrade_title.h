#pragma once

#include "engine/scene/component.h"

namespace QAL {
class Upgrade;
}

/// Writes an upgrade's name and effect into the label on its object, and celebrates each change on the hole.
class UIUpgradeTitle : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIUpgradeTitle>& type);

    void Refresh();

    base::Shared<QAL::Upgrade> upgrade;  ///< Its asset's name picks the effect: "time", "speed", or else size.

private:
    void OnFirstFrame() override;
    void PlayEffect() const;
};
