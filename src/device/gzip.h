#pragma once

#include <string>
#include <string_view>

namespace device {

/// How hard `Gzip` works to make the data small: the fastest is about three times as fast, for data a little larger.
enum class Compression { Usual, Fastest };

std::string Gzip(std::string_view bytes, Compression compression = Compression::Usual);
/// Throws `base::FormatError` for data that is damaged, cut short or unpacks to more than 256 MiB.
std::string Gunzip(std::string_view compressed);

}  // namespace device
