/*
 * Checks the physics world through its queries, rigid bodies, joint, character and trigger zones,
 * on a ground whose top is at y 0. Scenes are YAML text added to that ground, then time is run and
 * positions or recorded events are compared with values worked out from the sizes. The query tests
 * switch the simulation off, so that things stay where they are put and what a query finds depends
 * on its own arguments. Sensor notes zone events in the order in which they arrive.
 */
#include "engine/physics/physics.h"

#include <random>

#include "base/reflection/type_builder.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using base::Ref;
using base::Vec3;
using testing::ElementsAre;

// Compares the straight distance, limit included, and puts the actual position into the failure
// message.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) <= tolerance;
}

// Writes down zone events as "+name" and "-name" in the order of arrival. With swallows set it
// also switches off the body that enters, from within the callback.
struct Sensor : Component {
    // Makes swallows a field that scene text can set.
    static void Describe(base::TypeBuilder<Sensor>& type) { type.Field("swallows", &Sensor::swallows); }

    void OnZoneEnter(Ref<Collider> other) override {
        // Noted before the body is switched off, so that the entry stands ahead of any exit this
        // causes.
        events.push_back("+" + other->name());
        if (swallows) other->attachedBody()->object().SetActive(false);
    }
    void OnZoneExit(Ref<Collider> other) override { events.push_back("-" + other->name()); }

    bool swallows = false;
    std::vector<std::string> events;
};

class PhysicsTest : public test::EngineTest {
protected:
    PhysicsTest() {
        // Must come before any scene text that names Sensor as a component.
        base::Register<Sensor>();
        AddObjects("Ground: {layer: Floor, BoxCollider: {center: [0, -0.05, 0], size: [60, 0.1, 60]}}");
    }

    static Vec3 PositionOf(std::string_view name) { return Object(name)->position(); }
};

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceWhileTheSimulationIsOff) {
    // Keeps Ball, which has a body, from falling away from its place at y 5.
    Physics::setAutoSimulation(false);
    AddObjects(R"(
Wall: {layer: Walls, position: [9, 9, 9], BoxCollider: {}}
Ball: {layer: Collect, position: [-3, 5, 0], SphereCollider: {}, RigidBody: {}}
Rod: {layer: Collect, position: [-6, 5, 0], CapsuleCollider: {axis: X, height: 3, isTrigger: true}}
)");
    RunFor(0.2);
    // No frame runs between these changes and the queries, so the queries have to see the new
    // place and scale by themselves. The wall now spans -1 to 1 in x and 0 to 2 in y.
    Object("Wall")->setPosition({0, 1, 0});
    Object("Wall")->setLocalScale(Vec3(2));
    const LayerMask walls = LayerMask::Of({"Walls"});
    const auto down = [](float x) { return base::Ray{{x, 10, 0}, -base::UP}; };

    const std::optional<RaycastHit> hit = Physics::Raycast(down(0.5f));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Wall");
    EXPECT_THAT(hit->point, IsNear(Vec3(0.5f, 2, 0), 0.002f));
    EXPECT_THAT(hit->normal, IsNear(base::UP, 0.01f));
    // From y 10 the top of the wall is 8 away, just out of reach.
    EXPECT_FALSE(Physics::Raycast(down(0), 7.9f));
    // This ray starts inside the wall and must pass over the collider it starts in.
    EXPECT_EQ(Physics::Raycast({{0, 1, 0}, -base::UP}).value().collider->name(), "Ground");
    // The distance is how far the sphere's centre travels: it touches the top at y 2.5, and 10 -
    // 2.5 = 7.5.
    EXPECT_NEAR(Physics::SphereCast(down(0), 0.5f, 10, walls).value().distance, 7.5f, 0.002f);
    // The half size of 0.5 puts the box's near side at x 0.95, inside the wall's edge at 1. In the
    // next check it is at 1.05 and misses.
    EXPECT_TRUE(Physics::BoxCast(down(1.45f), Vec3(0.5f), {}, 10, walls));
    EXPECT_FALSE(Physics::BoxCast(down(1.55f), Vec3(0.5f), {}, 10, walls));
    EXPECT_THAT(Get<Collider>("Wall")->ClosestPoint({5, 1.5f, 0}), IsNear(Vec3(1, 1.5f, 0), 0.002f));
    // A point inside the collider comes back unchanged, not moved to the surface.
    EXPECT_EQ(Get<Collider>("Wall")->ClosestPoint({0.2f, 1, 0}), Vec3(0.2f, 1, 0));

    const Vec3 between(-4, 5, 0);
    // Ball's surface and Rod's end are both 0.5 away, so a radius of 0.6 reaches the two and 0.4
    // reaches neither. Ball comes first because its centre is 1 away and Rod's is 2.
    EXPECT_THAT(Physics::OverlapSphere(between, 0.6f), ElementsAre(Get<Collider>("Ball"), Get<Collider>("Rod")));
    EXPECT_EQ(Physics::OverlapSphere(between, 0.6f, LayerMask::All(), Triggers::Skip).size(), 1U);
    EXPECT_FALSE(Physics::CheckSphere(between, 0.4f));
    std::array<Ref<Collider>, 1> nearest;
    // The size of the list is the limit: of the many colliders within 50, one is returned, and it
    // has to be the nearest.
    EXPECT_EQ(Physics::OverlapSphere(between, 50, nearest), 1);
    EXPECT_EQ(nearest[0]->name(), "Ball");
}

// Of many in reach, a short list takes the nearest, equal distances in the order of creation, and skips those whose
// box is in reach but whose shape is not.
TEST_F(PhysicsTest, AShortOverlapListHoldsTheNearestInAFixedOrder) {
    Physics::setAutoSimulation(false);
    // Far's centre is at 2.6, but its surface is at 2.1 and in reach. Corner's box starts at 2.0
    // in x and z, within the 2.2 that the query spans on those axes, while its surface is about
    // 3.11 - 0.2 = 2.91 away.
    AddObjects(R"(
Far: {position: [0, 5, 2.6], SphereCollider: {radius: 0.5}}
East: {position: [2, 5, 0], SphereCollider: {radius: 0.5}}
Corner: {position: [2.2, 5, 2.2], SphereCollider: {radius: 0.2}}
West: {position: [-2, 5, 0], SphereCollider: {radius: 0.5}}
Near: {position: [0, 5, -1], SphereCollider: {radius: 0.5}}
North: {position: [0, 5, 2], SphereCollider: {radius: 0.5}}
)");
    const auto namesOf = [](std::span<const Ref<Collider>> colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->name());
        return names;
    };
    std::array<Ref<Collider>, 4> nearest;
    const int count = Physics::OverlapSphere({0, 5, 0}, 2.2f, nearest);
    // East, West and North are all at distance 2 and so keep the order in which they were added.
    // Far would be fifth and finds no room.
    EXPECT_THAT(namesOf(std::span(nearest).first(count)), ElementsAre("Near", "East", "West", "North"));
    EXPECT_THAT(namesOf(Physics::OverlapSphere({0, 5, 0}, 2.2f)), ElementsAre("Near", "East", "West", "North", "Far"));
}

// A collider whose centre lies outside its own shape still comes in the order of its centre's distance, also in a
// short list.
TEST_F(PhysicsTest, AnOverlapListOrdersACentreOutsideItsShape) {
    Physics::setAutoSimulation(false);
    AddObjects("Ball: {position: [2, 5, 0], SphereCollider: {radius: 0.5}}");
    const Ref<SceneObject> ledge = SceneObject::Create("Ledge");
    ledge->setPosition({0, 5, 0});
    // The triangle is at least 3 away from the query point, while the object's own position is
    // exactly there. Ledge can only come before Ball, whose centre is 2 away, if its shape is left
    // out of the order.
    ledge->AddComponent<MeshCollider>()->setMesh(
        base::MakeShared<Mesh>(MeshData{.vertices = {{3, 0, -1}, {3, 0, 1}, {4, 0, 0}}, .triangles = {0, 1, 2}}));
    const auto nearest = [] {
        std::array<Ref<Collider>, 1> found;
        return Physics::OverlapSphere({0, 5, 0}, 4, found) == 1 ? found[0]->name() : "";
    };
    EXPECT_EQ(nearest(), "Ledge");
    ledge->Destroy();
    AddObjects("Far: {position: [3.5, 5, 0], SphereCollider: {radius: 0.5}}");
    // Gives the destroyed ledge time to go, so that Ball and Far are left to compete.
    RunFor(0.1);
    EXPECT_EQ(nearest(), "Ball");
}

// A short list passes by what lies beyond enough sure hits; over many random scenes, queries and changes it must hold
// the same colliders in the same order as the start of the whole list.
TEST_F(PhysicsTest, AShortOverlapListIsAlwaysTheStartOfTheWholeOne) {
    Physics::setAutoSimulation(false);
    std::mt19937 random(7);  // NOLINT(cert-msc51-cpp): the same scenes in every run.
    // The helpers below all draw from the one generator, so an added or moved draw changes
    // everything that comes after it.
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto chance = [&](float share) { return uniform(0, 1) < share; };
    const auto point = [&] { return Vec3(uniform(-6, 6), uniform(2, 8), uniform(-6, 6)); };
    // Layer 5 holds the colliders whose centre may lie outside their shape, until layers change.
    const auto layer = [&] { return std::uniform_int_distribution(0, 4)(random); };
    const auto namesOf = [](std::span<const Ref<Collider>> colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->object().name());
        return names;
    };

    int compared = 0;
    for (int scene = 0; scene < 8; ++scene) {
        std::vector<Ref<SceneObject>> objects;
        for (int index = 0; index < 80; ++index) {
            // Names are unique across scenes, so comparing lists of names is as strict as
            // comparing the colliders.
            const std::string name = fmt::format("S{}O{}", scene, index);
            const Vec3 at = point();
            const Vec3 turn(uniform(0, 360), uniform(0, 360), uniform(0, 360));
            const float size = uniform(0.05f, 1.5f);
            const std::string trigger = chance(0.3f) ? "isTrigger: true, " : "";
            const int kind = std::uniform_int_distribution(0, 3)(random);
            std::string collider;
            int onLayer = layer();
            if (kind == 0) {
                // Doubled braces are literal ones in the format. The trigger text is either empty
                // or ends in a comma, so it fits in front of the next field both ways.
                collider = fmt::format("SphereCollider: {{{}radius: {}}}", trigger, size);
            } else if (kind == 1) {
                collider = fmt::format("BoxCollider: {{{}size: [{}, {}, {}]}}", trigger, size, uniform(0.05f, 2),
                                       uniform(0.05f, 2));
            } else if (kind == 2) {
                collider =
                    fmt::format("CapsuleCollider: {{{}radius: {}, height: {}}}", trigger, size / 2, uniform(0.1f, 3));
            } else {
                // Set off from the object, so that its centre may lie outside its shape.
                collider = fmt::format("SphereCollider: {{{}radius: {}, center: [{}, {}, {}]}}", trigger, size,
                                       uniform(-3, 3), uniform(-3, 3), uniform(-3, 3));
                onLayer = 5;
            }
            AddObjects(fmt::format("{}: {{layer: {}, position: [{}, {}, {}], rotation: [{}, {}, {}], {}}}", name,
                                   onLayer, at.x, at.y, at.z, turn.x, turn.y, turn.z, collider));
            objects.push_back(Object(name));
        }
        for (int index = 0; index < 4; ++index) {
            const Ref<SceneObject> ledge = SceneObject::Create(fmt::format("S{}Ledge{}", scene, index));
            ledge->setLayer(5);
            ledge->setPosition(point());
            // Shifts the whole triangle away from the object's position, by up to 3 sideways.
            const Vec3 off(uniform(-3, 3), uniform(-1, 1), uniform(-3, 3));
            ledge->AddComponent<MeshCollider>()->setMesh(base::MakeShared<Mesh>(
                MeshData{.vertices = {off, off + Vec3(1, 0, 0), off + Vec3(0, 0, 1)}, .triangles = {0, 1, 2}}));
            objects.push_back(ledge);
        }

        for (int round = 0; round < 6; ++round) {
            for (int query = 0; query < 200; ++query) {
                const Vec3 center = point();
                // About a tenth of the queries have radius 0, the limiting case of a single point.
                const float radius = chance(0.1f) ? 0 : uniform(0, 4);
                // The mask is drawn from 1 to 63, the bits of layers 0 to 5, so it is never empty.
                const LayerMask layers =
                    chance(0.3f) ? LayerMask::All() : LayerMask{std::uniform_int_distribution(1U, 63U)(random)};
                const Triggers triggers = chance(0.5f) ? Triggers::Include : Triggers::Skip;
                const std::vector<std::string> all = namesOf(Physics::OverlapSphere(center, radius, layers, triggers));
                std::array<Ref<Collider>, 6> found;
                // Between 1 and 6 places, so that lists fill up at different points.
                const size_t wanted = std::uniform_int_distribution<size_t>(1, found.size())(random);
                const int count =
                    Physics::OverlapSphere(center, radius, std::span(found).first(wanted), layers, triggers);
                // With fewer hits than places the short list has to equal the whole one, hence the
                // smaller of the two counts.
                const std::vector<std::string> start(all.begin(), all.begin() + std::min(wanted, all.size()));
                ASSERT_EQ(namesOf(std::span(found).first(count)), start)
                    << "scene " << scene << ", round " << round << ", query " << query;
                // Counts the queries whose short list had to leave something out; the others would
                // pass without any choice being made.
                compared += all.size() > wanted ? 1 : 0;
            }
            // Moves, turns, layers and triggers change, and some go.
            for (const Ref<SceneObject>& object : objects) {
                // Objects destroyed in an earlier round leave an empty reference in the list.
                if (!object) continue;
                if (chance(0.4f)) object->setPosition(point());
                if (chance(0.2f)) object->setEulerAngles({uniform(0, 360), uniform(0, 360), 0});
                // From here on layer 5 is open to any object, and those that began there may leave
                // it.
                if (chance(0.2f)) object->setLayer(std::uniform_int_distribution(0, 5)(random));
                if (const Ref<Collider> collider = object->GetComponent<Collider>(); collider && chance(0.1f)) {
                    collider->setTrigger(!collider->isTrigger());
                }
                if (chance(0.05f)) object->Destroy();
            }
            RunFor(0.02);
        }
        // Clears away what is left, so that the next scene starts with just the ground.
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->Destroy();
        }
        RunFor(0.02);
    }
    // Enough of the queries found more than a short list holds.
    EXPECT_GT(compared, 500);
}

TEST_F(PhysicsTest, BodiesLandParkAndWake) {
    AddObjects(R"(
Low: {position: [0, 1, 0], BoxCollider: {}, RigidBody: {}}
High: {position: [0, 2.5, 0], BoxCollider: {size: 0.8}, RigidBody: {}}
Ball: {position: [-3, 0.5, 0], SphereCollider: {}, RigidBody: {mass: 5}}
Bullet: {position: [5, 9, 0], SphereCollider: {radius: 0.1}, RigidBody: {}}
Ghost: {layer: Hitbox, position: [9, 1, 0], SphereCollider: {}, RigidBody: {}}
)");
    // At 60 units per second the bullet would cross the ground, which is 0.1 thick, in 1/600 of a
    // second, so it must be caught even if a step takes longer than that.
    Get<RigidBody>("Bullet")->setVelocity({0, -60, 0});
    RunFor(3);
    // Low's top is at y 1, and High is 0.8 tall, so its centre rests at 1.4.
    EXPECT_THAT(PositionOf("High"), IsNear(Vec3(0, 1.4f, 0), 0.03f));
    EXPECT_NEAR(PositionOf("Bullet").y, 0.1f, 0.01f);
    // Ghost differs from the other bodies by its layer, Hitbox, and falls through the floor.
    EXPECT_LT(PositionOf("Ghost").y, -5);
    EXPECT_FALSE(Get<RigidBody>("High")->isAwake());

    // High was asleep at this point, so taking away its support has to wake it.
    Object("Low")->SetActive(false);
    RunFor(2);
    EXPECT_NEAR(PositionOf("High").y, 0.4f, 0.01f) << "it lost its support";

    Get<RigidBody>("Ball")->AddForce({30, 0, 0}, ForceMode::Impulse);
    // An impulse of 30 on a mass of 5 gives 6, and it can be read at once, before any step has
    // run.
    EXPECT_EQ(Get<RigidBody>("Ball")->velocity().x, 6);
    RunFor(8);
    EXPECT_GT(PositionOf("High").x, 0.3f) << "it was hit";
    EXPECT_FALSE(Get<RigidBody>("Ball")->isAwake());
}

TEST_F(PhysicsTest, DragConstraintsAndKinematicBodiesHoldThingsBack) {
    AddObjects(R"(
Dragged: {position: [0, 5, 0], SphereCollider: {}, RigidBody: {drag: 100}}
Railed: {position: [3, 5, 0], SphereCollider: {}, RigidBody: {constraints: positionY|rotation}}
Held: {position: [6, 5, 0], SphereCollider: {}, RigidBody: {isKinematic: true}}
Spun: {position: [9, 5, 0], SphereCollider: {}, RigidBody: {useGravity: false, angularDrag: 0}}
)");
    for (const Ref<RigidBody>& body : Scene::FindComponents<RigidBody>()) {
        // Lasts for one step. Railed then moves at speed 1, which fits 50 applied for 0.02
        // seconds.
        body->AddForce({0, 0, 50}, ForceMode::Acceleration);
        // A sphere of mass 1 and radius 0.5 has an inertia of 0.4 * 0.25 = 0.1, so this impulse
        // makes it spin at 1 radian per second.
        body->AddTorque({0, 0.1f, 0}, ForceMode::Impulse);
    }
    RunFor(1);
    EXPECT_THAT(PositionOf("Dragged"), IsNear(Vec3(0, 5, 0), 0.001f));
    // One second at speed 1 brings it to z 1, while the constraint on y holds it up against
    // gravity.
    EXPECT_THAT(PositionOf("Railed"), IsNear(Vec3(3, 5, 1), 0.06f));
    EXPECT_EQ(Get<RigidBody>("Railed")->angularVelocity(), Vec3());
    EXPECT_EQ(PositionOf("Held"), Vec3(6, 5, 0));
    EXPECT_NEAR(Get<RigidBody>("Spun")->angularVelocity().y, 1, 0.01f);

    // Frames and steps do not coincide, yet each frame shows the same progress.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = PositionOf("Railed").z;
        Step();
        EXPECT_NEAR(PositionOf("Railed").z - before, test::FRAME_SECONDS, 1e-4);
    }

    // Takes away what held the two, and both must then fall to the ground and rest at their
    // radius.
    Get<RigidBody>("Dragged")->setDrag(0);
    Get<RigidBody>("Held")->setKinematic(false);
    RunFor(2);
    EXPECT_NEAR(PositionOf("Dragged").y, 0.5f, 0.01f);
    EXPECT_NEAR(PositionOf("Held").y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, AStaticMeshKeepsItsHollowAndFollowsItsScale) {
    const Ref<SceneObject> gutter = SceneObject::Create("Gutter");
    gutter->setPosition({0, 1, 0});
    gutter->setLocalScale({3, 1, 3});
    // A valley along z: scaled, its sides rise from y 1 at x 0 to y 2 at x 3 and -3.
    gutter->AddComponent<MeshCollider>()->setMesh(base::MakeShared<Mesh>(
        MeshData{.vertices = {{-1, 1, -1}, {-1, 1, 1}, {0, 0, -1}, {0, 0, 1}, {1, 1, -1}, {1, 1, 1}},
                 .triangles = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}}));
    AddObjects("Ball: {position: [1.5, 3, 0], SphereCollider: {}, RigidBody: {}}");
    RunFor(10);
    // The ball touches both slopes of 1 in 3, so its centre is 0.5 * sqrt(1 + 1/9), about 0.53,
    // above the bottom of the valley.
    EXPECT_THAT(PositionOf("Ball"), IsNear(Vec3(0, 1.53f, 0), 0.06f));

    const base::Ray down{{1.5f, 5, 2}, -base::UP};
    // Halfway up the side, at x 1.5, the surface is at 1.5. Made convex, the shape is closed over
    // from rim to rim and the same ray stops at 2.
    EXPECT_NEAR(Physics::Raycast(down).value().point.y, 1.5f, 0.005f);
    gutter->GetComponent<MeshCollider>()->setConvex(true);
    EXPECT_NEAR(Physics::Raycast(down).value().point.y, 2, 0.005f);
}

TEST_F(PhysicsTest, AJointHoldsABodyToItsAnchorUntilItIsDestroyed) {
    // The anchor is the top of Load's box. With automatic configuration off, the joint pulls that
    // point to Hook's centre and does not keep the distance they started with, so Load ends at 5 -
    // 0.5 = 4.5.
    AddObjects(R"(
Hook: {position: [0, 5, 0], SphereCollider: {}, RigidBody: {isKinematic: true}}
Load:
  position: [1, 4, 0]
  BoxCollider: {}
  RigidBody: {}
  FixedJoint: {connectedBody: Hook, anchor: [0, 0.5, 0], autoConfigureConnectedAnchor: false}
)");
    RunFor(1);
    EXPECT_THAT(PositionOf("Load"), IsNear(Vec3(0, 4.5f, 0), 0.02f));
    Object("Hook")->setPosition({2, 5, 0});
    RunFor(1);
    EXPECT_THAT(PositionOf("Load"), IsNear(Vec3(2, 4.5f, 0), 0.02f));
    // Destroying the connected body has to release the joint, after which Load falls to the
    // ground.
    Object("Hook")->Destroy();
    RunFor(2);
    EXPECT_NEAR(PositionOf("Load").y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, ACharacterSlidesAlongWallsAndGrowsAwayFromThem) {
    AddObjects(R"(
Wall: {layer: Walls, position: [3, 0, 0], BoxCollider: {size: [0.2, 6, 40]}}
Food: {layer: Collect, position: [1, 0.5, 1], BoxCollider: {}, RigidBody: {}}
Player: {layer: Player, CharacterController: {}}
)");
    Step(2);
    const Ref<CharacterController> player = Get<CharacterController>("Player");
    player->Move({6, 0, 6});
    // The wall's near face is at x 2.9, and a radius of 0.5 stops the player at 2.4. The movement
    // along z is kept in full, and Food, which lies on the diagonal, does not hold it up.
    EXPECT_THAT(PositionOf("Player"), IsNear(Vec3(2.4f, 0, 6), 0.01f));
    // The velocity is the distance actually covered divided by the length of one frame.
    EXPECT_NEAR(player->velocity().z * test::FRAME_SECONDS, 6, 0.01);

    player->object().setLocalScale(Vec3(1.5f));
    // An empty move is enough to push the grown player out of the wall: its radius is now 0.75,
    // and 2.9 - 0.75 = 2.15.
    player->Move({});
    EXPECT_THAT(PositionOf("Player"), IsNear(Vec3(2.15f, 0, 6), 0.01f));
}

TEST_F(PhysicsTest, ZonesReportEntriesAndExitsToBothSides) {
    AddObjects(R"(
Zone: {position: [5, 1, 0], SphereCollider: {isTrigger: true, radius: 2}, Sensor: {}}
Player: {layer: Player, CharacterController: {}, Sensor: {}}
)");
    // The zone reaches from x 3 to 7, so these strides go in, out and in again.
    for (const float stride : {5.0f, -5.0f, 5.0f}) {
        Get<CharacterController>("Player")->Move({stride, 0, 0});
        Step(5);
    }
    // The player is still inside, so switching the zone off has to report the last exit to both
    // sides.
    Object("Zone")->SetActive(false);
    Step(5);
    EXPECT_THAT(Get<Sensor>("Zone")->events, ElementsAre("+Player", "-Player", "+Player", "-Player"));
    EXPECT_THAT(Get<Sensor>("Player")->events, ElementsAre("+Zone", "-Zone", "+Zone", "-Zone"));
}

TEST_F(PhysicsTest, ABodyThatAZoneDeactivatesGetsNoFurtherEvents) {
    // Left and Right belong to one body and come down level with each other, so they reach the
    // zone together. Left's entry switches the body off, which must hold back Right's entry while
    // Left still gets its exit.
    AddObjects(R"(
Mouth: {position: [0, 2, 0], BoxCollider: {isTrigger: true, size: [9, 1, 9]}, Sensor: {swallows: true}}
Food:
  position: [0, 4, 0]
  RigidBody: {}
  Sensor: {}
  children: {Left: {position: [-1, 0, 0], BoxCollider: {}}, Right: {position: [1, 0, 0], BoxCollider: {}}}
)");
    RunFor(2);
    EXPECT_THAT(Get<Sensor>("Mouth")->events, ElementsAre("+Left", "-Left"));
    EXPECT_THAT(Get<Sensor>("Food")->events, ElementsAre());
}

// Past its room the broad phase would write over its own memory: the body is left out, and the game goes on.
TEST_F(PhysicsTest, AWorldWithoutRoomRefusesOneMoreBody) {
    std::string crowd;
    // Falling, high above the ground, they fill the world.
    for (int index = 1; index <= 4096; ++index) {
        // A grid of 64 columns at a spacing of 0.5, wide enough that boxes of 0.1 do not touch.
        // Index 65 gives (1 - 32) * 0.5 = -15.5 for both x and z.
        crowd += fmt::format(
            "Box{}: {{layer: Collect, position: [{}, 20, {}], BoxCollider: {{size: [0.1, 0.1, 0.1]}}, "
            "RigidBody: {{}}}}\n",
            index, (index % 64 - 32) * 0.5f, (index / 64 - 32) * 0.5f);
    }
    AddObjects(crowd);
    RunFor(0.05);
    const auto addOne = [&](std::string_view name) {
        AddObjects(
            fmt::format("{}: {{layer: Collect, position: [0.25, 30, 0.25], SphereCollider: {{radius: 0.1}}, "
                        "RigidBody: {{}}}}",
                        name));
        RunFor(0.05);
    };
    // Taken before addOne, which runs time, so that the fall during that time can be seen.
    const float height = PositionOf("Box1").y;
    addOne("Last");
    EXPECT_EQ(log.TakeErrors("Physics takes at most 4096 bodies and obstacles at once"), 1);
    EXPECT_EQ(PositionOf("Last").y, 30) << "left out of the simulation";
    EXPECT_LT(PositionOf("Box1").y, height) << "the others go on falling";
    // Box1 gives up a place in the world, and Last goes too so that it cannot claim that place
    // ahead of Next.
    Object("Last")->SetActive(false);
    Object("Box1")->SetActive(false);
    addOne("Next");
    EXPECT_LT(PositionOf("Next").y, 30) << "it falls";
}

}  // namespace
}  // namespace engine
