#pragma once

#include <string>
#include <string_view>

namespace sandbox {

/// A small picture of our own, as the bytes of a PNG file; its colours follow `name`.
std::string TestPng(std::string_view name = {});
/// A small animated picture of our own, as the bytes of a GIF file: two frames; its colours follow `name`.
std::string TestGif(std::string_view name = {});

}  // namespace sandbox
