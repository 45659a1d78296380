/*
 * Mirrors a collider into the tree that queries search and, on demand, into Bullet as an immovable
 * obstacle. The `Mark` methods set flags and list the collider with the world; `Sync` then
 * rebuilds the shape if form or scale differ, places it, and stirs bodies near the old and new
 * volumes. `Obstruct` and `WithdrawIfIdle` govern the obstacle separately, by step count.
 */
#include "engine/physics/internal/collider_proxy.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

ColliderProxy::ColliderProxy(Collider& collider)
    : _world(PhysicsWorld::current()),
      _collider(collider),
      _serial(_world.NextSerial()),
      _isCharacter(dynamic_cast<CharacterController*>(&collider) != nullptr) {
    // Bullet skips pairs in which both sides are inactive, so obstacles cost nothing against each
    // other.
    _obstacle.setActivationState(ISLAND_SLEEPING);
    MarkChanged();
}

ColliderProxy::~ColliderProxy() {
    Withdraw();
    LeaveBody();
    if (!_leaf) return;
    _world.tree().Remove(std::exchange(_leaf, nullptr));
    // With `_leaf` null this takes the collider out of the stray count.
    NoteCentre();
    if (!isTrigger()) _world.DisturbBodiesIn(_volume);
}

void ColliderProxy::MarkChanged() {
    _hasChanged = true;
    MarkStale();
}

void ColliderProxy::MarkMoved() {
    // While the world poses an awake body's object, the move is the simulation's own and must not
    // disturb that body. Other moves count as a push.
    const bool isSimulated = _body && _body->isAwake() && _world.posing() != PhysicsWorld::Posing::None;
    // Queries go by the last step, not by the pose that is shown between steps.
    if (isSimulated && _world.posing() == PhysicsWorld::Posing::Between) return;
    MarkStale();
    if (isSimulated) return;
    _wasPushed = true;
    if (_body) _body->Disturb();
}

void ColliderProxy::MarkStale() {
    if (!std::exchange(_isStale, true)) _world.AddStale(_collider);
}

void ColliderProxy::Sync() {
    if (!_isStale) return;
    constexpr float SCALE_TOLERANCE = 1e-5f;
    const base::Vec3 scale = _collider.object().lossyScale();
    const bool isRescaled = glm::distance(scale, _scale) > SCALE_TOLERANCE * glm::length(scale);
    // A collider first placed during the current step pushes nothing yet.
    const bool mayPush = _leaf && _placedAtStep < _world.stepCount() && (_wasPushed || _hasChanged);
    // Still the old volume, whose bodies may lose their support. A changed collider counts even as
    // a trigger, since it may have been solid before.
    if (mayPush && (_hasChanged || !isTrigger())) _world.DisturbBodiesIn(_volume);
    if (_hasChanged || isRescaled) Rebuild(scale);
    Place();
    if (mayPush && _leaf && !isTrigger() && (!_body || _body->isKinematic())) _world.WakeBodiesIn(_volume, _layer);
    _isStale = _hasChanged = _wasPushed = false;
}

void ColliderProxy::Rebuild(base::Vec3 scale) {
    // The simulation must let go of the old shape first.
    Withdraw();
    LeaveBody();
    _body = Body::Of(_collider.attachedBody());
    if (_body) _body->AddPart(*this);

    _scale = scale;
    _layer = _collider.object().layer();
    _shape.Clear();
    // With a scale that is not finite the shape stays empty, and `Place` takes the collider out of
    // the tree.
    if (IsFinite(scale)) _collider.BuildShape(_shape, scale);
    _shape.Move(_collider.center() * scale);

    if (_shape.bullet()) _obstacle.setCollisionShape(_shape.bullet());
    _obstacle.setFriction(_collider.friction());
    // Bullet multiplies the two sides' values; with 1 here, a body bounces as its own collider says.
    _obstacle.setRestitution(1);
    _obstacle.setUserPointer(_body);
    _world.zones().SetTrigger(_collider, isTrigger());
}

void ColliderProxy::Place() {
    _obstacle.setWorldTransform(PoseOf(_collider.object()) * _shape.frame());
    _volume = _shape.VolumeAt(pose());
    if (!_shape.bullet() || !IsFinite(FromBullet(_volume.Lengths()))) {
        Withdraw();
        if (_leaf) _world.tree().Remove(std::exchange(_leaf, nullptr));
    } else if (_leaf) {
        _world.tree().Update(_leaf, _volume);
    } else {
        _leaf = _world.tree().Insert(*this, _volume);
        _placedAtStep = _world.stepCount();
    }
    NoteCentre();
}

void ColliderProxy::NoteCentre() {
    const btVector3& centre = pose().getOrigin();
    const btVector3& low = _volume.Mins();
    const btVector3& high = _volume.Maxs();
    const bool holds = centre.x() >= low.x() && centre.y() >= low.y() && centre.z() >= low.z() &&
                       centre.x() <= high.x() && centre.y() <= high.y() && centre.z() <= high.z();
    const int strayLayer = _leaf && !holds ? _layer : -1;
    // A stray that goes from layer 3 to 5 lowers the count of 3 and raises that of 5; an unchanged
    // state counts nothing twice.
    if (strayLayer == _strayLayer) return;
    if (_strayLayer >= 0) _world.CountStrayCentre(_strayLayer, -1);
    if (strayLayer >= 0) _world.CountStrayCentre(strayLayer, 1);
    _strayLayer = strayLayer;
}

void ColliderProxy::LeaveBody() {
    if (_body) std::exchange(_body, nullptr)->RemovePart(*this);
    _obstacle.setUserPointer(nullptr);
}

void ColliderProxy::Obstruct() {
    _neededAtStep = _world.stepCount();
    if (!_obstacle.getBroadphaseHandle()) _world.AddObstacle(*this, _obstacle);
}

void ColliderProxy::WithdrawIfIdle() {
    constexpr int IDLE_STEPS = 5;
    // Last needed at step 10, it leaves at step 15; the delay spares Bullet from adding and
    // removing it repeatedly.
    if (_world.stepCount() - _neededAtStep >= IDLE_STEPS) Withdraw();
}

void ColliderProxy::Withdraw() {
    // The handle is set only while Bullet holds the obstacle, so repeated calls do nothing.
    if (_obstacle.getBroadphaseHandle()) _world.RemoveObstacle(*this, _obstacle);
}

}  // namespace engine
