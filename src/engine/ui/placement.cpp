/*
 * Reads alignments, anchors and insets from data and computes where a box goes inside another.
 * Alignment and Anchor look names up in one table, while Anchor and Insets also accept a pair of
 * numbers through a shared converter. The two functions at the end are plain arithmetic on
 * rectangles and keep no state.
 */
#include "engine/ui/placement.h"

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/assets/data_reader.h"

namespace engine {
namespace {

using base::Rect;
using base::Vec2;

struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

// Corners are fractions of the parent with y upward. Entries whose two corners are equal are
// points, and only those can serve as an alignment.
const NamedAnchor NAMED_ANCHORS[] = {
    {"center", Anchor::At({0.5f, 0.5f})}, {"top", Anchor::At({0.5f, 1})},        {"bottom", Anchor::At({0.5f, 0})},
    {"left", Anchor::At({0, 0.5f})},      {"right", Anchor::At({1, 0.5f})},      {"top-left", Anchor::At({0, 1})},
    {"top-right", Anchor::At({1, 1})},    {"bottom-left", Anchor::At({0, 0})},   {"bottom-right", Anchor::At({1, 0})},
    {"stretch", Anchor::Stretch()},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},    {"bottom-stretch", {{0, 0}, {1, 0}}},  {"left-stretch", {{0, 0}, {0, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

// The name has to match exactly. The result points into the static table, so it stays valid.
const Anchor* FindAnchor(std::string_view name) {
    const auto* found = std::ranges::find(NAMED_ANCHORS, name, &NamedAnchor::name);
    return found == std::end(NAMED_ANCHORS) ? nullptr : &found->anchor;
}

/// Lets data give a record as `[x, y]`.
template <class T>
CustomData FromPair(T (*make)(Vec2)) {
    return {[make](void* record, const DataNode& node, const DataReader& reader) {
        // Refuses before touching the record. A list whose first entry is itself a list, such as
        // two corners, is not mistaken for a pair.
        if (!node.isList() || node.children.size() != 2 || !node.children[0].isScalar()) return false;
        Vec2 pair;
        reader.Read(base::ValueAt(pair), node);
        *static_cast<T*>(record) = make(pair);
        return true;
    }};
}

}  // namespace

void Alignment::Describe(base::TypeBuilder<Alignment>& type) {
    type.Field("x", &Alignment::x).Field("y", &Alignment::y).FromText([](Alignment& align, std::string_view name) {
        const Anchor* anchor = FindAnchor(name);
        // A name such as top-stretch is found, but spans from (0, 1) to (1, 1) and so gives no
        // single point.
        if (!anchor || anchor->min != anchor->max) {
            throw base::FormatError("Expected center, a side or a corner such as top-left, but found \"{}\"", name);
        }
        align = {anchor->min.x, anchor->min.y};
    });
}

void Anchor::Describe(base::TypeBuilder<Anchor>& type) {
    type.Field("min", &Anchor::min).Field("max", &Anchor::max).Attribute(FromPair(&Anchor::At));
    type.FromText([](Anchor& anchor, std::string_view name) {
        const Anchor* found = FindAnchor(name);
        if (!found) {
            throw base::FormatError(
                "Expected an anchor such as top, top-left, stretch or top-stretch, but found \"{}\"", name);
        }
        anchor = *found;
    });
}

// The text "8" goes through Even as the pair (8, 8), the path that a list of two also takes.
void Insets::Describe(base::TypeBuilder<Insets>& type) {
    type.Field("left", &Insets::left)
        .Field("top", &Insets::top)
        .Field("right", &Insets::right)
        .Field("bottom", &Insets::bottom)
        .Attribute(FromPair(&Insets::Even))
        .FromText([](Insets& insets, std::string_view text) { insets = Even(Vec2(base::Parse<float>(text))); });
}

Rect AlignedIn(const Rect& room, Vec2 size, Alignment align) {
    // A box larger than the room hangs over by the same rule: 140 centred in 100 starts at -20. A
    // size of zero gives the aligned point itself.
    return {room.position + (room.size - size) * align.ToVec2(), size};
}

Rect FittedIn(const Rect& room, Vec2 shape) {
    // A shape without area has no proportions to keep and would divide by zero.
    if (shape.x <= 0 || shape.y <= 0) return room;
    // The tighter axis sets the scale: a 50 by 50 shape in a room of 200 by 100 grows by 2, not 4,
    // to 100 by 100.
    return AlignedIn(room, shape * std::min(room.size.x / shape.x, room.size.y / shape.y));
}

}  // namespace engine
