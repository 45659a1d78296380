#include "holegame/components/treasure_spot_placer.h"

#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/window/screen.h"
#include "framework/util/game_util.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/generic_object_placer.h"

namespace {

using base::Bounds;
using base::Rect;
using base::Vec2;
using base::Vec3;

/// Far enough below and above the ground to meet anything that stands on it.
constexpr float REACH = 50;

/// The screen's pixels that the widgets of `object` and its active descendants take.
void AddWidgetRects(const engine::SceneObject& object, std::vector<Rect>& rects) {
    for (const auto& widget : object.GetComponentsInChildren<engine::Widget>()) {
        const base::Mat4& pose = widget->object().localToWorld();
        rects.push_back(
            engine::BoxAround(widget->rect(), [&](Vec3 corner) { return Vec2(pose * base::Vec4(corner, 1)); }));
    }
}

}  // namespace

void TreasureSpotPlacer::Describe(base::TypeBuilder<TreasureSpotPlacer>& type) {
    using Self = TreasureSpotPlacer;
    type.Field("footprint", &Self::footprint).Field("height", &Self::height).Field("margin", &Self::margin);
    type.Field("searchRadius", &Self::searchRadius).Field("step", &Self::step);
    type.Field("keepClearOf", &Self::keepClearOf).Field("bannerHeight", &Self::bannerHeight);
}

void TreasureSpotPlacer::OnCreate() {
    _preferred = object().position();
    GameEvents::onReset.Add(this, &TreasureSpotPlacer::Request);
    engine::Screen::onResized.Add(this, &TreasureSpotPlacer::Request);
    Request();
}

void TreasureSpotPlacer::Request() {
    if (!std::exchange(_pending, true)) Start(PlaceWhenFree());
}

base::Routine TreasureSpotPlacer::PlaceWhenFree() {
    // A chest is parented to the place: moving the place would carry it off.
    const auto isFree = [this] {
        return GameEvents::state == GameEvents::State::MENU && GameManager::currentObjectGroupInstance &&
               object().childCount() == 0;
    };
    do co_await engine::EndOfFrame();
    while (!isFree());
    _pending = false;
    Place();
}

bool TreasureSpotPlacer::Place() {
    const base::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera || !GameManager::currentObjectGroupInstance) return false;

    // What a chest must not stand on: the food and the hole.
    std::vector<Bounds> taken;
    for (const auto& piece : GameManager::currentObjectGroupInstance->spawnedObjects) {
        if (piece && piece->object().activeInHierarchy())
            taken.push_back(QAL::GameUtil::GetObjectBoundingBox(piece->object()));
    }
    if (const auto hole = PlayerCharacter::localPlayer) {
        const float radius = hole->object().localScale().x / 2;
        taken.push_back({hole->object().position(), Vec3(2 * radius, 2 * REACH, 2 * radius)});
    }

    // What the chest must stay clear of on the screen: the menu's widgets and the banner's strip.
    std::vector<Rect> covered;
    for (const auto& widget : keepClearOf) {
        if (widget && widget->activeInHierarchy()) AddWidgetRects(*widget, covered);
    }
    const base::Ref<engine::Canvas> canvas =
        keepClearOf.empty() || !keepClearOf[0] ? nullptr : engine::Canvas::RootOf(*keepClearOf[0]);
    const Vec2 screen(engine::Screen::size());
    covered.push_back({{}, {screen.x, bannerHeight * (canvas ? canvas->scaleFactor() : 1)}});

    // The screen first: it turns most places away at the cost of eight corners, where the food costs a test of
    // every piece.
    const auto isFree = [&](Vec3 centre) {
        Vec2 low(base::UNLIMITED);
        Vec2 high(-base::UNLIMITED);
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(-1, 1, -1),
                                   Vec3(1, 1, -1), Vec3(-1, 1, 1), Vec3(1, 1, 1)}) {
            const Vec3 pixel = camera->WorldToScreenPoint(centre + corner * Vec3(footprint.x, height, footprint.y));
            if (pixel.z <= 0) return false;
            low = glm::min(low, Vec2(pixel));
            high = glm::max(high, Vec2(pixel));
        }
        const Rect shown = Rect::FromMinMax(low, high);
        if (shown.Intersection({{}, screen}) != shown) return false;
        if (std::ranges::any_of(covered, [&](const Rect& rect) { return !shown.Intersection(rect).isEmpty(); }))
            return false;

        const Vec3 reach(footprint.x + margin, REACH, footprint.y + margin);
        const Bounds ground = Bounds::FromMinMax(centre - reach, centre + reach);
        if (std::ranges::any_of(taken, [&](const Bounds& other) { return ground.Intersects(other); })) return false;
        return GenericObjectPlacer::CanPlaceGridCell({2.0f * footprint, centre, 0});
    };

    // Ring by ring outward, each tried at about one step along its length.
    for (float radius = 0; radius <= searchRadius; radius += step) {
        const int count = std::max(1, base::CeilToInt(2 * base::PI * radius / step));
        for (int index = 0; index < count; ++index) {
            const float angle = 2 * base::PI * static_cast<float>(index) / static_cast<float>(count);
            const Vec3 centre = _preferred + radius * Vec3(std::cos(angle), 0, std::sin(angle));
            if (!isFree(centre)) continue;
            object().setPosition(centre);
            return true;
        }
    }
    base::LogWarning("No free place for treasure chests within {} m of {}", searchRadius, object().path());
    return false;
}
