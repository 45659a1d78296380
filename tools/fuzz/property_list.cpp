// The property list of build parameters, in XML or binary form.

#include "fuzz/running_game.h"
#include "service_layer/ads/ad_parameters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every byte of every text is read, so that the sanitizers see one that is not all there.
    volatile size_t zeros = 0;
    for (const auto& [key, value] : Stavin::Jaxvale::ReadPropertyList(fuzz::Text(data, size))) {
        zeros = zeros + std::ranges::count(key + value, '\0');
    }
    return 0;
}
