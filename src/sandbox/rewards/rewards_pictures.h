#pragma once

#include <string>
#include <string_view>

namespace sandbox {

/// A small picture of our own, as the bytes of a PNG file: a disc in a ring; its colours follow `name`.
std::string TestPng(std::string_view name = {});
/// A small animated picture of our own, as the bytes of a GIF file: the same disc with a gleam that goes round its
/// ring, looping; its colours follow `name`.
std::string TestGif(std::string_view name = {});

}  // namespace sandbox
