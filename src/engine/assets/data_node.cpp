#include "engine/assets/data_node.h"

#include <algorithm>

#include <yaml-cpp/yaml.h>

#include "device/files.h"

namespace engine {
namespace {

/// An alias inside its own anchor would nest for ever.
constexpr int MAX_DEPTH = 100;

DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth) {
    DataNode node;
    node.file = file;
    node.line = std::max(source.Mark().line, 0) + 1;
    if (depth > MAX_DEPTH) node.Fail("the data is nested too deeply");

    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) node.children.push_back(Convert(item, file, depth + 1));
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& pair : source) {
            DataNode entry = Convert(pair.second, file, depth + 1);
            entry.key = pair.first.Scalar();
            entry.line = pair.first.Mark().line + 1;
            if (node.Find(entry.key)) entry.Fail(fmt::format("the key '{}' stands twice", entry.key));
            node.children.push_back(std::move(entry));
        }
    }
    return node;
}

}  // namespace

DataNode DataNode::Parse(std::string_view yaml, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Convert(YAML::Load(std::string(yaml)), file, 0);
    } catch (const YAML::Exception& error) {
        throw DataError("{}:{}: {}", *file, error.mark.line + 1, error.msg);
    }
}

DataNode DataNode::ParseFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = device::Files::Read(file);
    if (!text) throw DataError("{}: the file cannot be read", file.string());
    return Parse(*text, file.string());
}

const DataNode* DataNode::Find(std::string_view entryKey) const {
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(children, entryKey, &DataNode::key);
    return found == children.end() ? nullptr : &*found;
}

const std::string& DataNode::AsText() const {
    if (!isScalar()) Fail(key.empty() ? "expected one value" : fmt::format("expected one value for '{}'", key));
    return text;
}

void DataNode::Fail(std::string_view problem) const { throw DataError("{}:{}: {}", file ? *file : "", line, problem); }

}  // namespace engine
