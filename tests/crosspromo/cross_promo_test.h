#pragma once

#include <string>

#include "crosspromo/cross_promo_service.h"
#include "sandbox/crosspromo/cross_promo_server_stand_in.h"
#include "support/services_test.h"

namespace test {

/// The services with cross-promotion, its stand-in server and native layer.
class CrossPromoTest : public ServicesTest {
protected:
    /// `overrides` go inside the sandbox's `crossPromo` entry.
    void Launch(std::string_view crossPromo = "queue: up", std::string_view more = "");
    /// Steps, keeping the game's clock in step with the network, until `condition` holds.
    bool Await(const std::function<bool()>& condition, double seconds = 10);

    static Tessel::CrossPromo::CrossPromoService& service();
    static sandbox::CrossPromoServerStandIn& server();
    static int Hits(const std::string& path) { return server().Hits(path); }
    static int JournalCount(std::string_view service, std::string_view call);
    /// Lets the info lines of the running services reach the test's log.
    static void ShowInfoLog();
};

}  // namespace test
