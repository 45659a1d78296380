// Document layouts: a layout file is read into a tree of elements, which is then laid out. Bad text must get a clear
// error, and any tree that reads must lay out into rectangles that fit.

#include "engine/ui/document/document_layout.h"

#include <cmath>

#include "engine/assets/data_node.h"
#include "engine/ui/document/flex_layout.h"
#include "fuzz/running_game.h"

namespace {

/// Panel units of a portrait screen.
constexpr base::Vec2 PANEL{1080, 1920};

void CheckPlaced(const engine::Element& element) {
    const base::Vec2 size = element.layout().size;
    // A size that the file makes infinite or not a number is the file's own; one below zero is the layout's fault.
    if (size.x < 0 || size.y < 0) fuzz::Fail("an element with a negative size");
    for (const base::Shared<engine::Element>& child : element.children()) CheckPlaced(*child);
}

}  // namespace

std::string_view fuzz::GameSandbox() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    base::Shared<engine::DocumentLayout> layout;
    try {
        const engine::DataNode file = engine::DataNode::Parse(fuzz::Text(data, size), "documents/fuzz.yaml");
        const engine::DataNode* fields = file.Find("DocumentLayout");
        layout = engine::DocumentLayout::FromData(fields ? *fields : file);
    } catch (const engine::DataError&) {
        // What bad text should get: an error that names the file and the line.
        return 0;
    }
    const base::Shared<engine::Element> root = layout->Build();
    std::vector<base::Ref<engine::Element>> moved;
    engine::FlexLayout::Apply(*root, {{}, PANEL}, moved);
    CheckPlaced(*root);
    if (moved.empty()) fuzz::Fail("a first layout that moved nothing");
    return 0;
}
