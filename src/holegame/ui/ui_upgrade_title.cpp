/*
 * Keeps a label in step with one upgrade and plays an effect at the hole when its level changes.
 * Both hang on the same listener, added in the first frame.
 */
#include "holegame/ui/ui_upgrade_title.h"

#include "base/text/strings.h"
#include "engine/ui/label.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/effects/fx_manager.h"
#include "holegame/flow/game_events.h"
#include "holegame/hole/player_character.h"

void UIUpgradeTitle::Describe(base::TypeBuilder<UIUpgradeTitle>& type) {
    type.Field("upgrade", &UIUpgradeTitle::upgrade);
}

void UIUpgradeTitle::OnFirstFrame() {
    upgrade->onLevelChanged.Add(this, [this] {
        Refresh();
        // Loading the saved levels at the start is no news.
        if (GameEvents::state != GameEvents::State::INIT) PlayEffect();
    });
    // Covers a level that was set before the listener was added.
    Refresh();
}

void UIUpgradeTitle::Refresh() {
    // At level 0 the name stands alone; above it, "Speed" with an effect of "+10%" reads "Speed
    // (+10%)".
    const std::string effect = upgrade->level() > 0 ? " (" + upgrade->GetAffectString() + ")" : "";
    GetComponent<engine::Label>()->text = upgrade->displayName + effect;
}

void UIUpgradeTitle::PlayEffect() const {
    const base::Vec3 point = PlayerCharacter::localPlayer->effectPosition();
    // Lower case lets "SpeedUpgrade" match "speed". A name containing both words counts as time,
    // which is tested first.
    const std::string assetName = base::ToLower(upgrade->name());
    if (base::Contains(assetName, "time")) {
        FXManager::MakeTimerEffect(point);
    } else if (base::Contains(assetName, "speed")) {
        FXManager::MakeSpeedEffect(point);
    } else {
        FXManager::MakeSizeUpEffect(point);
    }
}
