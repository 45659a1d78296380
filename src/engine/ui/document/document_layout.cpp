/*
 * Turns the data of a layout into checked classes and a root node, from which fresh trees of
 * elements are built. `Read` collects both into a temporary layout and tries them out before it
 * keeps them. `BuildElement` then calls itself down the tree, making each element by its type
 * name, filling in its fields and laying its styles over one another. Styles stay stored as data
 * nodes, because a node changes just the fields that it names, which a finished `ElementStyle`
 * could not express.
 */
#include "engine/ui/document/document_layout.h"

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "engine/assets/data_reader.h"

namespace engine {
namespace {

/// The keys of an element that are not described fields.
constexpr std::string_view CLASS = "class";
constexpr std::string_view CHILDREN = "children";
constexpr std::string_view STYLE = "style";

/// Those that data can name: plain elements first.
std::vector<const base::TypeInfo*> ElementTypes() {
    std::vector<const base::TypeInfo*> types{&base::TypeOf<Element>()};
    for (const base::TypeInfo* type : base::TypeRegistry::ConcreteTypesOf(base::TypeOf<Element>())) {
        // The registry may list `Element` itself too, and it is already at the front.
        if (type != types[0]) types.push_back(type);
    }
    return types;
}

std::string NamesOf(const std::vector<const base::TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const base::TypeInfo* type : types) names.push_back(type->name);
    return names.empty() ? "none" : base::Join(names, ", ");
}

const base::TypeInfo& ElementTypeNamed(const DataNode& fields) {
    const std::vector<const base::TypeInfo*> known = ElementTypes();
    const base::TypeInfo* type = fields.Blame([&] { return base::TypeRegistry::Find(fields.key); });
    // The registry also knows types that are not elements, such as assets, so finding the name is
    // not enough.
    if (!type || std::ranges::find(known, type) == known.end()) {
        fields.Fail(fmt::format("there is no element type '{}' (there are: {})", fields.key, NamesOf(known)));
    }
    return *type;
}

std::string FieldNames(const base::TypeInfo& type) {
    std::vector<std::string> names{std::string(CLASS), std::string(CHILDREN)};
    for (const base::FieldInfo& field : type.fields) names.push_back(field.name);
    return base::Join(names, ", ");
}

}  // namespace

void DocumentLayout::Describe(base::TypeBuilder<DocumentLayout>& type) {
    // The type describes no fields of its own: `Read` takes the whole node and reports unknown
    // keys itself.
    type.Attribute(CustomData{[](void* record, const DataNode& node, const DataReader&) {
        static_cast<DocumentLayout*>(record)->Read(node);
        return true;
    }});
}

base::Shared<DocumentLayout> DocumentLayout::FromData(const DataNode& fields) {
    auto layout = base::MakeShared<DocumentLayout>();
    layout->Read(fields);
    return layout;
}

void DocumentLayout::Read(const DataNode& fields) {
    if (!fields.isMap()) fields.Fail("expected a layout: {classes: {...}, root: {Element: {...}}}");
    std::vector<StyleClass> classes;
    const DataNode* root = nullptr;
    for (const DataNode& entry : fields.children) {
        if (entry.key == "classes") {
            if (!entry.isMap()) entry.Fail("expected a map from class names to styles");
            for (const DataNode& style : entry.children) {
                // `class` splits its text at spaces, so a name with a space in it could not be
                // written there.
                if (base::Contains(style.key, " ") || style.key.empty()) style.Fail("a class name is one word");
                classes.push_back({style.key, style});
            }
        } else if (entry.key == "root") {
            root = &entry;
        } else {
            entry.Fail(fmt::format("a layout has no field '{}' (it has: classes, root)", entry.key));
        }
    }
    if (!root) fields.Fail("expected the top element under 'root'");

    // Taken over only once all of it has been read, so that a faulty file leaves the layout as it was.
    DocumentLayout read;
    read._classes = std::move(classes);
    read._root = *root;
    const DataReader reader;
    // Reads each class into a style that is thrown away, so that a mistake in a class which no
    // element uses is reported as well.
    for (const StyleClass& each : read._classes) {
        ElementStyle style;
        reader.Read(base::ValueAt(style), each.style);
    }
    // A trial run whose tree is dropped: wrong element types, fields and class names fail here, on
    // loading, and not when a document first shows the layout. It needs `_classes` and `_root` in
    // place, as the elements look up their classes there.
    read.Build();
    _classes = std::move(read._classes);
    _root = std::move(read._root);
}

base::Shared<Element> DocumentLayout::Build() const {
    // A layout that has not been read, or whose root is empty, gives one plain element, so callers
    // get a tree and not null.
    if (_root.isNull()) return base::MakeShared<Element>();
    return BuildElement(_root, DataReader());
}

std::vector<std::string> DocumentLayout::classNames() const {
    std::vector<std::string> names;
    for (const StyleClass& each : _classes) names.push_back(each.name);
    return names;
}

base::Shared<Element> DocumentLayout::BuildElement(const DataNode& node, const DataReader& reader) const {
    // In `{Text: {text: Play}}` the single key picks the type and its value holds the fields.
    if (!node.isMap() || node.children.size() != 1) node.Fail("expected one key, the type of the element");
    const DataNode& fields = node.children[0];
    const base::TypeInfo& type = ElementTypeNamed(fields);
    const base::OwnedValue made = type.Create();
    // The pointer shares ownership of the storage that `made` holds, but points to the `Element`
    // within it. `toObject` has to come first, since a raw address cannot be cast dynamically.
    // `ElementTypeNamed` has let only elements through, so the cast finds one.
    const base::Shared<Element> element(
        std::shared_ptr<Element>(made.storage, dynamic_cast<Element*>(type.toObject(made.address))));
    // A type with nothing under it, as in `Element:`, keeps its defaults.
    if (fields.isNull()) return element;
    if (!fields.isMap()) fields.Fail(fmt::format("expected the fields of {}", type.name));

    const DataNode* ownStyle = nullptr;
    for (const DataNode& entry : fields.children) {
        if (entry.key == CLASS) {
            ReadClasses(*element, entry);
        } else if (entry.key == CHILDREN) {
            if (!entry.isList()) entry.Fail("expected a list of elements");
            for (const DataNode& child : entry.children) element->Add(BuildElement(child, reader));
        } else if (entry.key == STYLE) {
            // `style` is a described field as well, so this branch has to come before the general
            // one, which would read it at once and let the classes overwrite it.
            ownStyle = &entry;
        } else if (!made.Field(entry.key)) {
            entry.Fail(fmt::format("{} has no field '{}' (it has: {})", type.name, entry.key, FieldNames(type)));
        } else {
            reader.ReadField(made, entry);
        }
    }
    // An element's own style goes over those of its classes, wherever the file writes it.
    for (const std::string& name : element->classes()) {
        if (const StyleClass* shared = FindClass(name)) reader.Read(base::ValueAt(element->style), shared->style);
    }
    if (ownStyle) reader.Read(base::ValueAt(element->style), *ownStyle);
    return element;
}

void DocumentLayout::ReadClasses(Element& element, const DataNode& entry) const {
    // Checks a name before adding it, so that a misspelt class fails at its own node instead of
    // having no effect.
    const auto add = [&](const DataNode& node, std::string_view name) {
        if (!FindClass(name)) {
            const std::vector<std::string> known = classNames();
            node.Fail(fmt::format("there is no class '{}' in this layout (it has: {})", name,
                                  known.empty() ? "none" : base::Join(known, ", ")));
        }
        element.AddClass(std::string(name));
    };
    if (entry.isScalar()) {
        for (const std::string& name : base::Split(entry.text, ' ', base::EmptyParts::Drop)) add(entry, name);
    } else if (entry.isList()) {
        // An item of a list is one whole name and is not split at spaces.
        for (const DataNode& item : entry.children) add(item, item.AsText());
    } else {
        entry.Fail("expected class names, separated by spaces or in a list");
    }
}

// The result points into `_classes` and holds until that list changes.
const DocumentLayout::StyleClass* DocumentLayout::FindClass(std::string_view name) const {
    const auto found = std::ranges::find(_classes, name, &StyleClass::name);
    return found == _classes.end() ? nullptr : &*found;
}

}  // namespace engine
