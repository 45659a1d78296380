#include "engine/ui/widget.h"

#include "engine/ui/rect_transform.h"

namespace engine {

base::Rect Widget::rect() const { return RectTransform::RectOf(object()); }

}  // namespace engine
