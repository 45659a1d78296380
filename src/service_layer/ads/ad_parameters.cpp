#include "service_layer/ads/ad_parameters.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <plist/plist.h>

#include "base/text/number_text.h"

namespace Stavin::Jaxvale {
namespace {

/// Takes over a string that the library has allocated.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owner(text, std::free);
    return text ? text : "";
}

template <class Value>
Value Read(void (*getter)(plist_t, Value*), plist_t node) {
    Value value{};
    getter(node, &value);
    return value;
}

/// Up to its first zero byte. (The library's copying getter aborts the program on a string that holds one.)
std::string StringOf(plist_t node) {
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    return text ? std::string(text, strnlen(text, length)) : "";
}

std::string TextOf(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return StringOf(node);
        case PLIST_BOOLEAN: return base::BoolText(Read(plist_get_bool_val, node) != 0);
        case PLIST_UINT: return std::to_string(static_cast<int64_t>(Read(plist_get_uint_val, node)));
        case PLIST_REAL: return base::ShortestText(Read(plist_get_real_val, node));
        default: return "";
    }
}

/// The root of a property list. A binary one goes through the XML form, because the library aborts the program on a
/// key of the binary form that holds a zero byte, and its XML reader ends a key there.
plist_t Parse(std::string_view bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root || !plist_is_binary(bytes.data(), static_cast<uint32_t>(bytes.size()))) return root;

    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    const std::unique_ptr<char, decltype(&plist_to_xml_free)> xmlOwner(xml, plist_to_xml_free);
    plist_t fromXml = nullptr;
    if (xml) plist_from_xml(xml, length, &fromXml);
    return fromXml;
}

}  // namespace

AdParameters ReadPropertyList(std::string_view bytes) {
    plist_t root = Parse(bytes);
    const std::unique_ptr<void, decltype(&plist_free)> rootOwner(root, plist_free);
    if (plist_get_node_type(root) != PLIST_DICT) return {};

    const std::unique_ptr<void, decltype(&std::free)> cursor(Read(plist_dict_new_iter, root), std::free);
    AdParameters parameters;
    for (uint32_t remaining = plist_dict_get_size(root); remaining > 0; --remaining) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root, cursor.get(), &key, &value);
        parameters[Adopt(key)] = TextOf(value);
    }
    return parameters;
}

}  // namespace Stavin::Jaxvale
