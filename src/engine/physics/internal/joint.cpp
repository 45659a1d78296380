/*
 * Keeps a Bullet constraint in line with a joint component. Connect makes, keeps or drops the
 * constraint before the bodies begin a step, and Align then fits its frames to the bodies. The
 * weld is stored relative to the objects and stays as it was made until a body or an anchor
 * changes.
 */
#include "engine/physics/internal/joint.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

Joint::Joint(FixedJoint& owner) : _world(PhysicsWorld::current()), _owner(owner) { _world.joints().push_back(this); }

Joint::~Joint() {
    Release();
    std::erase(_world.joints(), this);
}

void Joint::Connect() {
    Body* own = Body::Of(_owner.GetComponent<RigidBody>());
    Body* other = Body::Of(_owner.connectedBody);
    // No connected body means a weld to the world. One that was set but is gone must release the
    // joint instead, or its partner would hang in the air.
    const bool hasLostOther = _owner.connectedBody.identity().isSet() && !other;
    const bool canMove = own && (!own->isKinematic() || (other && !other->isKinematic()));
    Anchors anchors{_owner.anchor};
    if (!_owner.autoConfigureConnectedAnchor) anchors.other = _owner.connectedAnchor;

    if (!canMove || hasLostOther || own == other) return Release();
    if (own != _own || other != _other || anchors != _anchors) Release();
    own->Wake();
    if (other) other->Wake();
    if (_constraint) return;

    _own = own;
    _other = other;
    _anchors = anchors;
    _ownFrame = Translation(ToBullet(anchors.own * own->object().lossyScale()));
    // First the weld's place in the world, then relative to the other side, so that the present
    // poses are kept. An explicit anchor replaces only the position, not the rotation.
    _otherFrame = PoseOf(own->object()) * _ownFrame;
    if (other) _otherFrame = PoseOf(other->object()).inverseTimes(_otherFrame);
    if (anchors.other) {
        _otherFrame.setOrigin(ToBullet(other ? *anchors.other * other->object().lossyScale() : *anchors.other));
    }
    _constraint.emplace(own->Anchor(), other ? other->Anchor() : _ground, _ownFrame, _otherFrame);
    _world.bullet().addConstraint(&*_constraint);
    // Joined bodies do not collide, so the contacts that they have must go.
    own->Withdraw();
    if (other) other->Withdraw();
}

void Joint::Align() {
    if (!_constraint) return;
    _own->Anchor();
    if (_other) _other->Anchor();
    _constraint->setFrames(_own->frame().inverseTimes(_ownFrame),
                           _other ? _other->frame().inverseTimes(_otherFrame) : _otherFrame);
}

void Joint::Release() {
    if (!_constraint) return;
    // Bullet holds a plain pointer to the constraint, so it has to let go before the constraint is
    // destroyed.
    _world.bullet().removeConstraint(&*_constraint);
    _constraint.reset();
    std::exchange(_own, nullptr)->Disturb();
    if (_other) std::exchange(_other, nullptr)->Disturb();
}

}  // namespace engine
