/*
 * Registers the module's service, configuration nodes, waterfall source, impression target and
 * icon components with the reflection system in one call. The interfaces go in ahead of the
 * concrete source and target.
 */
#include "base/reflection/type_builder.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/crosspromo.h"
#include "crosspromo/icons/icon_container.h"
#include "crosspromo/icons/interactive_icons_ui_overlay.h"
#include "crosspromo/icons/interactive_icons_ui_single_display.h"
#include "crosspromo/icons/safe_area.h"
#include "crosspromo/tracking/impression_and_click.h"
#include "crosspromo/waterfall/cross_promo_waterfall_source.h"

namespace Tessel::CrossPromo {

void RegisterTypes() {
    base::Register<CrossPromoService>();
    base::Register<CrossPromoConfigNode, CrossPromoWaterfallSourceConfigNode, IWaterfallsSource, IImpressionTarget>();
    // DefaultImpressionTarget names IImpressionTarget, registered just above, as its base in
    // Describe.
    base::Register<CrossPromoWaterfallSource, DefaultImpressionTarget>();
    base::Register<FullScreenHideMoreGamesMock>();
    using namespace InteractiveIconsUI;
    base::Register<InteractiveIconsUiSingleDisplay, IconContainer, InteractiveIconsUiOverlay, SafeArea>();
}

}  // namespace Tessel::CrossPromo
