/*
 * Shows a creative, a countdown or a list of games, and reports user actions and the end of the
 * count as events, deciding nothing itself. ShowCreative, StartCountdown and ShowList fill
 * whichever parts of the scene are wired and skip the others. Tick then works on what they left in
 * _video and _remaining: it reveals a video and runs the count down.
 */
#include "sandbox/crosspromo/promo_view.h"

#include <algorithm>
#include <cmath>

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "device/files.h"
#include "engine/render/texture.h"
#include "engine/render/video_player.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "service_layer/services/assets/cache.h"

namespace sandbox {

void PromoView::Describe(base::TypeBuilder<PromoView>& type) {
    type.Field("creative", &PromoView::creative)
        .Field("countdown", &PromoView::countdown)
        .Field("closeButton", &PromoView::closeButton)
        .Field("rows", &PromoView::rows)
        .Method("Click", &PromoView::Click)
        .Method("Close", &PromoView::Close);
}

bool PromoView::ShowCreative(const std::string& path) {
    if (!creative) return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    if (Tessel::Assets::Cache::IsVideo(path)) {
        const auto player = creative->object().GetOrAddComponent<engine::VideoPlayer>();
        player->isLooping = true;
        player->targetImage = creative;
        player->setUrl(path);
        // Without a picture it would be a blank box until the first one is decoded.
        creative->setEnabled(false);
        _video = player;
        return true;
    }
    const auto bytes = device::Files::Read(path);
    if (!bytes) return false;
    auto texture = engine::Texture::Decode(*bytes);
    if (!texture) return false;
    creative->texture = std::move(texture);
    return true;
}

void PromoView::StartCountdown(float seconds) {
    _remaining = seconds;
    ShowCountdown();
}

void PromoView::Tick() {
    if (_video && _video->frame() >= 0 && !creative->enabled()) creative->setEnabled(true);
    // A count that is over, or was started at 0, stops here, so the event below is raised once per
    // count and not at all for 0.
    if (_remaining <= 0) return;
    // Unscaled time runs on while the game's own time is slowed or stopped; the cap keeps one long
    // frame from using up the count.
    _remaining -= std::min(engine::Time::unscaledDeltaTime(), engine::Time::MAX_DELTA_TIME);
    ShowCountdown();
    if (_remaining <= 0) onCountdownOver.Raise();
}

void PromoView::ShowCountdown() {
    const bool counting = _remaining > 0;
    if (countdown) {
        countdown->object().parent()->SetActive(counting);
        // Rounded up: 2.1 seconds left read as 3, so the count does not show 0 while time remains.
        countdown->text = base::FixedText(std::ceil(std::max(_remaining, 0.0f)), 0);
    }
}

void PromoView::Close() const { onCloseRequested.Raise(); }

void PromoView::ShowList(const std::vector<PromoListEntry>& entries) {
    if (!rows) return;
    // Rows are numbered from Row0 without gaps: the first missing number ends the loop, and
    // entries past the last row are not shown.
    for (size_t index = 0;; ++index) {
        const auto row = rows->Find("Row" + std::to_string(index));
        if (!row) break;
        row->SetActive(index < entries.size());
        if (index >= entries.size()) continue;
        const PromoListEntry& entry = entries[index];
        if (const auto name = row->Find("Name")) name->GetComponent<engine::Label>()->text = entry.name;
        // The icon, when the page has one that decodes; the game's colour in its place otherwise.
        base::Shared<engine::Texture> texture;
        if (!entry.icon.empty()) texture = engine::Texture::Decode(entry.icon);
        if (const auto icon = row->Find("Icon")) {
            icon->SetActive(texture != nullptr);
            icon->GetComponent<engine::RawImage>()->texture = texture;
        }
        if (const auto dot = row->Find("Dot")) {
            dot->SetActive(texture == nullptr);
            if (!entry.colour.empty()) dot->GetComponent<engine::UiImage>()->color = base::Color::FromHex(entry.colour);
        }
        const auto button = row->GetComponent<engine::Button>();
        // Rows are reused by the next call: without the removal, a click would also raise the
        // event for the old entry. The id is copied into the handler, as the entries need not
        // outlive this call.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, [this, id = entry.platformId] { onEntryClicked.Raise(id); });
    }
}

}  // namespace sandbox
