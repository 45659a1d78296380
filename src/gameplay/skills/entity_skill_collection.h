#pragma once

#include "gameplay/entity/entity.h"
#include "gameplay/skills/skill.h"

namespace QAL {

/// Copies of skills in numbered slots. Two may share a slot. Every change saves the owner.
class EntitySkillCollection : public EntityModule {
public:
    static void Describe(base::TypeBuilder<EntitySkillCollection>& type);

    struct SavedSkill {
        static void Describe(base::TypeBuilder<SavedSkill>& type);

        base::Shared<Skill> skill;
        int slotID = 0;
    };

    /// Adds a fresh copy. An id that the catalogue lacks is logged.
    void AddSkill(std::string_view id, int slotID);
    void AddSkill(base::Shared<Skill> skill, int slotID);
    void RemoveSkill(int slotID);
    void RemoveSkill(const base::Shared<Skill>& skill);

    // Absent when it is not held.
    base::Shared<Skill> GetSkill(std::string_view id) const;
    base::Shared<Skill> GetSkill(const base::Shared<Skill>& skill) const;
    bool IsSlotEmpty(int slotID) const { return std::ranges::count(list, slotID, &SavedSkill::slotID) == 0; }

    void UpdateStats();
    virtual void OnSkillCast() { UpdateStats(); }
    virtual void OnSkillFinishedCasting() { UpdateStats(); }
    virtual void OnSkillFinishedCooldown() {}

    std::string saveKey() const override { return "skills"; }
    void Initialize(Entity& entity) override;
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    std::vector<SavedSkill> defaultSkills;  ///< Held until a save says otherwise.
    std::vector<SavedSkill> list;
    base::Event<> onCollectionChanged;
    StatCollection stats;  ///< The sum over the active skills.

private:
    void Hold(base::Shared<Skill> skill, int slotID);
    void Drop(const std::function<bool(const SavedSkill&)>& matches);
    void Changed();
};

}  // namespace QAL
