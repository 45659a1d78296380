#include "rewards/treasure/treasure_collect.h"

#include "base/event.h"
#include "engine/physics/box_collider.h"
#include "framework/timing/invoker.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/treasure/treasure_settings.h"

namespace TavraSDK {

void BaseTreasureCollect::Describe(base::TypeBuilder<BaseTreasureCollect>& type) {
    type.Base<engine::Component>().Field("collected", &BaseTreasureCollect::collected);
}

void ColliderTreasureCollect::Describe(base::TypeBuilder<ColliderTreasureCollect>& type) {
    type.Base<BaseTreasureCollect>();
}

void TapTreasureCollect::Describe(base::TypeBuilder<TapTreasureCollect>& type) { type.Base<BaseTreasureCollect>(); }

void BaseTreasureCollect::OnSpawned() {
    QAL::CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { OnTreasureExpired(); }),
                                 TreasureSettings::treasurePendingTime);
}

void BaseTreasureCollect::OnCollect() {
    if (collected) return;
    Bridge::ScreenSlots::ShowTreasureFound();
    collected = true;
}

void BaseTreasureCollect::OnTreasureExpired() { object().Destroy(); }

void ColliderTreasureCollect::OnSpawned() {
    if (const auto collider = GetComponent<engine::BoxCollider>()) {
        collider->setSize(collider->size() * COLLIDER_GROWTH);
    }
    BaseTreasureCollect::OnSpawned();
}

void ColliderTreasureCollect::OnZoneEnter(base::Ref<engine::Collider> /*other*/) { OnCollect(); }

void TapTreasureCollect::OnPointerClick(const engine::PointerEvent& /*event*/) { OnCollect(); }

}  // namespace TavraSDK
