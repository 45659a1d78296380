/*
 * Answers what a player could see or press, and plays the pointer and keyboard through `Input`.
 * The queries collect a fresh widget list, project sample points of a widget to pixels, and
 * raycast the list at those pixels to learn where a press would land. A target string goes through
 * `FindTargets` to objects, through `Reach` to a pixel, and `LocateAny` turns a failed search into
 * an error that says why. The acting methods post input and then run `_stepFrame`, so when they
 * return, the frames for that input have run.
 */
#include "engine/ui/ui_driver.h"

#include <cmath>

#include "base/random.h"
#include "base/text/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_list.h"
#include "engine/window/screen.h"

namespace engine {

using base::Rect;
using base::Ref;
using base::Vec2;
using Entry = WidgetList::Entry;

namespace {

// Compared on its own with the alpha of an entry's context and, for labels, with the alpha of
// their colour; the two are not multiplied.
constexpr float MIN_VISIBLE_ALPHA = 0.05f;
/// Where a widget is tried along each axis, the middle first.
constexpr std::array SAMPLE_FRACTIONS{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

WidgetList PlayersView() {
    WidgetList view;
    view.CollectPlayersView(WidgetList::World::All);
    return view;
}

/// The first of a spread of pixels of the widget that is on the screen, is not masked, and that `accepts`.
template <class Accepts>
std::optional<Vec2> FindPixel(const Entry& entry, Accepts accepts) {
    const base::Mat4& pose = entry.widget->object().localToWorld();
    // The cross product of the x and y axes is zero when either has no length, as with a scale of
    // (0, 1), or when both are parallel. Such a widget covers no area.
    const bool isCollapsed = glm::cross(base::Vec3(pose[0]), base::Vec3(pose[1])) == base::Vec3();
    if (isCollapsed || entry.context.alpha < MIN_VISIBLE_ALPHA) return std::nullopt;

    const Rect area = entry.widget->rect();
    for (const float y : SAMPLE_FRACTIONS) {
        for (const float x : SAMPLE_FRACTIONS) {
            // The seven fractions on both axes give up to 49 points, starting at the centre: an
            // area at (10, 20) of size (100, 40) is tried at (60, 40), then at (40, 40). An empty
            // result therefore means that none of these points passed, not that no pixel would.
            const auto pixel = entry.projection->ToPixels(pose, area.position + area.size * Vec2(x, y));
            // `accepts` comes last because it may raycast the whole list. A point behind the
            // camera has no pixel and is passed over.
            if (pixel && Rect{{}, Screen::size()}.Contains(*pixel) && entry.IsUnmasked(*pixel) && accepts(*pixel)) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

// Ignores whatever is drawn on top, so a widget that is fully covered still counts as visible
// here.
std::optional<Vec2> FindVisiblePixel(const Entry& entry) {
    return FindPixel(entry, [](Vec2) { return true; });
}

/// A pixel at which a press goes where one on this widget would, or to nothing that lies in front of it.
std::optional<Vec2> FindOpenPixel(const WidgetList& view, const Entry& entry) {
    SceneObject& target = entry.widget->object();
    const Ref<SceneObject> receiver = EventSystem::ReceiverOf(&target);
    // `entry` must be an element of `view`, because list order stands for depth and is compared by
    // address. With a receiver, a hit counts when its press goes to that same receiver, so a
    // caption on a button does not block the button. Without one, a pixel counts when nothing is
    // hit, when the hit is a child of the target, or when the hit stands earlier in the list and
    // so lies behind.
    return FindPixel(entry, [&](Vec2 pixel) {
        const Entry* hit = view.Raycast(pixel);
        if (!hit) return !receiver;
        SceneObject& hitObject = hit->widget->object();
        if (hitObject.IsChildOf(target)) return !receiver || EventSystem::ReceiverOf(&hitObject) == receiver;
        return receiver ? EventSystem::ReceiverOf(&hitObject) == receiver : hit < &entry;
    });
}

// An exact match shuts out the partial ones: with labels "Play" and "Play again", asking for
// "Play" gives the first alone, while "again" gives the second.
std::vector<Ref<SceneObject>> LabelsReading(std::string_view text) {
    std::vector<Ref<SceneObject>> exact;
    std::vector<Ref<SceneObject>> partial;
    for (const Ref<Label>& label : UiDriver::VisibleLabels()) {
        const std::string shown = label->plainText();
        if (base::Contains(shown, text)) (shown == text ? exact : partial).emplace_back(&label->object());
    }
    return exact.empty() ? partial : exact;
}

std::vector<Ref<SceneObject>> FindTargets(std::string_view target) {
    // The length test keeps a lone quote, which both starts and ends with one, from reaching
    // `substr` with a length that wraps around.
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"')) {
        return LabelsReading(target.substr(1, target.size() - 2));
    }
    std::vector<Ref<SceneObject>> found;
    // The slash makes the match start at a whole name: "Menu/Play" finds "Root/Menu/Play" but not
    // "Root/SubMenu/Play". A slash is put before the path below so that a full path matches too.
    const std::string ending = fmt::format("/{}", target);
    // Inactive objects are included, so that a target which exists but is switched off is reported
    // as hidden and not as missing.
    Scene::root().Walk(Inactive::Include, [&](SceneObject& object) {
        // The name test is a cheap filter that spares most objects the building of their path.
        if (target.ends_with(object.name()) && ("/" + object.path()).ends_with(ending)) found.emplace_back(&object);
        return true;
    });
    return found;
}

/// The widgets of a kind that take input and that a press reaches now.
template <class Kind>
std::vector<Ref<Kind>> LiveWidgets() {
    const WidgetList view = PlayersView();
    std::vector<Ref<Kind>> widgets;
    for (const Entry& entry : view.entries()) {
        auto* widget = dynamic_cast<Kind*>(entry.widget);
        // The pixel search runs last, since it may raycast many times for one widget.
        if (widget && widget->IsInteractable() && FindOpenPixel(view, entry)) widgets.emplace_back(widget);
    }
    return widgets;
}

/// A draw without replacement among the widgets of a kind that take input, in proportion to `weight`, that stops at
/// the first one which a press reaches.
template <class Kind>
Ref<Kind> PickLiveWidget(const std::function<float(Kind&)>& weight) {
    // `draws` points into this list, so the list has to stay alive and unchanged until the pick is
    // made.
    const WidgetList view = PlayersView();
    // Each candidate draws a time at which it would come up with its weight as its rate; the earliest comes first.
    std::vector<std::pair<float, const Entry*>> draws;
    for (const Entry& entry : view.entries()) {
        auto* widget = dynamic_cast<Kind*>(entry.widget);
        if (!widget || !widget->IsInteractable()) continue;
        // With u as the random value, -ln(1 - u) / rate is an exponential draw: u = 0.5 gives
        // about 0.69 at weight 1 and 0.35 at weight 2, so heavier widgets tend to come up sooner.
        // A weight of zero or less is left out, which also keeps the division valid.
        if (const float rate = weight(*widget); rate > 0)
            draws.emplace_back(-std::log1p(-base::Random::Value()) / rate, &entry);
    }
    std::ranges::sort(draws, {}, [](const auto& draw) { return draw.first; });
    // Passing over a widget that no press reaches leaves the odds among the others in proportion
    // to their weights, so reachability need not be known before the draw.
    for (const auto& [time, entry] : draws) {
        if (FindOpenPixel(view, *entry)) return dynamic_cast<Kind*>(entry->widget);
    }
    return nullptr;
}

struct Search {
    // Has a meaning only when `reached` is set.
    Vec2 pixel;
    Ref<SceneObject> reached;  ///< Empty when no target can be pressed.
    Ref<SceneObject> cover;    ///< What lies over a target that can be seen.
    // Filled in for failed searches; a successful one returns with this still false.
    bool isVisible = false;
};

/// Looks for a way to press one of `targets`, the one in front first.
Search Reach(std::span<const Ref<SceneObject>> targets) {
    const WidgetList view = PlayersView();
    Search search;
    // Later entries are drawn over earlier ones, so walking backwards tries the front target
    // first.
    for (auto entry = view.entries().rbegin(); entry != view.entries().rend(); ++entry) {
        SceneObject& object = entry->widget->object();
        if (std::ranges::none_of(targets, [&](const auto& target) { return target == &object; })) continue;
        if (const auto pixel = FindOpenPixel(view, *entry)) return {*pixel, &object};
        if (const auto pixel = FindVisiblePixel(*entry)) {
            search.isVisible = true;
            // A hit counts as a cover only if it comes after the target in the list. Where several
            // targets are covered, the cover of the one furthest back is kept, as later rounds
            // overwrite it.
            if (const Entry* hit = view.Raycast(*pixel); hit && hit > &*entry) search.cover = &hit->widget->object();
        }
    }
    return search;
}

Vec2 LocateAny(std::span<const Ref<SceneObject>> targets, std::string_view name) {
    if (targets.empty()) throw base::Error("There is no {} to tap", name);
    const Search search = Reach(targets);
    if (search.reached) return search.pixel;
    // A cover is named before visibility is considered, since a covered target also has
    // `isVisible` set and would otherwise be said to take no presses.
    if (search.cover) throw base::Error("{} is covered by {}", name, search.cover->path());
    throw base::Error("{} {}", name, search.isVisible ? "takes no presses" : "is hidden");
}

/// "shift+ctrl+a": modifiers and a key, in any case.
std::pair<Key, KeyModifiers> ReadKeys(std::string_view keys) {
    KeyModifiers modifiers;
    // "Ctrl+A" becomes "ctrl" and "a". The last part is looked up as the key and those before it
    // must be modifiers, so "shift" by itself is sought among the keys.
    const std::vector<std::string> parts = base::Split(base::ToLower(keys), '+');
    const std::string& name = parts.back();
    for (const std::string& part : std::span(parts).first(parts.size() - 1)) {
        if (part == "shift") {
            modifiers.shift = true;
        } else if (part == "ctrl") {
            modifiers.control = true;
        } else if (part == "alt") {
            modifiers.alt = true;
        } else {
            throw base::Error("'{}' is not shift, ctrl or alt", part);
        }
    }
    for (const base::EnumEntry& entry : base::EnumEntries<Key>()) {
        if (base::ToLower(entry.name) == name) return {static_cast<Key>(entry.value), modifiers};
    }
    throw base::Error("There is no key '{}'", name);
}

}  // namespace

UiDriver::UiDriver(std::function<void()> stepFrame, double frameSeconds)
    : _stepFrame(std::move(stepFrame)), _frameSeconds(frameSeconds) {}

std::vector<Ref<Label>> UiDriver::VisibleLabels() {
    const WidgetList view = PlayersView();
    std::vector<Ref<Label>> labels;
    for (const Entry& entry : view.entries()) {
        auto* label = dynamic_cast<Label*>(entry.widget);
        // A label that currently reveals none of its characters is treated as unseen, even though
        // it has text.
        if (!label || label->color.a < MIN_VISIBLE_ALPHA || label->visibleCharacters == 0) continue;
        if (label->characterCount() > 0 && FindVisiblePixel(entry)) labels.emplace_back(label);
    }
    return labels;
}

bool UiDriver::Shows(std::string_view text) { return !LabelsReading(text).empty(); }

std::vector<Ref<Button>> UiDriver::LiveButtons() { return LiveWidgets<Button>(); }

bool UiDriver::CanTapAny(const std::function<bool(const Button&)>& among) {
    const WidgetList view = PlayersView();
    // Stops at the first match, and asks `among` before the costly pixel search.
    return std::ranges::any_of(view.entries(), [&](const Entry& entry) {
        const auto* button = dynamic_cast<const Button*>(entry.widget);
        return button && button->IsInteractable() && among(*button) && FindOpenPixel(view, entry);
    });
}

std::vector<Ref<InputField>> UiDriver::LiveFields() { return LiveWidgets<InputField>(); }

Ref<Button> UiDriver::PickLiveButton(const std::function<float(Button&)>& weight) {
    return PickLiveWidget<Button>(weight);
}

Ref<InputField> UiDriver::PickLiveField() {
    return PickLiveWidget<InputField>([](InputField&) { return 1.0f; });
}

bool UiDriver::CanTap(std::string_view target) {
    const Ref<SceneObject> reached = Reach(FindTargets(target)).reached;
    const Ref<Button> button = reached ? reached->GetComponentInParent<Button>() : nullptr;
    // A reached object with no button above it counts as tappable, while a button that is not
    // interactable does not. `Locate` has no such check, so it still returns a pixel for a
    // disabled button.
    return reached && (!button || button->IsInteractable());
}

Vec2 UiDriver::Locate(std::string_view target) { return LocateAny(FindTargets(target), target); }

// The one-element array is a temporary that lives until the call ends, so the span over it stays
// valid.
Vec2 UiDriver::Locate(SceneObject& target) { return LocateAny(std::array{Ref(&target)}, target.path()); }

void UiDriver::TapAt(Vec2 screenPoint) const {
    Input::SendPress(screenPoint);
    // Runs a frame with the pointer down, so that press and release fall in different frames.
    _stepFrame();
    Input::SendRelease(screenPoint);
    _stepFrame();
}

void UiDriver::Drag(Vec2 from, Vec2 to, double seconds) const {
    Input::SendPress(from);
    _stepFrame();
    // Half a second at 1/60 s a frame gives 30 moves, and 32 frames in all with those for the
    // press and the release. Zero seconds still gives one move.
    const int frames = std::max(1, base::RoundToInt(seconds / _frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last fraction exactly 1, so the pointer is at `to` before it
        // is released.
        Input::SendMove(base::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        _stepFrame();
    }
    Input::SendRelease(to);
    _stepFrame();
}

}  // namespace engine

namespace engine {

void UiDriver::Type(std::string_view text) const {
    Input::PostText(text);
    _stepFrame();
}

void UiDriver::Compose(std::string_view text) const {
    Input::PostComposition(text);
    _stepFrame();
}

void UiDriver::Strike(std::string_view keys) const {
    // Reading the keys first means that a bad name throws before any input is posted or a frame is
    // run.
    const auto [key, modifiers] = ReadKeys(keys);
    Input::PostKeyStroke(key, modifiers);
    _stepFrame();
}

}  // namespace engine
