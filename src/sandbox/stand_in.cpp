#include "sandbox/stand_in.h"

#include "base/reflection/type_builder.h"
#include "device/journal.h"
#include "engine/scene/scene.h"
#include "engine/scene/waits.h"

namespace sandbox {
namespace {

// Takes the work by value, because a coroutine outlives the call that starts it and a reference
// could dangle during the wait.
base::Routine RunAfter(float delay, base::Action<> work) {
    co_await engine::RealSeconds(delay);
    work();
}

}  // namespace

void Behaviour::Describe(base::TypeBuilder<Behaviour>& type) {
    type.Field("outcome", &Behaviour::outcome).Field("delay", &Behaviour::delay);
}

void StandIn::Record(std::string_view call, base::Json args) const {
    device::Journal::Record(_service, call, std::move(args));
}

void StandIn::Later(float delay, base::Action<> work) const {
    if (work) engine::Scene::Start(this, RunAfter(delay, std::move(work)));
}

void StandIn::Answer(const Behaviour& behaviour, base::Action<> succeed, base::Action<> fail) const {
    if (behaviour.outcome == Outcome::Silent) return;
    // Outcome and delay are read at the time of the call, so changing them does not touch answers
    // that are already waiting.
    Later(behaviour.delay, std::move(behaviour.outcome == Outcome::Succeed ? succeed : fail));
}

base::Json StandIn::ToJson(const sdk::EventParameters& parameters) {
    // Starts as an object, so that no parameters give {} and not null.
    base::Json json = base::Json::object();
    for (const auto& [name, value] : parameters) {
        json[name] = std::visit([](const auto& plain) { return base::Json(plain); }, value);
    }
    return json;
}

base::Json StandIn::TextsToJson(const base::OrderedMap<std::string, std::string>& texts) {
    base::Json json = base::Json::object();
    for (const auto& [name, text] : texts) json[name] = text;
    return json;
}

}  // namespace sandbox
