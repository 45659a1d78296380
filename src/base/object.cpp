/*
 * Hands each object a slot and generation on first demand and retires the pair when the object
 * dies. A handle reads as alive while the shared table still holds its generation at its slot, so
 * raising that one number expires every handle at once. Freed slots go on a list that
 * `TakeIdentity` draws from before it grows the table.
 */
#include "base/object.h"

#include <cstdlib>
#include <vector>

#include <cxxabi.h>

#include "base/error.h"
#include "base/ref.h"

namespace base {
namespace {

/// What slot 0 holds. An empty identity has generation 0, so it never matches.
constexpr uint32_t FIRST_GENERATION = 1;

struct Slots {
    std::vector<uint32_t> generations{FIRST_GENERATION};
    std::vector<uint32_t> free;
};

/// Never destroyed: objects in static storage may die after anything else has.
Slots& slots() {
    static auto* const instance = new Slots;
    return *instance;
}

}  // namespace

// Points at a single valid entry until the first identity is taken, so an empty handle can look up
// slot 0 before the table exists.
const uint32_t* detail::generations = &FIRST_GENERATION;

Object::~Object() {
    if (!_identity.isSet()) return;
    // Raised before the slot is reused: after {3, 1} dies, the next owner of slot 3 gets {3, 2},
    // and old handles do not match it.
    ++slots().generations[_identity.slot];
    slots().free.push_back(_identity.slot);
}

std::string Object::DebugName() const { return SourceName(typeid(*this)); }

void Object::ExpireReferences() {
    const uint32_t slot = identity().slot;
    // `_identity` keeps the old generation, so handles taken later read as absent too, until
    // `RenewIdentity` copies the new one.
    ++slots().generations[slot];
}

void Object::RenewIdentity() {
    ExpireReferences();
    _identity.generation = slots().generations[_identity.slot];
}

Identity Object::TakeIdentity() const {
    auto& [generations, free] = slots();
    if (free.empty()) {
        free.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(FIRST_GENERATION);
        // Growth may move the vector's storage, and `isAlive` reads through this pointer.
        detail::generations = generations.data();
    }
    _identity = {free.back(), generations[free.back()]};
    free.pop_back();
    return _identity;
}

std::string SourceName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowAbsent(const std::type_info& pointerType, bool wasDestroyed) {
    std::string name = SourceName(pointerType);
    // Drops the `*` that ends a pointer type's name.
    name.pop_back();
    throw AbsentError("The {} that was used {}", name, wasDestroyed ? "has been destroyed" : "is not set");
}

}  // namespace base
