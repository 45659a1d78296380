#include "rewards_ui/text/smart_string.h"

#include <cmath>

#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "engine/ui/label.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/records/shop_records.h"
#include "rewards/data/user_data_manager.h"

namespace {

/// The one owner of the table's listeners, for as long as the process runs.
base::Object& TableOwner() {
    static base::Object owner;
    return owner;
}

}  // namespace

SmartString::SmartString(std::string baseValue, char32_t seperator, base::Ref<engine::Label> attached)
    : stringValue(std::move(baseValue)) {
    seperationCharacter = seperator;
    if (attached) {
        attachedText = attached;
        Subscribe();
    }
}

SmartString::~SmartString() { Unsubscribe(); }

const std::string* SmartString::Find(const std::string& key) {
    const auto entry = keyValuePairs.find(key);
    return entry == keyValuePairs.end() ? nullptr : &entry->second;
}

std::string SmartString::ToString() const {
    const std::u32string text = base::DecodeUtf8(stringValue);
    if (literal || text.find(seperationCharacter) == std::u32string::npos) return stringValue;
    std::string output;
    std::u32string buffer;
    bool keyMode = false;
    for (const char32_t character : text) {
        if (character != seperationCharacter) {
            buffer += character;
        } else if (!keyMode) {
            output += base::EncodeUtf8(buffer);
            buffer.clear();
            keyMode = true;
        } else {
            // A key that the table lacks renders as nothing, and the text after it is text again.
            if (const std::string* value = Find(base::EncodeUtf8(buffer))) output += *value;
            buffer.clear();
            keyMode = false;
        }
    }
    if (!keyMode) output += base::EncodeUtf8(buffer);
    return output;
}

void SmartString::UpdateText() {
    if (attachedText) {
        attachedText->text = ToString();
    } else {
        Unsubscribe();
    }
}

void SmartString::Subscribe() {
    if (std::exchange(_subscribed, true)) return;
    rebuild.Add(this, [this] { UpdateText(); });
}

void SmartString::Unsubscribe() {
    if (!std::exchange(_subscribed, false)) return;
    rebuild.RemoveAll(this);
}

TavraSmartString::TavraSmartString(std::string baseValue, base::Ref<engine::Label> attached)
    : TavraSmartString(std::move(baseValue), attached, false) {}

TavraSmartString::TavraSmartString(std::string baseValue, base::Ref<engine::Label> attached, bool isLiteral)
    : SmartString(std::move(baseValue), SEPARATOR, attached) {
    literal = isLiteral;
    if (!std::exchange(isInitialized, true)) Initialize();
    UpdateText();
}

std::shared_ptr<TavraSmartString> TavraSmartString::Literal(std::string text, base::Ref<engine::Label> attached) {
    return std::shared_ptr<TavraSmartString>(new TavraSmartString(std::move(text), attached, true));
}

void TavraSmartString::Initialize() {
    TavraSDK::API::UserDataManager::ListenForData<TavraSDK::User>(&TableOwner(),
                                                                  [](bool, const base::Shared<TavraSDK::User>& user) {
                                                                      if (user) UpdateUserVariables(*user);
                                                                  });
    TavraSDK::API::UserDataManager::ListenForData<TavraSDK::ShopDataList>(
        &TableOwner(), [](bool, const base::Shared<TavraSDK::ShopDataList>& shop) {
            if (shop) UpdateVouchers(*shop);
        });
    TavraSDK::API::UserDataManager::ListenForData<TavraSDK::RewardDataList>(
        &TableOwner(), [](bool, const base::Shared<TavraSDK::RewardDataList>& raffles) {
            if (raffles) UpdateRaffles(*raffles);
        });
    TavraSDK::API::UserDataManager::ListenForData<TavraSDK::AvatarGet>(
        &TableOwner(), [](bool, const base::Shared<TavraSDK::AvatarGet>& avatars) {
            if (avatars) UpdateAvatars(*avatars);
        });
    TavraSDK::API::UserDataManager::RefreshDefaults();
}

void TavraSmartString::UpdateUserVariables(const TavraSDK::User& user) {
    SetValue("user.email", user.Get_ActiveEmail());
    SetValue("user.name", user.name);
    SetValue("user.balance", base::WholeAmountText(user.balance));
    Rebuild();
}

void TavraSmartString::UpdateVouchers(const TavraSDK::ShopDataList& shop) {
    for (const TavraSDK::ShopProductData& product : shop.products)
        SetValue(product.id + ".price", base::WholeAmountText(product.newPrice));
    Rebuild();
}

void TavraSmartString::UpdateRaffles(const TavraSDK::RewardDataList& raffles) {
    for (const TavraSDK::RewardData& raffle : raffles.ActiveRewards()) {
        SetValue(raffle.id + ".price", base::GeneralText(base::ShownAmount(raffle.price)));
    }
    Rebuild();
}

void TavraSmartString::UpdateAvatars(const TavraSDK::AvatarGet& avatars) {
    for (const TavraSDK::AvatarItem& avatar : avatars.list) {
        SetValue(avatar.id + ".name", avatar.name);
        SetValue(avatar.id + ".price", base::GeneralText(base::ShownAmount(avatar.price)));
    }
    Rebuild();
}

void TavraSmartString::Detach() {
    attachedText = nullptr;
    Unsubscribe();
}

void TavraSmartString::Rebuild() { rebuild.Raise(); }
