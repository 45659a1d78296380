/*
 * Turns gained xp into levels: a gain either raises the level by one and zeroes xp or adds to xp,
 * and both ways end in SetXP, which saves before it raises onXPChanged.
 */
#include "gameplay/character/entity_level_xp.h"

#include "base/reflection/type_builder.h"

namespace QAL {

using base::Json;

void EntityLevelXP::Describe(base::TypeBuilder<EntityLevelXP>& type) {
    type.Base<EntityModule>();
    type.Field("xp", &EntityLevelXP::xp).Field("level", &EntityLevelXP::level);
}

bool EntityLevelXP::AddXP(double amt, bool surpressEvent) {
    const bool levelsUp = WillLevelUp(amt);
    // Listeners of onLevelUp already see the new level, but still the old xp.
    if (levelsUp) {
        ++level;
        onLevelUp.Raise();
    }
    SetXP(levelsUp ? 0 : xp + amt, surpressEvent);
    return levelsUp;
}

void EntityLevelXP::SetXP(double amt, bool surpressEvent) {
    xp = amt;
    owner()->Save();
    if (!surpressEvent) onXPChanged.Raise();
}

void EntityLevelXP::DeserializeJSON(const Json& data) {
    level = data.value("level", level);
    xp = data.value("xp", xp);
}

}  // namespace QAL
