#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace engine {

class Image;
class RawImage;
class RenderTexture;
class Texture;

/// Plays a local video file, silently, into a render texture or the picture of a raw image. The file is decoded on a
/// thread of its own and shown on game time at its own frame rate; when the decoder falls behind, the video waits.
class VideoPlayer final : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// A file's path, or "file://" and a path. Data that sets it starts playing when the player is created.
    const std::string& url() const { return _url; }
    /// Plays from the start, also when the address is the one that plays already.
    void setUrl(std::string url);

    /// From the start of `url`.
    void Play();
    /// Ends the decoding thread; the picture that was shown last stays.
    void Stop();
    bool isPlaying() const { return _playback != nullptr; }
    /// Seconds into the file.
    double time() const { return _time; }
    /// The picture shown, counted from 0 at the start of the file; -1 before the first.
    int frame() const { return _frame; }
    /// The one that plays into `targetImage`, or into nothing; `targetTexture` when that is set.
    base::Shared<Texture> texture() const;

    /// Wraps around at the end, after `loopPointReached`.
    bool isLooping = false;
    /// Drawn over at the render texture's own size.
    base::Shared<RenderTexture> targetTexture;
    /// Given a texture of the video's own size, when no `targetTexture` is set.
    base::Ref<RawImage> targetImage;

    /// The last picture has had its time, looping or not.
    base::Event<> loopPointReached;
    /// The file could not be read or decoded. Playing stops, and no picture is left.
    base::Event<const std::string&> errorReceived;

private:
    class Playback;

    void OnCreate() override;
    void OnDispose() override;
    void Tick() override;
    void Show(Image image);
    void ClearPicture();

    std::string _url;
    std::unique_ptr<Playback> _playback;
    base::Shared<Texture> _ownTexture;
    double _time = 0;
    double _frameTime = 0;  ///< Of the picture shown.
    int _frame = -1;
    bool _started = false;  ///< The first picture has been shown.
};

}  // namespace engine
