// The framework's lenient JSON reader, which reads configuration, stored patches and server answers.
// Malformed text may only be refused; what it reads, written out and read again, must write the same text.

#include "fuzz/running_game.h"
#include "service_layer/json/json_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tessel::JsonParser;
    base::Shared<Tessel::PropertyTree> tree;
    try {
        tree = JsonParser::ParseJsonToPropertyTree(fuzz::Text(data, size));
    } catch (const Tessel::InvalidJsonFormatException&) {
        return 0;
    }
    const std::string written = JsonParser::GetJsonFromPropertyTree(*tree);
    try {
        if (JsonParser::GetJsonFromPropertyTree(*JsonParser::ParseJsonToPropertyTree(written)) != written) {
            fuzz::Fail("what was written reads back as something else");
        }
    } catch (const Tessel::InvalidJsonFormatException&) {
        fuzz::Fail("what was written cannot be read");
    }
    return 0;
}
