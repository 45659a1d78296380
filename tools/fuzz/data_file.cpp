// Data files: the `--sandbox` file is the player's own YAML, read like the game's data.

#include <string_view>

#include "engine/assets/data_node.h"
#include "fuzz/running_game.h"

namespace {

/// At least as many lines as YAML counts: it also breaks lines at a lone carriage return and at U+0085, U+2028 and
/// U+2029.
int MostLines(std::string_view text) {
    int breaks = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        breaks += rest[0] == '\n' || rest[0] == '\r' || rest.starts_with("\xC2\x85") ||
                  rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9");
    }
    return breaks + 1;
}

/// Every node must point at a line of the text, or just past its end.
void CheckLines(const engine::DataNode& node, int lineCount) {
    if (node.line < 1 || node.line > lineCount + 1) fuzz::Fail("a node on a line that the text does not have");
    if (!node.isList() && !node.isMap() && !node.children.empty()) fuzz::Fail("a value with children");
    for (const engine::DataNode& child : node.children) CheckLines(child, lineCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    try {
        const engine::DataNode root = engine::DataNode::Parse(text, "sandbox.yaml");
        CheckLines(root, MostLines(text));
    } catch (const engine::DataError&) {
        // A clear error, naming the file and the line, is what bad text should get.
    }
    return 0;
}
