#pragma once

#include "holegame/levels/level.h"

/// Sets of objects that were placed by hand, by number.
class IGenericObjectProvider {
public:
    virtual ~IGenericObjectProvider() = default;

    static base::Ref<IGenericObjectProvider> current();

    virtual int GetSetCount() const = 0;
    virtual GenericObjectGroup& GetSet(int index) const = 0;
};

/// The levels in order of play. After the last, the first comes again.
class LevelDatabase : public QAL::BaseBehaviourTypeDatabase<Level>, public IGenericObjectProvider {
public:
    static void Describe(base::TypeBuilder<LevelDatabase>& type);

    static base::Ref<LevelDatabase> instance() { return BaseTypeDatabase::instance().As<LevelDatabase>(); }

    /// Saved: the number of wins. It does not wrap.
    static int currentLevelIndex();
    static void setCurrentLevelIndex(int index);
    /// In easy mode, the level's alternative if it has one.
    static base::Ref<Level> currentLevel();
    static base::Ref<Level> nextLevel();
    /// Takes the remote switch as it is now, so that the level cannot change under an attempt.
    static void LatchEasyMode();
    /// After a win: the next level, without the upgrades and the money of this one.
    static void AdvanceCurrentLevel();

    void HideLevels();

    int GetSetCount() const override { return static_cast<int>(list.size()); }
    GenericObjectGroup& GetSet(int index) const override { return list.at(index)->objectGroup; }

    base::Ref<engine::SceneObject> ABEasyLevels;  ///< Holds the easy alternatives. May be absent.

private:
    static base::Ref<Level> LevelAt(int64_t index);

    static inline bool _isEasyMode = false;
};
