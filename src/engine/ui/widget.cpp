/*
 * Tells which components are widgets and turns picture pixels into a widget's own coordinates.
 * Both answers are cached: the first by type for the life of the process, the second in each
 * widget until a matrix changes.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

Widget* AsWidget(Component* component) {
    if (!component) return nullptr;
    // The answer depends on the type alone, so it is kept for each.
    struct Kind {
        const std::type_info* type;
        bool isWidget;
    };
    static std::vector<Kind> known;
    const std::type_info* type = &typeid(*component);
    auto kind = std::ranges::find(known, type, &Kind::type);
    // `insert` returns a valid iterator to the new element, whereas growing the vector would leave
    // the old `kind` dangling.
    if (kind == known.end()) kind = known.insert(kind, {type, dynamic_cast<Widget*>(component) != nullptr});
    return kind->isWidget ? static_cast<Widget*>(component) : nullptr;
}

base::Rect Widget::rect() const { return RectTransform::RectOf(object()); }

std::optional<base::Vec2> Widget::PixelToLocal(const UiProjection& projection, base::Vec2 pixel) const {
    const base::Mat4& localToWorld = object().localToWorld();
    // A mapping that has no inverse is cached too, as an empty `pictureToPlane`, so the failure is
    // not worked out again.
    if (!_pixelMapping || _pixelMapping->localToWorld != localToWorld ||
        _pixelMapping->worldToClip != projection.worldToClip) {
        _pixelMapping = {localToWorld, projection.worldToClip, projection.PictureToPlane(localToWorld)};
    }
    return _pixelMapping->pictureToPlane ? projection.ToLocal(*_pixelMapping->pictureToPlane, pixel) : std::nullopt;
}

}  // namespace engine
