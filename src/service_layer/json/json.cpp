/*
 * Holds the non-template parts of `Json`: the last formatting step, and an old entry point that
 * throws for whatever text.
 */
#include "service_layer/json/json.h"

#include "service_layer/core/exceptions.h"

namespace Tessel {

void Json::GetContainerFromJson(std::string_view /*text*/) {
    throw NotSupportedError("GetContainerFromJson is no longer supported. Use GetPropertyTreeFromJson.");
}

std::string Json::Finish(std::string json, bool prettyPrint) {
    return prettyPrint ? JsonTools::PrettyPrintJson(json) : std::move(json);
}

}  // namespace Tessel
