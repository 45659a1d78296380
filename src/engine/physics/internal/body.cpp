/*
 * Carries a rigid body's motion through Bullet and back. Changes call `Disturb`, which lists the
 * body with the world; `Reconsider` then decides whether it is awake. For an awake body
 * `BeginStep` assembles and enters Bullet's body if need be, applies forces and gathers what it
 * may touch, and `EndStep` reads velocity and pose back. Velocities live in the owner between
 * steps and are copied to Bullet in each one. `TryPark` takes a resting body out again, and `Show`
 * poses the object between two steps without touching the simulated pose.
 */
#include "engine/physics/internal/body.h"

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {
namespace {

using base::Vec3;

// Keeps the mass above zero, which Bullet would take for a static body.
constexpr float LIGHTEST = 1e-4f;
constexpr float MAX_SPEED = 100;
constexpr float MAX_ANGULAR_SPEED = 25;
/// A body that stays slower than this for so long is parked.
constexpr float REST_SPEED = 0.04f;
constexpr float REST_SECONDS = 0.3f;
/// A body that is faster wakes its neighbours; a slower one only leans on them.
constexpr float WAKING_SPEED = 0.15f;
constexpr float RIM_FRICTION = 0.6f;
/// The angular drag of a body that touches something. Without it a ball would never come to rest.
constexpr float ROLLING_DRAG = 25;
constexpr float TOPPLING_DRAG = 2;
/// In radians a second squared: a body that sinks into the opening tips toward its middle.
constexpr float TIPPING = 35;

// Gives 0 for a frozen axis and 1 for a free one: (false, true, false) becomes (1, 0, 1), ready to
// multiply a velocity with.
Vec3 FreeAxes(glm::bvec3 frozen) { return Vec3(glm::not_(frozen)); }

// The share of a velocity that drag leaves. A drag of 25 over 0.02 s leaves 0.5; from 0.04 s on it
// leaves 0, and the clamp keeps the motion from reversing.
float Kept(float drag, float seconds) { return base::Clamp01(1 - drag * seconds); }

}  // namespace

Body::Body(RigidBody& owner) : _world(PhysicsWorld::current()), _owner(owner), _serial(_world.NextSerial()) {
    _bullet.setUserPointer(this);
    // Bullet's own sleeping is off, since `TryPark` decides when a body rests.
    _bullet.setActivationState(DISABLE_DEACTIVATION);
    Disturb();
}

Body::~Body() {
    // `LeaveBody` calls `RemovePart`, which shortens the list, so the loop takes the last part
    // until none is left. Marking each as changed makes its next `Sync` look for a body anew.
    while (!_parts.empty()) {
        _parts.back()->MarkChanged();
        _parts.back()->LeaveBody();
    }
    Withdraw();
    _world.Forget(*this);
}

void Body::AddPart(ColliderProxy& part) {
    _parts.push_back(&part);
    Disturb();
}

void Body::RemovePart(ColliderProxy& part) {
    // Bullet's body may still use the part's shape, alone or within the compound, so it leaves the
    // simulation before the part goes.
    Withdraw();
    std::erase(_parts, &part);
    Disturb();
}

template <class Visit>
void Body::ForEachSolidPart(Visit visit) const {
    for (ColliderProxy* part : _parts) {
        if (!part->isTrigger() && part->shape().convex()) visit(*part);
    }
}

std::optional<Volume> Body::SolidVolume() const {
    std::optional<Volume> volume;
    ForEachSolidPart([&](const ColliderProxy& part) {
        // A copy, because `emplace` destroys the old value before `Merge` writes the new one. The
        // first part is merged with itself. Without solid parts the result stays empty.
        const Volume before = volume.value_or(part.volume());
        Merge(before, part.volume(), volume.emplace());
    });
    return volume;
}

// An upper bound: moving at 1 and turning at 2 with a reach of 0.5 gives 2, whatever the
// directions.
float Body::speed() const { return glm::length(_owner._velocity) + glm::length(_owner._angularVelocity) * _reach; }

// Waking and parking

void Body::Disturb() {
    if (_isAwake) {
        Withdraw();
        // The object may stand between two steps, and that is where the body goes on from.
        for (ColliderProxy* part : _parts) part->MarkStale();
    }
    // The flag keeps the body from being listed twice before `Reconsider` clears it.
    if (!std::exchange(_isDisturbed, true)) _world.AddDisturbed(*this);
}

void Body::Teleport() {
    _isAtRim = false;
    Disturb();
}

void Body::Reconsider() {
    _isDisturbed = false;
    // An awake body stays awake, and its rest time starts over. A parked one wakes if it has been
    // given a velocity or has lost its ground. A kinematic body, or one without a finite position,
    // drops its pending accelerations too.
    const bool isStill = _owner._velocity == Vec3() && _owner._angularVelocity == Vec3();
    if (isKinematic() || !IsFinite(object().position())) {
        _isAwake = _isAtRim = false;
        _acceleration = _angularAcceleration = {};
    } else if (_isAwake || !isStill || !StandsOnGround()) {
        Wake();
    }
}

/// True when the body's underside lies on a static collider, away from the opening.
bool Body::StandsOnGround() const {
    const std::optional<Volume> volume = SolidVolume();
    if (!volume || _world.rim().Undermines(*volume)) return false;
    // A probe point one `SKIN` above the middle of the underside. With a range of 1.5 `SKIN`, it
    // finds surfaces down to half a `SKIN` below the body.
    const btSphereShape point(0);
    const btVector3 above(volume->Center().x(), volume->Mins().y() + SKIN, volume->Center().z());
    bool stands = false;
    _world.tree().ForEachIn(Volume::FromCR(above, 2 * SKIN), [&](const ColliderProxy& ground) {
        // Colliders that belong to a body do not count, so a disturbed body that lies on another
        // one wakes.
        if (stands || ground.body() || ground.isTrigger() || !_world.Collide(ground.layer(), object().layer())) return;
        constexpr float LEVEL = 0.98f;
        const std::optional<Proximity> gap = ground.DistanceTo({point, Translation(above)}, 1.5f * SKIN);
        stands = gap && gap->distance > 0 && gap->normal.y() > LEVEL;
    });
    return stands;
}

void Body::Wake() {
    if (isKinematic()) return;
    _restSeconds = 0;
    if (!std::exchange(_isAwake, true)) _world.AddAwake(*this);
}

bool Body::TryPark() {
    if (_restSeconds < REST_SECONDS) return false;
    Withdraw();
    _isAwake = false;
    // Leftover velocity would make the next `Reconsider` wake the body.
    _owner._velocity = _owner._angularVelocity = {};
    return true;
}

void Body::Withdraw() {
    if (_bullet.isInWorld()) _world.bullet().removeRigidBody(&_bullet);
}

/// Gives Bullet's body the shape, mass and pose that the scene has now.
void Body::Assemble() {
    // Must run while the body is out of Bullet, as it replaces the shape in use. A single part
    // lends its own shape and pose; several form a compound about the plain mean of their origins,
    // regardless of size. Parts at x = 0 and x = 2 give an origin at 1, with children at -1 and 1.
    int count = 0;
    btVector3 centers(0, 0, 0);
    const ColliderProxy* first = nullptr;
    ForEachSolidPart([&](const ColliderProxy& part) {
        if (count++ == 0) first = &part;
        centers += part.pose().getOrigin();
    });

    btTransform pose = count == 1 ? first->pose() : PoseOf(object());
    btCollisionShape* shape = count == 1 ? first->shape().bullet() : &_noShape;
    if (count > 1) {
        pose.setOrigin(centers / static_cast<float>(count));
        shape = &_compound.emplace(/*enableDynamicAabbTree=*/false, count);
        ForEachSolidPart([&](const ColliderProxy& part) {
            _compound->addChildShape(pose.inverseTimes(part.pose()), part.shape().bullet());
        });
    }
    _frame = PoseOf(object()).inverseTimes(pose);
    // The first solid part speaks for the whole body in layer, friction and bounciness.
    _layer = first ? first->layer() : object().layer();
    _reach = shape->getAngularMotionDisc();
    // A lone ball or capsule is convex but not polyhedral and gets the rolling drag. Boxes and
    // compounds get the smaller one.
    _contactDrag = shape->isConvex() && !shape->isPolyhedral() ? ROLLING_DRAG : TOPPLING_DRAG;
    _depth = 0;
    for (base::Ref<SceneObject> above = object().parent(); above; above = above->parent()) ++_depth;

    const float mass = std::max(_owner.mass(), LIGHTEST);
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    _bullet.setCollisionShape(shape);
    _bullet.setMassProps(mass, inertia);
    // Comes after the mass, because this call also derives the world inertia tensor from the local
    // one.
    _bullet.setCenterOfMassTransform(pose);
    _bullet.setLinearFactor(ToBullet(FreeAxes(_owner.constraints().position)));
    _bullet.setAngularFactor(ToBullet(FreeAxes(_owner.constraints().rotation)));
    _bullet.setFriction(first ? first->collider().friction() : 0);
    _bullet.setRestitution(first ? first->collider().bounciness() : 0);
}

void Body::Enter(bool isAtRim) {
    // Bullet takes the layer and mask when a body is added, so changing them means leaving and
    // entering again.
    Withdraw();
    _isAtRim = isAtRim;
    // Parts that still stand as obstacles would collide with their own body.
    for (ColliderProxy* part : _parts) part->Withdraw();
    uint32_t mask = SolidVolume() ? _world.MaskOf(_layer).bits : 0;
    // At the rim Bullet must not see the floor as closed; `MeetRim` supplies the contacts instead.
    if (isAtRim) mask &= ~_world.rim().floor().bits;

    // A body that would move further than its own thickness in a step is swept, so that it passes through nothing.
    btVector3 min;
    btVector3 max;
    _bullet.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    // Half the size: a box of 1 by 1 by 0.2 has a thickness of 0.1 here and is swept with a radius
    // of 0.05. A threshold of 0 turns sweeping off at the rim.
    const btVector3 extents = (max - min) / 2;
    const float thickness = extents[extents.minAxis()];
    _bullet.setCcdMotionThreshold(isAtRim ? 0 : thickness);
    _bullet.setCcdSweptSphereRadius(thickness / 2);
    _world.bullet().addRigidBody(&_bullet, static_cast<int>(LayerMask::Only(_layer).bits), static_cast<int>(mask));
}

btRigidBody& Body::Anchor() {
    if (isKinematic()) {
        // The pose set below is the object's own, so there is no offset between the two.
        _frame.setIdentity();
        _bullet.setCollisionShape(&_noShape);
        _bullet.setMassProps(0, {0, 0, 0});
        _bullet.setLinearVelocity({0, 0, 0});
        _bullet.setAngularVelocity({0, 0, 0});
        _bullet.setCenterOfMassTransform(PoseOf(object()));
        _bullet.setIslandTag(-1);
        _bullet.setCompanionId(-1);
    }
    return _bullet;
}

// Forces

void Body::Accelerate(Vec3 linear, Vec3 angular) {
    _acceleration += linear;
    _angularAcceleration += angular;
}

Vec3 Body::TurnOf(Vec3 angularImpulse) {
    // Catches up with collider changes first, since they alter the inertia. A body outside Bullet
    // is assembled for its tensor but not entered.
    _world.Sync();
    if (!_bullet.isInWorld()) Assemble();
    return FromBullet(_bullet.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
}

void Body::ApplyForces(float seconds) {
    Vec3& velocity = _owner._velocity;
    Vec3& spin = _owner._angularVelocity;
    if (_owner.useGravity()) _acceleration += _world.gravity();
    // Contact is that of the previous step, as `BeginStep` clears the flag only after this.
    const float contactDrag = _hasContact && !_isSinking ? _contactDrag : 0;
    // Taking the sum also clears it, so an acceleration acts for one step. From rest, -10 over
    // 0.02 s gives -0.2, and a drag of 1 leaves -0.196.
    velocity = (velocity + std::exchange(_acceleration, {}) * seconds) * Kept(_owner.drag(), seconds);
    spin =
        (spin + std::exchange(_angularAcceleration, {}) * seconds) * Kept(_owner.angularDrag() + contactDrag, seconds);
    velocity = base::ClampMagnitude(velocity, MAX_SPEED) * FreeAxes(_owner.constraints().position);
    spin = base::ClampMagnitude(spin, MAX_ANGULAR_SPEED) * FreeAxes(_owner.constraints().rotation);
    _bullet.setLinearVelocity(ToBullet(velocity));
    _bullet.setAngularVelocity(ToBullet(spin));
}

// A step

void Body::BeginStep(float seconds) {
    // Without room it rests where it is, as a parked body does, until something wakes it again.
    if (!_bullet.isInWorld() && !_world.HasRoom()) {
        _isAwake = false;
        return;
    }
    if (!_bullet.isInWorld()) Assemble();
    const std::optional<Volume> volume = SolidVolume();
    const Rim& rim = _world.rim();
    const bool meetsFloor = volume && (_world.MaskOf(_layer).bits & rim.floor().bits) != 0;
    const bool isAtRim = meetsFloor && rim.Takes(*volume, _isAtRim);
    const Ground ground = volume && !isAtRim ? FindGround(*volume, seconds) : Ground();
    const btCollisionObject* lastGround = std::exchange(_ground, ground.proxy ? &ground.proxy->obstacle() : nullptr);
    // Entering anew also drops the pairs that Bullet has cached, so none from the former ground or
    // mask live on.
    if (!_bullet.isInWorld() || isAtRim != _isAtRim || _ground != lastGround) Enter(isAtRim);

    _lastPose = _bullet.getWorldTransform();
    // Taken before gravity is added: 10 over 0.02 s makes 0.2, which exceeds `WAKING_SPEED` and
    // would let every resting body wake its neighbours.
    const bool isMoving = speed() > WAKING_SPEED;
    _isSinking = false;
    if (isAtRim) MeetRim(seconds);
    ApplyForces(seconds);
    if (ground.proxy) MeetGround(ground, seconds);
    if (volume) MeetNeighbours(*volume, isMoving, seconds);
    _hasContact = false;
}

Body::Ground Body::FindGround(const Volume& volume, float seconds) const {
    // Looks as far as the body can get in the step: 0.2 beyond the skins at a speed of 10 and 0.02
    // s. Among the level tops found, the highest wins.
    const float range = 2 * SKIN + speed() * seconds;
    Ground highest;
    _world.tree().ForEachIn(Expanded(volume, range), [&](const ColliderProxy& other) {
        if (other.body() || other.isTrigger() || !_world.Collide(_layer, other.layer())) return;
        const std::optional<float> height =
            LevelTopBelow({&other.shape(), other.pose()}, _bullet.getCenterOfMassPosition(), _reach + range);
        if (height && (!highest.proxy || *height > highest.height)) highest = {&other, *height};
    });
    return highest;
}

std::span<const Piece> Body::Pieces() const {
    // The buffer is shared by the world's bodies, so the span holds only until the next call.
    std::vector<Piece>& pieces = _world.scratchPieces();
    pieces.clear();
    ForEachSolidPart([&](const ColliderProxy& part) { pieces.push_back({&part.shape(), part.pose()}); });
    return pieces;
}

void Body::MeetGround(const Ground& ground, float seconds) {
    std::vector<GroundContact>& contacts = _world.scratchContacts();
    TouchLevelGround(Pieces(), ground.height, speed() * seconds, contacts);
    _world.groundSolver().Add(_bullet, _serial, contacts, ground.proxy->collider().friction());
}

void Body::MeetRim(float seconds) {
    Rim& rim = _world.rim();
    const btVector3 center = _bullet.getCenterOfMassPosition();
    const Rim::Encounter encounter = rim.Meet(Pieces(), center, speed() * seconds, seconds);

    // The linear factor keeps the shift off frozen axes.
    _bullet.translate(encounter.shift * _bullet.getLinearFactor());
    if (encounter.isLifted) _owner._velocity.y = std::max(_owner._velocity.y, 0.0f);
    if (!encounter.shift.isZero()) _restSeconds = 0;
    _isSinking = encounter.isSinking && _owner.useGravity();
    if (_isSinking) {
        const Vec3 inward = base::Normalized(base::Flat(FromBullet(rim.center() - center)));
        // The axis lies across the way to the middle: with the middle toward +x it is -z, which
        // turns the top of the body toward +x. `ApplyForces` uses this in the same step.
        Accelerate(-base::UP * rim.pull(), glm::cross(base::UP, inward) * TIPPING);
    }
    _world.groundSolver().Add(_bullet, _serial, encounter.contacts, RIM_FRICTION);
}

/// Brings everything that the body may touch in this step into the simulation.
void Body::MeetNeighbours(const Volume& volume, bool isMoving, float seconds) {
    Volume swept = Expanded(volume, SKIN + glm::length(_owner._angularVelocity) * _reach * seconds);
    // Stretches the box only toward the motion: a velocity of 5 along x over 0.02 s adds 0.1 on
    // that side. The next line covers the shift made at the rim.
    swept.SignedExpand(ToBullet(_owner._velocity * seconds));
    swept.SignedExpand(_bullet.getCenterOfMassPosition() - _lastPose.getOrigin());
    const LayerMask mask{static_cast<uint32_t>(_bullet.getBroadphaseHandle()->m_collisionFilterMask)};
    _world.tree().ForEachIn(swept, [&](ColliderProxy& other) {
        Body* body = other.body();
        // Skipping awake bodies also skips this body's own parts.
        if (other.isTrigger() || !mask.Contains(other.layer()) || (body && body->isAwake())) return;
        if (&other.obstacle() == _ground) return;
        if (isMoving && body && !body->isKinematic()) {
            body->Wake();
        } else {
            other.Obstruct();
        }
    });
}

void Body::EndStep(float seconds) {
    _owner._velocity = FromBullet(_bullet.getLinearVelocity());
    _owner._angularVelocity = FromBullet(_bullet.getAngularVelocity());
    // A body thrown upward is slow for a moment at its peak; without contact that does not count
    // as rest.
    const bool isHeld = _hasContact || !_owner.useGravity() || _owner.constraints().position.y;
    _restSeconds = isHeld && speed() < REST_SPEED ? _restSeconds + seconds : 0;
    PoseObject(_bullet.getWorldTransform());
}

void Body::Show(float fraction) {
    // A parked body keeps the pose of its last step.
    if (!_bullet.isInWorld()) return;
    if (!_owner.interpolate()) fraction = 1;
    const btTransform& pose = _bullet.getWorldTransform();
    const base::Quat rotation =
        base::Lerp(FromBullet(_lastPose.getRotation()), FromBullet(pose.getRotation()), fraction);
    PoseObject(btTransform(ToBullet(rotation), _lastPose.getOrigin().lerp(pose.getOrigin(), fraction)));
}

void Body::PoseObject(const btTransform& pose) const {
    // `_frame` is the body's pose seen from the object, so its inverse leads back.
    const btTransform objectPose = pose * _frame.inverse();
    object().SetPositionAndRotation(FromBullet(objectPose.getOrigin()), FromBullet(objectPose.getRotation()));
}

}  // namespace engine
