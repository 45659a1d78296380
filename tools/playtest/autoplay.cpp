#include "playtest/autoplay.h"

#include "base/random.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "framework/input/simple_ui_joystick.h"
#include "framework/util/game_util.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/generic_object_group.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using base::Ref;
using base::Vec2;
using base::Vec3;
using engine::Input;
using State = GameEvents::State;

/// A person looks again a few times a second, not in every frame.
constexpr float FASTEST_GLANCE_SECONDS = 0.1f;
constexpr float SLOWEST_GLANCE_SECONDS = 0.2f;
/// An object that they were after is gone: they look for the next one within this time.
constexpr float LONGEST_REACTION_SECONDS = 0.1f;
/// How long they try one object before they leave it for later.
constexpr float LEAST_PATIENCE_SECONDS = 1.2f;
constexpr float MOST_PATIENCE_SECONDS = 1.8f;
/// Distances that count against an object which looks too large, or which has been given up on.
constexpr float TOO_LARGE_PENALTY = 60;
constexpr float GIVEN_UP_PENALTY = 4;
/// From this height down an object is on its way in.
constexpr float SUNK_HEIGHT = -0.3f;

/// Decides where the hole should go: to the nearest object that looks as if it fits.
class Pilot {
public:
    Pilot() : _patienceSeconds(base::Random::Range(LEAST_PATIENCE_SECONDS, MOST_PATIENCE_SECONDS)) {}

    /// The tilt of the stick.
    Vec2 Steer() {
        const float now = engine::Time::time();
        if (_target && now - _targetSince > _patienceSeconds + _walkSeconds) ++_timesGivenUp[_target.get()];
        if (_target && !IsOnFloor(_target)) {
            // They see it go, and pick the next one a moment later. Meanwhile the thumb stays where it was.
            _target = nullptr;
            _nextGlance = std::min(_nextGlance, now + base::Random::Range(0.0f, LONGEST_REACTION_SECONDS));
        }
        if (now >= _nextGlance) Glance(now);
        if (!IsOnFloor(_target)) return _tilt;

        const Vec3 way = base::Flat(_target->object().position() - hole().position());
        const Vec3 direction = AroundWalls(base::Normalized(way), glm::length(way));
        // Slowing down over the object gives it time to drop.
        return _tilt = Vec2(direction.x, direction.z) * base::Clamp01(2 * glm::length(way) / holeWidth());
    }

private:
    static engine::SceneObject& hole() { return PlayerCharacter::localPlayer->object(); }
    static float holeWidth() { return hole().localScale().x; }

    static bool IsOnFloor(const Ref<GenericObject>& piece) {
        return piece && piece->object().activeSelf() && piece->object().position().y > SUNK_HEIGHT;
    }

    void Glance(float now) {
        _nextGlance = now + base::Random::Range(FASTEST_GLANCE_SECONDS, SLOWEST_GLANCE_SECONDS);
        Ref<GenericObject> best;
        float lowest = base::UNLIMITED;
        for (const Ref<GenericObject>& piece : GameManager::currentObjectGroupInstance->spawnedObjects) {
            if (const float effort = IsOnFloor(piece) ? EffortOf(*piece) : base::UNLIMITED; effort < lowest) {
                lowest = effort;
                best = piece;
            }
        }
        if (best == _target && now - _targetSince <= _patienceSeconds + _walkSeconds) return;
        _target = best;
        _targetSince = now;
        _walkSeconds = best ? glm::distance(best->object().position(), hole().position()) : 0;
    }

    float EffortOf(const GenericObject& piece) {
        const Vec3 size = QAL::GameUtil::GetObjectBoundingBoxSize(piece.object());
        const float excess = std::max(size.x, size.z) / holeWidth() - 1;
        return glm::distance(base::Flat(piece.object().position()), hole().position()) +
               (excess > 0 ? TOO_LARGE_PENALTY * (1 + excess) : 0) + GIVEN_UP_PENALTY * _timesGivenUp[&piece];
    }

    /// The free direction nearest to `wanted`. It keeps to the side that it took, so that it gets round a wall's end.
    Vec3 AroundWalls(Vec3 wanted, float distance) {
        constexpr int STEP_DEGREES = 20;
        // A little narrower than the body that the walls stop, so that the cast does not start in a wall it touches.
        const float radius = hole().GetComponent<engine::CharacterController>()->radius() * holeWidth() * 0.9f;
        const float reach = std::min(distance - radius, 2.0f);
        for (int degrees = 0; degrees < 180 && reach > 0; degrees += STEP_DEGREES) {
            const Vec3 direction = base::FromEuler({0, degrees * _side, 0}) * wanted;
            if (!engine::Physics::SphereCast({hole().position(), direction}, radius, reach,
                                             engine::LayerMask::Of({"Walls"}))) {
                return direction;
            }
        }
        if (reach > 0) _side = -_side;
        return wanted;
    }

    float _patienceSeconds;
    Vec2 _tilt{};
    Ref<GenericObject> _target;
    std::map<const GenericObject*, int> _timesGivenUp;
    float _targetSince = 0;
    float _walkSeconds = 0;
    float _nextGlance = 0;
    int _side = 1;
};

}  // namespace

RoundScore Autoplay(Session& session, int count, double limit) {
    const Vec2 thumb = Vec2(engine::Screen::size()) / 2.0f;
    Input::SendPress(thumb);
    if (!session.RunUntil([] { return GameEvents::state == State::PLAYING; }, 0.5)) {
        throw base::Error("a press on the play field starts no round");
    }

    const float fullTilt = QAL::SimpleUIJoystick::instance()->root->width() / 4;
    Pilot pilot;
    const float start = engine::Time::time();
    for (double played = 0;
         GameEvents::state == State::PLAYING && PlayerCharacter::numPiecesCollected < count && played < limit;
         played += FRAME_SECONDS) {
        Input::SendMove(thumb + pilot.Steer() * fullTilt);
        session.Step();
    }
    const float seconds = engine::Time::time() - start;
    Input::SendRelease(thumb);
    session.Step();
    return {PlayerCharacter::numPiecesCollected, GameManager::currentObjectGroupInstance->totalNumObjects(), seconds};
}

}  // namespace playtest
