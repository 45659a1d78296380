/*
 * Moves a hole about under things lying on a floor and checks what falls in, what stays and that a
 * long run repeats exactly. Put and PutField lay out the food, and SteerToward moves the hole by
 * one frame and switches off what has dropped below the floor. That switching off is what isGone
 * reports, so food counts as gone only if the hole is driven through SteerToward or Sweep. Reset
 * has to come before each new layout within a test.
 */
#include "engine/physics/floor_opening.h"

#include "base/enum_names.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using base::Ref;
using base::Vec3;

enum class Form { Box, Ball, Sausage, Puck, Cone };
// The tests pick from this list by index % 5, so a new form needs an entry here, a branch in Put
// and a new divisor.
constexpr Form FORMS[] = {Form::Box, Form::Ball, Form::Sausage, Form::Puck, Form::Cone};

/// Round, 1 across at its foot, and standing on its origin.
base::Shared<Mesh> Turned(float height, float topRadius) {
    constexpr int SIDES = 24;
    // One triangle is listed for 48 vertices, so the round form lies in the vertices alone.
    MeshData data{.triangles = {0, 1, 2}};
    for (int side = 0; side < SIDES; ++side) {
        const Vec3 outward = base::AngleAxis(360.0f * static_cast<float>(side) / SIDES, base::UP) * base::FORWARD;
        // Each turn adds one point to the ring at the foot, with radius 0.5, and one to the ring
        // at the top. A small topRadius makes a cone, an equal one a puck.
        data.vertices.push_back(outward * 0.5f);
        data.vertices.push_back(outward * topRadius + base::UP * height);
    }
    return base::MakeShared<Mesh>(std::move(data));
}

struct Food {
    Ref<SceneObject> object;
    Vec3 start;
    float size = 0;

    base::Bounds bounds() const { return object->GetComponent<Collider>()->bounds(); }
    bool isGone() const { return !object->activeSelf(); }
    float shift() const { return glm::distance(object->position(), start); }
};

class FloorOpeningTest : public test::EngineTest {
protected:
    FloorOpeningTest() { Reset(); }

    /// The hole's scale is its diameter.
    void Reset() {
        // The old scene has to go first, or its ground, hole and food would stand among the new
        // ones.
        Scene::Unload();
        food.clear();
        AddObjects(R"(
Ground: {layer: Floor, BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}}
Hole: {FloorOpening: {}}
)");
        hole = Object("Hole");
    }

    /// Stands something on the floor whose largest side is `size`.
    Food Put(Form form, float size, Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create(base::EnumName(form));
        object->setLayer(Layers::NameToLayer("Collect"));
        // Every form is 1 along its largest side before scaling, so the uniform scale is the size
        // itself.
        object->setLocalScale(Vec3(size));
        if (form == Form::Box) object->AddComponent<BoxCollider>()->setSize({1, 0.6f, 0.7f});
        if (form == Form::Ball) object->AddComponent<SphereCollider>();
        if (form == Form::Puck) object->AddComponent<MeshCollider>()->setMesh(_puck);
        if (form == Form::Cone) object->AddComponent<MeshCollider>()->setMesh(_cone);
        if (form == Form::Sausage) {
            const Ref<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
            capsule->setAxis(CapsuleCollider::Axis::Z);
            capsule->setRadius(0.15f);
            capsule->setHeight(1);
        }
        object->AddComponent<RigidBody>();
        // Lifts the object by however far its collider reaches below its origin. A box of size 1
        // reaches down to -0.3 and is raised by 0.3, while puck and cone stand on their origin and
        // stay as they are.
        object->setPosition(position - base::UP * object->GetComponent<Collider>()->bounds().min().y);
        // Returns a copy, which stays valid when the vector grows and still follows the same
        // object through its Ref.
        return food.emplace_back(Food{object, object->position(), size});
    }

    /// A square of all forms about the origin, with a free place in the middle.
    void PutField(int rings, float size) {
        for (int x = -rings; x <= rings; ++x) {
            for (int z = -rings; z <= rings; ++z) {
                // The test uses the distance before the spacing of 1.1 is applied. With size 0.25,
                // x 4 gives exactly 1 and stays free, while x 5 gives 1.25 and is filled, at 1.375
                // from the middle.
                if (std::hypot(x, z) * size > 1) Put(FORMS[food.size() % 5], size, Vec3(x, 0, z) * size * 1.1f);
            }
        }
    }

    /// One frame. What has fallen far enough is taken away, and must have come down the shaft.
    void SteerToward(Vec3 target, float speed) {
        const Vec3 before = hole->position();
        // The hole moves before the frame is run, so the simulation in Step already sees it in its
        // new place.
        hole->setPosition(
            base::MoveTowards(before, base::Flat(target), speed * static_cast<float>(test::FRAME_SECONDS)));
        Step();
        for (const Food& item : food) {
            // An item is skipped until even its highest point is deeper than its own size. The
            // position is tested first, which spares the bounds of whatever still lies on the
            // floor.
            if (item.isGone() || item.object->position().y > -item.size || item.bounds().max().y > -item.size) continue;
            const float offset = glm::length(base::Flat(item.bounds().center - hole->position()));
            // The hole may have moved on while the item fell, so the radius is widened by 0.05
            // seconds of travel: at speed 6 and diameter 1 that is 0.5 + 0.3 = 0.8.
            EXPECT_LT(offset, hole->localScale().x / 2 + speed * 0.05f) << item.object->name() << " left the shaft";
            item.object->SetActive(false);
        }
    }

    // Ends because the last move lands exactly on the target. So the target must be at the hole's
    // height, and a speed of 0 is possible only if the hole is already there.
    void Sweep(Vec3 to, float speed, double thenWait) {
        while (hole->position() != to) SteerToward(to, speed);
        for (int frame = 0; frame < thenWait / test::FRAME_SECONDS; ++frame) SteerToward(to, speed);
    }

    Ref<SceneObject> hole;
    std::vector<Food> food;

private:
    base::Shared<Mesh> _puck = Turned(0.4f, 0.5f);
    base::Shared<Mesh> _cone = Turned(1, 0.05f);
};

TEST_F(FloorOpeningTest, WhatItPassesUnderFallsAndNothingElseMoves) {
    for (const float speed : {3.0f, 6.0f}) {
        SCOPED_TRACE(speed);
        Reset();
        PutField(10, 0.25f);
        hole->setPosition({-5, 0, 0});
        Sweep({5, 0, 0}, speed, 4);
        for (const Food& item : food) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", item.object->name(), item.start.x, item.start.z));
            // The hole has radius 0.5 and runs along z 0. Items this close lie wholly in its
            // track, those beyond 1.3 must not move at all, and between the two either outcome is
            // accepted.
            if (std::abs(item.start.z) < 0.3f) EXPECT_TRUE(item.isGone());
            if (std::abs(item.start.z) > 1.3f) EXPECT_EQ(item.shift(), 0);
            if (item.isGone()) continue;
            EXPECT_LT(item.shift(), 0.6f) << "it was dragged or thrown";
            EXPECT_NEAR(item.bounds().min().y, 0, 0.02f);
            EXPECT_FALSE(item.object->GetComponent<RigidBody>()->isAwake());
        }
    }
}

TEST_F(FloorOpeningTest, WhatIsTooLargeStaysUpAndBehind) {
    for (const Form form : FORMS) {
        for (const float size : {1.3f, 4.0f}) {
            if (form == Form::Sausage && size < 4) continue;  // That one would go in end first.
            SCOPED_TRACE(fmt::format("{} of size {}", base::EnumName(form), size));
            Reset();
            // A box's shorter sides are 0.6 and 0.7 of its size. At 1.3 the shorter would be 0.78
            // and fit the hole of diameter 1; enlarged to 1.69 it measures 1.014 and does not.
            const Food item = Put(form, form == Form::Box ? size * 1.3f : size, {});
            hole->setPosition({-4, 0, 0.1f});
            // The hole halts almost under the middle of the item and waits there, which gives it
            // time to sink in if it can.
            Sweep({0.2f, 0, 0.1f}, 4, 1.5);
            EXPECT_GT(item.bounds().center.y, 0);
            Sweep({6, 0, 0}, 4, 3);
            EXPECT_NEAR(item.bounds().min().y, 0, 0.02f);
            // The broad forms of size 4 may hardly stir. Balls and the smaller items may roll or
            // slip somewhat as the hole passes.
            EXPECT_LT(item.shift(), size == 4 && form != Form::Ball ? 0.02f : 1.2f);
        }
    }
}

TEST_F(FloorOpeningTest, WhatOverhangsTheRimTipsIn) {
    for (const Form form : {Form::Box, Form::Puck, Form::Sausage}) {
        SCOPED_TRACE(base::EnumName(form));
        Reset();
        // The rim is at 0.5 from the origin. This item's centre, at 0.42, is over the hole, while
        // that of the next, at 0.58, is over the floor.
        const Food tipping = Put(form, 0.4f, {0, 0, 0.42f});
        const Food staying = Put(form, 0.4f, {0, 0, -0.58f});
        Sweep({}, 0, 1.5);
        EXPECT_TRUE(tipping.isGone());
        // The rotation is still the one it had when it was switched off, so this shows that it
        // tipped over the rim and did not drop in flat.
        EXPECT_GT(base::Angle(tipping.object->rotation(), {}), 20);
        EXPECT_LT(staying.shift(), 0.005f);
    }
}

TEST_F(FloorOpeningTest, AGrowingHoleClearsMixedSizesTheSameWayTwice) {
    const auto play = [&] {
        Restart();
        Reset();
        PutField(6, 0.25f);
        for (int index = 0; index < 30; ++index) {
            const float size = index < 20 ? 0.7f : 2.0f;
            const float angle = static_cast<float>(index) * (index < 20 ? 18.0f : 36.0f);
            // Twenty items of 0.7 stand 18 degrees apart at a distance of 2.3 + 0.98 = 3.28, and
            // ten of 2.0 stand 36 degrees apart at 5.1. Each group makes a full circle outside the
            // field.
            Put(FORMS[index % 5], size, base::AngleAxis(angle, base::UP) * base::FORWARD * (2.3f + size * 1.4f));
        }
        // Smallest first, as a player would; the hole grows and speeds up with each tenth.
        auto next = food.begin();
        // The limit on frames turns an item that never falls into a failure instead of an endless
        // loop.
        for (int frame = 0; frame < 3600 && next != food.end(); ++frame) {
            // Whole-number division makes the hole grow in steps: with 45 of 100 gone, tenths is 4
            // and progress 4/9. Dividing by 9 gives the hole its full size while the last tenth is
            // still lying there.
            const auto tenths = std::ranges::count_if(food, &Food::isGone) * 10 / std::ssize(food);
            const float progress = static_cast<float>(tenths) / 9;
            hole->setLocalScale(Vec3(base::Lerp(0.7f, 2.7f, progress)));
            SteerToward(next->bounds().center, base::Lerp(3, 6, progress));
            next = std::ranges::find_if_not(food, &Food::isGone);
        }
        // The message is built only if the check fails, and then next points at an item, so
        // reading it is valid.
        EXPECT_TRUE(next == food.end()) << "a " << next->object->name() << " of size " << next->size << " is left";

        std::vector<Vec3> ends;
        for (const Food& item : food) ends.push_back(item.object->position());
        return ends;
    };
    // The end positions are compared without a tolerance, so any dependence on leftover state or
    // on an unsteady order shows up.
    EXPECT_TRUE(play() == play());
}

}  // namespace
}  // namespace engine
