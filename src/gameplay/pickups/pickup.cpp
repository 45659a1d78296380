/*
 * Carries a pickup from its first frame to its end. Being collected goes through TryToCollect,
 * SendToCharacter or expiry into the virtual OnCollect, which marks the pickup and starts a
 * flight; Arrive ends it by destroying a collected pickup and serving those who wait. isCollected
 * is what keeps a pickup in flight from being collected or expiring again. Subclasses replace
 * ReadPayload and OnCollect, and have to reach Arrive on each path, or the callbacks given to
 * SendToCharacter never run.
 */
#include "gameplay/pickups/pickup.h"

#include "base/random.h"
#include "base/reflection/type_builder.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "framework/core/game_settings.h"
#include "framework/timing/invoker.h"
#include "framework/tween/simple_animation.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

using base::Ref;
using base::Vec3;
using engine::SceneObject;

namespace {

using base::Random;
using engine::RigidBody;

// Any negative layer stands for the debris layer, not just DEBRIS_LAYER; 0 is kept as a real
// layer.
int LayerOr(int layer) { return layer < 0 ? GameSettings::instance()->layerDebris : layer; }

}  // namespace

void Pickup::Describe(base::TypeBuilder<Pickup>& type) {
    type.Base<DynamicInteractionEntity>();
    type.Field("modelParent", &Pickup::modelParent).Field("model", &Pickup::model);
    type.Field("isCollectible", &Pickup::isCollectible);
    type.Method("SetCollectible", &Pickup::SetCollectible);
}

void Pickup::OnFirstFrame() {
    DynamicInteractionEntity::OnFirstFrame();
    // The time counts from the first frame, not from the spawning. Without the key there is no
    // timer.
    if (data.contains("expiry"))
        CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { Expire(); }), data["expiry"].get<float>());
    // Raised before the payload is read, so a listener can still change `data`, unless an early
    // collection has read it already.
    onInitialize.Raise();
    EnsurePayload();
}

void Pickup::EnsurePayload() {
    // The flag is set before the call, so the payload is read once even if reading leads back
    // here.
    if (!std::exchange(_hasReadPayload, true)) ReadPayload();
}

void Pickup::Expire() {
    if (isCollected) return;
    onExpired.Raise();
    const auto mode = static_cast<ExpiryMode>(data.value("expiryMode", 0));
    if (mode == ExpiryMode::DESTROY) object().Destroy();
    // Goes straight to OnCollect, so a pickup with isCollectible off is given too. Without a local
    // player it stays where it is.
    if (mode == ExpiryMode::GIVE_TO_PLAYER && BasePlayerCharacter::localPlayer)
        OnCollect(BasePlayerCharacter::localPlayer, nullptr);
}

void Pickup::TryToCollect(Character character, Place receivePosition) {
    if (!isCollectible || isCollected) return;
    EnsurePayload();
    OnCollect(character, receivePosition);
}

void Pickup::SendToCharacter(Character character, Place sendToPosition, base::Action<> callback) {
    // Added before the attempt, because Arrive can run inside TryToCollect when nothing fits.
    if (callback) onPickupAnimationFinished.Add(std::move(callback));
    // Offered to its receiver before the zone opens, where someone else may be standing.
    isCollectible = true;
    TryToCollect(character, sendToPosition);
    if (!isCollected) SetCollectible(true);
}

void Pickup::SetCollectible(bool value) {
    isCollectible = value;
    if (interactionPoint) interactionPoint->SetInteractible(value);
}

void Pickup::SetModel(Place newModel, float scale) {
    model = newModel;
    // The local pose is read before the change of parent and written back after it, so the model
    // sits under its new parent as it was authored. A local scale of 2 with a `scale` of 0.5 ends
    // as 1.
    const Vec3 position = model->localPosition();
    const base::Quat rotation = model->localRotation();
    const Vec3 size = model->localScale();
    model->SetParent(modelParent ? modelParent : &object());
    model->setLocalPosition(position);
    model->setLocalRotation(rotation);
    model->setLocalScale(size * scale);
}

void Pickup::OnCollect(Character character, Place receivePosition) {
    // Marked before the flight, which lasts long enough for someone else to walk in or for the
    // timer to run out.
    MarkCollected(character);
    // Physics must not pull at the body while the animation moves it.
    if (const auto body = GetComponent<RigidBody>()) body->setKinematic(true);
    PlayCollectAnimation(receivePosition ? receivePosition : character->transformBody(), arrival());
}

void Pickup::MarkCollected(Character character) {
    isCollected = true;
    onPickup.Raise(character);
}

void Pickup::PlayCollectAnimation(Place target, base::Action<> callback) {
    constexpr float SECONDS = 1.5f;
    constexpr float HEIGHT = 2;
    SimpleAnimation::AnimatePositionRotationHeightCurve(
        SECONDS, &object(), target, object().rotation() * base::FromEuler({0, 180, 0}), HEIGHT,
        {.onComplete = std::move(callback), .timeStep = TimeStep::SMOOTH});
}

void Pickup::Arrive() {
    if (isCollected) object().Destroy();
    // The listeners are moved out before they are called. One that sends the pickup on again adds
    // its callback to a fresh event, to be served by the next arrival.
    std::exchange(onPickupAnimationFinished, {}).Raise();
}

base::Action<> Pickup::arrival() {
    return base::WhileAlive(this, [this] { Arrive(); });
}

Ref<RigidBody> Pickup::AddPhysics(float randomForce, float randomTorque, int layer) {
    if (hasPhysics) return nullptr;
    if (!model) {
        base::LogError("Can't add mesh collider physics to the pickup since there is no model set");
        return nullptr;
    }
    model->setLayer(LayerOr(layer));
    model->AddComponent<engine::MeshCollider>()->setConvex(true);
    return Throw(randomForce, randomTorque);
}

Ref<RigidBody> Pickup::AddPhysicsSphere(float radius, float randomForce, float randomTorque, int layer) {
    if (hasPhysics) return nullptr;
    const Ref<SceneObject> ball = SceneObject::Create("Collider", &object());
    ball->setLayer(LayerOr(layer));
    ball->AddComponent<engine::SphereCollider>()->setRadius(radius);
    // Height 0 is taken as the ground. With a radius of 0.5, a ball at 0.2 would reach below it,
    // so the pickup is raised by the whole radius to 0.7; at 0.5 or higher it stays.
    if (ball->position().y < radius) object().setPosition(object().position() + base::UP * radius);
    return Throw(randomForce, randomTorque);
}

Ref<RigidBody> Pickup::Throw(float randomForce, float randomTorque) {
    const auto body = object().GetOrAddComponent<RigidBody>();
    body->setKinematic(false);
    if (randomForce > 0) {
        const Vec3 away = base::Normalized(base::Flat(Random::OnUnitSphere()));
        const Vec3 sideways = away * Random::Range(2.0f, 3.0f);
        // The speed is random within bounds: a randomForce of 2 gives 4 to 6 sideways and 9 to 12
        // upwards. Zero or less gives no push.
        body->AddForce((sideways + base::UP * Random::Range(4.5f, 6.0f)) * randomForce,
                       engine::ForceMode::VelocityChange);
    }
    if (randomTorque != 0) {
        const Vec3 axis = Random::OnUnitSphere();
        body->AddTorque(axis * Random::Range(2.0f, 3.0f) * randomTorque);
    }
    // From here on both AddPhysics and AddPhysicsSphere return null.
    hasPhysics = true;
    return body;
}

}  // namespace QAL
