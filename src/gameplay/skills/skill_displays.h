#pragma once

#include "gameplay/skills/skill.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class ISkillDisplay {
public:
    virtual ~ISkillDisplay() = default;
    virtual void Refresh(base::Shared<Skill> shown) = 0;
};

/// A skill's details. Each part may be absent.
class UISkillDisplay : public engine::Component, public ISkillDisplay {
public:
    static void Describe(base::TypeBuilder<UISkillDisplay>& type);

    void Refresh(base::Shared<Skill> shown) override;

    base::Ref<engine::UiImage> icon;
    base::Ref<engine::Label> nameLabel;  ///< `name` in data.
    base::Ref<engine::Label> description;
    base::Ref<engine::Label> cooldown;
    base::Ref<engine::Label> duration;
    base::Ref<engine::Label> effects;
};

/// A skill's button, with its fills and its clock. Only the icon and the cooldown's fill have to be there.
class UISkillIcon : public engine::Component, public ISkillDisplay {
public:
    static void Describe(base::TypeBuilder<UISkillIcon>& type);

    /// Without a skill it shows an empty slot.
    void Refresh(base::Shared<Skill> shown) override;
    /// Does nothing while it shows as locked.
    void Cast();
    /// Such as "1:05"; empty when the skill is ready.
    std::string GetTimeLeftString() const;
    void Select(bool on) { selected = on; }
    bool isSelected() const { return selected; }

    base::Ref<engine::UiImage> durationFill;
    base::Ref<engine::UiImage> cooldownFill;
    base::Ref<engine::UiImage> icon;
    base::Ref<engine::Label> timer;
    base::Ref<engine::Label> levelLock;
    base::Ref<engine::SceneObject> lockedOverlay;
    base::Ref<engine::SceneObject> activateDuringSkillDuration;
    base::Ref<engine::SceneObject> activateDuringSkillCooldown;

private:
    void Tick() override;

    base::Shared<Skill> skill;
    bool selected = false;
};

/// The local player's skills, in the order of their slots.
class UISkillList : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UISkillList>& type);

    void Refresh();
    void Clear();

    base::Ref<engine::SceneObject> templateItemDisplay;  ///< Carries an `ISkillDisplay`.
    base::Ref<engine::SceneObject> listParent;

private:
    void OnCreate() override { templateItemDisplay->SetActive(false); }
    void OnFirstFrame() override;

    std::vector<base::Ref<engine::SceneObject>> panels;
};

}  // namespace QAL
