#include "engine/physics/internal/physics_world.h"

#include <algorithm>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_reader.h"
#include "engine/physics/floor_opening.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/joint.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Things further out still collide, only less efficiently.
constexpr float WORLD_EXTENT = 2000;
/// Bodies and obstacles at once: more than twice the 1,964 pieces of food of the largest crowd that is played. The
/// broad phase keeps room for all of them from the start, some 140 bytes each.
constexpr unsigned MAX_SIMULATED = 4096;

PhysicsWorld* currentWorld = nullptr;

struct PhysicsSettings {
    static void Describe(base::TypeBuilder<PhysicsSettings>& type) {
        type.Field("gravity", &PhysicsSettings::gravity).Field("passesThrough", &PhysicsSettings::passesThrough);
    }

    base::Vec3 gravity;
    base::OrderedMap<std::string, LayerMask> passesThrough;
};

/// Room for contacts made ready from the start: a round of the largest level, and the bench's crowd of 1,964 pieces,
/// hold at most 112 at once. Further ones come from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

Body* BodyOf(const btCollisionObject& object) { return static_cast<Body*>(object.getUserPointer()); }

bool RestsOn(const btCollisionObject& object, const btCollisionObject& ground) {
    return !object.isStaticObject() && BodyOf(object)->ground() == &ground;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : _configuration(PoolSizes()),
      _dispatcher(&_configuration),
      _broadphase(ToBullet(base::Vec3(-WORLD_EXTENT)), ToBullet(base::Vec3(WORLD_EXTENT)), MAX_SIMULATED, nullptr,
                  /*disableRaycastAccelerator=*/true),
      _bullet(&_dispatcher, &_broadphase, &_solver, &_configuration),
      _groundSolver(_dispatcher) {
    ReadSettings();
    // Bodies apply their own gravity, together with their drag.
    _bullet.setGravity({0, 0, 0});
    _bullet.getPairCache()->setOverlapFilterCallback(this);
    // Small bodies keep their contacts as long as large ones.
    _dispatcher.setDispatcherFlags(0);

    // Overlaps are undone by moving bodies, never by speeding them up, so that nothing bursts apart.
    btContactSolverInfo& solver = _bullet.getSolverInfo();
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_erp2 = 0.4f;
    solver.m_numIterations = 12;
    currentWorld = this;
}

PhysicsWorld::~PhysicsWorld() { currentWorld = nullptr; }

PhysicsWorld& PhysicsWorld::current() {
    if (!currentWorld) throw base::Error("The engine is not running");
    return *currentWorld;
}

void PhysicsWorld::ReadSettings() {
    const DataNode& document = Assets::LoadDocument("config/physics");
    PhysicsSettings settings;
    DataReader().Read(base::ValueAt(settings), document);
    _gravity = settings.gravity;
    _masks.fill(LayerMask::All());
    for (const auto& entry : settings.passesThrough) {
        const int layer = document.Blame([&] { return Layers::Parse(entry.first); });
        _masks.at(layer).bits &= ~entry.second.bits;
        for (int other = 0; other < Layers::COUNT; ++other) {
            if (entry.second.Contains(other)) _masks.at(other).bits &= ~LayerMask::Only(layer).bits;
        }
    }
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) return false;
    if ((second->m_collisionFilterGroup & first->m_collisionFilterMask) == 0) return false;
    if (ObjectOf(first).isStaticObject() && ObjectOf(second).isStaticObject()) return false;
    if (RestsOn(ObjectOf(first), ObjectOf(second)) || RestsOn(ObjectOf(second), ObjectOf(first))) return false;
    return std::ranges::none_of(_joints, [&](const Joint* joint) {
        return joint->Holds(BodyOf(ObjectOf(first))) && joint->Holds(BodyOf(ObjectOf(second)));
    });
}

// A step

void PhysicsWorld::Step(float seconds) {
    Sync();
    ++_stepCount;
    ChooseAwakeBodies();
    // By index, because a body may wake its neighbours.
    for (size_t index = 0; index < _awake.size(); ++index) _awake[index]->BeginStep(seconds);  // NOLINT(*-convert)
    // Those left out for want of room.
    std::erase_if(_awake, [](const Body* body) { return !body->isAwake(); });
    for (Joint* joint : _joints) joint->Align();
    if (!_awake.empty()) _bullet.stepSimulation(seconds, /*maxSubSteps=*/0);
    NoteContacts();
    _groundSolver.EndStep();
    FinishStep(seconds);
    Sync();
    _zones.Update(_tree);
}

void PhysicsWorld::ChooseAwakeBodies() {
    if (_rim.Follow(opening.get())) {
        ForEachParkedIn(_rim.volume(), [&](Body& body, const ColliderProxy& part) {
            if (_rim.Undermines(part.volume())) body.Wake();
        });
    }
    for (Joint* joint : _joints) joint->Connect();
    Sync();
    for (Body* body : _disturbed) body->Reconsider();
    _disturbed.clear();
    std::erase_if(_awake, [](const Body* body) { return !body->isAwake(); });
}

void PhysicsWorld::NoteContacts() {
    for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(index);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            if (manifold.getContactPoint(point).getAppliedImpulse() <= 0) continue;
            for (const btCollisionObject* side : {manifold.getBody0(), manifold.getBody1()}) {
                if (Body* body = BodyOf(*side)) body->NoteContact();
            }
            break;
        }
    }
}

void PhysicsWorld::FinishStep(float seconds) {
    std::ranges::sort(_awake, {}, &Body::order);
    _posing = Posing::AfterStep;
    for (Body* body : _awake) body->EndStep(seconds);
    _posing = Posing::None;
    std::erase_if(_awake, [](Body* body) { return body->TryPark(); });
    // Backward, because an obstacle that leaves takes itself off the list.
    for (size_t index = _obstacles.size(); index-- > 0;) _obstacles[index]->WithdrawIfIdle();
}

void PhysicsWorld::Show(float fraction) {
    _posing = Posing::Between;
    for (Body* body : _awake) body->Show(fraction);
    _posing = Posing::None;
}

void PhysicsWorld::Sync() {
    // By index, because a collider that changes makes the others of its body stale.
    for (size_t index = 0; index < _stale.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (ColliderProxy* proxy = ColliderProxy::Of(_stale[index])) proxy->Sync();
    }
    _stale.clear();
    _tree.Balance();
}

// Members

std::shared_ptr<MeshGeometry> PhysicsWorld::GeometryOf(const Mesh& mesh) {
    const auto known = _geometries.find(mesh.identity());
    if (known != _geometries.end() && known->second->Matches(mesh)) return known->second;
    std::erase_if(_geometries, [](const auto& entry) { return !entry.first.isAlive(); });
    return _geometries[mesh.identity()] = std::make_shared<MeshGeometry>(mesh);
}

bool PhysicsWorld::HasStrayCentres(LayerMask layers) const {
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (_strayCentres[layer] > 0 && layers.Contains(layer)) return true;
    }
    return false;
}

void PhysicsWorld::AddStale(Collider& collider) { _stale.emplace_back(&collider); }

void PhysicsWorld::Forget(Body& body) {
    for (Joint* joint : _joints) {
        if (joint->Holds(&body)) joint->Release();
    }
    std::erase(_awake, &body);
    std::erase(_disturbed, &body);
}

bool PhysicsWorld::HasRoom() {
    if (_bullet.getNumCollisionObjects() < static_cast<int>(MAX_SIMULATED)) {
        _isFull = false;
        return true;
    }
    if (!std::exchange(_isFull, true)) {
        base::LogError(
            "Physics takes at most {} bodies and obstacles at once: those beyond them are left out until "
            "there is room",
            MAX_SIMULATED);
    }
    return false;
}

void PhysicsWorld::AddObstacle(ColliderProxy& proxy, btCollisionObject& obstacle) {
    // Asked for again in each step that a body comes near it.
    if (!HasRoom()) return;
    _obstacles.push_back(&proxy);
    _bullet.addCollisionObject(&obstacle, static_cast<int>(LayerMask::Only(proxy.layer()).bits),
                               static_cast<int>(MaskOf(proxy.layer()).bits));
}

void PhysicsWorld::RemoveObstacle(ColliderProxy& proxy, btCollisionObject& obstacle) {
    _bullet.removeCollisionObject(&obstacle);
    std::erase(_obstacles, &proxy);
}

template <class Visit>
void PhysicsWorld::ForEachParkedIn(const Volume& volume, Visit visit) {
    _tree.ForEachIn(Expanded(volume, SKIN), [&](const ColliderProxy& part) {
        Body* body = part.body();
        if (body && !body->isAwake() && !body->isKinematic() && !part.isTrigger()) visit(*body, part);
    });
}

void PhysicsWorld::DisturbBodiesIn(const Volume& volume) {
    ForEachParkedIn(volume, [](Body& body, const ColliderProxy& /*part*/) { body.Disturb(); });
}

void PhysicsWorld::WakeBodiesIn(const Volume& volume, int layer) {
    ForEachParkedIn(volume, [&](Body& body, const ColliderProxy& part) {
        if (Collide(layer, part.layer())) body.Wake();
    });
}

}  // namespace engine
