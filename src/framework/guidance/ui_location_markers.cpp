/*
 * Copies a template marker for each request and keeps the copy over its target on the screen.
 * `AddMarker` activates the copy and fills it through `Refresh`, which can be called again later
 * to change what it shows. From then on the marker's own `Tick` updates its texts and position,
 * using the camera fetched on its first frame.
 */
#include "framework/guidance/ui_location_markers.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/window/screen.h"
#include "framework/core/host_game.h"
#include "framework/util/camera_utility.h"

namespace QAL {

using base::Ref;
using base::Vec2;

void UILocationMarker::Describe(base::TypeBuilder<UILocationMarker>& type) {
    type.Field("target", &UILocationMarker::target).Field("baseIcon", &UILocationMarker::baseIcon);
    type.Field("distanceMessage", &UILocationMarker::distanceMessage).Field("message", &UILocationMarker::message);
    type.Field("distance", &UILocationMarker::distance).Field("icon", &UILocationMarker::icon);
    type.Field("background", &UILocationMarker::background).Field("heightOffset", &UILocationMarker::heightOffset);
    type.Field("borderSize", &UILocationMarker::borderSize);
}

void UILocationMarker::Refresh(Ref<engine::SceneObject> newTarget, std::string text,
                               base::Shared<engine::Sprite> sprite, std::optional<base::Color> backgroundColor) {
    target = newTarget;
    if (message) message->text = std::move(text);
    // `icon` is used without a check, so it must be set whenever a sprite is passed.
    if (sprite) icon->sprite = std::move(sprite);
    if (backgroundColor && background) background->color = *backgroundColor;
}

void UILocationMarker::OnFirstFrame() { cam = CameraUtility::mainCamera(); }

void UILocationMarker::Tick() {
    constexpr float FAR_AWAY = 8;
    // Without a player or target the marker keeps its last place and texts; it isn't hidden.
    if (!HostGame::localPlayer || !target) return;

    const float metres = glm::distance(HostGame::localPlayer->position(), target->position());
    if (distance) distance->text = fmt::format("{}m", base::RoundToInt(metres));
    // Compares the unrounded distance: at 8.3 the label reads 8m and the message shows, at exactly
    // 8 it doesn't.
    if (distanceMessage) distanceMessage->SetActive(metres > FAR_AWAY);

    const base::Vec3 point = cam->WorldToScreenPoint(target->position() + base::UP * heightOffset);
    const Vec2 low(borderSize);
    const Vec2 high = Vec2(engine::Screen::size()) - borderSize;
    const Vec2 held(base::Clamp(point.x, low.x, high.x), base::Clamp(point.y, low.y, high.y));
    object().setPosition({held, point.z});
    // The comparisons are strict, so a clamped coordinate fails them. With a width of 1920 and a
    // border of 32, an x of 2000 is held at 1888, which isn't below 1888, and the icon shows. A
    // point exactly on the border counts as held too.
    if (baseIcon) baseIcon->SetActive(!glm::all(glm::greaterThan(held, low) && glm::lessThan(held, high)));
}

void UILocationMarkers::Describe(base::TypeBuilder<UILocationMarkers>& type) {
    type.Field("templateMarker", &UILocationMarkers::templateMarker);
}

void UILocationMarkers::OnCreate() {
    instance = this;
    templateMarker->object().SetActive(false);
}

Ref<UILocationMarker> UILocationMarkers::AddMarker(Ref<engine::SceneObject> target, std::string message,
                                                   base::Shared<engine::Sprite> icon,
                                                   std::optional<base::Color> backgroundColor) {
    const Ref<UILocationMarker> marker = engine::Instantiate(templateMarker, &object());
    marker->object().setLocalScale(base::Vec3(1));
    // `OnCreate` switched the template off, so the copy is switched on explicitly.
    marker->object().SetActive(true);
    marker->Refresh(target, std::move(message), std::move(icon), backgroundColor);
    return marker;
}

}  // namespace QAL
