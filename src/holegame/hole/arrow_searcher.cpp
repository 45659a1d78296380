/*
 * Helps a player who has stopped finding objects. A search runs when play begins and after each
 * swallowed object, and restarts the waiting time if it finds something; Tick adds to that time,
 * and LateTick turns the arrow and shows it once the wait is long enough.
 */
#include "holegame/hole/arrow_searcher.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "holegame/flow/game_events.h"
#include "holegame/hole/player_character.h"

void ArrowSearcher::Describe(base::TypeBuilder<ArrowSearcher>& type) {
    type.Field("minTimeTillArrowSpawn", &ArrowSearcher::minTimeTillArrowSpawn);
    type.Field("collectLayer", &ArrowSearcher::collectLayer);
    type.Field("minVisibleDistance", &ArrowSearcher::minVisibleDistance);
}

void ArrowSearcher::OnFirstFrame() {
    arrow = object().GetChild(0);
    GameEvents::onReset.Add(this, &ArrowSearcher::OnReset);
    PlayerCharacter::onBlockConsumed.Add(this, &ArrowSearcher::FindNearestPiece);
    GameEvents::onEnterGameplay.Add(this, &ArrowSearcher::FindNearestPiece);
}

void ArrowSearcher::OnReset() {
    target = nullptr;
    timeSinceLastObjectCollected = 0;
}

void ArrowSearcher::FindNearestPiece() {
    constexpr int RADIUS_STEP = 5;
    constexpr int MAX_RADIUS = 1000;
    const base::Vec3 here = object().position();
    // The query gives the nearest first, so a few are enough to choose from.
    std::array<base::Ref<engine::Collider>, 16> hits;
    // Tries radii 1, 6, 11 and so on up to 996, so a near object is found by a small query. If
    // none finds anything, the target and the waiting time stay as they are.
    for (int radius = 1; radius < MAX_RADIUS; radius += RADIUS_STEP) {
        const auto found = std::span(hits).first(engine::Physics::OverlapSphere(here, radius, hits, collectLayer));
        if (found.empty()) continue;
        const auto nearest =
            std::ranges::min(found, {}, [&](const auto& hit) { return glm::distance(here, hit->object().position()); });
        target = &nearest->object();
        timeSinceLastObjectCollected = 0;
        return;
    }
}

void ArrowSearcher::Tick() { timeSinceLastObjectCollected += engine::Time::deltaTime(); }

void ArrowSearcher::LateTick() {
    // Time outside play does not count towards the wait.
    if (GameEvents::state != GameEvents::State::PLAYING) timeSinceLastObjectCollected = 0;
    if (target) {
        const base::Vec3 way = target->position() - object().position();
        // The arctangent gives the yaw from +z towards +x. The arrow lies along negative x, hence
        // the extra quarter turn: a target straight along +z gives 0 + 90.
        object().setEulerAngles({0, std::atan2(way.x, way.z) * base::RAD_TO_DEG + 90, 0});
    }
    arrow->SetActive(timeSinceLastObjectCollected >= minTimeTillArrowSpawn);
}
