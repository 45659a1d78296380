#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace base {

template <class T>
class TypeBuilder;

namespace detail {
/// The current generation of every identity slot. Slot 0 belongs to nobody and never matches.
extern const uint32_t* generations;
}  // namespace detail

/// Names one object for as long as it lives, and nothing afterwards.
struct Identity {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool isAlive() const { return detail::generations[slot] == generation; }
    bool isSet() const { return slot != 0; }
    bool operator==(const Identity&) const = default;
};

/// Root of everything that a `Ref` can point at, that can own an event handler or a routine, or that is made by name.
/// Identities are for the main thread only; an object that nobody refers to never takes one.
class Object {
public:
    Object() = default;
    /// A copy is another object: references to the original do not follow it.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    Identity identity() const { return _identity.isSet() ? _identity : TakeIdentity(); }

    /// How error messages name this object. Its class name unless overridden.
    virtual std::string DebugName() const;

    /// True when a copy of whatever holds this object shares it (assets) instead of getting a copy of it (records).
    virtual bool isSharedOnCopy() const { return false; }

protected:
    /// Makes every reference to this object read as absent from now on, ahead of its destructor.
    void ExpireReferences();
    /// Like `ExpireReferences`, but new references can be taken: for an object that is reused as another.
    void RenewIdentity();

private:
    Identity TakeIdentity() const;

    mutable Identity _identity;
};

/// The name of a class as written in the source, with its namespaces.
std::string SourceName(const std::type_info& type);

}  // namespace base
