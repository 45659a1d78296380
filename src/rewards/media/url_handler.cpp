/*
 * Sends a link either into the game or out to the device. The scene's router cuts the link at its
 * slashes: when the first piece is the prefix and another follows, the second names a registered
 * function to call, and other links go to the device. Without a router every link goes to the
 * device, prefixed ones included.
 */
#include "rewards/media/url_handler.h"

#include "base/log.h"
#include "device/links.h"
#include "engine/scene/scene.h"

void InternalURLFunction::Describe(base::TypeBuilder<InternalURLFunction>& type) {
    type.Field("functionName", &InternalURLFunction::functionName).Field("function", &InternalURLFunction::function);
}

void UrlHandler::Describe(base::TypeBuilder<UrlHandler>& type) {
    type.Base<engine::Component>().Field("internalFunctions", &UrlHandler::internalFunctions);
}

base::Ref<UrlHandler> UrlHandler::Instance() {
    // The router found is remembered; the scene is searched again only while the reference is
    // empty.
    if (!__instance__) __instance__ = engine::Scene::FindComponent<UrlHandler>(engine::Inactive::Include);
    return __instance__;
}

void UrlHandler::HandleUrl(std::string_view url) {
    if (const auto router = Instance()) return router->_handleURL(url);
    base::LogWarning("Opening Url with fallack: No Instance of Handler Found");
    device::Links::OpenFromServer(url);
}

void UrlHandler::_handleURL(std::string_view url) const {
    std::vector<std::string_view> parts;
    for (size_t begin = 0;;) {
        const size_t end = url.find('/', begin);
        // The pieces are views into `url`, so nothing is copied; "app/shop/a/b" gives "app",
        // "shop", "a" and "b".
        parts.push_back(url.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    // Opening a link of the server is the point; the device hands it on as one argument, to known schemes only.
    if (parts.size() < 2 || parts[0] != internal_url_prefix) {
        device::Links::OpenFromServer(url);
        return;
    }
    base::LogInfo("Finding Function {}", parts[1]);
    const InternalURLFunction* function = _findFunction(parts[1]);
    // An unknown name ends here and is not passed on to the device.
    if (!function) return;
    const bool withParameter = parts.size() > 2;
    // Cut from the whole link so that later slashes survive: for "app/shop/a/b" it skips 3 + 4 + 2
    // = 9 characters and leaves "a/b".
    const std::string parameter =
        withParameter ? std::string(url.substr(parts[0].size() + parts[1].size() + 2)) : std::string();
    base::LogInfo("Calling  Internal URL {}, {}", parts[1],
                  withParameter ? "with parameter: " + parameter : std::string("with no paramters "));
    function->Call(parameter);
}

const InternalURLFunction* UrlHandler::_findFunction(std::string_view name) const {
    // Names must match exactly, case included, and the first of two equal ones wins.
    for (const InternalURLFunction& function : internalFunctions) {
        if (function.functionName == name) return &function;
    }
    return nullptr;
}
