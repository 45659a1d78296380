#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Stavin::Jaxvale {

using AdParameters = std::map<std::string, std::string, std::less<>>;

/// The texts, numbers and switches of a property list, in XML or binary form, each as text.
/// Empty when the bytes are no property list or its root is no dictionary.
AdParameters ReadPropertyList(std::string_view bytes);

}  // namespace Stavin::Jaxvale
