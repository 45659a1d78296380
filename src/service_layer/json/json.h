/*
 * Offers one entry point for turning described values into JSON text or property trees and back.
 * Writing goes through `JsonSerializer`, and reading goes from text to a tree in `JsonParser` and
 * from there to a value in `JsonDeserializer`. The typed overloads build on those that take a
 * `TypeInfo`, and the older names forward to the newer ones. The class keeps no state.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/reflection/type_builder.h"
#include "service_layer/json/json_attributes.h"
#include "service_layer/json/json_deserializer.h"
#include "service_layer/json/json_parser.h"
#include "service_layer/json/json_serializer.h"
#include "service_layer/json/json_tools.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {

/// The framework's own JSON, for described values and trees. Stored files and servers rely on its forms.
/// Reading throws `InvalidJsonFormatException` for malformed text, and its base `base::FormatError` for a misfit.
class Json {
public:
    using Tree = base::Shared<PropertyTree>;

    // `ValueAt` is given a mutable reference, hence the cast.
    template <class T>
    static std::string SerializeToString(const T& value, bool prettyPrint = false) {
        return Finish(JsonSerializer::Serialize(base::ValueAt(const_cast<T&>(value))), prettyPrint);
    }

    // Goes through the text, so the tree is the one that parsing the written JSON gives, at the
    // cost of a full write and parse.
    template <class T>
    static Tree SerializeToPropertyTree(const T& value) {
        return GetPropertyTreeFromJson(SerializeToString(value));
    }

    static Tree GetPropertyTreeFromJson(std::string_view text) { return JsonParser::ParseJsonToPropertyTree(text); }

    static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false) {
        return Finish(JsonParser::GetJsonFromPropertyTree(tree), prettyPrint);
    }

    static base::OwnedValue DeserializeFromPropertyTree(const base::TypeInfo& type, const Tree& tree) {
        return JsonDeserializer::DeserializeFromPropertyTree(&type, tree);
    }

    static base::OwnedValue DeserializeFromString(const base::TypeInfo& type, std::string_view text) {
        return DeserializeFromPropertyTree(type, GetPropertyTreeFromJson(text));
    }

    // The tree may name a class derived from `T`, so the address is cast and not just
    // reinterpreted. The result points to the `T` part but shares ownership of the whole storage,
    // which therefore lives as long as the returned pointer.
    template <class T>
    static base::Shared<T> DeserializeFromPropertyTree(const Tree& tree) {
        const base::OwnedValue value = DeserializeFromPropertyTree(base::TypeOf<T>(), tree);
        return base::Shared<T>(value.storage, static_cast<T*>(ReflectionUtility::Cast(value, base::TypeOf<T>())));
    }

    template <class T>
    static base::Shared<T> DeserializeFromString(std::string_view text) {
        return DeserializeFromPropertyTree<T>(GetPropertyTreeFromJson(text));
    }

    /// Adds the quotes and escapes nothing.
    static std::string Enquote(std::string_view text) { return '"' + std::string(text) + '"'; }
    static std::string Escape(std::string_view text) { return JsonTools::Escape(text); }

    // Older names.

    template <class T>
    static Tree SerializeToContainer(const T& value) {
        return SerializeToPropertyTree(value);
    }
    template <class T>
    static base::Shared<T> DeserializeFromContainer(const Tree& tree) {
        return DeserializeFromPropertyTree<T>(tree);
    }
    static std::string GetJsonFromContainer(const PropertyTree& tree) { return GetJsonFromPropertyTree(tree); }
    /// Throws `NotSupportedError`.
    [[noreturn]] static void GetContainerFromJson(std::string_view text);

private:
    // Pretty printing works on the finished text, so both forms come from the same serialization.
    static std::string Finish(std::string json, bool prettyPrint);
};

/// The body of an HTTP request: a value as compact JSON in UTF-8.
struct JsonHttpContent {
    static constexpr const char* MEDIA_TYPE = "application/json";

    // Serializes at construction; later changes to the value do not reach the body.
    template <class T>
    explicit JsonHttpContent(const T& value) : body(Json::SerializeToString(value)) {}

    std::string body;
};

}  // namespace Tessel
