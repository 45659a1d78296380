/*
 * Holds the reachability in one process-wide variable, which changes only through the setter.
 */
#include "device/network.h"

namespace device {
namespace {

Reachability current = Reachability::ViaLocalNetwork;

}  // namespace

Reachability Network::reachability() { return current; }

void Network::setReachability(Reachability reachability) { current = reachability; }

}  // namespace device
