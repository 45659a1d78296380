#pragma once

#include <vector>

#include "base/reflection/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace TavraSDK {

/// How the player collects a chest. A behaviour of this kind sits on every placed chest; the instance that the
/// settings' slot makes only names the class.
class BaseTreasureCollect : public engine::Component {
public:
    static void Describe(base::TypeBuilder<BaseTreasureCollect>& type);

    /// The chest was placed: it expires after the pending time.
    virtual void OnSpawned();
    /// The first call opens the treasure-found screen; later calls do nothing.
    virtual void OnCollect();
    virtual void OnGotPrizes() {}
    /// Takes the chest away, if it is still there.
    virtual void OnTreasureExpired();

    bool collected = false;
};

/// How a chest looks once it has been collected, while it stands until its pending time ends: its renderer takes
/// `openedMesh`, and what marks a chest still to take goes. Host data on the chest template.
class TreasureOpenedLook : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TreasureOpenedLook>& type);

    void Show();

    base::Shared<engine::Mesh> openedMesh;
    /// The glow, sparkles and the like, deactivated.
    std::vector<base::Ref<engine::SceneObject>> hidden;
};

/// Collected by whatever enters the chest's trigger, the player's object included. Enlarges the chest's collider.
class ColliderTreasureCollect : public BaseTreasureCollect {
public:
    static void Describe(base::TypeBuilder<ColliderTreasureCollect>& type);

    static constexpr float COLLIDER_GROWTH = 1.5f;

    void OnSpawned() override;
    void OnZoneEnter(base::Ref<engine::Collider> other) override;
};

/// Collected when the player taps the chest's collider.
class TapTreasureCollect : public BaseTreasureCollect, public engine::PointerHandler {
public:
    static void Describe(base::TypeBuilder<TapTreasureCollect>& type);

    /// An opened chest leaves presses to the play field behind it.
    bool TakesPresses() const override { return !collected; }
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace TavraSDK
