#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/internal/collider_tree.h"
#include "engine/physics/internal/ground_solver.h"
#include "engine/physics/internal/rim.h"
#include "engine/physics/internal/zones.h"

namespace engine {

class Body;
class Joint;

/// All colliders and bodies, and the simulation of the few that move.
///
/// Queries and triggers work on a tree of every collider. Bullet is given only the bodies that are awake and, as
/// immovable obstacles, whatever lies next to them; so a step costs by what happens, not by the size of the level.
class PhysicsWorld : private btOverlapFilterCallback {
public:
    /// Why bodies are moving their objects just now.
    enum class Posing { None, AfterStep, Between };

    /// Reads config/physics.yaml.
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    static PhysicsWorld& current();

    void Step(float seconds);
    /// Poses the objects of moving bodies for a frame that lies between two steps.
    void Show(float fraction);
    /// Brings the tree up to date with the scene.
    void Sync();

    base::Vec3 gravity() const { return _gravity; }
    LayerMask MaskOf(int layer) const { return _masks.at(layer); }
    bool Collide(int first, int second) const { return MaskOf(first).Contains(second); }
    int64_t stepCount() const { return _stepCount; }
    Posing posing() const { return _posing; }
    uint64_t NextSerial() { return ++_lastSerial; }

    ColliderTree& tree() { return _tree; }
    btDiscreteDynamicsWorld& bullet() { return _bullet; }
    /// Whether one more body or obstacle fits into the broad phase. The first that does not is logged.
    bool HasRoom();
    Zones& zones() { return _zones; }
    Rim& rim() { return _rim; }
    GroundSolver& groundSolver() { return _groundSolver; }
    std::vector<Joint*>& joints() { return _joints; }
    std::shared_ptr<MeshGeometry> GeometryOf(const Mesh& mesh);

    // Buffers that are kept so that steps and queries need not allocate.
    std::vector<Piece>& scratchPieces() { return _scratchPieces; }
    std::vector<GroundContact>& scratchContacts() { return _scratchContacts; }
    std::vector<std::pair<float, const ColliderProxy*>>& scratchProxies() { return _scratchProxies; }
    std::vector<std::pair<float, const ColliderProxy*>>& scratchNearest() { return _scratchNearest; }

    /// Whether a collider on one of these layers has its centre outside its volume. Searches that go outward from a
    /// point, by the distance of the colliders' centres, may pass such a collider by.
    bool HasStrayCentres(LayerMask layers) const;
    void CountStrayCentre(int layer, int change) { _strayCentres.at(layer) += change; }

    void AddStale(Collider& collider);
    void AddDisturbed(Body& body) { _disturbed.push_back(&body); }
    void AddAwake(Body& body) { _awake.push_back(&body); }
    void Forget(Body& body);
    void AddObstacle(ColliderProxy& proxy, btCollisionObject& obstacle);
    void RemoveObstacle(ColliderProxy& proxy, btCollisionObject& obstacle);
    /// For parked bodies that may have lost their support,
    void DisturbBodiesIn(const Volume& volume);
    /// and for those that something on `layer` may have been moved into.
    void WakeBodiesIn(const Volume& volume, int layer);

    bool isSimulating = true;
    base::Ref<FloorOpening> opening;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    template <class Visit>
    void ForEachParkedIn(const Volume& volume, Visit visit);
    void ReadSettings();
    void ChooseAwakeBodies();
    void NoteContacts();
    void FinishStep(float seconds);

    base::Vec3 _gravity;
    std::array<LayerMask, Layers::COUNT> _masks;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    /// Unlike Bullet's tree, this one never orders anything by address, so that runs can be replayed.
    bt32BitAxisSweep3 _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _bullet;

    ColliderTree _tree;
    Zones _zones;
    Rim _rim;
    GroundSolver _groundSolver;
    std::unordered_map<base::Identity, std::shared_ptr<MeshGeometry>> _geometries;

    std::vector<base::Ref<Collider>> _stale;
    std::vector<Body*> _disturbed;
    std::vector<Body*> _awake;
    std::vector<ColliderProxy*> _obstacles;
    std::vector<Joint*> _joints;
    std::vector<Piece> _scratchPieces;
    std::vector<GroundContact> _scratchContacts;
    std::vector<std::pair<float, const ColliderProxy*>> _scratchProxies;
    std::vector<std::pair<float, const ColliderProxy*>> _scratchNearest;
    std::array<int, Layers::COUNT> _strayCentres{};

    int64_t _stepCount = 0;
    bool _isFull = false;  ///< Since a body or an obstacle did not fit.
    uint64_t _lastSerial = 0;
    Posing _posing = Posing::None;
};

}  // namespace engine
