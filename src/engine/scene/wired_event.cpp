/*
 * Binds and runs method calls that data describes by name, by way of the type registry. Bind
 * checks the method and the argument's text up front, but a WiredCall stores only the target, name
 * and text, so Invoke finds the method and parses the text again on every call. InvokeAll runs a
 * list of such calls, guarding each one separately.
 */
#include "engine/scene/wired_event.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Goes by the object's dynamic type, so a component held as a plain Object still offers its own
// methods. Null when that type is not registered or has no such method.
const base::MethodInfo* FindMethod(base::Object& target, std::string_view name) {
    const base::TypeInfo* type = base::TypeRegistry::Find(typeid(target));
    return type ? type->FindMethod(name) : nullptr;
}

base::OwnedValue ParseArgument(const base::MethodInfo& method, const std::string& text) {
    if (!method.argumentType) throw base::Error("{} takes no argument", method.name);
    base::OwnedValue argument = method.argumentType().Create();
    if (!argument.type->parse) throw base::Error("the argument of {} cannot be written as text", method.name);
    argument.type->parse(argument.address, text);
    return argument;
}

}  // namespace

void WiredCall::Describe(base::TypeBuilder<WiredCall>& type) {
    type.Field("target", &WiredCall::target)
        .Field("method", &WiredCall::method)
        .Field("argument", &WiredCall::argument);
}

WiredCall WiredCall::Bind(SceneObject& object, std::string method, std::optional<std::string> argument) {
    std::vector<base::Ref<base::Object>> candidates = object.GetComponents<base::Object>();
    candidates.emplace_back(&object);
    for (const base::Ref<base::Object>& candidate : candidates) {
        const base::MethodInfo* found = FindMethod(*candidate, method);
        if (!found) continue;
        // The parsed value is dropped; this is only to make an unsuitable argument throw while
        // binding and not at the first call.
        if (argument) ParseArgument(*found, *argument);
        return {candidate, std::move(method), std::move(argument)};
    }
    throw base::Error("nothing on {} has a method {}", object.path(), method);
}

void WiredCall::Invoke(const std::type_info& raisedType, void* raisedWith) const {
    if (!target) return;
    const base::Value receiver = base::ValueOf(*target);
    const base::MethodInfo* found = receiver.type->FindMethod(method);
    if (!found) throw base::Error("{} has no method {}", receiver.type->name, method);

    // A wired argument wins over the event's. The temporary that owns the parsed value lives until
    // the end of this statement, so its address holds during the call.
    if (argument) return found->invoke(receiver.address, ParseArgument(*found, *argument).address);
    // An event without an argument passes void as its type, so a method that needs one throws here
    // and never gets the null `raisedWith`.
    if (found->argumentType && *found->argumentType().id != raisedType) {
        throw base::Error("{} needs an argument that the event does not have", method);
    }
    found->invoke(receiver.address, raisedWith);
}

void WiredCalls::Describe(base::TypeBuilder<WiredCalls>& type) { type.Field("calls", &WiredCalls::calls); }

void WiredCalls::InvokeAll(const std::type_info& raisedType, void* raisedWith) const {
    // Walks a copy, because a call may change the list while it runs.
    for (const WiredCall& call : std::vector(calls)) {
        base::Guarded(call.method, call.target.get(), [&] { call.Invoke(raisedType, raisedWith); });
    }
}

}  // namespace engine
