#pragma once

#include <memory>
#include <vector>

#include "sandbox/sandbox_settings.h"

namespace sandbox {

/// Provides a stand-in for every outside service for as long as it lives. Make it after the engine.
class Sandbox {
public:
    explicit Sandbox(SandboxSettings settings);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// The stand-ins look at these on every call, so a change counts from the next one.
    SandboxSettings& settings() { return _settings; }

private:
    template <class... StandIns>
    void Add() {
        (_standIns.push_back(std::make_unique<StandIns>(_settings)), ...);
    }

    SandboxSettings _settings;
    std::vector<std::unique_ptr<StandIn>> _standIns;
};

/// Enters the components of the stand-ins' screens into the type registry.
void RegisterTypes();

}  // namespace sandbox
