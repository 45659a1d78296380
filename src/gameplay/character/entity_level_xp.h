#pragma once

#include "gameplay/entity/entity.h"

namespace QAL {

/// A level, and the experience toward the next one. Every change saves the owner.
class EntityLevelXP : public EntityModule {
public:
    static void Describe(base::TypeBuilder<EntityLevelXP>& type);

    /// What the next level takes: 10, 20, 40 and so on.
    virtual double xp2l() const { return std::ldexp(10.0f, level); }
    virtual bool WillLevelUp(double addXP) const { return xp + addXP >= xp2l(); }
    /// True when it gave a level: one at most, and what is left over is dropped.
    virtual bool AddXP(double amt, bool surpressEvent = false);
    virtual void SetXP(double amt, bool surpressEvent = false);
    virtual bool HasLevel(int lvl) const { return level >= lvl; }

    std::string saveKey() const override { return "levelxp"; }
    base::Json SerializeJSON() override { return {{"level", level}, {"xp", base::JsonNumber(xp)}}; }
    void DeserializeJSON(const base::Json& data) override;

    base::Event<> onXPChanged;
    base::Event<> onLevelUp;  ///< Never suppressed.
    double xp = 0;
    int level = 0;
};

}  // namespace QAL
