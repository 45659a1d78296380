/*
 * Shows and hides a character's activity props by id, passing each call on to the matching
 * components found among the entity's children.
 */
#include "gameplay/presentation/character_activities.h"

#include "base/reflection/type_builder.h"

namespace QAL {

using base::Ref;

void CharacterActivity::Describe(base::TypeBuilder<CharacterActivity>& type) {
    using Self = CharacterActivity;
    type.Field("id", &Self::id).Field("activityObject", &Self::activityObject);
    type.Method("Begin", &Self::Begin).Method("End", &Self::End);
}

void CharacterActivities::Initialize(Entity& entity) {
    EntityModule::Initialize(entity);
    // Gathered once; an activity added to the entity later is not reached unless it is put in the
    // list.
    activities = entity.GetComponentsInChildren<CharacterActivity>();
}

void CharacterActivities::Begin(std::string_view id) const {
    for (const Ref<CharacterActivity>& activity : activities) {
        // Empty entries are skipped, and an unknown id does nothing.
        if (activity && activity->id == id) activity->Begin();
    }
}

void CharacterActivities::End(std::string_view id) const {
    for (const Ref<CharacterActivity>& activity : activities) {
        if (activity && activity->id == id) activity->End();
    }
}

}  // namespace QAL
