#pragma once

#include "engine/scene/component.h"
#include "framework/persistence/save_interfaces.h"

namespace QAL::Components {

class QuestReward;

/// A task that is assigned, makes progress, and is completed: by itself, or when it is handed in. Saved under its id.
class Quest : public engine::Component, public virtual IJsonSerializable, public ISaveLoad {
public:
    static void Describe(base::TypeBuilder<Quest>& type);

    /// How quests and missions write a number.
    static std::string ProgressText(double value);

    virtual double progress() const { return 0; }
    bool active() const { return _active; }
    virtual bool readyToComplete() const { return progress() >= progressTargetValue; }
    virtual bool completed() const { return readyToComplete() && !active(); }
    /// Such as "3 / 10 Bones".
    virtual std::string progressString() const;
    /// The one beside it, if any.
    virtual base::Ref<QuestReward> reward() const;

    /// Assigns it, unless it is active or has reached its target.
    void SetActive();
    /// Raises the events of progress, and gives whether the target has been reached.
    virtual bool CheckProgress();
    /// False unless it is active and ready, so that nothing pays twice.
    virtual bool TryToComplete();

    void Save() override;
    void Load() override;
    base::Json SerializeJSON() override { return {{"active", _active}}; }
    void DeserializeJSON(const base::Json& data) override { _active = data.value("active", _active); }

    /// In the order in which they were assigned.
    static inline std::vector<base::Ref<Quest>> activeQuests;
    static inline base::Event<> onActiveQuestListChanged;

    std::string id;
    double progressTargetValue = 0;
    bool autoComplete = false;
    std::string title = "Collect Dinosaur Bones";
    std::string progressPrefix;
    std::string progressSuffix = " Bones";
    base::Event<> onAssigned;  ///< Also at each start while it is active.
    base::Event<> onProgress;
    base::Event<> onProgressComplete;  ///< With each check that finds the target reached.
    base::Event<> onComplete;

protected:
    virtual void OnAssigned();
    virtual void OnProgress() { onProgress.Raise(); }
    virtual void OnProgressComplete() { onProgressComplete.Raise(); }
    virtual void OnComplete();
    void OnCreate() override { Load(); }
    void OnFirstFrame() override;
    void OnDispose() override { std::erase(activeQuests, this); }

private:
    bool _active = false;
    double _lastCheckedProgress = -1;
};

/// Keeps a count that others add to.
class ManualProgressQuest : public Quest {
public:
    static void Describe(base::TypeBuilder<ManualProgressQuest>& type);

    double progress() const override { return progressValue; }
    /// Counts only while the quest is active and short of its target.
    virtual void AddProgress(double amt);

    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    double progressValue = 0;
};

/// Asks game code for its progress. That code calls `CheckProgress` when the answer may have changed.
class DynamicProgressQuest : public Quest {
public:
    double progress() const override { return GetProgress ? GetProgress() : 0; }

    std::function<double()> GetProgress;
};

}  // namespace QAL::Components
