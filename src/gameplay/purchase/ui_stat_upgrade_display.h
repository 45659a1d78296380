#pragma once

#include "engine/scene/component.h"
#include "gameplay/purchase/stat_upgrade.h"

namespace engine {
class Label;
}

namespace QAL {

/// Lists the effects of a stat upgrade.
class UIStatUpgradeDisplay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIStatUpgradeDisplay>& type);

    /// Its levels are followed from the next activation on.
    void SetUpgrade(base::Shared<StatUpgradeScriptable> shown);
    void Refresh();

    base::Shared<StatUpgradeScriptable> upgrade;
    base::Ref<engine::Label> affect;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace QAL
