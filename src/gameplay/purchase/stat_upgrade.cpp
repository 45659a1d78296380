/*
 * Lets an entity save and load the level of whichever stat upgrade upgradeSource selects. The key,
 * saving and loading all go through upgrade(), which may give null.
 */
#include "gameplay/purchase/stat_upgrade.h"

namespace QAL {

void StatUpgradeModule::Describe(base::TypeBuilder<StatUpgradeModule>& type) {
    type.Field("upgradeSource", &StatUpgradeModule::upgradeSource);
    type.Field("statUpgradeScriptable", &StatUpgradeModule::statUpgradeScriptable);
    type.Field("statUpgradeBehaviour", &StatUpgradeModule::statUpgradeBehaviour);
}

base::Ref<IStatUpgrade> StatUpgradeModule::upgrade() const {
    switch (upgradeSource) {
        case UpgradeClass::SCRIPTABLE: return statUpgradeScriptable;
        case UpgradeClass::BEHAVIOUR: return statUpgradeBehaviour;
        default: return statUpgradeInterface;
    }
}

std::string StatUpgradeModule::saveKey() const {
    // Without an upgrade or a stat there is no id to save under, so the base module's key serves.
    return upgrade() && upgrade()->stat() ? upgrade()->stat()->type : EntityModule::saveKey();
}

base::Json StatUpgradeModule::SerializeJSON() { return upgrade() ? upgrade()->SerializeJSON() : base::Json::object(); }

void StatUpgradeModule::DeserializeJSON(const base::Json& data) {
    if (!upgrade()) return;
    // The level must be loaded before the event is raised, because raising it first recomputes the
    // stats from the current level.
    upgrade()->DeserializeJSON(data);
    upgrade()->RaiseOnLevelChanged();
}

}  // namespace QAL
