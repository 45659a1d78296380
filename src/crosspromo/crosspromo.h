#pragma once

namespace Tessel::CrossPromo {

/// The types of the cross-promotion layer, by which the configuration names its ad source and the service finds its
/// impression handlers.
void RegisterTypes();

}  // namespace Tessel::CrossPromo
