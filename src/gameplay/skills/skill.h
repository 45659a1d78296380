#pragma once

#include <optional>

#include "gameplay/purchase/purchasable.h"
#include "gameplay/stats/stat_collection.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace QAL {

class Skill;

/// The effect of a skill. Each cast makes a copy of it, runs it and destroys it.
class SkillExecutable : public engine::Component {
public:
    virtual void Execute(Skill& /*skill*/) {}

protected:
    SkillExecutable() = default;
};

/// While it is active, its stats count for whoever holds it. The fills and clocks read game time; the end of the cast
/// and of the cooldown come on real time.
class Skill : public BaseScriptableType {
public:
    static void Describe(base::TypeBuilder<Skill>& type);

    enum class CastType { TARGET, INSTANT };

    virtual bool isLocked() const { return false; }
    virtual float duration() const { return baseDuration; }
    /// Shortened by the local player's "cooldown.reduce", whoever holds the skill.
    virtual float cooldownTime() const;
    virtual float cooldownDt() const { return ShareOf(cooldownTime()); }
    virtual float cooldownSecondsLeft() const { return LeftOf(cooldownTime()); }
    virtual float durationDt() const { return ShareOf(duration()); }
    virtual float durationSecondsLeft() const { return LeftOf(duration()); }

    /// Does nothing unless the skill is ready, or the cast is forced.
    virtual void Cast(std::optional<base::Vec3> position = std::nullopt, bool forceCast = false);
    /// Resets what is shown. The skill still becomes ready only at its time.
    virtual void ResetCooldown() { lastCastTime = NEVER; }
    virtual void UpdateStats();
    void OnInstanceInitialized() override { UpdateStats(); }

    base::Shared<engine::Sprite> icon;
    base::Ref<SkillExecutable> templateExecutable;  ///< `template` in data. May be absent.
    std::string displayName;                        ///< `name` in data.
    std::string description;
    int levelLock = 0;
    float baseDuration = 0;
    float baseCooldownTime = 1;
    // For a game's aiming.
    CastType castType = CastType::TARGET;
    float projectedRadius = 0;
    base::Shared<engine::Texture> projectedTexture;

    std::vector<StatValue> fixedStats;
    StatCollection stats;
    float lastCastTime = NEVER;
    base::Event<> onReady;
    base::Event<> onCast;
    base::Event<> onFinish;
    bool isReady = true;
    bool isActive = false;

private:
    static constexpr float NEVER = -999999;

    float ShareOf(float seconds) const;
    float LeftOf(float seconds) const;
};

/// A skill with a level that can be bought, and that is all it saves.
class BaseUpgradableSkill : public Skill {
public:
    static void Describe(base::TypeBuilder<BaseUpgradableSkill>& type);

    void OnInstanceInitialized() override;
    base::Json SerializeJSON() override { return purchasable->SerializeJSON(); }
    void DeserializeJSON(const base::Json& data) override { purchasable->DeserializeJSON(data); }

    base::Shared<PurchasableItemScriptable> purchasable;
};

namespace Components {

class SkillDatabase : public BaseScriptableTypeDatabase<Skill> {};

}  // namespace Components

struct SkillReference : BaseScriptableTypeReference<Skill> {
    using BaseTypeReference::BaseTypeReference;

    base::Shared<Skill> CreateInstance() const { return Components::SkillDatabase::CreateInstance(type); }
};

}  // namespace QAL
