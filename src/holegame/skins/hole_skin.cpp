/*
 * Keeps the saved state of the hole's skins and answers questions about the catalogue. Selection,
 * plays and level are read from and written to one store on each call, with the skin's `type` as
 * part of the key, so objects with the same id share them.
 */
#include "holegame/skins/hole_skin.h"

#include "engine/ui/sprite.h"
#include "holegame/flow/saved_values.h"

namespace {

using base::Ref;
using QAL::Database;

constexpr std::string_view STORE = "skin";
constexpr std::string_view DEFAULT_SKIN = "default";

}  // namespace

void HoleSkin::Describe(base::TypeBuilder<HoleSkin>& type) {
    type.Base<PurchasableItemBehaviour>();
    type.Field("icon", &HoleSkin::icon).Field("isUnlockedByDefault", &HoleSkin::isUnlockedByDefault);
    type.Field("shopCategory", &HoleSkin::shopCategory).Field("numPlaysRequired", &HoleSkin::numPlaysRequired);
    type.Field("hasBuff", &HoleSkin::hasBuff).Field("buffType", &HoleSkin::buffType);
    type.Field("sizePercent", &HoleSkin::sizePercent).Field("timerBuff", &HoleSkin::timerBuff);
    type.Field("speedBuff", &HoleSkin::speedBuff);
}

// The fallback is only returned, not saved, so the stored id counts again if the catalogue regains
// it.
std::string HoleSkin::selectedSkinType() {
    std::string id = Database::Read<std::string>(STORE, "selected", DEFAULT_SKIN);
    return HoleSkinDatabase::Get(id) ? id : std::string(DEFAULT_SKIN);
}

void HoleSkin::setSelectedSkinType(std::string_view id) { Database::Write(STORE, "selected", id); }

Ref<HoleSkin> HoleSkin::selectedSkin() { return HoleSkinDatabase::Get(selectedSkinType()); }

Ref<HoleSkin> HoleSkin::SelectedWith(BuffType buff) {
    const Ref<HoleSkin> skin = selectedSkin();
    return skin && skin->hasBuff && skin->buffType == buff ? skin : nullptr;
}

// Wearable skins and those with enough plays are passed over. If two locked skins need 3 and 6
// plays and both have 4, the second is the result.
Ref<HoleSkin> HoleSkin::nextUnlock() {
    const auto& skins = HoleSkinDatabase::instance()->list;
    const auto found = std::ranges::find_if(skins, &HoleSkin::isShortOfPlays);
    return found == skins.end() ? nullptr : *found;
}

void HoleSkin::ShowOnly(std::string_view id, const engine::SceneObject& root) {
    // Inactive skins are included, or one that an earlier call switched off could not be found and
    // switched on again.
    for (const auto& skin : root.GetComponentsInChildren<HoleSkin>(engine::Inactive::Include)) {
        skin->object().SetActive(skin->type == id);
    }
}

int HoleSkin::numPlays() const { return ReadSaved<int>(STORE, "numPlays." + type); }

void HoleSkin::setNumPlays(int count) { Database::Write(STORE, "numPlays." + type, count); }

int HoleSkin::level() const { return ReadSaved<int>(STORE, "level." + type); }

void HoleSkin::setLevel(int level) { Database::Write(STORE, "level." + type, level); }

// Does not look at `hasBuff`: a skin left at its defaults gives "+0% SIZE", so callers decide
// whether to show the text.
std::string HoleSkin::BuffToString() const {
    const auto plus = [](float amount) { return "+" + base::ShortestText(amount, base::Culture::Current()); };
    switch (buffType) {
        case BuffType::SIZE: return plus(sizePercent) + "% SIZE";
        case BuffType::TIMER: return plus(timerBuff) + "s TIMER";
        case BuffType::SPEED: return plus(speedBuff) + " SPEED";
    }
    return "";
}
