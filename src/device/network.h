#pragma once

namespace device {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class Network {
public:
    /// `ViaLocalNetwork` until it is set otherwise. While it is `NotReachable`, every new HTTP request fails.
    static Reachability reachability();
    static void setReachability(Reachability reachability);
    static bool isReachable() { return reachability() != Reachability::NotReachable; }
};

}  // namespace device
