/*
 * Carries a placed chest from spawn to removal. OnSpawned books the removal; a zone entry or a tap
 * then leads to the shared OnCollect, which opens the found screen and switches the look.
 * Collecting does not cancel the removal, so an opened chest goes at the same moment as an
 * untouched one.
 */
#include "rewards/treasure/treasure_collect.h"

#include "base/event.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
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
    // WhileAlive ties the call to this behaviour, so nothing is touched if the chest is destroyed
    // before the delay ends.
    QAL::CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { OnTreasureExpired(); }),
                                 TreasureSettings::treasurePendingTime);
}

void BaseTreasureCollect::OnCollect() {
    if (collected) return;
    Bridge::ScreenSlots::ShowTreasureFound();
    collected = true;
    if (const auto look = GetComponent<TreasureOpenedLook>()) look->Show();
}

void TreasureOpenedLook::Describe(base::TypeBuilder<TreasureOpenedLook>& type) {
    type.Base<engine::Component>()
        .Field("openedMesh", &TreasureOpenedLook::openedMesh)
        .Field("hidden", &TreasureOpenedLook::hidden);
}

void TreasureOpenedLook::Show() {
    // Without a mesh renderer or an opened mesh the chest keeps its closed mesh, and the steps
    // below still run.
    if (const auto renderer = GetComponent<engine::MeshRenderer>(); renderer && openedMesh) renderer->mesh = openedMesh;
    if (const auto outline = GetComponent<engine::Outline>()) outline->setEnabled(false);
    for (const auto& part : hidden) {
        if (part) part->SetActive(false);
    }
}

void BaseTreasureCollect::OnTreasureExpired() { object().Destroy(); }

void ColliderTreasureCollect::OnSpawned() {
    if (const auto collider = GetComponent<engine::BoxCollider>()) {
        // Grows the size that the spawner has already fitted to the chest: an edge of 2 becomes 3.
        collider->setSize(collider->size() * COLLIDER_GROWTH);
    }
    BaseTreasureCollect::OnSpawned();
}

void ColliderTreasureCollect::OnZoneEnter(base::Ref<engine::Collider> /*other*/) { OnCollect(); }

void TapTreasureCollect::OnPointerClick(const engine::PointerEvent& /*event*/) { OnCollect(); }

}  // namespace TavraSDK
