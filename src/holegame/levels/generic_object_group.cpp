/*
 * Handles a level's objects as one set: copying, showing, moving, dropping and destroying them. An
 * object's own active flag doubles as the record of whether it was swallowed, so the counting
 * methods and the flights all start from `visibleObjects`. The staggered methods hand their work
 * to timers that outlive the call, which is why their callbacks hold references to the pieces and
 * test them again before use.
 */
#include "holegame/levels/generic_object_group.h"

#include "base/random.h"
#include "framework/timing/simple_timer.h"
#include "framework/tween/simple_animation.h"
#include "framework/util/game_util.h"

namespace {

using base::Ref;
using QAL::SimpleTimer;

constexpr float BRAKING_SECONDS = 0.25f;

/// Switches an object and its physics on, with a drag that ends after a moment.
void Release(Ref<GenericObject> piece, float drag) {
    // Delayed releases arrive here from a timer, by which time the object may have been destroyed.
    if (!piece) return;
    piece->object().SetActive(true);
    piece->body->setDrag(drag);
    piece->EnablePhysics(true);
    // The drag only softens the start of the fall. The piece is tested again because the level may
    // be cleared within this quarter of a second.
    SimpleTimer::Create(BRAKING_SECONDS, [piece] {
        if (piece) piece->body->setDrag(0);
    });
}

}  // namespace

void GenericObjectGroup::Describe(base::TypeBuilder<GenericObjectGroup>& type) {
    type.Field("spawnedObjects", &GenericObjectGroup::spawnedObjects);
}

GenericObjectGroup::GenericObjectGroup(const Objects& objects, Ref<engine::SceneObject> parent) {
    for (const Ref<GenericObject>& original : objects) {
        // The copies keep the order of `objects`, which the placer relies on to tell the size
        // groups apart. They stay hidden until the caller shows them.
        spawnedObjects.emplace_back(engine::Instantiate(original, parent))->object().SetActive(false);
    }
}

GenericObjectGroup::Objects GenericObjectGroup::visibleObjects() const {
    Objects visible;
    std::ranges::copy_if(spawnedObjects, std::back_inserter(visible),
                         [](const auto& piece) { return piece->object().activeSelf(); });
    return visible;
}

float GenericObjectGroup::numCollectedObjectsDt() const {
    // The empty case is handled apart because it would divide by zero. With 3 of 12 objects
    // visible the result is 0.25.
    return spawnedObjects.empty() ? 0 : static_cast<float>(numCollectedObjects()) / totalNumObjects();
}

void GenericObjectGroup::SetVisible(bool visible) {
    for (const auto& piece : spawnedObjects) piece->object().SetActive(visible);
}

void GenericObjectGroup::ShowFirst(int numPieces) {
    for (int index = 0; index < std::min(numPieces, totalNumObjects()); ++index)
        spawnedObjects[index]->object().SetActive(true);
}

// During play the swallowed objects are the hidden ones, so one call turns "still there" into
// "collected" for the counting methods. A second call turns it back.
void GenericObjectGroup::InvertVisibility() {
    for (const auto& piece : spawnedObjects) piece->object().SetActive(!piece->object().activeSelf());
}

void GenericObjectGroup::DeleteObjects() {
    // The list is emptied before the loop starts, so the group counts zero objects from here on
    // and can be filled again.
    for (const auto& piece : std::exchange(spawnedObjects, {})) {
        if (!piece) continue;
        // The next level is laid out in this same frame, and must not meet them.
        piece->object().SetActive(false);
        QAL::GameUtil::SafeDestroy(&piece->object());
    }
}

void GenericObjectGroup::MoveObjects(Ref<engine::SceneObject> parent) {
    for (const auto& piece : spawnedObjects) piece->Move(parent);
}

void GenericObjectGroup::SetObjectsScale(float scale) {
    for (const auto& piece : spawnedObjects) piece->object().setLocalScale(base::Vec3(scale));
}

void GenericObjectGroup::EnablePhysics(bool on) {
    for (const auto& piece : spawnedObjects) {
        if (!piece->body) continue;
        // Old motion is cleared whichever way the switch goes, so a piece neither resumes an
        // earlier fall nor keeps its spin.
        piece->body->setVelocity({});
        piece->body->setAngularVelocity({});
        piece->EnablePhysics(on);
    }
}

void GenericObjectGroup::MoveObjectsIntoArea(base::Vec3 centre, float radius) {
    for (const auto& piece : spawnedObjects)
        piece->object().setPosition(centre + base::Random::InsideUnitSphere() * radius);
}

void GenericObjectGroup::AddForceToAllObjects(base::Vec3 force, engine::ForceMode mode) {
    for (const auto& piece : spawnedObjects) {
        if (piece->body) piece->body->AddForce(force, mode);
    }
}

// Unlike `BreakIntoPhysics`, this drops everything at once and without drag. The result refers to
// the group's own list, so it changes when the group does.
const GenericObjectGroup::Objects& GenericObjectGroup::BreakIntoPhysicsPieces() {
    SetVisible(true);
    for (const auto& piece : spawnedObjects) piece->EnablePhysics(true);
    return spawnedObjects;
}

void GenericObjectGroup::BreakIntoPhysics(int startPiece, int endPiece, std::optional<base::Vec3> position) {
    constexpr float DRAG = 10;
    // The range excludes `endPiece`. Of 10 objects, a start of 3 with an end of 0 drops those at 3
    // to 9; a start of -2 counts as 0, and an end of 50 as 10.
    const int end = endPiece <= 0 ? totalNumObjects() : std::min(endPiece, totalNumObjects());
    for (int index = std::max(startPiece, 0); index < end; ++index) {
        if (position) spawnedObjects[index]->object().setPosition(*position);
        Release(spawnedObjects[index], DRAG);
    }
}

// With 4 objects and a delay of 0.1 the releases come at 0, 0.1, 0.2 and 0.3 seconds and the
// callback at 0.4. The callback marks the end of the releases, not of the falls: the last piece is
// still braked if the delay is shorter than `BRAKING_SECONDS`.
void GenericObjectGroup::BreakIntoPhysicsDelayed(float delayBetweenPieces, base::Action<> callback) {
    constexpr float DRAG = 100;
    for (int index = 0; const auto& piece : spawnedObjects) {
        if (piece->body) piece->body->setDrag(DRAG);
        SimpleTimer::Create(index++ * delayBetweenPieces, [piece] { Release(piece, DRAG); });
    }
    SimpleTimer::Create(totalNumObjects() * delayBetweenPieces, std::move(callback));
}

void GenericObjectGroup::AnimateObjectsToLocation(base::Vec3 target, float time, float delayBetweenObjects,
                                                  float height, base::Action<float> onProgress,
                                                  base::Action<> callback) const {
    // The null is `onLaunch`; the values follow the order of the struct's fields.
    ObjectFlight{target, time, delayBetweenObjects, height, nullptr, std::move(onProgress), std::move(callback)}.Start(
        visibleObjects());
}

void ObjectFlight::Start(const GenericObjectGroup::Objects& objects) const {
    const auto count = static_cast<int>(objects.size());
    base::LogInfo("Animating {0} objects", count);

    // The timers run after this call has returned, when a temporary flight such as the one in
    // `AnimateObjectsToLocation` is gone. They share this copy instead.
    const auto flight = std::make_shared<const ObjectFlight>(*this);
    for (int index = 0; index < count; ++index) {
        // Arrivals are numbered in advance by place in the list, which matches their real order
        // because every flight takes the same time. `onDone` hangs on the last object, so that one
        // must still exist at its launch. An empty list starts no timer and calls nothing.
        const auto arrive = [flight, count, arrivals = index + 1] {
            if (flight->onProgress)
                flight->onProgress(arrivals < count ? static_cast<float>(arrivals) / (count - 1) : 1);
            if (arrivals == count && flight->onDone) flight->onDone();
        };
        SimpleTimer::Create(index * delayBetweenObjects, [flight, arrive, piece = objects[index]] {
            if (!piece) return;
            if (flight->onLaunch) flight->onLaunch();
            QAL::SimpleAnimation::AnimatePositionHeightCurve(flight->time, &piece->object(), flight->target,
                                                             flight->height,
                                                             {.onComplete = arrive, .timeStep = QAL::TimeStep::SMOOTH});
        });
    }
}
