#include "playtest/layout.h"

#include "base/math/geometry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget_list.h"
#include "engine/window/screen.h"

namespace playtest {
namespace {

using base::Rect;
using base::Ref;
using base::Vec2;

constexpr float SLACK = 1;  ///< Pixels that rounding may add to a measure.
/// Boxes of text overlap when they share more than this part of the smaller one.
constexpr float OVERLAP_SHARE = 0.15f;
/// An image at least this opaque hides what lies behind it.
constexpr float OPAQUE = 0.9f;

/// A rectangle of an object's plane, in screen pixels.
Rect ToPixels(const engine::SceneObject& object, const Rect& local) {
    const base::Mat4& pose = object.localToWorld();
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner :
         {local.min(), local.max(), Vec2(local.min().x, local.max().y), Vec2(local.max().x, local.min().y)}) {
        const Vec2 pixel(pose * base::Vec4(corner, 0, 1));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rect::FromMinMax(low, high);
}

float Area(const Rect& rect) { return rect.isEmpty() ? 0 : rect.size.x * rect.size.y; }

/// The part of the label's rectangle that its lines take.
Rect TextBox(const engine::Label& label) {
    const Rect box = label.rect();
    const Vec2 text = label.textSize();
    return {box.position + (box.size - text) * label.align.ToVec2(), text};
}

bool IsOnScreenCanvas(const engine::SceneObject& object) {
    const Ref<engine::Canvas> canvas = engine::Canvas::RootOf(object);
    return canvas && canvas->space == engine::Canvas::Space::Screen;
}

/// The screen that an object belongs to: the part of its path below the top two objects.
std::string ScreenOf(const engine::SceneObject& object) {
    const std::string path = object.path();
    const size_t first = path.find('/');
    return path.substr(0, first == std::string::npos ? first : path.find('/', first + 1));
}

/// True when a plain box, drawn after the entry, covers the middle of its text. The banner does not count.
bool IsCovered(const engine::WidgetList& view, const engine::WidgetList::Entry& entry, Vec2 middle,
               const engine::SceneObject* banner) {
    const engine::SceneObject& object = entry.widget->object();
    for (const engine::WidgetList::Entry& later : view.entries()) {
        if (later.sequence <= entry.sequence || later.context.alpha < OPAQUE) continue;
        const auto* image = dynamic_cast<const engine::UiImage*>(later.widget);
        if (!image || image->color.a < OPAQUE || image->sprite || image->fillAmount < 1) continue;
        const engine::SceneObject& cover = image->object();
        if (object.IsChildOf(cover) || !IsOnScreenCanvas(cover) || &cover == banner) continue;
        if (ToPixels(cover, image->rect()).Contains(middle)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> FindLayoutFaults() {
    std::vector<std::string> faults;
    const Rect screen{{}, Vec2(engine::Screen::size())};
    const Ref<engine::SceneObject> banner = engine::Scene::Find("TestBanner/Strip");
    const std::optional<Rect> bannerBox =
        banner ? std::optional(ToPixels(*banner, banner->GetComponent<engine::Widget>()->rect())) : std::nullopt;
    const auto isUnderBanner = [&](const engine::SceneObject& object, const Rect& box) {
        return bannerBox && !object.IsChildOf(*banner) && &object != banner.get() &&
               Area(box.Intersection(*bannerBox)) > SLACK;
    };

    engine::WidgetList view;
    view.CollectPlayersView(engine::WidgetList::World::All);
    const std::vector<Ref<engine::Label>> visible = engine::UiDriver::VisibleLabels();
    std::vector<std::pair<Ref<engine::Label>, Rect>> texts;
    for (const engine::WidgetList::Entry& entry : view.entries()) {
        const Ref<engine::Label> label = dynamic_cast<engine::Label*>(entry.widget);
        if (!label || std::ranges::find(visible, label) == visible.end()) continue;
        const engine::SceneObject& object = label->object();
        if (!IsOnScreenCanvas(object)) continue;
        const Rect whole = ToPixels(object, TextBox(*label));
        // What a scroll view's mask cuts off at its edge is meant to be cut off.
        Rect box = whole;
        for (const engine::Widget* mask : entry.context.masks())
            box = box.Intersection(ToPixels(mask->object(), mask->rect()));
        if (box.isEmpty() || IsCovered(view, entry, box.center(), banner.get())) continue;
        // A rectangle without a size grows with its text.
        const Rect fits = ToPixels(object, label->rect());
        const std::string name = fmt::format("{} \"{}\"", object.path(), label->plainText());
        if (!fits.isEmpty() && (whole.size.x > fits.size.x + SLACK || whole.size.y > fits.size.y + SLACK)) {
            faults.push_back(fmt::format("spills out of its box: {}", name));
        }
        if (box.Intersection(screen) != box) faults.push_back(fmt::format("runs off the screen: {}", name));
        if (isUnderBanner(object, box)) faults.push_back(fmt::format("lies under the banner: {}", name));
        texts.emplace_back(label, box);
    }
    for (size_t one = 0; one < texts.size(); ++one) {
        for (size_t other = one + 1; other < texts.size(); ++other) {
            const auto& [first, firstBox] = texts[one];
            const auto& [second, secondBox] = texts[other];
            if (ScreenOf(first->object()) != ScreenOf(second->object())) continue;
            const float smaller = std::min(Area(firstBox), Area(secondBox));
            if (Area(firstBox.Intersection(secondBox)) > OVERLAP_SHARE * smaller) {
                faults.push_back(fmt::format("overlap: {} \"{}\" and {} \"{}\"", first->object().path(),
                                             first->plainText(), second->object().path(), second->plainText()));
            }
        }
    }
    for (const Ref<engine::Button>& button : engine::UiDriver::LiveButtons()) {
        const engine::SceneObject& object = button->object();
        if (!IsOnScreenCanvas(object)) continue;
        const auto widget = object.GetComponent<engine::Widget>();
        if (widget && isUnderBanner(object, ToPixels(object, widget->rect()))) {
            faults.push_back(fmt::format("takes presses under the banner: {}", object.path()));
        }
    }
    return faults;
}

}  // namespace playtest
