/*
 * Pins down how DataNode::Parse turns YAML text into a tree of nodes with a kind, text, key, file
 * and line. Each test parses short texts, walks the tree with Find or by the order of children,
 * and compares. Expected lines are counted by hand, so a line added to a text shifts the numbers
 * after it. Errors are compared as whole messages, with file, line and wording.
 */
#include "engine/assets/data_node.h"

namespace test {
namespace {

using engine::DataError;
using engine::DataNode;
using Kind = DataNode::Kind;
using testing::HasSubstr;

// Gives all texts one file name, which the expected messages begin with. It is only a label here,
// as the text is passed in directly.
DataNode Parse(std::string_view yaml) { return DataNode::Parse(yaml, "data.yaml"); }

// Nested(2, "x") gives [[x]]. With nothing inside, the innermost list is empty, so the tree is one
// level less deep than with a value.
std::string Nested(int depth, std::string_view inner) {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(DataNode, PlainEmptyValuesAndTheWordsForNothingAreNullAndQuotedOnesAreText) {
    const DataNode root = Parse(R"(
empty:
tilde: ~
lower: null
title: Null
upper: NULL
mixed: NuLL
quoted: ""
quotedNull: "null"
singleTilde: '~'
tagged: !!str null
taggedEmpty: !text
anchoredEmpty: &nothing
list: [~, "", null, x]
map: {}
)");
    // In the order of the text, since the loop below compares by position. NuLL is none of the
    // accepted spellings, so it is text. A tag turns even an empty value into text, while an
    // anchor changes nothing.
    const std::pair<const char*, Kind> expected[] = {
        {"empty", Kind::Null},         {"tilde", Kind::Null},
        {"lower", Kind::Null},         {"title", Kind::Null},
        {"upper", Kind::Null},         {"mixed", Kind::Scalar},
        {"quoted", Kind::Scalar},      {"quotedNull", Kind::Scalar},
        {"singleTilde", Kind::Scalar}, {"tagged", Kind::Scalar},
        {"taggedEmpty", Kind::Scalar}, {"anchoredEmpty", Kind::Null},
        {"list", Kind::List},          {"map", Kind::Map},
    };
    ASSERT_TRUE(root.isMap());
    // Guards the loop below, which indexes both lists by the same number.
    ASSERT_EQ(root.children.size(), std::size(expected));
    for (size_t at = 0; at < std::size(expected); ++at) {
        EXPECT_EQ(root.children[at].key, expected[at].first);
        EXPECT_EQ(root.children[at].kind, expected[at].second) << expected[at].first;
    }
    EXPECT_EQ(root.Find("quotedNull")->AsText(), "null");
    EXPECT_EQ(root.Find("singleTilde")->AsText(), "~");
    EXPECT_EQ(root.Find("tagged")->AsText(), "null");
    const DataNode& list = *root.Find("list");
    ASSERT_EQ(list.children.size(), 4u);
    EXPECT_TRUE(list.children[0].isNull());
    EXPECT_EQ(list.children[1].kind, Kind::Scalar);
    EXPECT_TRUE(list.children[2].isNull());
    EXPECT_EQ(list.children[3].AsText(), "x");
    EXPECT_TRUE(root.Find("map")->children.empty());
}

TEST(DataNode, ScalarsKeepTheirTextAsWritten) {
    const DataNode root = Parse(
        "block: |\n  one\n  two\nfolded: >\n  one\n  two\nescaped: \"a\\tb\\u00e9\"\n"
        "single: 'it''s'\nplain: one\n  two\nnumber: 1.50\ncomment: x # not this\n");
    // The literal block keeps its line breaks, while the folded one and the plain value join their
    // lines with a space. 1.50 keeps its last zero because numbers stay text.
    const std::pair<const char*, const char*> expected[] = {
        {"block", "one\ntwo\n"}, {"folded", "one two\n"}, {"escaped", "a\tb\u00e9"}, {"single", "it's"},
        {"plain", "one two"},    {"number", "1.50"},      {"comment", "x"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(root.Find(key)->AsText(), text) << key;
}

TEST(DataNode, EveryNodeKnowsItsFileAndLineAndAnEntryTheLineOfItsKey) {
    const DataNode root = Parse(R"(# A comment first.
name: Box
children:
  Lid:

    scale: 2
list:
  - first
  - {inner: 1}
  -
    deep:
      - x
flow: {a: 1,
  b: 2}
)");
    EXPECT_EQ(*root.file, "data.yaml");
    EXPECT_EQ(root.line, 2);
    EXPECT_EQ(root.Find("name")->line, 2);
    const DataNode& lid = *root.Find("children")->Find("Lid");
    EXPECT_EQ(lid.line, 4);
    EXPECT_EQ(lid.Find("scale")->line, 6);
    const DataNode& list = *root.Find("list");
    EXPECT_EQ(list.line, 7);
    ASSERT_EQ(list.children.size(), 3u);
    EXPECT_EQ(list.children[0].line, 8);
    EXPECT_EQ(list.children[1].line, 9);
    EXPECT_EQ(list.children[1].Find("inner")->line, 9);
    EXPECT_EQ(list.children[2].line, 11);
    EXPECT_EQ(list.children[2].Find("deep")->children[0].line, 12);
    EXPECT_EQ(root.Find("flow")->Find("b")->line, 14);
    EXPECT_EQ(*list.children[2].Find("deep")->children[0].file, "data.yaml");
}

TEST(DataNode, AnAliasIsACopyOfItsAnchorsNodeUnderItsOwnKey) {
    const DataNode root = Parse(R"(
arm: &arm {mesh: limb, tint: "#fff"}
left: {MeshRenderer: *arm}
right:
  MeshRenderer: *arm
slice: &slice [[0, 1], [1, 0]]
shapes: [*slice, *slice]
word: &word hello
words: [*word, *word]
key: &key size
size2: {*key : 3}
again: &word bye
last: *word
)");
    const DataNode& arm = *root.Find("arm");
    for (const char* side : {"left", "right"}) {
        const DataNode& copy = *root.Find(side)->Find("MeshRenderer");
        EXPECT_EQ(copy.key, "MeshRenderer");
        ASSERT_TRUE(copy.isMap()) << side;
        EXPECT_EQ(copy.Find("mesh")->AsText(), "limb");
        EXPECT_EQ(copy.Find("tint")->AsText(), "#fff");
        // What the anchor holds points at where it is written.
        EXPECT_EQ(copy.Find("mesh")->line, arm.Find("mesh")->line);
    }
    EXPECT_EQ(root.Find("left")->Find("MeshRenderer")->line, 3);
    EXPECT_EQ(root.Find("right")->Find("MeshRenderer")->line, 5);

    const DataNode& shapes = *root.Find("shapes");
    ASSERT_EQ(shapes.children.size(), 2u);
    for (const DataNode& shape : shapes.children) {
        EXPECT_TRUE(shape.key.empty());
        ASSERT_TRUE(shape.isList());
        ASSERT_EQ(shape.children.size(), 2u);
        EXPECT_EQ(shape.children[1].children[0].AsText(), "1");
        EXPECT_EQ(shape.line, 6);
    }
    const DataNode& words = *root.Find("words");
    ASSERT_EQ(words.children.size(), 2u);
    EXPECT_EQ(words.children[0].AsText(), "hello");
    EXPECT_TRUE(words.children[1].key.empty());
    // An alias can also stand as a key and then gives its text. The space before the colon in the
    // source keeps the colon out of the alias name.
    EXPECT_EQ(root.Find("size2")->Find("size")->AsText(), "3");
    // The anchor name is used twice, and an alias takes the latest one before it: hello for the
    // words above, bye here.
    EXPECT_EQ(root.Find("last")->AsText(), "bye");
}

TEST(DataNode, OnlyTheFirstDocumentIsRead) {
    const DataNode empty = Parse("");
    EXPECT_TRUE(empty.isNull());
    // Even an empty text gives a node with a file and a line, so an error about it has a place to
    // name.
    EXPECT_EQ(empty.line, 1);
    ASSERT_TRUE(empty.file);
    EXPECT_EQ(*empty.file, "data.yaml");
    EXPECT_TRUE(Parse("# nothing but a comment\n").isNull());
    EXPECT_TRUE(Parse("---").isNull());
    EXPECT_EQ(Parse("---").line, 1);
    EXPECT_EQ(Parse("--- plain").AsText(), "plain");

    // The second document is broken on purpose. No error shows that reading stops before it.
    const DataNode first = Parse("a: 1\n---\nb: [\n");
    ASSERT_TRUE(first.isMap());
    ASSERT_EQ(first.children.size(), 1u);
    EXPECT_EQ(first.Find("a")->AsText(), "1");
    EXPECT_EQ(Parse("- x\n...\n").children.size(), 1u);
}

TEST(DataNode, NestingUpToTheLimitIsRead) {
    // The deepest tree allowed has 101 levels, here 101 lists with nothing inside.
    EXPECT_NO_THROW(Parse(Nested(101, "")));
    // The same depth made of 100 lists and the text within them.
    DataNode node = Parse(Nested(100, "deep"));
    for (int depth = 0; depth < 100; ++depth) {
        ASSERT_TRUE(node.isList()) << depth;
        // The child lives inside the node that is being replaced, so it is copied out before the
        // assignment.
        node = DataNode(node.children.at(0));
    }
    EXPECT_EQ(node.AsText(), "deep");
    // What an alias brings in counts at the place where it is used: the map, 49 lists, 50 more
    // from the anchor and the text make 101. One more list is too deep, as a case in the next test
    // shows.
    EXPECT_NO_THROW(Parse("a: &inner " + Nested(50, "x") + "\nb: " + Nested(49, "*inner")));
}

TEST(DataNode, MalformedDataIsAnErrorAtItsLine) {
    // An alias must follow its anchor. One inside its own anchor would unfold without end, so it
    // runs into the depth limit. Where the depth is exceeded through an alias, the line is that of
    // the anchor's content. Keys are compared by their text, so an alias that stands for x clashes
    // with a plain x. Text that breaks off is reported where the parser gives up, which can be
    // after the line that opened it.
    const std::pair<std::string, std::string> faults[] = {
        {"a: 1\nb: *arm\n", "data.yaml:2: there is no anchor 'arm'"},
        {"a: *later\nb: &later 1\n", "data.yaml:1: there is no anchor 'later'"},
        {"a: 1\nloop: &loop [1, *loop]\n", "data.yaml:2: the data is nested too deeply"},
        {"loop: &loop\n  inner: {again: *loop}\n", "data.yaml:2: the data is nested too deeply"},
        {Nested(102, ""), "data.yaml:1: the data is nested too deeply"},
        {Nested(101, "\n x"), "data.yaml:2: the data is nested too deeply"},
        {"a: &inner " + Nested(50, "x") + "\n\nb: " + Nested(50, "*inner"),
         "data.yaml:1: the data is nested too deeply"},
        {"x: 1\ny: 2\nx: 3\n", "data.yaml:3: the key 'x' stands twice"},
        {"outer:\n  x: 1\n\n  x: {}\n", "data.yaml:4: the key 'x' stands twice"},
        {"{x: 1, y: 2,\n x: 3}", "data.yaml:2: the key 'x' stands twice"},
        {"a: &k x\n*k : 1\nx: 2\n", "data.yaml:3: the key 'x' stands twice"},
        {"a: 1\n[1, 2]: list\n", "data.yaml:2: expected one value as a key"},
        {"a: 1\n{b: 1}: map\n", "data.yaml:2: expected one value as a key"},
        {"? [1]\n: b\n", "data.yaml:1: expected one value as a key"},
        {"a: 1\n~: nothing\n", "data.yaml:2: expected one value as a key"},
        {"null: nothing\n", "data.yaml:1: expected one value as a key"},
        {"a: &m {b: 1}\n*m : 2\n", "data.yaml:2: expected one value as a key"},
        {"a: 1\ntag: a: b\n", "data.yaml:2: mapping values are not allowed in this context"},
        {"a: [1,\n  2\n", "data.yaml:3: did not find expected ',' or ']'"},
        {"a: [1, 2", "data.yaml:1: did not find expected ',' or ']'"},
        {"a: 1\n\tb: 2\n", "data.yaml:2: found a tab character that violates indentation"},
        {"a: 1\nb: \"open\n", "data.yaml:3: found unexpected end of stream"},
        {"a: 1\nb: bad \xff text\n", "data.yaml:2: invalid leading UTF-8 octet"},
        {"a: 1\nb: \"\x01\"\n", "data.yaml:2: control characters are not allowed"},
    };
    for (const auto& [yaml, message] : faults) {
        EXPECT_THAT([&] { Parse(yaml); }, testing::ThrowsMessage<DataError>(testing::StrEq(message))) << yaml;
    }
}

TEST(DataNode, FailAndBlamePointAtTheNode) {
    const DataNode root = Parse("a: 1\nb:\n  - [x]\n");
    const DataNode& item = root.Find("b")->children[0];
    // This list is itself a list item without a key, so the message names none. The next case has
    // the key b and names it.
    EXPECT_THAT([&] { item.AsText(); },
                testing::ThrowsMessage<DataError>(testing::StrEq("data.yaml:3: expected one value")));
    EXPECT_THAT([&] { root.Find("b")->AsText(); },
                testing::ThrowsMessage<DataError>(testing::StrEq("data.yaml:2: expected one value for 'b'")));
    // Blame runs the given function and turns what it throws into a DataError, with the node's
    // file and line put in front.
    EXPECT_THAT([&] { root.Find("a")->Blame([] { throw std::runtime_error("too big"); }); },
                testing::ThrowsMessage<DataError>(testing::StrEq("data.yaml:1: too big")));
    EXPECT_EQ(root.Find("missing"), nullptr);
    // Find also gives null on a node that is a plain value and has no entries.
    EXPECT_EQ(root.Find("a")->Find("a"), nullptr);
}

}  // namespace
}  // namespace test
