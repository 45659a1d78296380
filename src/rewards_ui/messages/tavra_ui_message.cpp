/*
 * Runs the one message box of the scene. ShowMessage looks up a preset, picks the layout of the
 * preset's type, has Refresh fill it and then opens the screen. A message that needs an email can
 * lead through OpenEmailEntry and LinkEmail and back to itself, because each layout remembers its
 * last message other than the email entry. Answers that arrive late hold a reference to the box
 * and an index into messageSetups, so that list must keep its order and size while the box lives.
 * The layout's shown counter tells them whether their message is still the current one.
 */
#include "rewards_ui/messages/tavra_ui_message.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/timing/invoker.h"
#include "rewards/data/records/account_records.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

using Presets = TavraUIMessage::PresetMessageTypes;

void Rebuild(const base::Ref<engine::SceneObject>& object) {
    if (!object) return;
    if (const auto rect = object->GetComponent<engine::RectTransform>()) rect->RebuildLayout();
}

template <class T>
void Rebuild(const base::Ref<T>& component) {
    // A reference to a SceneObject takes the overload above, since a plain function wins over a
    // template that matches equally well.
    if (component) Rebuild(base::Ref<engine::SceneObject>(&component->object()));
}

// Switches the component's whole object. A null component is skipped, which lets a layout do
// without optional parts.
void SetActive(const auto& component, bool active) {
    if (component) component->object().SetActive(active);
}

}  // namespace

void TavraUIMessage::PresetMessage::Describe(base::TypeBuilder<PresetMessage>& type) {
    type.Field("messageType", &PresetMessage::messageType)
        .Field("type", &PresetMessage::type)
        .Field("image", &PresetMessage::image)
        .Field("title", &PresetMessage::title)
        .Field("showInputField", &PresetMessage::showInputField)
        .Field("showEmailButton", &PresetMessage::showEmailButton)
        .Field("showButton", &PresetMessage::showButton)
        .Field("buttonText", &PresetMessage::buttonText)
        .Field("showDismissButton", &PresetMessage::showDismissButton);
}

void TavraUIMessage::MessageSetup::Describe(base::TypeBuilder<MessageSetup>& type) {
    type.Field("type", &MessageSetup::type)
        .Field("parent", &MessageSetup::parent)
        .Field("icon", &MessageSetup::icon)
        .Field("rawIcon", &MessageSetup::rawIcon)
        .Field("title", &MessageSetup::title)
        .Field("description", &MessageSetup::description)
        .Field("disclaimer", &MessageSetup::disclaimer)
        .Field("buttonText", &MessageSetup::buttonText)
        .Field("changeEmailButton", &MessageSetup::changeEmailButton)
        .Field("inputField", &MessageSetup::inputField)
        .Field("button", &MessageSetup::button)
        .Field("dismissButton", &MessageSetup::dismissButton);
}

// Close is static, so a lambda that ignores its instance wraps it as a method of the type.
void TavraUIMessage::Describe(base::TypeBuilder<TavraUIMessage>& type) {
    type.Base<AnimatedUIScreen>()
        .Field("presetMessages", &TavraUIMessage::presetMessages)
        .Field("messageSetups", &TavraUIMessage::messageSetups)
        .Field("loadingWheel", &TavraUIMessage::loadingWheel)
        .Method("Close", [](TavraUIMessage&) { Close(); });
}

// The instance is set before the base class runs, so code called from there can already reach the
// box. A box created later takes its place.
void TavraUIMessage::OnCreate() {
    instance = this;
    AnimatedUIScreen::OnCreate();
}

// Returns the first match, or null. The pointer leads into presetMessages and holds only while
// that list is unchanged.
const TavraUIMessage::PresetMessage* TavraUIMessage::FindPreset(PresetMessageTypes type) const {
    const auto found = std::ranges::find(presetMessages, type, &PresetMessage::messageType);
    return found == presetMessages.end() ? nullptr : &*found;
}

// The setup must be an element of messageSetups itself and not a copy, because the index is the
// distance between the two addresses.
int TavraUIMessage::IndexOf(const MessageSetup& setup) const { return static_cast<int>(&setup - messageSetups.data()); }

void TavraUIMessage::ShowMessage(PresetMessageTypes preset, std::shared_ptr<MessageString> messageString,
                                 base::Action<> callback) {
    if (!instance) {
        base::LogError("Tried to show message but there does not seem to be a message object in the scene...");
        return;
    }
    TavraUIMessage& box = *instance;
    // The wheel goes off before the lookups, so a preset that is not found still ends the loading
    // view.
    if (box.loadingWheel) box.loadingWheel->SetActive(false);
    const PresetMessage* found = box.FindPreset(preset);
    if (!found) {
        base::LogError("Preset message: {} not found!", base::EnumName(preset));
        return;
    }
    for (const MessageSetup& setup : box.messageSetups) setup.parent->SetActive(false);
    const auto setup = std::ranges::find(box.messageSetups, found->type, &MessageSetup::type);
    if (setup == box.messageSetups.end()) {
        base::LogError("No message layout for the preset {}", base::EnumName(preset));
        return;
    }
    // The layout is filled before the box opens. A callback that runs during Refresh must
    // therefore not expect isOpen to be true.
    setup->Refresh(box, *found, std::move(messageString), std::move(callback));
    box.Show(false);
}

void TavraUIMessage::ShowLoading() {
    if (!instance) {
        base::LogError("Tried to show message but there does not seem to be a message object in the scene...");
        return;
    }
    for (MessageSetup& setup : instance->messageSetups) {
        setup.parent->SetActive(false);
        SetActive(setup.dismissButton, false);
        // Makes callbacks of earlier messages stale: one that was started as message 4 now finds 5
        // and does nothing.
        ++setup.shown;
    }
    if (instance->loadingWheel) instance->loadingWheel->SetActive(true);
    instance->Show(false);
}

void TavraUIMessage::Close() {
    if (instance) instance->Hide(true);
}

// Uses parent, title and button without a check, so every layout must have them. The email entry
// comes through here as well, on the same layout as the message that led to it.
void TavraUIMessage::MessageSetup::Refresh(TavraUIMessage& owner, const PresetMessage& preset,
                                           std::shared_ptr<MessageString> messageString, base::Action<> callback) {
    if (lastMessageString) lastMessageString->Discard();
    // The email entry is not remembered, so that LinkEmail can bring back the message that was
    // shown before it.
    if (preset.messageType != Presets::EMAIL_CHANGE) {
        lastPreset = preset.messageType;
        lastMessageString = messageString;
        lastCallback = callback;
    }
    const int message = ++shown;
    const int index = owner.IndexOf(*this);
    const base::Ref<TavraUIMessage> box(&owner);
    // True while this layout still shows the message being filled now.
    auto isCurrent = [box, index, message] {
        return box && box->messageSetups[index].shown == message && box->messageSetups[index].parent->activeSelf();
    };
    // Used for the user data, where a closed box makes the answer pointless. The picture is
    // checked with isCurrent alone, as it may arrive before the box opens.
    auto stillShown = [box, isCurrent] { return isCurrent() && box->isOpen(); };

    // Layouts are reused, so without this a press would also run the callbacks of earlier
    // messages. A press runs the given callback and nothing else: closing the box is up to that
    // callback.
    button->onClick.Clear();
    button->onClick.Add(&owner, [callback] {
        if (callback) callback();
    });
    if (changeEmailButton) {
        changeEmailButton->onClick.Clear();
        changeEmailButton->onClick.Add(&owner, [box, index] { box->OpenEmailEntry(box->messageSetups[index]); });
    }
    if (dismissButton) {
        dismissButton->onClick.Clear();
        dismissButton->onClick.Add(&owner, [] { Close(); });
    }

    parent->SetActive(true);
    title->text = preset.title;
    if (messageString) messageString->SetDescriptionString(description);
    SetActive(inputField, preset.showInputField);
    SetActive(button, preset.showButton);
    if (buttonText) buttonText->text = preset.buttonText;
    SetActive(disclaimer, true);
    if (messageString) messageString->SetDisclaimerString(disclaimer);
    SetActive(dismissButton, preset.showDismissButton);
    SetActive(changeEmailButton, preset.showEmailButton);

    const auto user = SignIn::currentUser();
    // A preset with both buttons needs an email address. Without a user or an active email, the
    // main button leads to the email entry instead of running the callback.
    if (preset.showEmailButton && preset.showButton && (!user || !user->Get_HasActiveEmail())) {
        if (buttonText) buttonText->text = "SET EMAIL";
        button->onClick.Clear();
        button->onClick.Add(&owner, [box, index] { box->OpenEmailEntry(box->messageSetups[index]); });
        // The local user may be out of date, so fresh data is fetched. If it has an active email
        // and this message is still up, the button gets back its label and its action. If the
        // player has opened the email entry meanwhile, the counter has moved on and the entry's
        // button is left alone.
        API::UserDataManager::RefreshData<User>(
            0.1f, [box, index, stillShown, label = preset.buttonText](bool, const base::Shared<User>& fresh) {
                if (!fresh || !fresh->Get_HasActiveEmail() || !stillShown()) return;
                MessageSetup& setup = box->messageSetups[index];
                if (setup.buttonText) setup.buttonText->text = label;
                setup.button->onClick.Clear();
                setup.button->onClick.Add(box.get(), [box, index] {
                    if (const auto& again = box->messageSetups[index].lastCallback) again();
                });
            });
    }

    const bool isOffer =
        preset.messageType == Presets::OFFERWALL_INFO || preset.messageType == Presets::OFFERWALL_INFO_DISMISS;
    // Null for every other preset and for a message of another class, which then follow the path
    // of the preset's icon.
    const auto offer = isOffer ? std::dynamic_pointer_cast<OfferInfoString>(messageString) : nullptr;
    // An offer without a picture of its own shows the preset's icon, as every other message does, until its
    // download arrives.
    const bool showsPicture = offer && offer->defaultIcon;
    SetActive(icon, !showsPicture);
    SetActive(rawIcon, showsPicture);
    if (showsPicture && rawIcon) {
        // An animation left from an earlier picture is removed, so that it does not compete with
        // the still texture set next.
        if (const auto gif = rawIcon->GetComponent<RawImageGIFHelper>()) gif->DestroyComponent();
        rawIcon->texture = offer->defaultIcon;
    }
    if (!showsPicture && icon) icon->sprite = preset.image;
    if (offer && rawIcon) {
        ImageDownloader::DownloadIconImage(
            offer->iconUrl,
            [box, index, isCurrent](const std::shared_ptr<const ImageDownloader::ImageData>& image) {
                // A slow picture of an earlier offer must not land on a later message. A picture in the cache comes
                // at once, before the box opens.
                if (isCurrent()) box->messageSetups[index].ShowIcon(image);
            },
            true);
    }

    RebuildLayout();
    // The layout is rebuilt once more after a short delay, for sizes that settle only after the
    // first pass. This works for whatever message is up by then, so only the box's existence is
    // checked.
    QAL::CInvoker::InvokeDelayed(
        [box, index] {
            if (box) Rebuild(box->messageSetups[index].parent);
        },
        0.1f);
}

// Puts a downloaded picture in the icon's place. Without image data or a raw image, what is shown
// now stays.
void TavraUIMessage::MessageSetup::ShowIcon(const std::shared_ptr<const ImageDownloader::ImageData>& image) {
    if (!image || !rawIcon) return;
    if (image->IsGif()) {
        RawImageExtensionMethods::DisplayImageData(*rawIcon, image, 1, true);
    } else {
        if (const auto gif = rawIcon->GetComponent<RawImageGIFHelper>()) gif->DestroyComponent();
        // Leaves before the switch below, so a picture without a texture does not hide the
        // preset's icon.
        if (!image->texture) return;
        rawIcon->texture = image->texture;
    }
    SetActive(icon, false);
    SetActive(rawIcon, true);
}

// Works from the inside out, because the size of an outer layout depends on the texts within it.
void TavraUIMessage::MessageSetup::RebuildLayout() const {
    Rebuild(description);
    Rebuild(disclaimer);
    if (description) Rebuild(description->object().parent());
    Rebuild(parent);
}

// Refills the layout that is already showing, whatever type the entry's preset names, so neither
// ShowMessage nor Show is needed. That layout needs an input field, or LinkEmail sends an empty
// address.
void TavraUIMessage::OpenEmailEntry(MessageSetup& setup) {
    const PresetMessage* preset = FindPreset(Presets::EMAIL_CHANGE);
    if (!preset) {
        base::LogError("Preset message: {} not found!", base::EnumName(Presets::EMAIL_CHANGE));
        return;
    }
    const int index = IndexOf(setup);
    const base::Ref<TavraUIMessage> box(this);
    setup.Refresh(*this, *preset, std::make_shared<EmailChangeString>(),
                  [box, index] { box->LinkEmail(box->messageSetups[index]); });
}

void TavraUIMessage::LinkEmail(MessageSetup& setup) {
    // The address is sent as typed, with no check on this side. An answer without success leads
    // back to the entry.
    const std::string email = setup.inputField ? setup.inputField->text() : "";
    const int index = IndexOf(setup);
    const base::Ref<TavraUIMessage> box(this);
    ShowLoading();
    // The answer comes later, so the callback finds the layout again through the box and the index
    // and does not keep the setup reference.
    API::UserDataManager::Post(
        base::MakeShared<LinkEmail_Post>(email),
        [box, index](bool success, const base::Json&) {
            if (!box) return;
            MessageSetup& again = box->messageSetups[index];
            if (success && again.lastPreset) {
                // The remembered message passes through Refresh again, which checks the user's
                // email anew before it gives the main button its action.
                ShowMessage(*again.lastPreset, again.lastMessageString, again.lastCallback);
                return;
            }
            // Back to the entry, so that the player can try another address or leave.
            const PresetMessage* entry = box->FindPreset(Presets::EMAIL_CHANGE);
            if (!entry) return;
            // This path does not go through ShowMessage, so it must turn off the wheel that
            // ShowLoading turned on. Refresh then activates the layout again, with a button that
            // makes another attempt.
            if (box->loadingWheel) box->loadingWheel->SetActive(false);
            again.Refresh(
                *box, *entry,
                std::make_shared<EmailChangeString>("That address was not accepted. Please check it and try again."),
                [box, index] { box->LinkEmail(box->messageSetups[index]); });
        },
        true);
}

}  // namespace TavraSDK::UI
