/*
 * Puts downloaded pictures on raw images and keeps animated ones moving. Setup binds a picture and
 * shows a still one at once; an animated one is left to Tick, which adds up game time scaled by
 * the speed and moves on when the current frame's delay has passed. The free functions reach the
 * animator through the image's scene object, adding it on first use, and the last function links
 * the downloader to them.
 */
#include "rewards/media/raw_image_gif_helper.h"

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "rewards/data/server_data.h"

void RawImageGIFHelper::Describe(base::TypeBuilder<RawImageGIFHelper>& type) {
    type.Base<engine::Component>()
        .Field("loop", &RawImageGIFHelper::loop)
        .Field("Speed", &RawImageGIFHelper::Speed)
        .Method("SetSpeed", &RawImageGIFHelper::SetSpeed)
        .Method("SetFrame", &RawImageGIFHelper::SetFrame);
}

void RawImageGIFHelper::OnCreate() { image = object().GetComponent<engine::RawImage>(); }

void RawImageGIFHelper::Setup(std::shared_ptr<const ImageDownloader::ImageData> picture, float speed, bool loopFrames) {
    data = std::move(picture);
    Speed = speed;
    loop = loopFrames;
    t = 0;
    index = 0;
    animate = data && data->IsGif();
    // For an animated picture the old texture stays until Tick first steps, which shows frame 1;
    // frame 0 follows after the wrap.
    if (data && !animate) Show(data->texture);
}

void RawImageGIFHelper::SetFrame(int frame) {
    if (!animate) return;
    // Stored unwrapped, as the readers wrap it. `t` runs on, so the chosen frame gets just what is
    // left of the current delay.
    index = frame;
    Show(CurrentTexture());
}

base::Shared<engine::Texture> RawImageGIFHelper::CurrentTexture() const {
    if (!data || data->frames.empty()) return nullptr;
    const int count = static_cast<int>(data->frames.size());
    // The remainder of a negative number is negative in C++, hence the second round: with 5
    // frames, index -1 gives -1, then 4, the last frame.
    return data->frames[static_cast<size_t>(((index % count) + count) % count)];
}

float RawImageGIFHelper::CurrentDelay() const {
    if (!data || data->frameDelays.empty()) return 0;
    const int count = static_cast<int>(data->frameDelays.size());
    return data->frameDelays[static_cast<size_t>(((index % count) + count) % count)];
}

void RawImageGIFHelper::Tick() {
    if (!animate || Speed == 0) return;
    t += Speed * engine::Time::deltaTime();
    // One step per tick at most, and the surplus is dropped: a tick of 0.1 s on a delay of 0.04 s
    // moves one frame. At speed 2 a delay of 0.1 s is over after 0.05 s.
    if (t > CurrentDelay()) {
        // A counter that would overflow starts again at the same frame.
        index = (index + 1) % static_cast<int>(data->frames.size());
        Show(CurrentTexture());
        t = 0;
    }
}

void RawImageGIFHelper::Show(base::Shared<engine::Texture> texture) {
    if (!image) image = object().GetComponent<engine::RawImage>();
    if (image) image->texture = std::move(texture);
}

namespace RawImageExtensionMethods {
namespace {

base::Ref<RawImageGIFHelper> Animator(engine::RawImage& image) {
    return image.object().GetOrAddComponent<RawImageGIFHelper>();
}

}  // namespace

void DisplayImageData(engine::RawImage& image, std::shared_ptr<const ImageDownloader::ImageData> data, float gifSpeed,
                      bool loop) {
    Animator(image)->Setup(std::move(data), gifSpeed, loop);
}

void SetGifAnimationSpeed(engine::RawImage& image, float speed) { Animator(image)->SetSpeed(speed); }

void SetGifFrame(engine::RawImage& image, int frame) { Animator(image)->SetFrame(frame); }

}  // namespace RawImageExtensionMethods

void ServerDataBaseClass::AssignTextureToRawImage(const std::string& url, engine::RawImage& rawImage) {
    // The answer may come long after this call, so the image is held by a reference that is tested
    // before use.
    ImageDownloader::DownloadIconImage(
        url,
        [target =
             base::Ref<engine::RawImage>(&rawImage)](const std::shared_ptr<const ImageDownloader::ImageData>& data) {
            if (target) RawImageExtensionMethods::DisplayImageData(*target, data, 1, true);
        },
        true);
}
