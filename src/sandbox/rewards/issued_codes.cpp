/*
 * Keeps one-time codes in a mutex-guarded map keyed by kind and code: issuing and accepting store
 * a grant, while redeeming moves it out and erases it under one lock, so two callers cannot both
 * redeem a code.
 */
#include "sandbox/rewards/issued_codes.h"

#include <map>
#include <mutex>
#include <random>

#include <fmt/core.h>

namespace sandbox {
namespace {

struct Ledger {
    std::mutex mutex;
    std::map<std::pair<IssuedCodes::Kind, std::string>, IssuedCodes::Grant, std::less<>> grants;
};

Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

}  // namespace

std::string RandomCode(size_t bytes) {
    // The operating system's source; each call draws afresh.
    std::random_device source;
    std::string code;
    // The mask keeps the low eight bits of a draw and each byte becomes two digits, so the 24
    // bytes of Issue give 48 characters.
    for (size_t i = 0; i < bytes; ++i) code += fmt::format("{:02x}", source() & 0xff);
    return code;
}

std::string IssuedCodes::Issue(Kind kind, Grant grant) {
    std::string code = RandomCode(24);
    Accept(kind, code, std::move(grant));
    return code;
}

void IssuedCodes::Accept(Kind kind, std::string code, Grant grant) {
    Ledger& ledger = TheLedger();
    const std::scoped_lock lock(ledger.mutex);
    // A code accepted twice for the same kind keeps the later grant.
    ledger.grants.insert_or_assign(std::pair(kind, std::move(code)), std::move(grant));
}

std::optional<IssuedCodes::Grant> IssuedCodes::Redeem(Kind kind, std::string_view code) {
    Ledger& ledger = TheLedger();
    const std::scoped_lock lock(ledger.mutex);
    const auto found = ledger.grants.find(std::pair(kind, std::string(code)));
    if (found == ledger.grants.end()) return std::nullopt;
    Grant grant = std::move(found->second);
    ledger.grants.erase(found);
    return grant;
}

}  // namespace sandbox
