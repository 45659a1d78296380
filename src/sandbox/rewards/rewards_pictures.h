#pragma once

#include <string>

namespace sandbox {

/// A small picture of our own, as the bytes of a PNG file.
std::string TestPng();
/// A small animated picture of our own, as the bytes of a GIF file: two frames.
std::string TestGif();

}  // namespace sandbox
