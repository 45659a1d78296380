/*
 * Describes a few small types and uses them through the registry: looking up types and methods by
 * name, copying values and turning records into JSON and back. The Describe functions are the only
 * source of what the registry, the copier and the JSON code know about a type. Registering comes
 * before looking up by name.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/reflection/record_json.h"

namespace shop {

// The values leave a gap and go below zero, so a name cannot be found by using the value as an
// index.
enum class Rarity { COMMON, RARE = 5, NONE = -1 };

struct Priced {
    static void Describe(base::TypeBuilder<Priced>& type) { type.Field("price", &Priced::price); }
    float price = 1;
};

// It inherits from two bases, so the price does not lie at the start of the object, and access
// through the description must allow for that. The field layers is not described at all.
struct Item : base::Object, Priced {
    static void Describe(base::TypeBuilder<Item>& type) {
        type.Base<Priced>().FormerName("Old.Thing").Field("rarity", &Item::rarity).Field("parts", &Item::parts);
        type.Field("stock", &Item::stock).Field("note", &Item::note);
        // This field is known to the description but left out of JSON, both in reading and in
        // writing.
        type.Field("secret", &Item::secret, base::NotSerialized{});
        // A method may be a member function or a lambda that takes the object first. Wrap returns
        // nothing, which the tests below tell apart from the others.
        type.Method("Label", &Item::Label)
            .Method("Wrap", [](Item& item, int layers) { item.layers += layers; })
            .Method("PriceIn", [](const Item& item, float rate) { return item.price * rate; });
    }

    std::string Label() const { return fmt::format("item of {}", price); }

    Rarity rarity = Rarity::COMMON;
    std::vector<base::Shared<Item>> parts;
    base::OrderedMap<std::string, uint8_t> stock;
    std::optional<std::string> note;
    int secret = 7;
    int layers = 0;
};

// It has no description of its own and uses the inherited one, so its fields and methods are those
// of Item.
struct Gift : Item {};

TEST(TypeRegistry, FindsTypesByEachNameAndKnowsAnInheritedDescription) {
    base::Register<Item, Gift>();
    const base::TypeInfo* item = &base::TypeOf<Item>();
    EXPECT_EQ(base::TypeRegistry::Find("Item"), item);
    EXPECT_EQ(base::TypeRegistry::FindByFullName("shop.Item"), item);
    EXPECT_EQ(base::TypeRegistry::FindByFormerName("Old.Thing"), item);
    // A former name is found only by its own search, so it cannot stand in for a current name.
    EXPECT_EQ(base::TypeRegistry::Find("Old.Thing"), nullptr);
    // Item itself is not in the list, only the type derived from it.
    EXPECT_THAT(base::TypeRegistry::ConcreteTypesOf(*item), testing::ElementsAre(&base::TypeOf<Gift>()));

    Gift gift;
    // The same address shows that the field is reached in place and not copied.
    EXPECT_EQ(base::ValueOf(gift).Field("price").As<float>(), &gift.price);
}

TEST(TypeRegistry, KeepsWhatAMethodGivesBackAlsoThroughABase) {
    base::Register<Item, Gift>();
    Gift gift;
    gift.price = 4;
    const base::Value value = base::ValueAt(gift);  // the methods are Item's

    const base::MethodInfo* label = value.type->FindMethod("Label");
    ASSERT_TRUE(label && label->evaluate);
    EXPECT_EQ(label->resultType().kind, base::TypeKind::Text);
    EXPECT_EQ(*label->evaluate(value.address, nullptr).As<std::string>(), "item of 4");

    const base::MethodInfo* wrap = value.type->FindMethod("Wrap");
    EXPECT_FALSE(wrap->evaluate) << "it gives nothing back";
    int layers = 2;
    // Arguments are passed by address, so the variable must have exactly the parameter's type.
    wrap->invoke(value.address, &layers);
    EXPECT_EQ(gift.layers, 2);

    float rate = 0.5f;
    EXPECT_EQ(*value.type->FindMethod("PriceIn")->evaluate(value.address, &rate).As<float>(), 2);
}

TEST(EnumNames, CoverGapsAndNegativeValues) {
    EXPECT_EQ(base::EnumName(Rarity::RARE), "RARE");
    // The value 3 has no name and is written as its number. Reading a name respects upper and
    // lower case.
    EXPECT_EQ(base::EnumName(Rarity{3}), "3");
    EXPECT_EQ(base::ParseEnum<Rarity>("NONE"), Rarity::NONE);
    EXPECT_EQ(base::ParseEnum<Rarity>("rare"), std::nullopt);
}

TEST(CopyValue, GivesOwnedRecordsACopyOfTheirOwnType) {
    base::Register<Item, Gift>();
    Item original;
    // The list is declared to hold Item but owns a Gift, so a copy made by the declared type would
    // lose the real one. The null entry must stay null.
    original.parts = {base::MakeShared<Gift>(), nullptr};
    original.parts[0]->price = 3;

    Item copy;
    base::CopyValue(base::ValueAt(copy), base::ValueAt(original));
    ASSERT_EQ(copy.parts.size(), 2U);
    EXPECT_NE(copy.parts[0], original.parts[0]);
    EXPECT_EQ(copy.parts[0].As<Gift>()->price, 3);
    EXPECT_FALSE(copy.parts[1]);
}

TEST(RecordJson, KeepsOrderAndDigitsAndSkipsWhatItDoesNotKnow) {
    // The secret in the text is ignored and keeps its default of 7, and the unknown key does no
    // harm. The stock lists z before a to show that the order is kept.
    const auto item = base::FromJson<Item>(base::Json::parse(
        R"({"price":0.1,"unknown":1,"secret":1,"stock":{"z":2,"a":1},"parts":[{"rarity":5,"price":250}]})"));
    EXPECT_EQ(item.secret, 7);
    // The type's own fields come first and the inherited price last. It is a float, and 0.1 must
    // come back as 0.1, not with the digits of the nearest double.
    EXPECT_EQ(base::ToText(base::ToJson(item)),
              R"({"rarity":0,"parts":[{"rarity":5,"parts":[],"stock":{},"note":null,"price":250}],)"
              R"("stock":{"z":2,"a":1},"note":null,"price":0.1})");
}

TEST(RecordJson, NamesTheFieldThatDoesNotFit) {
    // The message leads from the outer field to the inner one. 300 does not fit in the uint8_t of
    // the stock, which ends at 255.
    for (const auto& [text, message] : {std::pair{R"({"parts":[{"price":"x"}]})", "parts: price: expected a number"},
                                        std::pair{R"({"stock":{"a":300}})", "stock: the number 300 is out of range"}}) {
        const base::Json json = base::Json::parse(text);
        EXPECT_THAT([&] { base::FromJson<Item>(json); },
                    testing::ThrowsMessage<base::FormatError>(testing::HasSubstr(message)));
    }
}

}  // namespace shop
