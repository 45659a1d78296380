/*
 * Small static helpers for hit tests on the UI, object placement and scaling, and display text.
 * The sizing methods measure the box around an object's renderers, pick one extent of it and hand
 * that to `Rescale`, which changes the local scale in place. Nothing is kept between calls, so a
 * changed object is measured afresh each time.
 */
#include "framework/util/game_util.h"

#include "base/text/strings.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"

namespace QAL {
namespace {

using base::Vec3;
using engine::SceneObject;

// One factor goes to all three axes, so proportions stay. A size of 2 with 3 wanted multiplies the
// scale by 1.5; a smaller wanted size shrinks. Zero must be refused before the division.
void Rescale(SceneObject& obj, float size, float wantedSize) {
    if (size == 0) throw base::Error("{} has no size to scale from", obj.path());
    obj.setLocalScale(obj.localScale() * (wantedSize / size));
}

}  // namespace

bool GameUtil::IsPointerOverSceneObject() {
    const auto events = engine::EventSystem::current();
    if (!events) return false;
    if (events->IsPointerOverUi()) return true;
    const auto touches = engine::Input::touches();
    if (touches.empty() || touches[0].phase != engine::TouchPhase::Began) return false;
    return events->IsFingerOverUi(touches[0].fingerId) || events->IsFingerOnReceiver(touches[0].fingerId);
}

void GameUtil::SafeDestroy(base::Ref<base::Object> object) {
    if (const auto sceneObject = object.As<SceneObject>()) sceneObject->Destroy();
    if (const auto component = object.As<engine::Component>()) component->DestroyComponent();
}

base::Bounds GameUtil::GetObjectBoundingBox(const SceneObject& obj) {
    const auto renderers = obj.GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) throw base::Error("{} has no renderer to measure", obj.path());
    // Starts from a real box, so that no point outside the renderers, such as the world origin,
    // gets into the union.
    base::Bounds bounds = renderers[0]->bounds();
    for (const auto& renderer : std::span(renderers).subspan(1)) bounds.Encapsulate(renderer->bounds());
    return bounds;
}

void GameUtil::PositionObjectOnFloor(SceneObject& obj, Vec3 floor) {
    obj.setPosition(floor);
    const base::Bounds bounds = GetObjectBoundingBox(obj);
    // The pivot need not be the middle of the box, so its offset is taken out before lifting by
    // half the height. With the floor at 0, a centre 0.5 above the pivot and a half height of 1,
    // the pivot lands at 0.5 and the underside at 0.
    obj.setPosition(floor - (bounds.center - obj.position()) + base::UP * bounds.extents().y);
}

void GameUtil::SizeObjectToFixedWorldSize(SceneObject& obj, float maxWorldSize) {
    SizeObjectToFixedWorldSize(obj, Vec3(maxWorldSize));
}

void GameUtil::SizeObjectToFixedWorldSize(SceneObject& obj, Vec3 maxWorldSize) {
    const Vec3 size = GetObjectBoundingBoxSize(obj);
    const int axis = DominantAxis(size);
    // Only the component on the dominant axis counts. A size of (2, 4, 1) with (3, 2, 5) wanted is
    // halved to (1, 2, 0.5).
    Rescale(obj, size[axis], maxWorldSize[axis]);
}

void GameUtil::SizeObjectToFixedWorldSizeXZ(SceneObject& obj, float maxWorldSize) {
    const Vec3 size = GetObjectBoundingBoxSize(obj);
    Rescale(obj, std::max(size.x, size.z), maxWorldSize);
}

void GameUtil::SizeObjectToFixedWorldSizeX(SceneObject& obj, float maxWorldSize) {
    Rescale(obj, GetObjectBoundingBoxSize(obj).x, maxWorldSize);
}

void GameUtil::SizeObjectToFixedWorldSizeY(SceneObject& obj, float maxWorldSize) {
    Rescale(obj, GetObjectBoundingBoxSize(obj).y, maxWorldSize);
}

void GameUtil::SizeObjectToFixedWorldSizeZ(SceneObject& obj, float maxWorldSize) {
    Rescale(obj, GetObjectBoundingBoxSize(obj).z, maxWorldSize);
}

int GameUtil::DominantAxis(Vec3 size) {
    if (size.x > size.y && size.x > size.z) return 0;
    return size.y > size.x && size.y > size.z ? 1 : 2;
}

std::string GameUtil::CapitlizeFirstLetter(std::string_view text) {
    if (text.size() < 2) return std::string(text);
    return base::ToUpper(text.substr(0, 1)) + base::ToLower(text.substr(1));
}

std::string GameUtil::PluralString(std::string_view text, int number) {
    return std::string(text) + (number == 1 ? "" : text.ends_with('s') ? "'s" : "s");
}

std::string GameUtil::Ordinal(int num) {
    // Also keeps negative remainders out of the array index below.
    if (num <= 0) return std::to_string(num);
    constexpr std::array SUFFIXES{"th", "st", "nd", "rd"};
    // A tens digit of 1 covers 11 to 13, so 112 gives "112th" while 22 gives "22nd". A last digit
    // of 0 reaches "th" through index 0.
    const bool isRegular = num % 100 / 10 == 1 || num % 10 > 3;
    return std::to_string(num) + SUFFIXES[isRegular ? 0 : num % 10];
}

}  // namespace QAL
