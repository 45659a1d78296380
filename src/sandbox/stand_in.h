#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "base/json.h"
#include "sdk/event_parameters.h"

namespace sandbox {

enum class Outcome { Succeed, Fail, Silent };

/// How a stand-in answers one kind of request.
struct Behaviour {
    static void Describe(base::TypeBuilder<Behaviour>& type);

    Outcome outcome = Outcome::Succeed;
    float delay = 0;  ///< Real seconds. With 0 the answer comes in the next frame.
};

/// Base of the desktop forms of the outside services. Each provides its interface in its constructor.
class StandIn : public base::Object {
protected:
    /// `service` names it in the journal.
    explicit StandIn(std::string service) : _service(std::move(service)) {}

    /// Notes a call in the journal. Never pass a secret.
    void Record(std::string_view call, base::Json args = base::Json::object()) const;
    /// Runs `work` after `delay` real seconds, in the next frame at the earliest, unless the stand-in is gone by then.
    void Later(float delay, base::Action<> work) const;
    /// Later runs one of the two, which may be empty, or neither, as `behaviour` says.
    void Answer(const Behaviour& behaviour, base::Action<> succeed, base::Action<> fail) const;

    static base::Json ToJson(const sdk::EventParameters& parameters);
    static base::Json TextsToJson(const base::OrderedMap<std::string, std::string>& texts);

private:
    std::string _service;
};

}  // namespace sandbox
