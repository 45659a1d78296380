/*
 * Keeps an entity's skills and sums the stats of those that are being cast. Skills enter through
 * Hold, which listens to their events, so each cast and each end of a cast rebuilds the sum.
 * Adding and removing finish in Changed, which tells listeners and saves the owner. Loading
 * rebuilds the list from ids and slots without saving.
 */
#include "gameplay/skills/entity_skill_collection.h"

#include "base/reflection/type_builder.h"

namespace QAL {

using base::Json;
using base::Shared;

namespace {

Shared<Skill> CopyOf(std::string_view id) {
    Shared<Skill> skill = Components::SkillDatabase::CreateInstance(id);
    if (!skill) base::LogError("The skill '{}' is not in the catalogue", id);
    return skill;
}

}  // namespace

void EntitySkillCollection::Describe(base::TypeBuilder<EntitySkillCollection>& type) {
    type.Base<EntityModule>();
    type.Field("defaultSkills", &EntitySkillCollection::defaultSkills);
}

void EntitySkillCollection::SavedSkill::Describe(base::TypeBuilder<SavedSkill>& type) {
    type.Field("skill", &SavedSkill::skill).Field("slotID", &SavedSkill::slotID);
}

void EntitySkillCollection::Initialize(Entity& entity) {
    EntityModule::Initialize(entity);
    for (const auto& [skill, slotID] : defaultSkills) {
        // A default never joins an occupied slot, so of two defaults for slot 1 only the first
        // gets in. The entry serves as a pattern: its id is used to make a fresh copy.
        if (IsSlotEmpty(slotID)) AddSkill(skill->type, slotID);
    }
}

void EntitySkillCollection::AddSkill(std::string_view id, int slotID) {
    if (const Shared<Skill> skill = CopyOf(id)) AddSkill(skill, slotID);
}

void EntitySkillCollection::AddSkill(Shared<Skill> skill, int slotID) {
    Hold(std::move(skill), slotID);
    Changed();
}

// Neither raises the event nor saves, which lets a load add many skills and announce them once.
void EntitySkillCollection::Hold(Shared<Skill> skill, int slotID) {
    skill->onCast.Add(this, &EntitySkillCollection::OnSkillCast);
    skill->onFinish.Add(this, &EntitySkillCollection::OnSkillFinishedCasting);
    skill->onReady.Add(this, &EntitySkillCollection::OnSkillFinishedCooldown);
    list.push_back({std::move(skill), slotID});
}

void EntitySkillCollection::RemoveSkill(int slotID) {
    Drop([slotID](const SavedSkill& each) { return each.slotID == slotID; });
}

void EntitySkillCollection::RemoveSkill(const Shared<Skill>& skill) {
    // Captured by value, because the argument may refer to an entry of this very list, which the
    // erasing overwrites.
    Drop([skill](const SavedSkill& each) { return each.skill == skill; });
}

void EntitySkillCollection::Drop(const std::function<bool(const SavedSkill&)>& matches) {
    // Has to be worked out before the entries are erased.
    const bool dropsActive =
        std::ranges::any_of(list, [&](const SavedSkill& each) { return matches(each) && each.skill->isActive; });
    std::erase_if(list, matches);
    // A skill that is dropped while it is active may never report its end.
    if (dropsActive) UpdateStats();
    Changed();
}

void EntitySkillCollection::Changed() {
    onCollectionChanged.Raise();
    owner()->Save();
}

Shared<Skill> EntitySkillCollection::GetSkill(std::string_view id) const {
    // With several skills of one id, the first in the list wins.
    const auto found = std::ranges::find_if(list, [id](const SavedSkill& each) { return each.skill->type == id; });
    return found == list.end() ? nullptr : found->skill;
}

Shared<Skill> EntitySkillCollection::GetSkill(const Shared<Skill>& skill) const {
    return std::ranges::count(list, skill, &SavedSkill::skill) > 0 ? skill : nullptr;
}

void EntitySkillCollection::UpdateStats() {
    // The changes are made quietly, so listeners hear of the sum once, when it is whole.
    stats.Clear(false);
    for (const SavedSkill& each : list) {
        if (each.skill->isActive) stats.Combine(each.skill->stats, false);
    }
    stats.RaiseCollectionChanged();
}

Json EntitySkillCollection::SerializeJSON() {
    Json saved = Json::array();
    // Only the id and the slot are written, so a skill comes back as a new copy, ready to cast.
    for (const auto& [skill, slotID] : list) saved.push_back({{"skill", skill->type}, {"slot", slotID}});
    return {{"list", saved}};
}

void EntitySkillCollection::DeserializeJSON(const Json& data) {
    // A save without the key leaves the list alone, while an empty list clears it.
    if (!data.contains("list")) return;
    list.clear();
    for (const Json& saved : data["list"]) {
        if (const Shared<Skill> skill = CopyOf(saved.value("skill", ""))) Hold(skill, saved.value("slot", 0));
    }
    onCollectionChanged.Raise();
}

}  // namespace QAL
