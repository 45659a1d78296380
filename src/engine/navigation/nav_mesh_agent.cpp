/*
 * Ties an object in the scene to a walker in the mesh's crowd. An agent joins on demand, through
 * isOnNavMesh, and joins anew when the mesh is another or the object is no longer where the agent
 * left it. Follow carries the walker's position and velocity back to the object and ends the path
 * on arrival. The destination is kept apart from the crowd, so it can outlast a change of place.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <glm/gtc/type_ptr.hpp>

#include "base/reflection/type_builder.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"

namespace engine {
namespace {

using base::Vec3;

/// How far from the mesh an agent, and a destination, may be.
constexpr float STANDING_RANGE = 1;
constexpr float DESTINATION_RANGE = 5;
// The least stopping distance in use, since a walker may never hit its target exactly.
constexpr float ARRIVAL_DISTANCE = 0.05f;

// Both ranges grow with the radius: 0.5 gives 6 and 15. Avoidance is on only with a path, so the
// flags go stale when a path starts or ends, until Join sends them again.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    constexpr float SMALLEST_RADIUS = 0.01f;
    dtCrowdAgentParams params{};
    params.radius = std::max(agent.radius, SMALLEST_RADIUS);
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = std::max(agent.speed, 0.0f);
    // The ranges that Detour recommends.
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.hasPath()) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return params;
}

/// True when the end of the path is in sight and within `distance`.
bool IsNearEnd(const dtCrowdAgent& walker, float distance) {
    // A failed search counts as the end, so that Follow drops the path; one still under way does
    // not.
    if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) return walker.targetState == DT_CROWDAGENT_TARGET_FAILED;
    if (walker.ncorners > 1) return false;
    return glm::length(base::Flat(glm::make_vec3(walker.corridor.getTarget()) - glm::make_vec3(walker.npos))) <=
           distance;
}

}  // namespace

void NavMeshAgent::Describe(base::TypeBuilder<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

// Not a mere question: it takes a place in the crowd if the agent has none.
bool NavMeshAgent::isOnNavMesh() {
    NavMesh* mesh = isActiveAndEnabled() ? NavigationSystem::current().mesh() : nullptr;
    return mesh && Join(*mesh);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    if (!isOnNavMesh() || !_mesh->Nearest(point, DESTINATION_RANGE)) return false;
    // Keeps the point as asked for, not the spot on the mesh, so that Steer can search again after
    // joining anew.
    _destination = point;
    return Steer();
}

void NavMeshAgent::ResetPath() {
    _destination.reset();
    if (_mesh) _mesh->crowd().resetMoveTarget(_slot);
}

bool NavMeshAgent::Warp(Vec3 position) {
    // Must come before Leave, which gives up the slot that this resets.
    ResetPath();
    Leave();
    object().setPosition(position);
    return isOnNavMesh();
}

void NavMeshAgent::OnActivate() { NavigationSystem::current().agents.emplace_back(this); }

void NavMeshAgent::OnDeactivate() {
    ResetPath();
    Leave();
    std::erase(NavigationSystem::current().agents, this);
}

bool NavMeshAgent::Join(NavMesh& mesh) {
    const dtCrowdAgentParams params = ParamsOf(*this);
    // An exact comparison works, because Follow stores the position as read back from the object.
    if (_mesh == &mesh && object().position() == _position) {
        mesh.crowd().updateAgentParameters(_slot, &params);
        return true;
    }
    Leave();
    _position = object().position();
    const std::optional<NavMesh::Spot> spot = mesh.Nearest(_position, STANDING_RANGE);
    // The slot is -1 without ground in range or when the crowd is full. `_mesh` then stays null,
    // and the next call tries again.
    _slot = spot ? mesh.crowd().addAgent(&spot->point.x, &params) : -1;
    if (_slot < 0) return false;
    _mesh = &mesh;
    // Takes the old destination up again from the new place, or gives it up if the mesh has
    // nothing near it. Steer needs `_mesh` to be set by now.
    if (_destination && !Steer()) _destination.reset();
    return true;
}

// `_slot` means nothing from here until the next Join. The destination is left alone.
void NavMeshAgent::Leave() {
    if (_mesh) _mesh->crowd().removeAgent(_slot);
    _mesh = nullptr;
    _velocity = {};
}

// Needs both `_mesh` and `_destination`. It only files a request: the crowd finds the path in its
// later updates.
bool NavMeshAgent::Steer() {
    const std::optional<NavMesh::Spot> goal = _mesh->Nearest(*_destination, DESTINATION_RANGE);
    return goal && _mesh->crowd().requestMoveTarget(_slot, goal->polygon, &goal->point.x);
}

void NavMeshAgent::Follow(float seconds) {
    if (!_mesh) return;
    const dtCrowdAgent& walker = *_mesh->crowd().getAgent(_slot);
    _velocity = glm::make_vec3(walker.vel);
    object().setPosition(glm::make_vec3(walker.npos));
    _position = object().position();
    if (!_destination) return;

    // A walker that stands still has no heading and keeps its rotation. At 540 degrees a second, a
    // frame of 0.1 seconds allows a turn of 54.
    if (const Vec3 heading = base::Normalized(base::Flat(_velocity)); heading != Vec3()) {
        object().setRotation(
            base::RotateTowards(object().rotation(), base::LookRotation(heading), angularSpeed * seconds));
    }
    if (IsNearEnd(walker, std::max(stoppingDistance, ARRIVAL_DISTANCE))) ResetPath();
}

}  // namespace engine
