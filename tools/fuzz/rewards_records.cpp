// Records of the rewards client, read from what its server answers: the first byte picks the kind of record among
// all that can be made, and the rest is the answer. Reading is lenient, so any JSON must give a record that its
// screens and its sender can use.

#include "base/reflection/type_registry.h"
#include "fuzz/rewards_record.h"
#include "fuzz/running_game.h"
#include "rewards/data/record_reading.h"

std::string_view fuzz::GameSandbox() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<const base::TypeInfo*> kinds =
        base::TypeRegistry::ConcreteTypesOf(base::TypeOf<ServerDataBaseClass>());
    if (size == 0 || kinds.empty()) return 0;
    const base::TypeInfo& kind = *kinds[data[0] % kinds.size()];
    // As the rewards client reads an answer's body.
    const base::Json answer = base::TryParseJson(fuzz::Text(data + 1, size - 1));
    if (answer.is_discarded()) return 0;
    const base::Shared<ServerDataBaseClass> record = TavraSDK::API::ReadRecord(kind, answer);
    if (!record) fuzz::Fail("a concrete record that cannot be read");
    fuzz::UseRecord(kind, *record, answer);
    return 0;
}
