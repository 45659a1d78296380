/*
 * Offers itself to the widget context as a mask when asked for its influence.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/widget_context.h"

namespace engine {

void RectMask::Influence(WidgetContext& context) const { context.AddMask(*this); }

}  // namespace engine
