#pragma once

#include <memory>

#include "base/reflection/type_builder.h"
#include "engine/scene/component.h"
#include "rewards/media/image_downloader.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

/// Plays a downloaded picture on the raw image of its scene object: a still one at once, an animated one frame by
/// frame on the game's clock.
class RawImageGIFHelper : public engine::Component {
public:
    static void Describe(base::TypeBuilder<RawImageGIFHelper>& type);

    /// Binds a picture: a still one shows at once, an animated one from its first frame step on.
    void Setup(std::shared_ptr<const ImageDownloader::ImageData> image, float speed, bool loop);
    /// 0 pauses.
    void SetSpeed(float speed) { Speed = speed; }
    /// Only while animating: shows frame `frame`, counted round the frames.
    void SetFrame(int frame);
    base::Shared<engine::Texture> CurrentTexture() const;
    float CurrentDelay() const;

    std::shared_ptr<const ImageDownloader::ImageData> data;
    bool loop = true;  ///< Kept; frames always wrap round.
    float Speed = 1;
    float t = 0;    ///< Seconds in the current frame.
    int index = 0;  ///< Frame counter; the frame shown is this modulo the frame count.
    bool animate = false;
    base::Ref<engine::RawImage> image;

private:
    void OnCreate() override;
    void Tick() override;
    void Show(base::Shared<engine::Texture> texture);
};

/// How records and screens put downloaded pictures on raw images.
namespace RawImageExtensionMethods {

/// Shows `data` on the raw image through its animator, which is added when it has none.
void DisplayImageData(engine::RawImage& image, std::shared_ptr<const ImageDownloader::ImageData> data,
                      float gifSpeed = 1, bool loop = true);
void SetGifAnimationSpeed(engine::RawImage& image, float speed);
void SetGifFrame(engine::RawImage& image, int frame);

}  // namespace RawImageExtensionMethods
