/*
 * Writes the complete effect text of a stat upgrade into a label: when one is set, on activation,
 * and on each level change that an activation has subscribed to.
 */
#include "gameplay/purchase/ui_stat_upgrade_display.h"

#include "engine/ui/label.h"

namespace QAL {

void UIStatUpgradeDisplay::Describe(base::TypeBuilder<UIStatUpgradeDisplay>& type) {
    type.Field("upgrade", &UIStatUpgradeDisplay::upgrade).Field("affect", &UIStatUpgradeDisplay::affect);
}

void UIStatUpgradeDisplay::SetUpgrade(base::Shared<StatUpgradeScriptable> shown) {
    upgrade = std::move(shown);
    Refresh();
}

// Without an upgrade the label is emptied, so that no former text stays behind.
void UIStatUpgradeDisplay::Refresh() { affect->text = upgrade ? upgrade->stats().GetCompleteAffectString() : ""; }

void UIStatUpgradeDisplay::OnActivate() {
    if (!upgrade) return;
    upgrade->onLevelChanged.Add(this, &UIStatUpgradeDisplay::Refresh);
    Refresh();
}

void UIStatUpgradeDisplay::OnDeactivate() {
    if (upgrade) upgrade->onLevelChanged.RemoveAll(this);
}

}  // namespace QAL
