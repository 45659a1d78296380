#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "rewards/media/image_downloader.h"
#include "rewards_ui/messages/message_strings.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Button;
class InputField;
class Label;
class RawImage;
class Sprite;
class UiImage;
}  // namespace engine

namespace TavraSDK::UI {

/// The one modal box that shows every outcome of a rewards action.
class TavraUIMessage : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<TavraUIMessage>& type);

    enum class PresetMessageTypes {
        INSUFFICIENT_FUNDS,
        INSUFFICIENT_FUNDS_DEPOSIT,
        CONFIRM_INSTANT_PRIZE,
        EMAIL_CHANGE,
        CONFIRM_DRAW,
        SUCCESS,
        OFFERWALL_INFO,
        OFFERWALL_INFO_DISMISS,
        GENERIC_CONFIRM,
        PLAY_GAMES_LOGIN,
        PLAY_GAMES_LOGIN_SUCCESS,
        ERROR,
    };
    enum class MessageType { REGULAR, SUCCESS, INFO };

    struct PresetMessage {
        static void Describe(base::TypeBuilder<PresetMessage>& type);

        PresetMessageTypes messageType = PresetMessageTypes::SUCCESS;
        MessageType type = MessageType::REGULAR;
        base::Shared<engine::Sprite> image;
        std::string title;
        bool showInputField = false;
        bool showEmailButton = false;
        bool showButton = true;
        std::string buttonText;
        bool showDismissButton = true;
    };

    /// One layout of the box, and the last message that it showed.
    struct MessageSetup {
        static void Describe(base::TypeBuilder<MessageSetup>& type);

        /// Fills the layout; `owner` is the box, which the layout's handlers go with.
        void Refresh(TavraUIMessage& owner, const PresetMessage& preset, std::shared_ptr<MessageString> messageString,
                     base::Action<> callback);
        void RebuildLayout() const;
        /// Shows a downloaded offer picture on the raw icon, animated when it is a GIF.
        void ShowIcon(const std::shared_ptr<const ImageDownloader::ImageData>& image);

        MessageType type = MessageType::REGULAR;
        base::Ref<engine::SceneObject> parent;
        base::Ref<engine::UiImage> icon;
        base::Ref<engine::RawImage> rawIcon;
        base::Ref<engine::Label> title;
        base::Ref<engine::Label> description;
        base::Ref<engine::Label> disclaimer;
        base::Ref<engine::Label> buttonText;
        base::Ref<engine::Button> changeEmailButton;
        base::Ref<engine::InputField> inputField;
        base::Ref<engine::Button> button;
        base::Ref<engine::Button> dismissButton;

        std::optional<PresetMessageTypes> lastPreset;
        std::shared_ptr<MessageString> lastMessageString;
        base::Action<> lastCallback;
        /// Counts the messages that the layout has shown, so that a late answer lands only on its own.
        int shown = 0;
    };

    /// Shows `preset` with `messageString`; `callback` runs on the main button, which never closes the box itself.
    static void ShowMessage(PresetMessageTypes preset, std::shared_ptr<MessageString> messageString,
                            base::Action<> callback = nullptr);
    /// Hides every layout and shows the loading wheel until the next message.
    static void ShowLoading();
    /// Closes the box at once.
    static void Close();

    static inline base::Ref<TavraUIMessage> instance;

    std::vector<PresetMessage> presetMessages;
    std::vector<MessageSetup> messageSetups;
    base::Ref<engine::SceneObject> loadingWheel;

protected:
    void OnCreate() override;

private:
    const PresetMessage* FindPreset(PresetMessageTypes type) const;
    void OpenEmailEntry(MessageSetup& setup);
    void LinkEmail(MessageSetup& setup);
    int IndexOf(const MessageSetup& setup) const;
};

}  // namespace TavraSDK::UI
