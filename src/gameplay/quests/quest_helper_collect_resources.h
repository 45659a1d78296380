#pragma once

#include "gameplay/economy/resource.h"
#include "gameplay/quests/quest.h"

namespace QAL::Components {

/// Beside a `ManualProgressQuest`: counts what the local player gains of one resource.
class QuestHelperCollectResources : public engine::Component {
public:
    static void Describe(base::TypeBuilder<QuestHelperCollectResources>& type);

    ResourceReference resource;

private:
    void OnCreate() override { quest = GetComponent<ManualProgressQuest>(); }
    void OnFirstFrame() override;

    base::Ref<ManualProgressQuest> quest;
};

}  // namespace QAL::Components
