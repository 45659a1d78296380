#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "rewards/data/server_data.h"
#include "rewards/media/image_downloader.h"

namespace engine {
class RawImage;
}

// The shop of the dashboard: raffles, whose entries cost a price and whose prizes are drawn on a date, and instant
// prizes.

namespace TavraSDK {

struct VoucherData : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<VoucherData>& type);
    std::string id;
};

struct ProductData : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<ProductData>& type);

    std::string id;
    std::string name;
    std::string description;
    std::string shortDescription;
    double price = 0;
    std::string imageUrl;
    std::string secondaryImageUrl;
    std::string questImageUrl;
    std::vector<VoucherData> vouchers;
};

struct RewardUser : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<RewardUser>& type);
    std::string id;
    std::string email;
};

struct RewardParticipant : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<RewardParticipant>& type);
    std::string id;
    RewardUser user;
};

/// One raffle.
class RewardData : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<RewardData>& type);

    bool PlayerCanAfford() const;
    bool PlayerHasEmail() const;
    bool Get_HasActiveEmail() const { return PlayerHasEmail(); }
    bool PlayerCanEnterAndCanAfford() const;
    bool Get_CanEnterAndAfford() const { return PlayerCanEnterAndCanAfford(); }
    bool Get_CanNOTEnterAndAfford() const { return !PlayerCanEnterAndCanAfford(); }
    bool MaxEntriesReached() const { return myEntries >= maxEntries; }
    bool Get_MaxEntriesReached() const { return MaxEntriesReached(); }
    bool Get_CantEnter_ForAnyReason() const;
    /// Why the player cannot enter; empty when they can.
    std::string Get_CantEnterString() const;
    std::string Get_TotalEntriesString() const;
    std::string Get_ParticipantsString() const;
    std::string Get_ProductName() const { return product.name; }
    std::string Get_ShortDescription() const { return product.shortDescription; }
    std::string Get_LongDescription() const { return product.description; }
    std::string Get_AmountOfDrawsString() const { return std::to_string(product.vouchers.size()); }
    std::string Get_UserEntriesString() const;
    /// A long date of the device's culture; the text as it came when it is no date.
    std::string Get_DrawDateString() const;
    std::string Get_CostStringKRIL() const;
    std::string Get_CostString() const;
    bool Get_IsDrawn() const { return isDrawn; }
    bool Get_IsNotDrawn() const { return !isDrawn; }
    /// Balance over price, within 0 and 1; 0 without a user, 1 for a free raffle.
    float Get_ProgressPercentage() const;
    bool Get_HasManyParticipants() const { return static_cast<int>(participants.size()) > ManyPartipants; }
    int Get_ParticpantsCount() const { return static_cast<int>(participants.size()); }
    std::string Get_ExtraParticipantsString() const;
    void Assign_ProductImage(engine::RawImage& image) const;
    void Assign_SecondaryImage(engine::RawImage& image) const;
    void SubscribeEvent_OnRewardEnteredStart(base::Action<RewardData&> event) {
        OnRewardEnteredStart.Add(std::move(event));
    }
    void SubscribeEvent_OnRewardEnteredComplete(base::Action<RewardData&> event) {
        OnRewardEnteredComplete.Add(std::move(event));
    }
    void Subscribe_OnShowDetails(base::Action<RewardData&> event) { OnShowDetails.Add(std::move(event)); }
    void SubscribeButton_ShowDetails(engine::Button& button);
    /// Enters the raffle; on success the raffle list is fetched again about 3 s later.
    Void Post_EnterReward();
    /// Clears the three local events.
    void OnCreatedOrRefreshed() override;

    /// The draw date in Unix milliseconds; nothing when it is no date.
    std::optional<int64_t> DrawDateUnixMilliseconds() const;

    ProductData product;
    std::string drawDate;  ///< Date and time of the draw, with offset.
    double price = 0;
    double maxEntries = 0;
    double totalNumOfEntries = 0;
    std::vector<RewardParticipant> participants;
    std::vector<std::string> entries;
    bool canEnter = false;
    double myEntries = 0;
    double numOfParticipants = 0;
    bool hasWon = false;
    bool isDrawn = false;

    // Local events, raised with the raffle.
    base::Event<RewardData&> OnRewardEnteredStart;
    base::Event<RewardData&> OnRewardEnteredComplete;
    base::Event<RewardData&> OnShowDetails;
    int ManyPartipants = 3;  ///< Participants shown before the text of the extra ones.

    static constexpr float REFRESH_AFTER_ENTRY_SECONDS = 1.5f;
};

class RewardDataList : public ServerGetList<RewardData> {
public:
    std::string GetRequestURL() const override { return "userRewards"; }
    int GetRateLimit() const override { return 2; }

    const std::vector<RewardData>& AllRewards() const { return list; }
    /// Not drawn and drawn later than now, in list order.
    std::vector<RewardData> ActiveRewards() const;
    std::vector<RewardData> PreviousRewards() const;
};

class EnterReward_Post : public ServerPost {
public:
    static void Describe(base::TypeBuilder<EnterReward_Post>& type);

    EnterReward_Post() = default;
    explicit EnterReward_Post(std::string rewardId) : rewardId(std::move(rewardId)) {}
    std::string GetRequestURL() const override { return "userRewards"; }
    std::string GetServerResponseEventName() const override { return "enter_reward"; }
    std::optional<sdk::EventParameters> GetServerResponseEventData(bool success, const base::Json&) const override;

    std::string rewardId;
};

struct ShopVoucherData : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<ShopVoucherData>& type);
    std::string id;
};

/// One instant prize.
class ShopProductData : public ServerDataBaseClass {
public:
    static void Describe(base::TypeBuilder<ShopProductData>& type);

    /// Downloads `imageUrl` through the image cache, then keeps it in `imageData` and raises `OnImageDownloaded`.
    void DownloadImage();

    std::string id;
    std::string name;
    std::string description;
    std::string shortDescription;
    double originalPrice = 0;
    double discount = 0;
    double newPrice = 0;
    double depositAmount = 0;
    std::string imageUrl;
    std::string secondaryImageUrl;
    std::string questImageUrl;
    std::vector<ShopVoucherData> vouchers;

    /// The downloaded picture and its arrival; shared by the copies of this record, so that a download that
    /// outlives one copy still reaches the others.
    struct DownloadedImage {
        std::shared_ptr<const ImageDownloader::ImageData> imageData;
        base::Event<const std::shared_ptr<const ImageDownloader::ImageData>&> OnImageDownloaded;
    };
    const std::shared_ptr<const ImageDownloader::ImageData>& imageData() const { return _image->imageData; }
    base::Event<const std::shared_ptr<const ImageDownloader::ImageData>&>& OnImageDownloaded() {
        return _image->OnImageDownloaded;
    }

private:
    std::shared_ptr<DownloadedImage> _image = std::make_shared<DownloadedImage>();
};

class ShopDataList : public ServerGet {
public:
    static void Describe(base::TypeBuilder<ShopDataList>& type);
    std::string GetRequestURL() const override { return "shop"; }
    int GetRateLimit() const override { return 2; }

    std::vector<ShopProductData> products;
};

}  // namespace TavraSDK
