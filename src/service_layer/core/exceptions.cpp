/*
 * Keeps the policy for errors in step with one configuration property, which is remembered here so
 * that its change handler can be taken off again.
 */
#include "service_layer/core/exceptions.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "service_layer/config/property_tree.h"
#include "service_layer/core/diagnostics_config.h"

namespace Tessel {
namespace {

constexpr std::string_view THROW_EXCEPTIONS_KEY = "throwExceptions";

base::Shared<PropertyTree::Property> throwExceptionsProperty;

}  // namespace

void DiagnosticsConfig::Describe(base::TypeBuilder<DiagnosticsConfig>& type) {
    type.Base<ConfigNode>().Field(THROW_EXCEPTIONS_KEY, &DiagnosticsConfig::throwExceptions);
}

void Exceptions::Initialize(const base::Shared<PropertyTree>& diagnostics) {
    // Lets go of the property of an earlier run, which would otherwise go on changing the policy.
    Deinitialize();
    throwExceptionsProperty = diagnostics ? diagnostics->GetProperty(THROW_EXCEPTIONS_KEY, "true") : nullptr;
    if (throwExceptionsProperty) throwExceptionsProperty->ValueChanged.Add(&ApplySetting);
    // The event tells only of later changes, so the present value is applied by hand.
    ApplySetting(throwExceptionsProperty ? throwExceptionsProperty->Value() : "true");
}

void Exceptions::Deinitialize() {
    if (throwExceptionsProperty) throwExceptionsProperty->ValueChanged.Remove(&ApplySetting);
    throwExceptionsProperty = nullptr;
}

void Exceptions::Close() {
    Deinitialize();
    _throwExceptions = false;
    WouldThrow.Clear();
}

void Exceptions::Report(const std::exception& error) {
    WouldThrow.Raise(error);
    base::LogError("Exception has not been thrown! {}", error.what());
}

// Case does not matter, but any other text, such as "1" or "yes", switches to logging.
void Exceptions::ApplySetting(const std::string& value) { _throwExceptions = base::EqualsIgnoreCase(value, "true"); }

}  // namespace Tessel
