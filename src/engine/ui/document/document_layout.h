#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/ui/document/element.h"

namespace engine {

class DataReader;

/// The elements of a document as a layout file writes them. Each document that shows it builds a tree of its own.
///
/// ```yaml
/// DocumentLayout:
///   classes:                            # shared styles; an element takes those that it names, in that order
///     slot: {width: 200, height: 240, margin: 12}
///   root:
///     Element:                          # a type of element: Element, Text, or one that the game registers
///       name: Icons
///       style: {flexDirection: row}     # over the styles of its classes
///       children:
///         - Element: {class: slot icon, style: {backgroundImage: sprites/coin}}
///         - Text: {text: Play, style: {fontSize: 48}}
/// ```
class DocumentLayout final : public Asset {
public:
    static void Describe(base::TypeBuilder<DocumentLayout>& type);

    /// Reads the fields of a layout, as they stand under `DocumentLayout` in its file. Throws a `DataError` that names
    /// the file and line of anything that does not fit.
    static base::Shared<DocumentLayout> FromData(const DataNode& fields);

    /// A new tree of the elements.
    base::Shared<Element> Build() const;

    /// The names of the shared styles, in the file's order.
    std::vector<std::string> classNames() const;

private:
    struct StyleClass {
        std::string name;
        DataNode style;
    };

    void Read(const DataNode& fields);
    base::Shared<Element> BuildElement(const DataNode& node, const DataReader& reader) const;
    void ReadClasses(Element& element, const DataNode& entry) const;
    const StyleClass* FindClass(std::string_view name) const;

    std::vector<StyleClass> _classes;
    DataNode _root;
};

}  // namespace engine
