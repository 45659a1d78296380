#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

/// A function of the game that links can call: "app/<functionName>/<parameter>".
struct InternalURLFunction {
    static void Describe(base::TypeBuilder<InternalURLFunction>& type);

    /// Raises `function` with `param`.
    void Call(const std::string& param) const { function.Raise(param); }

    std::string functionName;
    engine::WiredEvent<std::string> function;
};

/// Routes the links of records and screens: "app/<name>/<rest>" calls the function registered under the name with
/// the rest, every other link opens in the system's browser, mail program or store.
class UrlHandler : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UrlHandler>& type);

    static constexpr std::string_view internal_url_prefix = "app";

    /// Through the scene's router; without one, in the browser.
    static void HandleUrl(std::string_view url);
    /// The scene's router, inactive ones included; null when there is none.
    static base::Ref<UrlHandler> Instance();

    std::vector<InternalURLFunction> internalFunctions;

private:
    void _handleURL(std::string_view url) const;
    const InternalURLFunction* _findFunction(std::string_view name) const;

    static inline base::Ref<UrlHandler> __instance__;  // NOLINT(bugprone-reserved-identifier): the router's own name
};
