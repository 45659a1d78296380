#pragma once

#include "base/json.h"
#include "rewards/data/server_data.h"

namespace fuzz {

/// Uses all that a record read from `answer` offers its screens and its sender: its link, id and state, its path,
/// query and body, its echo, and the same of each element of a list. Fails when the record, written out and read
/// again, is another.
void UseRecord(const base::TypeInfo& type, ServerDataBaseClass& record, const base::Json& answer);

}  // namespace fuzz
