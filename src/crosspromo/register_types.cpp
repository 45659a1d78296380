#include "base/reflection/type_builder.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/crosspromo.h"
#include "crosspromo/tracking/impression_and_click.h"
#include "crosspromo/waterfall/cross_promo_waterfall_source.h"

namespace Tessel::CrossPromo {

void RegisterTypes() {
    base::Register<CrossPromoService>();
    base::Register<CrossPromoConfigNode, CrossPromoWaterfallSourceConfigNode, IWaterfallsSource, IImpressionTarget>();
    base::Register<CrossPromoWaterfallSource, DefaultImpressionTarget>();
}

}  // namespace Tessel::CrossPromo
