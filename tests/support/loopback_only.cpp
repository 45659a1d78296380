// Built into every test program, not into the support library, so that no program can leave it out.

#include "support/loopback_only.h"

#include <gtest/gtest.h>

#include "device/http.h"

namespace test {
namespace {

class LoopbackOnly : public testing::Environment {
public:
    void SetUp() override { FailOnLeavingLoopback(); }
    void TearDown() override { device::Http::KeepToLoopback(nullptr); }
};

[[maybe_unused]] testing::Environment* const loopbackOnly = testing::AddGlobalTestEnvironment(new LoopbackOnly);

}  // namespace

void FailOnLeavingLoopback() {
    device::Http::KeepToLoopback([](const std::string& origin) {
        ADD_FAILURE() << "A test asked for " << origin << ": tests reach nothing but this machine";
    });
}

}  // namespace test
