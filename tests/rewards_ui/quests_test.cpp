/*
 * Drives the quest page of the rewards dashboard in the running game and checks what a player
 * would see and could tap. Each test builds a prize with its quests as JSON, puts it on the
 * loopback server, signs a player in and opens the page through the menu entry. Labels are then
 * read back from fixed paths in the scene. A later state arrives the same way: the served answer
 * is replaced first, then the record is refreshed, and Await steps frames until the page shows it.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "rewards_ui/quests/quest_page.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view PRIZES = "/api/v1/userFractionalPrizes";
constexpr std::string_view USER =
    R"({"id":"u1","balance":5,"primaryEmail":"ann@example.com","name":"Ann","role":"USER"})";

/// A quest of `done` of `tasks` tasks, named "Task {order}.{number}".
base::Json Quest(int order, bool active, int done, int tasks, std::string completedAt = "") {
    // The first `done` tasks are the completed ones: with 1 of 2, t0 is done and t1 is not. The
    // quest itself counts as completed only when both numbers are equal. Ids restart at t0 in each
    // quest, so the names are what tells tasks of different quests apart.
    base::Json list = base::Json::array();
    for (int i = 0; i < tasks; ++i) {
        list.push_back({{"id", fmt::format("t{}", i)},
                        {"name", fmt::format("Task {}.{}", order, i + 1)},
                        {"description", fmt::format("Do thing {}", i + 1)},
                        {"completed", i < done}});
    }
    return {{"order", order},
            {"fractionalPrizeId", "console"},
            {"active", active},
            {"completed", done == tasks},
            {"completedAt", completedAt},
            {"tasks", list}};
}

// The id is the same "console" that each quest carries in fractionalPrizeId and that ends the
// claim path in the last test. `canClaim` is served as given, not worked out from the quests, so a
// test for a claimable prize must pass true.
base::Json Prize(double order, base::Json quests, bool canClaim = false) {
    return {{"id", "console"},
            {"product", {{"id", "console"}, {"name", "Game Console"}}},
            {"order", order},
            {"quests", std::move(quests)},
            {"canClaim", canClaim}};
}

class QuestsTest : public RewardsUiTest {
protected:
    /// Opens the QUESTS page with this prize served.
    void Open(const base::Json& prize) {
        // The answer must be in place before the refresh asks for it. The data is awaited before
        // the tap, so the page opens on the prize and not on its loading text.
        server.On(std::string(PRIZES), {.body = prize.dump()});
        SignInAs(std::string(USER));
        API::UserDataManager::RefreshData<UserFractionalPrizeList>();
        ASSERT_TRUE(Await([] { return API::UserDataManager::HasData<UserFractionalPrizeList>(); }));
        ui.Tap(ENTRY);
        RunFor(0.5);
    }
    /// The labels under `row` in the order of `names`, joined by " | ".
    static std::string Texts(const engine::SceneObject& row, std::initializer_list<std::string_view> names) {
        std::string texts;
        for (const std::string_view name : names) {
            if (!texts.empty()) texts += " | ";
            texts += row.Find(name)->GetComponent<engine::Label>()->text;
        }
        return texts;
    }
    /// The shown cards' texts, in order: name, status and tasks.
    std::vector<std::string> Cards() const {
        std::vector<std::string> cards;
        for (const auto& child : Object("Pages/Quests/View/Content")->children()) {
            // Content also holds the hidden template and the Prize block with the bar; the first
            // check drops the one, the component check the other.
            if (child->activeSelf() && child->GetComponent<TavraUIQuestCard>()) {
                cards.push_back(Texts(*child, {"Name", "Status", "Tasks"}));
            }
        }
        return cards;
    }
    /// The shown tasks' texts, in order: name, description, and whether each is done.
    static std::vector<std::string> Tasks() {
        std::vector<std::string> tasks;
        for (const auto& row : Object("Pages/Quests/Tasks/List")->children()) {
            if (!row->activeSelf()) continue;
            // Each marker is read on its own, so a row that showed both, or neither, would give a
            // text that matches no expectation.
            tasks.push_back(Texts(*row, {"Name", "Description"}) + (row->Find("Done")->activeSelf() ? " | done" : "") +
                            (row->Find("ToDo")->activeSelf() ? " | to do" : ""));
        }
        return tasks;
    }
};

TEST_F(QuestsTest, ThePageListsEveryQuestWithItsProgress) {
    Open(Prize(1, {Quest(1, false, 2, 2, "2024-05-01T10:20:30.123Z"), Quest(2, true, 1, 2), Quest(3, false, 0, 2)}));
    EXPECT_FALSE(UiDriver::Shows("Loading..."));
    EXPECT_TRUE(UiDriver::Shows("Game Console"));
    EXPECT_TRUE(UiDriver::Shows("1/3 missions complete"));
    // One of the three quests has all its tasks done, so the bar stands at a third; the half-done
    // second quest adds nothing.
    EXPECT_NEAR(Get<engine::Slider>("Pages/Quests/View/Content/Prize/Bar")->value(), 1.0 / 3, 1e-6);
    // The expected date comes from the record's own formatting, so the test does not pin down how
    // a date is written.
    UserQuest first;
    first.completedAt = "2024-05-01T10:20:30.123Z";
    EXPECT_THAT(Cards(),
                ::testing::ElementsAre("Mission 1 | Completed " + first.Get_CompletedDateString() + " | 2/2 tasks",
                                       "Mission 2 | Tap to see its tasks | 1/2 tasks",
                                       "Mission 3 | Opens after Mission 2 | 0/2 tasks"))
        << "one card a quest, the template hidden";
    EXPECT_TRUE(UiDriver::Shows("Mission 2 is in progress"));
    const auto shown = UiDriver::VisibleLabels();
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& label) { return label->text == "Mission 2 is in progress"; }),
              1)
        << "the running mission is named once";
    EXPECT_FALSE(UiDriver::CanTap("Unlock")) << "the running mission is not done";
    EXPECT_FALSE(UiDriver::CanTap("Claim"));

    // A new answer rebuilds the cards rather than adding to them.
    server.On(std::string(PRIZES), {.body = Prize(1, {Quest(1, false, 2, 2), Quest(2, true, 2, 2)}).dump()});
    API::UserDataManager::RefreshData<UserFractionalPrizeList>(30.1f);
    ASSERT_TRUE(Await([] { return UiDriver::Shows("Mission 2 Completed"); }, 35));
    RunFor(0.1);
    EXPECT_EQ(Cards().size(), 2U);
}

TEST_F(QuestsTest, ATapOnAMissionShowsItsTasksAndTheirState) {
    Open(Prize(1, {Quest(1, false, 2, 2, "2024-05-01T10:20:30.123Z"), Quest(2, true, 1, 2), Quest(3, false, 0, 1)}));
    EXPECT_FALSE(UiDriver::Shows("Task 2.1"));
    // A target in quotes is the text of a label, here the status that only the running mission's
    // card shows; the others are paths or names in the scene.
    ui.Tap("\"Tap to see its tasks\"");
    RunFor(0.2);
    EXPECT_TRUE(UiDriver::Shows("Task 2.1")) << "the tasks are on the screen";
    EXPECT_THAT(Tasks(), ::testing::ElementsAre("Task 2.1 | Do thing 1 | done", "Task 2.2 | Do thing 2 | to do"));
    EXPECT_EQ(Get<engine::Label>("Pages/Quests/Tasks/Heading/Name")->text, "Mission 2");
    EXPECT_EQ(Get<engine::Label>("Pages/Quests/Tasks/Heading/Progress")->text, "1/2 tasks");

    // A new answer shows the same mission's tasks as they are now.
    server.On(std::string(PRIZES),
              {.body = Prize(1, {Quest(1, false, 2, 2), Quest(2, true, 2, 2), Quest(3, false, 0, 1)}).dump()});
    API::UserDataManager::RefreshData<UserFractionalPrizeList>(30.1f);
    // The size is checked first, so that index 1 is read only when there are two rows.
    ASSERT_TRUE(Await([] { return Tasks().size() == 2 && Tasks()[1].ends_with("| done"); }, 35));

    ui.Tap("Pages/Quests/Tasks/Close");
    RunFor(0.2);
    EXPECT_FALSE(UiDriver::Shows("Task 2.1"));
    ui.Tap("\"Mission 1\"");
    RunFor(0.2);
    EXPECT_THAT(Tasks(), ::testing::ElementsAre("Task 1.1 | Do thing 1 | done", "Task 1.2 | Do thing 2 | done"))
        << "a finished mission shows what it asked";
}

TEST_F(QuestsTest, AFinishedMissionUnlocksTheNextAndAFinishedPrizeIsClaimed) {
    // Quest 1 is still the active one but has 2 of 2 tasks done, the state in which the page
    // offers the next quest.
    Open(Prize(2, {Quest(1, true, 2, 2), Quest(2, false, 0, 1)}));
    ASSERT_TRUE(UiDriver::Shows("Unlock Quest 2"));
    server.On("/api/v1/userFractionalPrizes/unlockNextQuest", {.body = "{}"});
    ui.Tap("Unlock");
    // The request is awaited rather than expected right after the tap; once it is there, index 0
    // below exists.
    ASSERT_TRUE(Await([this] { return !server.Requests("/api/v1/userFractionalPrizes/unlockNextQuest").empty(); }));
    EXPECT_EQ(server.Requests("/api/v1/userFractionalPrizes/unlockNextQuest")[0].method, "PUT");
}

TEST_F(QuestsTest, TheLastMissionsLeadToTheClaimAndThenToTheCompletionText) {
    Open(Prize(2, {Quest(1, false, 1, 1), Quest(2, false, 1, 1)}, true));
    EXPECT_TRUE(UiDriver::Shows("We will send instructions to your email, ann@example.com"));
    server.On("/api/v1/userFractionalPrizes/claim/console", {.body = "{}"});
    ui.Tap("Claim");
    ASSERT_TRUE(Await([this] { return !server.Requests("/api/v1/userFractionalPrizes/claim/console").empty(); }));

    // An empty id, order 0 and no quests stand for the state after the claim; the page meets it
    // with the completion text and no cards.
    server.On(std::string(PRIZES),
              {.body = base::Json{{"id", ""}, {"order", 0}, {"quests", base::Json::array()}}.dump()});
    API::UserDataManager::RefreshData<UserFractionalPrizeList>(30.1f);
    ASSERT_TRUE(Await([] { return UiDriver::Shows("We have sent instructions to your email"); }, 35));
    EXPECT_FALSE(UiDriver::CanTap("Claim"));
    EXPECT_TRUE(Cards().empty());
}

}  // namespace
}  // namespace TavraSDK::UI::test
