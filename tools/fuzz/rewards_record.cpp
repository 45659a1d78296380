/*
 * Checks that a record survives a round trip through JSON, then calls what it offers, down to the
 * elements of its lists. UseRecord writes the record, reads that back and compares the two JSON
 * values, and only then hands the record to Use. Use adds the sizes of what it gets to one
 * volatile counter.
 */
#include "fuzz/rewards_record.h"

#include "fuzz/running_game.h"
#include "rewards/data/record_reading.h"

namespace fuzz {
namespace {

/// Keeps what a record gives from being optimised away.
volatile size_t characters = 0;

void Use(ServerDataBaseClass& record, const base::Json& answer) {
    characters = characters + record.GetLink().size() + record.GetID().size() + record.Get_State_Descriptor().size();
    characters = characters + static_cast<size_t>(record.Get_State() + 1);
    if (auto* data = dynamic_cast<ServerData*>(&record)) {
        data->OnCreated();
        characters = characters + data->GetRequestURL().size() + data->GetServerResponseEventName().size();
        for (const bool success : {true, false}) {
            if (const auto parameters = data->GetServerResponseEventData(success, answer)) {
                characters = characters + parameters->size();
            }
        }
    }
    // These casts are separate tests, not alternatives, so a record of several kinds goes through
    // each branch that fits.
    if (auto* get = dynamic_cast<ServerGet*>(&record)) {
        if (const auto query = get->GetQuery()) characters = characters + query->GetAsUrl().size();
    }
    if (auto* post = dynamic_cast<ServerPost*>(&record)) characters = characters + post->GetRequestBody().dump().size();
    if (auto* list = dynamic_cast<IGetList*>(&record)) {
        characters = characters + list->GetID().size();
        // An element gets the answer of the whole list, not its own part. Null elements are passed
        // over.
        for (ServerDataBaseClass* element : list->GetObjectList()) {
            if (element) Use(*element, answer);
        }
    }
}

}  // namespace

void UseRecord(const base::TypeInfo& type, ServerDataBaseClass& record, const base::Json& answer) {
    const base::Json written = base::WriteJson({&type, type.fromObject(&record)});
    const base::Shared<ServerDataBaseClass> again = TavraSDK::API::ReadRecord(type, written);
    if (!again) Fail("a record that was read cannot be read again");
    if (base::WriteJson({&type, type.fromObject(again.get())}) != written) {
        Fail("a record, written out and read again, is another");
    }
    Use(record, answer);
}

}  // namespace fuzz
