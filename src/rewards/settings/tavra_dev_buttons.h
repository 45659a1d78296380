#pragma once

#include "base/reflection/type_builder.h"

namespace TavraSDK {

/// Developer actions against a test account on the server, run by hand from the settings' developer section.
class TavraDevButtons {
public:
    static void Describe(base::TypeBuilder<TavraDevButtons>& /*type*/) {}

    static constexpr int RATE_LIMIT = 10;
    static constexpr int ADDED_BALANCE = 1000;
    static constexpr double FAKE_AD_REVENUE = 0.5;

    static void AddKril();
    static void ResetPiggyBank();
    static void FakeAdWatched();
    /// Deletes the signed-in account and signs in to a fresh test one. Refused against the production server.
    static void ResetData();
    static void SendOnDidAction();
};

}  // namespace TavraSDK
