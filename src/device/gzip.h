#pragma once

#include <string>
#include <string_view>

namespace device {

std::string Gzip(std::string_view bytes);
/// Throws `base::FormatError` for data that is damaged, cut short or unpacks to more than 256 MiB.
std::string Gunzip(std::string_view compressed);

}  // namespace device
