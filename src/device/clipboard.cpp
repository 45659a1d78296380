/*
 * Text set here is remembered even while a backend is connected, so reading still works after a
 * disconnect or without `read`.
 */
#include "device/clipboard.h"

namespace device {
namespace {

Clipboard::Backend connected;
std::string remembered;

}  // namespace

std::string Clipboard::text() { return connected.read ? connected.read() : remembered; }

void Clipboard::setText(const std::string& text) {
    remembered = text;
    if (connected.write) connected.write(text);
}

void Clipboard::Connect(Backend backend) { connected = std::move(backend); }

}  // namespace device
