#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/event.h"
#include "base/ref.h"

namespace engine {
class Label;
}

namespace TavraSDK {
class AvatarGet;
class RewardDataList;
class ShopDataList;
class User;
}  // namespace TavraSDK

/// A text in which a key between two separators stands for a value of one shared table. Attached to a label, it
/// renders into it again whenever the table is rebuilt.
class SmartString : public base::Object, public std::enable_shared_from_this<SmartString> {
public:
    /// `seperator` becomes the separator of every template.
    SmartString(std::string baseValue, char32_t seperator, base::Ref<engine::Label> attached);
    ~SmartString() override;

    static void SetValue(const std::string& key, std::string value) { keyValuePairs[key] = std::move(value); }
    static const std::string* Find(const std::string& key);

    virtual std::string ToString() const;
    /// Renders into the attached label; once it is gone, leaves the rebuild event.
    virtual void UpdateText();

    std::string stringValue;
    base::Ref<engine::Label> attachedText;
    /// Renders as it stands: outside text, in which a separator is only a letter.
    bool literal = false;

    static inline char32_t seperationCharacter = U'#';
    static inline std::map<std::string, std::string, std::less<>> keyValuePairs;
    static inline base::Event<> rebuild;

protected:
    void Subscribe();
    void Unsubscribe();

private:
    bool _subscribed = false;
};

/// The rewards screens' template, keyed by "å", whose table follows the player's record.
class TavraSmartString : public SmartString {
public:
    TavraSmartString(std::string baseValue, base::Ref<engine::Label> attached);
    /// A template of outside text, shown as it stands.
    static std::shared_ptr<TavraSmartString> Literal(std::string text, base::Ref<engine::Label> attached);

    /// Listens for the records that fill the table and asks for them.
    static void Initialize();
    static void UpdateUserVariables(const TavraSDK::User& user);
    /// Each product's price, rounded down.
    static void UpdateVouchers(const TavraSDK::ShopDataList& shop);
    /// The price of each raffle still to be drawn.
    static void UpdateRaffles(const TavraSDK::RewardDataList& raffles);
    static void UpdateAvatars(const TavraSDK::AvatarGet& avatars);

    /// Forgets the label: nothing more is written to it.
    void Detach();

    static constexpr char32_t SEPARATOR = U'\u00e5';
    static inline bool isInitialized = false;

private:
    TavraSmartString(std::string baseValue, base::Ref<engine::Label> attached, bool literal);
    static void Rebuild();
};
