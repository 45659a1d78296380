/*
 * Turns YAML text into a tree of `DataNode` values that no longer depends on the text. libyaml
 * delivers the text as a flat run of events, and `TreeBuilder` keeps the lists and maps that have
 * started but not ended on a stack. A finished node passes through `Place`, which hands it to the
 * container on top of the stack or makes it the root. An anchor stores a copy of its node, and an
 * alias places a further copy. Problems in the text surface as `DataError` with file and line,
 * while a lack of memory surfaces as `std::bad_alloc`.
 */
#include "engine/assets/data_node.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <yaml.h>

#include "device/files.h"

namespace engine {
namespace {

/// An alias inside its own anchor would nest for ever.
constexpr int MAX_DEPTH = 100;

int LineOf(const yaml_mark_t& mark) { return static_cast<int>(mark.line) + 1; }

// The view borrows the memory of the event and dies with it.
std::string_view View(const yaml_char_t* text, size_t length) { return {reinterpret_cast<const char*>(text), length}; }

// libyaml gives a null pointer when a node has no anchor; that becomes an empty view.
std::string_view View(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

/// A plain, untagged value that stands for nothing.
bool IsNull(const yaml_event_t& event) {
    const auto& scalar = event.data.scalar;
    // A quoted "null" or a tagged `!!str null` therefore stays a text.
    if (scalar.style != YAML_PLAIN_SCALAR_STYLE || scalar.tag) return false;
    const std::string_view text = View(scalar.value, scalar.length);
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// The first node, in the order of the text, that lies deeper than the limit when `node` is at `depth`.
const DataNode* TooDeep(const DataNode& node, int depth) {
    // Checking a node before its children keeps the order of the text. The descent also ends here,
    // one level past the limit: from depth 99 a child at 100 passes and a grandchild at 101 is
    // returned.
    if (depth > MAX_DEPTH) return &node;
    for (const DataNode& child : node.children) {
        if (const DataNode* found = TooDeep(child, depth + 1)) return found;
    }
    return nullptr;
}

// Owns what libyaml allocates for one event. A copy would free the same memory twice.
struct Event {
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { yaml_event_delete(&event); }

    yaml_event_t event{};
};

/// Builds the tree of the first document straight from the parser's events.
class TreeBuilder {
public:
    // The parser reads from `yaml` without copying it, so the text must outlive the builder.
    TreeBuilder(std::string_view yaml, std::shared_ptr<const std::string> file) : _yaml(yaml), _file(std::move(file)) {
        if (!yaml_parser_initialize(&_parser)) throw std::bad_alloc();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(yaml.data()), yaml.size());
    }
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder() { yaml_parser_delete(&_parser); }

    DataNode Build() {
        for (;;) {
            // Freed at the end of each turn, so the handlers copy whatever they keep.
            Event next;
            if (!yaml_parser_parse(&_parser, &next.event)) FailToParse();
            const yaml_event_t& event = next.event;
            switch (event.type) {
                case YAML_SCALAR_EVENT: OnScalar(event); break;
                case YAML_ALIAS_EVENT: OnAlias(event); break;
                case YAML_SEQUENCE_START_EVENT:
                    Open(DataNode::Kind::List, event, View(event.data.sequence_start.anchor));
                    break;
                case YAML_MAPPING_START_EVENT:
                    Open(DataNode::Kind::Map, event, View(event.data.mapping_start.anchor));
                    break;
                case YAML_SEQUENCE_END_EVENT:
                case YAML_MAPPING_END_EVENT: Close(); break;
                // Only the first document counts; the rest of the text is not read.
                case YAML_DOCUMENT_END_EVENT:
                // A text without any document comes straight here, with no root set.
                case YAML_STREAM_END_EVENT: return Finish();
                default: break;
            }
        }
    }

private:
    // A list or map whose end has not been reached yet.
    struct Frame {
        DataNode node;
        std::string anchor;
        bool hasKey = false;  ///< Of a map: the next node is the value of `key`.
        std::string key;
        int keyLine = 0;
    };

    // All nodes of a tree share one string with the file name.
    DataNode Make(DataNode::Kind kind, int line) const {
        DataNode node;
        node.kind = kind;
        node.file = _file;
        node.line = line;
        return node;
    }

    [[noreturn]] void FailAt(int line, std::string_view problem) const {
        throw DataError("{}:{}: {}", *_file, line, problem);
    }

    // The depth at which the next node will lie: 0 for the root, 1 for an item of the outermost
    // list.
    int depth() const { return static_cast<int>(_open.size()); }
    // Within a map the nodes alternate between key and value; this tells which one is due.
    bool takesKey() const { return !_open.empty() && _open.back().node.isMap() && !_open.back().hasKey; }

    void OnScalar(const yaml_event_t& event) {
        const auto& scalar = event.data.scalar;
        const int line = LineOf(event.start_mark);
        const bool isNull = IsNull(event);
        DataNode node = Make(isNull ? DataNode::Kind::Null : DataNode::Kind::Scalar, line);
        if (!isNull) node.text.assign(View(scalar.value, scalar.length));
        // Stored before the key check, so that the anchor of a key can be used too. A later anchor
        // of the same name replaces the earlier one.
        if (scalar.anchor) _anchors.insert_or_assign(std::string(View(scalar.anchor)), node);
        if (takesKey()) {
            // Refuses `~: 1` as well as a key that is left out.
            if (isNull) node.Fail("expected one value as a key");
            TakeKey(std::move(node.text), line);
            return;
        }
        // A scalar inside 100 nested lists still passes; inside 101 it fails.
        if (depth() > MAX_DEPTH) node.Fail("the data is nested too deeply");
        Place(std::move(node));
    }

    void OnAlias(const yaml_event_t& event) {
        const std::string_view name = View(event.data.alias.anchor);
        const int line = LineOf(event.start_mark);
        const auto found = _anchors.find(name);
        if (found == _anchors.end()) FailAt(line, fmt::format("there is no anchor '{}'", name));
        const std::optional<DataNode>& target = found->second;
        if (takesKey()) {
            // An alias may stand as a key if its anchor is a finished scalar.
            if (!target || !target->isScalar()) FailAt(line, "expected one value as a key");
            TakeKey(target->text, line);
            return;
        }
        // The anchor is known but still open, so the alias lies inside it and a copy could never
        // be complete.
        if (!target) FailAt(line, "the data is nested too deeply");
        // The copy brings its whole subtree along, so that is measured from the depth where it
        // will land. The error points at the line where the deep node was written, not at the
        // alias.
        if (const DataNode* deep = TooDeep(*target, depth())) deep->Fail("the data is nested too deeply");
        Place(DataNode(*target));
    }

    void Open(DataNode::Kind kind, const yaml_event_t& event, std::string_view anchor) {
        DataNode node = Make(kind, LineOf(event.start_mark));
        if (takesKey()) node.Fail("expected one value as a key");
        if (depth() > MAX_DEPTH) node.Fail("the data is nested too deeply");
        // Until it is closed, an alias of it would be inside it.
        if (!anchor.empty()) _anchors.insert_or_assign(std::string(anchor), std::nullopt);
        // The anchor name waits in the frame, as the node can be stored only when `Close` has all
        // its children.
        _open.push_back({.node = std::move(node), .anchor = std::string(anchor)});
    }

    void Close() {
        // Taken off the stack first, so that `Place` finds the parent on top and not the node
        // itself.
        Frame closed = std::move(_open.back());
        _open.pop_back();
        // Documents stay loaded for the run, so their lists hold no room to grow.
        closed.node.children.shrink_to_fit();
        // Copied before `Place` gives the node a key, so an alias in another spot does not carry
        // that key along.
        if (!closed.anchor.empty()) _anchors.insert_or_assign(std::move(closed.anchor), closed.node);
        Place(std::move(closed.node));
    }

    // A key gets no node of its own; it waits in the frame until `Place` receives its value.
    void TakeKey(std::string key, int line) {
        Frame& map = _open.back();
        map.hasKey = true;
        map.key = std::move(key);
        map.keyLine = line;
    }

    void Place(DataNode node) {
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Frame& parent = _open.back();
        if (parent.node.isMap()) {
            node.key = std::move(parent.key);
            node.line = parent.keyLine;
            parent.hasKey = false;
            // This must come before the node is added, or `Find` would meet the node itself. The
            // error shows the line of the second key.
            if (parent.node.Find(node.key)) node.Fail(fmt::format("the key '{}' stands twice", node.key));
        }
        parent.node.children.push_back(std::move(node));
    }

    DataNode Finish() {
        if (!_root) return Make(DataNode::Kind::Null, 1);
        // An empty value may be marked past the end of the text, so its line is capped.
        if (_root->isNull()) _root->line = std::min(_root->line, LastLine());
        return std::move(*_root);
    }

    /// The parser ends the text with a line break of its own, and counts the line after it.
    int LastLine() const { return 1 + static_cast<int>(std::ranges::count(_yaml, '\n')); }

    [[noreturn]] void FailToParse() const {
        if (_parser.error == YAML_MEMORY_ERROR) throw std::bad_alloc();
        // A problem at the very end may be marked on the line that the parser added, hence the
        // cap.
        int line = std::min(LineOf(_parser.problem_mark), LastLine());
        if (_parser.error == YAML_READER_ERROR) {
            // The reader counts bytes, not lines.
            const std::string_view read = _yaml.substr(0, std::min(_parser.problem_offset, _yaml.size()));
            line = 1 + static_cast<int>(std::ranges::count(read, '\n'));
        }
        FailAt(line, _parser.problem ? _parser.problem : "the text cannot be read");
    }

    yaml_parser_t _parser{};
    std::string_view _yaml;
    std::shared_ptr<const std::string> _file;
    // The innermost container is at the back.
    std::vector<Frame> _open;
    /// Each name's latest node; none while that node is still open.
    std::map<std::string, std::optional<DataNode>, std::less<>> _anchors;
    std::optional<DataNode> _root;
};

}  // namespace

DataNode DataNode::Parse(std::string_view yaml, std::string fileName) {
    return TreeBuilder(yaml, std::make_shared<const std::string>(std::move(fileName))).Build();
}

// The local text may go at the end, since the tree holds copies. A file that cannot be read gives
// an error without a line.
DataNode DataNode::ParseFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = device::Files::Read(file);
    if (!text) throw DataError("{}: the file cannot be read", file.string());
    return Parse(*text, file.string());
}

// Any node may be asked, as one that is not a map gives null. The pointer leads into `children`
// and holds until that list changes.
const DataNode* DataNode::Find(std::string_view entryKey) const {
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(children, entryKey, &DataNode::key);
    return found == children.end() ? nullptr : &*found;
}

const std::string& DataNode::AsText() const {
    if (!isScalar()) Fail(key.empty() ? "expected one value" : fmt::format("expected one value for '{}'", key));
    return text;
}

// A node that was not made by the parser may have no file; its place then begins with an empty
// name.
void DataNode::Fail(std::string_view problem) const { throw DataError("{}:{}: {}", file ? *file : "", line, problem); }

}  // namespace engine
