/*
 * Exercises the layer between server JSON and typed records: reading answers into fields, building
 * bodies and queries, signing, echoing events to analytics, and finding classes by name. The small
 * structs at the top act as sample records, and the fixture registers them because lookups by name
 * depend on it. The settings written there name RecordingAnalytics as the analytics class, so
 * echoed events end up in a static list, which is emptied before each test.
 */
#include "rewards/data/server_data.h"

#include "rewards/bridge/handler_interfaces.h"
#include "rewards/data/record_reading.h"
#include "rewards/data/records/account_records.h"
#include "rewards/rewards_test.h"
#include "rewards/settings/base_container.h"
#include "rewards/settings/child_type_reference.h"

namespace TavraSDK {
namespace {

struct Item : ServerGetListItem {
    static void Describe(base::TypeBuilder<Item>& type) { type.Base<ServerGetListItem>().Field("count", &Item::count); }
    void OnCreatedOrRefreshed() override {}
    // Not zero, so that a default that was kept can be told from a value read as 0.
    int count = 7;
};

struct Items : ServerGetList<Item> {
    std::string GetRequestURL() const override { return "items"; }
};

// Has one field for each kind of value that reading and writing treat differently, down to an
// enum, a nested record and a local field.
struct Fields : ServerPost {
    enum class Kind { PLAIN, FANCY };
    static void Describe(base::TypeBuilder<Fields>& type) {
        type.Base<ServerPost>()
            .Field("intValue", &Fields::intValue)
            .Field("StringValue", &Fields::StringValue)
            .Field("floatValue", &Fields::floatValue)
            .Field("flag", &Fields::flag)
            .Field("kind", &Fields::kind)
            .Field("inner", &Fields::inner)
            .Field("seenAt", &Fields::seenAt, base::NotSerialized{});
    }
    std::string GetRequestURL() const override { return "fields"; }

    int intValue = 0;
    std::string StringValue = "x";
    float floatValue = 1.5f;
    bool flag = false;
    Kind kind = Kind::FANCY;
    Item inner;
    // Marked NotSerialized: an answer never changes it, yet the default request body still lists
    // it.
    double seenAt = -1;
};

struct Echoed : ServerGet {
    std::string GetRequestURL() const override { return "echoed"; }
    std::string GetServerResponseEventName() const override { return "RewardGiven"; }
    // No value means that no event is sent at all. An empty parameter set is different: the event
    // goes out without parameters.
    std::optional<sdk::EventParameters> GetServerResponseEventData(bool success, const base::Json&) const override {
        if (!success) return std::nullopt;
        return data;
    }
    sdk::EventParameters data;
};

struct Events {
    // Static because the analytics object is created from its class name in the settings, so the
    // tests hold no pointer to it.
    static inline std::vector<std::pair<std::string, sdk::EventParameters>> sent;
};

struct RecordingAnalytics : base::Object, Interfaces::IFirebaseManager {
    void FetchRemoteValues() override {}
    void TrackEvent(const std::string& name, const sdk::EventParameters& data, bool) override {
        Events::sent.emplace_back(name, data);
    }
    std::pair<bool, std::string> GetRemoteParameter(const std::string&) override { return {false, ""}; }
    bool IsRemoteConfigReady() override { return false; }
};

// An object but not a server record, for the cases where a class of the wrong kind is handed in.
struct Alternative : base::Object {};

class ServerDataTest : public test::RewardsTest {
protected:
    ServerDataTest() {
        Events::sent.clear();
        base::Register<Items, Fields, Echoed, RecordingAnalytics, GooglePlayQuery>();
        WriteAsset("TavraSDK/TavraSettings.yaml",
                   "TavraSettings: {gameID: g1, firebaseManager: {lastSelectedScriptName: RecordingAnalytics}}");
    }
};

TEST_F(ServerDataTest, AnswersAreReadByFieldNameAndBadValuesKeepTheDefaults) {
    // Four elements give three items: the two objects, and a single item with defaults from the
    // last two elements, 7 and null. The item "b" has no count and keeps 7.
    const auto items = API::ReadRecord<Items>(base::Json::parse(R"([{"id":"a","count":2},{"id":"b"},7,null])"));
    ASSERT_EQ(items->list.size(), 3);
    EXPECT_EQ(items->list[0].GetID(), "a");
    EXPECT_EQ(items->list[0].count, 2);
    EXPECT_EQ(items->list[1].count, 7);
    EXPECT_EQ(items->list[2].GetID(), "");
    EXPECT_EQ(items->GetObjectList().size(), 3);
    // An array where the record expects an object leaves the fields at their defaults.
    EXPECT_EQ(API::ReadRecord<Fields>(base::Json::parse(R"([{"id":"a"}])"))->StringValue, "x");

    // Values are not converted between kinds: the text "9" does not become a number, 1 does not
    // become true, and null does not clear a string. A whole 2 is accepted for a float and 0 for
    // the first enumerator. 1e12 is beyond a 32-bit int, whose largest value is 2147483647, so
    // count stays 7. The unknown key is ignored.
    const auto fields = API::ReadRecord<Fields>(base::Json::parse(
        R"({"intValue":"9","StringValue":null,"floatValue":2,"flag":1,"kind":0,"inner":{"count":1e12},"seenAt":5,
            "unknown":[]})"));
    EXPECT_EQ(fields->intValue, 0);
    EXPECT_EQ(fields->StringValue, "x");
    EXPECT_EQ(fields->floatValue, 2);
    EXPECT_FALSE(fields->flag);
    EXPECT_EQ(fields->kind, Fields::Kind::PLAIN);
    EXPECT_EQ(fields->inner.count, 7) << "too large for its field";
    EXPECT_EQ(fields->seenAt, -1) << "local fields are never read";
}

TEST_F(ServerDataTest, TheDefaultBodyHoldsEveryFieldAsText) {
    Fields fields;
    // Each value is written as text, in the order of Describe. Booleans are capitalised, enums go
    // by enumerator name, and a nested record gives just its class name, not its fields.
    EXPECT_EQ(base::ToText(fields.GetRequestBody()),
              R"({"intValue":"0","StringValue":"x","floatValue":"1.5","flag":"False","kind":"FANCY",)"
              R"("inner":"Item","seenAt":"-1"})");
    EXPECT_TRUE(fields.IncludeGameId());
    fields.DontUseGameID();
    EXPECT_FALSE(fields.IncludeGameId());
    EXPECT_EQ(ServerPost::GameId(), base::Json::parse(R"({"gameId":"g1"})"));
}

TEST_F(ServerDataTest, QueriesKeepOrdinaryValuesAndEscapeWhatWouldChangeTheAddress) {
    GooglePlayQuery query;
    query.gameId = "g1";
    EXPECT_EQ(query.GetAsUrl(), "code=&gameId=g1");
    query.code = "4/0A=é-_.~";
    query.gameId = "a&b c#d+e%f\n";
    // An & would start a new parameter, a # would end the query, a % would read as the start of an
    // escape, and a + is often read as a space, so these are escaped along with the space and the
    // newline. The slash, the = and the é pass through as they are.
    EXPECT_EQ(query.GetAsUrl(), "code=4/0A=é-_.~&gameId=a%26b%20c%23d%2Be%25f%0A");
}

TEST_F(ServerDataTest, SigningSetsTheKeyOrNullAndFillsOnlyAMissingGameId) {
    ServerGetSigner<LinkEmail_Post> signer;
    EXPECT_EQ(signer.GetRequestURL(), "linking/email/request");
    // An empty gameId counts as missing and is filled from the settings. The key has not been set
    // yet, which gives a JSON null; once set, it is copied as it stands, even when empty.
    EXPECT_EQ(signer.Sign(base::Json::parse(R"({"gameId":""})")),
              base::Json::parse(R"({"gameId":"g1","signature":null})"));
    signer.key = "";
    EXPECT_EQ(signer.Sign(base::Json::parse(R"({"gameId":"other"})")),
              base::Json::parse(R"({"gameId":"other","signature":""})"));
}

TEST_F(ServerDataTest, TheEchoIsLowerCasedAndSentOnlyWithData) {
    Echoed echoed;
    echoed.data = {{"rewardType", "Coins"}, {"Count", 3}};
    // Three calls leave two events, as the failed answer yields no data. The event name, the
    // parameter names and the text values are lower-cased; the number 3 is untouched.
    EXPECT_TRUE(echoed.TrackServerResponseEvent(true, {}));
    EXPECT_FALSE(echoed.TrackServerResponseEvent(false, {}));
    echoed.data = {};
    EXPECT_TRUE(echoed.TrackServerResponseEvent(true, {}));
    ASSERT_EQ(Events::sent.size(), 2);
    EXPECT_EQ(Events::sent[0].first, "rewardgiven");
    EXPECT_EQ(Events::sent[0].second, (sdk::EventParameters{{"rewardtype", "coins"}, {"count", 3}}));
    EXPECT_TRUE(Events::sent[1].second.empty());
    EXPECT_FALSE(LinkEmail_Post().TrackServerResponseEvent(true, {}));
}

TEST_F(ServerDataTest, BufferingAnnouncesARecordOfTheClass) {
    std::vector<std::string> announced;
    // The hook is shared by all record classes and passes the base type, so the class is taken
    // from the record's runtime type. The name used here has no namespace, unlike fullName.
    ServerDataBaseClass::OnBuffer.Add(
        &subscriber, [&](ServerDataBaseClass& record) { announced.push_back(base::ValueOf(record).type->name); });
    ServerDataBaseClass::Buffer<Items>();
    // Alternative does not derive from the record base, so nothing is announced for it and two
    // names remain.
    ServerDataBaseClass::Buffer(base::TypeOf<Alternative>());
    Fields().Buffer();
    EXPECT_EQ(announced, (std::vector<std::string>{"Items", "Fields"}));
}

TEST_F(ServerDataTest, SlotsAndReferencesFindClassesByFullName) {
    BaseContainer<Interfaces::IFirebaseManager> slot{"RecordingAnalytics"};
    const auto first = slot.GetInstance();
    ASSERT_TRUE(first);
    EXPECT_NE(first, slot.GetInstance()) << "a new instance every time";
    EXPECT_EQ(log.Count("instancing script: RecordingAnalytics"), 2) << "found with the namespace's prefix";
    EXPECT_FALSE((BaseContainer<Interfaces::IAdHandler>{"RecordingAnalytics"}.GetInstance())) << "not an ad handler";
    EXPECT_FALSE(BaseContainer<Interfaces::IAdHandler>{}.GetInstance());
    // The line is logged before it is known whether an instance results: two from the slot, one
    // for the wrong interface and one for the empty slot.
    EXPECT_EQ(log.Count("instancing script: "), 4);

    ChildTypeReference<ServerGet> reference;
    reference.SetChildTypeString("TavraSDK.Items");
    EXPECT_EQ(reference.childType(), &base::TypeOf<Items>());
    const auto instance = reference.Instance();
    // Unlike a slot's GetInstance, Instance keeps its object and hands out the same one until the
    // class changes.
    EXPECT_EQ(reference.Instance(), instance);
    reference.SetChildTypeString("TavraSDK.Echoed");
    EXPECT_TRUE(dynamic_cast<Echoed*>(reference.Instance().get())) << "replaced on the change";
    // The class exists but is a POST record, so the reference ends up with no class. Instance is
    // not called after this change, yet an error for it is among the two counted below.
    reference.SetChildTypeString("TavraSDK.Fields");
    EXPECT_EQ(reference.childType(), nullptr) << "not a GET record";

    ChildTypeReference<ServerGet> alternative;
    // Setting the type directly skips the check against ServerGet that the text form makes. The
    // mismatch shows only when an instance is asked for.
    alternative.setChildType(base::TypeOf<Alternative>());
    EXPECT_EQ(alternative.childType(), &base::TypeOf<Alternative>());
    EXPECT_EQ(alternative.FindInDictionary(base::TypeOf<Alternative>().fullName), &base::TypeOf<Alternative>());
    EXPECT_EQ(alternative.CreateInstance(), nullptr);
    EXPECT_EQ(log.TakeErrors("CREATE INSTANCE CHILD TYPE"), 2) << "for Fields, and for Alternative";

    const auto children = ClassChildLister::GetChildTypesDictionary(base::TypeOf<ServerGetListBase>());
    EXPECT_TRUE(children.contains("TavraSDK.Items"));
    EXPECT_TRUE(children.contains("TavraSDK.DailyRvList"));
    EXPECT_FALSE(children.contains("TavraSDK.User")) << "not a list";
    // The filter sees the plain class name. Item matches it too, but is not a list, so Items is
    // the one result.
    auto lists = ClassChildLister::GetAllChildTypeReferences<ServerGetListBase>(
        [](const base::TypeInfo& type) { return type.name.starts_with("Item"); });
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0].childType(), &base::TypeOf<Items>());
    EXPECT_EQ(lists[0].ChildTypeString(), "TavraSDK.Items");
}

}  // namespace
}  // namespace TavraSDK
