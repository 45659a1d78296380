#pragma once

namespace test {

/// Fails the running test on any request for a host other than this machine, which is refused before it goes out.
/// Every test program does so from its start.
void FailOnLeavingLoopback();

}  // namespace test
