#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace engine {

/// Something is wrong with a data file. The message begins with the file and the line.
class DataError : public base::Error {
public:
    using Error::Error;
};

/// One node of a parsed YAML document, which knows where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    /// Both throw `DataError` for malformed text and for a key that a map has twice.
    static DataNode Parse(std::string_view yaml, std::string fileName);
    static DataNode ParseFile(const std::filesystem::path& file);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// The entry of a map, or null.
    const DataNode* Find(std::string_view entryKey) const;
    /// The text of a scalar; anything else fails.
    const std::string& AsText() const;
    /// Throws a `DataError` that points at this node.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `work` and makes any error that it raises point at this node, unless it has a place already.
    template <class Work>
    decltype(auto) Blame(Work&& work) const {
        try {
            return work();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    Kind kind = Kind::Null;
    std::string key;  ///< Under which the parent map holds this node.
    std::string text;
    std::vector<DataNode> children;  ///< The items of a list or the entries of a map, in order.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace engine
