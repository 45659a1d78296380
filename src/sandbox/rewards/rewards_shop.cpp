/*
 * Sells prizes for the balance, takes deposits on them, fills the piggy bank and runs the raffles.
 * ShopProduct joins the fixed product table, the stored stock and the user's deposits into one
 * offer, and the other handlers take price and stock from that offer. The handlers check
 * everything first and change the account and the stored records after that, so a refusal costs
 * the player nothing. Raffle rounds follow from the calendar alone; a record is stored once a
 * round gets an entry or is drawn.
 */
#include <random>

#include "device/md5.h"
#include "sandbox/rewards/issued_codes.h"
#include "sandbox/rewards/rewards_server.h"
#include "sandbox/rewards/rewards_wire.h"

namespace sandbox {
namespace {

using namespace rewards_wire;

// Followed by a product id, the key of the number of vouchers left. Until the first sale there is
// no such number, and the table's `stock` counts.
constexpr std::string_view STOCK_KEY = "stock/";
// Followed by a raffle id, the key of an object with `entries` and, after the draw, `winner`.
constexpr std::string_view RAFFLE_KEY = "raffles/";
constexpr size_t PARTICIPANT_SAMPLE = 5;  ///< Participants listed with a raffle.
constexpr double PIGGY_CURRENCY = 100;    ///< In-game coins that a broken piggy bank gives.
constexpr double PIGGY_DISCOUNT = 10;     ///< Percent of a gift card's price that a broken piggy bank takes off.

struct Product {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    double price;
    int stock;  ///< Vouchers at the start, for all players together.
};

// The order matters: the piggy bank discounts the first product here that is in stock and not yet
// paid in full. The ids are also keys of stored stock and deposits, so a renamed product starts
// again from its table stock and without deposits.
constexpr std::array PRODUCTS{
    Product{"gift-card-10", "$10 Gift Card", "A $10 gift card for the big online store", 1500, 5},
    Product{"gift-card-25", "$25 Gift Card", "A $25 gift card for the big online store", 3500, 3},
    Product{"headphones", "Wireless Headphones", "Over-ear headphones with noise cancelling", 12000, 1},
    Product{"plush-hole", "Hole Plushie", "A soft plush of the hole, sold out for now", 800, 0},
};

/// A raffle runs for `weeks` weeks and draws at the end; a new one follows at once.
struct Raffle {
    std::string_view id;
    // An id from PRODUCTS: Raffles uses the offer without a check for an unknown product.
    std::string_view product;
    double price;  ///< Of one entry.
    double maxEntries;
    int weeks;
};

// No id here may be the beginning of another, because EnterRaffle finds the kind of raffle by the
// prefix of the id it is sent.
constexpr std::array RAFFLES{
    Raffle{"weekly", "gift-card-10", 100, 5, 1},
    Raffle{"monthly", "headphones", 500, 3, 4},
};

// Points into the constant table, so the result stays valid; null for an unknown id.
const Product* FindProduct(std::string_view id) {
    const auto found = std::ranges::find(PRODUCTS, id, &Product::id);
    return found == PRODUCTS.end() ? nullptr : &*found;
}

}  // namespace

// Instant prizes.

std::optional<Json> RewardsServer::ShopProduct(const Json& user, std::string_view id) {
    const Product* product = FindProduct(id);
    if (!product) return std::nullopt;
    const Json stock = Load(std::string(STOCK_KEY) + std::string(id));
    // A stored 0 is a number too, so a sold-out product does not fall back to its stock at the
    // start.
    const int left = stock.is_number() ? stock.get<int>() : product->stock;
    // Without any deposits the empty object stands in, and Number makes 0 of the missing id. With
    // 300 deposited on a price of 1500, the offer shows a discount of 20 percent and a new price
    // of 1200.
    const double deposited = Number(user["state"].value("deposits", Json::object()), std::string(id).c_str());
    Json vouchers = Json::array();
    // One voucher for each item left, numbered from 1. Callers read the stock from the length of
    // this list, and an empty list means sold out.
    for (int i = 0; i < left; ++i) vouchers.push_back({{"id", fmt::format("{}-{}", id, i + 1)}});
    const std::string picture(id);
    return Json{{"id", id},
                {"name", product->name},
                {"description", product->description},
                {"shortDescription", product->name},
                {"originalPrice", product->price},
                {"discount", deposited / product->price * 100},
                {"newPrice", product->price - deposited},
                {"depositAmount", deposited},
                {"imageUrl", PictureAddress(picture + ".png")},
                {"secondaryImageUrl", PictureAddress(picture + "-card.png")},
                {"questImageUrl", PictureAddress(picture + "-quest.png")},
                {"vouchers", vouchers}};
}

Answer RewardsServer::Shop(Call& call) {
    Json products = Json::array();
    // The ids come from the table itself, so ShopProduct finds each one and the dereference holds.
    for (const Product& product : PRODUCTS) products.push_back(*ShopProduct(HolderOf(call), product.id));
    return Json200({{"products", products}});
}

Answer RewardsServer::BuyPrize(Call& call) {
    Json& user = HolderOf(call);
    const std::optional<Json> product = ShopProduct(user, call.segment);
    if (!product) return Refusal(404, "There is no such product");
    if ((*product)["vouchers"].empty())
        return Refusal(409, "The product is sold out: pick another prize, or look again later");
    // What is left after deposits. It is 0 for a product paid in full, which can then be bought
    // with an empty balance.
    const double price = (*product)["newPrice"];
    if (user["balance"].get<double>() < price)
        return Refusal(400, "The balance is too low: earn more KRIL, or lower the price with a deposit");

    Pay(user, -price);
    // The purchase uses up the deposit, so the next one of the same product starts at the full
    // price. The check is needed because an account without deposits has no object here to erase
    // from.
    if (user["state"]["deposits"].is_object()) user["state"]["deposits"].erase(call.segment);
    user["state"]["purchases"].push_back({{"product", call.segment}, {"price", price}, {"at", IsoTime(Now())}});
    Save(user);
    // The offer was made before the sale, so one voucher comes off its count: the first sale of a
    // product with 5 stores 4. The refusal above for an empty list keeps this from going below
    // zero.
    Put(std::string(STOCK_KEY) + call.segment, Json((*product)["vouchers"].size() - 1));
    const std::string code = IssuePrizeCode(user, "shop", call.segment);
    MailPrize(user, (*product)["name"].get<std::string>(), code);
    return Json200(
        {{"id", call.segment}, {"name", (*product)["name"]}, {"prizeCode", code}, {"newUserBalance", user["balance"]}});
}

// Moves balance into a lower price for this user. The deposit reserves no voucher: the stock stays
// as it is, and others can still buy the last one.
Answer RewardsServer::DepositOnPrize(Call& call) {
    Json& user = HolderOf(call);
    const std::optional<Json> product = ShopProduct(user, call.segment);
    if (!product) return Refusal(404, "There is no such product");
    if ((*product)["vouchers"].empty())
        return Refusal(409, "The product is sold out: pick another prize, or look again later");
    // The whole balance, in whole KRIL as the offer names it, and never more than is left to pay.
    const double amount = std::min(std::floor(user["balance"].get<double>()), (*product)["newPrice"].get<double>());
    if (amount <= 0) return Refusal(400, "There is nothing to deposit: earn some KRIL first");

    Pay(user, -amount);
    Json& deposits = user["state"]["deposits"];
    deposits[call.segment] = Number(deposits, call.segment.c_str()) + amount;
    Save(user);
    // Made anew, since the first offer still holds the price from before the deposit.
    Json answer = *ShopProduct(user, call.segment);
    answer["deposited"] = amount;
    answer["newUserBalance"] = user["balance"];
    return Json200(answer);
}

// Lists what the piggy bank holds: coins, the first avatar the user lacks, and a discount on one
// product. Without `isClaim` this is a preview that grants nothing; with it the same choice is
// also written to the account. Both take the same path, so the claim gives what the preview
// showed, as long as account and stock stay the same between them.
Json RewardsServer::PiggyPrizes(Json& user, bool isClaim) {
    const auto prize = [](std::string_view type, Json attributes) {
        Json item{{"type", type},
                  {"attributes", {{"giftCard", Json::object()}, {"avatar", Json::object()}, {"won", false}}}};
        // The caller's attributes replace the defaults, so a prize of any type carries `giftCard`,
        // `avatar` and `won`.
        item["attributes"].update(attributes);
        return item;
    };
    Json items = Json::array({prize("inGameCurrency", {{"amount", PIGGY_CURRENCY}, {"percentage", 100}})});
    Json& state = user["state"];
    for (const Json& avatar : AvatarList()) {
        if (std::ranges::find(state["avatars"], avatar["id"]) != state["avatars"].end()) continue;
        items.push_back(prize("avatar", {{"avatar", avatar}, {"amount", 0}, {"percentage", 100}}));
        if (isClaim) state["avatars"].push_back(avatar["id"]);
        break;
    }
    for (const Product& product : PRODUCTS) {
        const Json offer = *ShopProduct(user, product.id);
        const double left = offer["newPrice"];
        if (offer["vouchers"].empty() || left <= 0) continue;
        // For gift-card-10 this is 1500 * 10 / 100 = 150, or 80 if only 80 is left to pay. The
        // limit keeps deposits from growing past the price.
        const double amount = std::min(left, product.price * PIGGY_DISCOUNT / 100);
        items.push_back(prize("giftCard", {{"giftCard", offer}, {"amount", amount}, {"percentage", PIGGY_DISCOUNT}}));
        if (isClaim) {
            const std::string id(product.id);
            // Added to earlier deposits, so the discount lasts until the product is bought.
            // `offer` was made before this and still shows the old price.
            state["deposits"][id] = Number(state["deposits"], id.c_str()) + amount;
        }
        break;
    }
    for (Json& item : items) item["attributes"]["won"] = isClaim;
    if (isClaim) Save(user);
    return items;
}

// Raffles.

namespace {

/// The raffle of `raffle`'s kind that runs at `now`, or the one before it (`round` -1).
std::string RaffleId(const Raffle& raffle, double now, int round = 0) {
    // On 1970-01-15 the week began on Monday the 12th, one week after the first Monday, so the id
    // is "weekly-1", and "weekly-0" with `round` -1.
    return fmt::format("{}-{}", raffle.id, RoundAt(now, raffle.weeks) + round);
}

/// The end of the raffle's round.
double DrawTime(const Raffle& raffle, const std::string& id) {
    // A round is drawn as the next one starts, hence the + 1: "weekly-1" ends at the start of
    // round 2, on 1970-01-19.
    return RoundStart(std::strtoll(id.substr(id.rfind('-') + 1).c_str(), nullptr, 10) + 1, raffle.weeks);
}

/// "a***@example.com": other players see no whole address.
std::string HiddenEmail(const std::string& email) {
    const size_t at = email.find('@');
    if (email.empty() || at == std::string::npos) return "";
    // With nothing before the "@" no letter is shown, only the stars and the domain.
    return email.substr(0, std::min<size_t>(1, at)) + "***" + email.substr(at);
}

}  // namespace

// Lists the running round and the one before it for each raffle, so that players can still see how
// the last one ended. Nothing draws at the draw time itself: the first listing after it picks the
// winner and stores it, and later listings read the same one.
Answer RewardsServer::Raffles(Call& call) {
    const Json& user = HolderOf(call);
    Json list = Json::array();
    for (const Raffle& raffle : RAFFLES) {
        for (const int round : {0, -1}) {
            const std::string id = RaffleId(raffle, Now(), round);
            const double drawTime = DrawTime(raffle, id);
            Json state = Load(std::string(RAFFLE_KEY) + id);
            if (!state.is_object()) state = {{"entries", Json::array()}};
            const bool isDrawn = drawTime <= Now();
            if (isDrawn && !state.contains("winner")) {
                // The draw: one entry wins, each as likely as the next.
                std::random_device source;
                const Json& entries = state["entries"];
                // Entries are drawn, not users: 3 entries out of 10 win about 3 times in 10. A
                // round without entries stores an empty winner, which also marks it as drawn.
                state["winner"] = entries.empty() ? "" : entries[source() % entries.size()]["user"];
                Put(std::string(RAFFLE_KEY) + id, state);
            }
            Json mine = Json::array();
            Json participants = Json::array();
            std::vector<std::string> seen;
            for (const Json& entry : state["entries"]) {
                const std::string owner = entry["user"];
                if (owner == call.holder) mine.push_back(entry["id"]);
                if (std::ranges::find(seen, owner) != seen.end()) continue;
                // Counted before the sample's limit and the user lookup, so `numOfParticipants`
                // covers each user who entered, not only those listed.
                seen.push_back(owner);
                const Json* other = FindUser(owner);
                if (participants.size() >= PARTICIPANT_SAMPLE || !other) continue;
                participants.push_back(
                    {{"id", entry["id"]}, {"user", {{"id", owner}, {"email", HiddenEmail((*other)["email"])}}}});
            }
            // The offer depends on this user's deposits, so the card below takes `originalPrice`,
            // which does not. Its voucher is the raffle's own, so a prize sold out in the shop can
            // still be raffled.
            const Json product = *ShopProduct(user, raffle.product);
            list.push_back({{"id", id},
                            {"product",
                             {{"id", product["id"]},
                              {"name", product["name"]},
                              {"description", product["description"]},
                              {"shortDescription", product["shortDescription"]},
                              {"price", product["originalPrice"]},
                              {"imageUrl", product["imageUrl"]},
                              // A raffle's card shows its prize animated.
                              {"secondaryImageUrl", PictureAddress(std::string(raffle.product) + "-card.gif")},
                              {"questImageUrl", product["questImageUrl"]},
                              {"vouchers", Json::array({{{"id", id + "-voucher"}}})}}},
                            {"drawDate", IsoTime(drawTime)},
                            {"price", raffle.price},
                            {"maxEntries", raffle.maxEntries},
                            {"totalNumOfEntries", state["entries"].size()},
                            {"participants", participants},
                            {"entries", mine},
                            {"canEnter", !isDrawn && mine.size() < raffle.maxEntries},
                            {"myEntries", mine.size()},
                            {"numOfParticipants", seen.size()},
                            {"hasWon", isDrawn && state.value("winner", "") == call.holder},
                            {"isDrawn", isDrawn}});
        }
    }
    return Json200(list);
}

Answer RewardsServer::EnterRaffle(Call& call) {
    const std::string id = Text(call.body, "rewardId");
    // The prefix only finds the kind; the comparison with whole ids below rejects something like
    // "weekly-x".
    const auto raffle = std::ranges::find_if(RAFFLES, [&](const Raffle& r) { return id.starts_with(r.id); });
    // The previous round counts as known so that a player who is late hears that the draw is over,
    // not that the raffle does not exist. The test against the end comes first because the
    // iterator is dereferenced after it.
    const bool isKnown =
        raffle != RAFFLES.end() && (id == RaffleId(*raffle, Now()) || id == RaffleId(*raffle, Now(), -1));
    if (!isKnown) return Refusal(404, "There is no such raffle");
    if (DrawTime(*raffle, id) <= Now()) return Refusal(400, "The draw has taken place: enter the next raffle");

    Json state = Load(std::string(RAFFLE_KEY) + id);
    if (!state.is_object()) state = {{"entries", Json::array()}};
    // Counted before the new entry goes in, hence `mine + 1` in the answer. With a limit of 5, a
    // user with 4 entries may enter once more.
    const auto mine = std::ranges::count_if(state["entries"], [&](const Json& e) { return e["user"] == call.holder; });
    if (static_cast<double>(mine) >= raffle->maxEntries)
        return Refusal(400, "No entries are left for this raffle: enter the next one");
    Json& user = HolderOf(call);
    if (user["balance"].get<double>() < raffle->price)
        return Refusal(400, "The balance is too low: earn more KRIL first");

    Pay(user, -raffle->price);
    Save(user);
    const std::string entry = RandomCode(6);
    state["entries"].push_back({{"id", entry}, {"user", call.holder}});
    Put(std::string(RAFFLE_KEY) + id, state);
    return Json200(
        {{"rewardId", id}, {"entryId", entry}, {"myEntries", mine + 1}, {"newUserBalance", user["balance"]}});
}

}  // namespace sandbox
