#pragma once

#include "gameplay/entity/entity.h"

namespace QAL {

/// A prop that is shown during an activity, such as a broom.
class CharacterActivity : public engine::Component {
public:
    static void Describe(base::TypeBuilder<CharacterActivity>& type);

    void Begin() { activityObject->SetActive(true); }
    void End() { activityObject->SetActive(false); }

    std::string id;
    base::Ref<engine::SceneObject> activityObject;

private:
    void OnActivate() override { End(); }
};

class CharacterActivities : public EntityModule {
public:
    // Both reach every activity with that id.
    void Begin(std::string_view id) const;
    void End(std::string_view id) const;

    void Initialize(Entity& entity) override;

    std::vector<base::Ref<CharacterActivity>> activities;
};

}  // namespace QAL
