#include "engine/render/video_player.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <variant>

#include "base/reflection/type_builder.h"
#include "base/thread.h"
#include "engine/render/texture.h"
#include "engine/render/video_decoder.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"

namespace engine {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
/// Pictures decoded ahead of the one shown: enough to ride out a slow frame, and little memory.
constexpr size_t FRAMES_AHEAD = 3;

/// The time after the last picture of a pass, at which the file ends.
struct PassEnd {
    double time = 0;
    bool repeats = false;  ///< The thread goes on from the start.
};
struct Failure {
    std::string message;
};
using Item = std::variant<VideoDecoder::Frame, PassEnd, Failure>;

template <class... Visits>
struct Overloaded : Visits... {
    using Visits::operator()...;
};
template <class... Visits>
Overloaded(Visits...) -> Overloaded<Visits...>;

std::filesystem::path LocalPath(std::string_view url) {
    if (url.starts_with(FILE_SCHEME)) return url.substr(FILE_SCHEME.size());
    if (const size_t colon = url.find("://"); colon != std::string_view::npos) {
        throw base::Error("The video {} is not a local file", url);
    }
    if (url.empty()) throw base::Error("A video player was given no address");
    return url;
}

}  // namespace

/// The decoding thread of one play of one file, and the pictures that it has made ready.
class VideoPlayer::Playback {
public:
    Playback(std::string url, base::Vec2i outputSize, bool looping)
        : looping(looping), _thread("video", [this, url = std::move(url), outputSize] { Run(url, outputSize); }) {}

    ~Playback() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.Join();
    }

    /// The first item, when there is one.
    template <class Visit>
    bool TakeFront(Visit visit) {
        std::unique_lock lock(_mutex);
        if (_items.empty()) return false;
        const bool taken = std::visit(visit, _items.front());
        if (taken) _items.pop_front();
        lock.unlock();
        if (taken) _changed.notify_all();
        return taken;
    }

    bool isEmpty() {
        const std::scoped_lock lock(_mutex);
        return _items.empty();
    }

    std::atomic<bool> looping;

private:
    void Run(const std::string& url, base::Vec2i outputSize) {
        try {
            VideoDecoder decoder(LocalPath(url), outputSize);
            for (double lastTime = 0;;) {
                if (std::optional<VideoDecoder::Frame> frame = decoder.Next()) {
                    lastTime = frame->time;
                    if (!Push(std::move(*frame))) return;
                    continue;
                }
                const bool repeats = looping;
                if (!Push(PassEnd{lastTime + decoder.frameDuration(), repeats}) || !repeats) return;
                decoder.Rewind();
            }
        } catch (const std::exception& error) {
            Push(Failure{error.what()});
        }
    }

    /// Waits for room; false when playing has stopped meanwhile.
    bool Push(Item item) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _stopping || _items.size() < FRAMES_AHEAD; });
        if (_stopping) return false;
        _items.push_back(std::move(item));
        return true;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Item> _items;
    bool _stopping = false;
    base::Thread _thread;  ///< Last, so that it starts after all that it uses.
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(base::TypeBuilder<VideoPlayer>& type) {
    type.Field("url", &VideoPlayer::_url)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("targetImage", &VideoPlayer::targetImage)
        .Method("setUrl", &VideoPlayer::setUrl)
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::setUrl(std::string url) {
    _url = std::move(url);
    Play();
}

void VideoPlayer::Play() {
    Stop();
    const base::Vec2i outputSize = targetTexture ? targetTexture->size() : base::Vec2i();
    _playback = std::make_unique<Playback>(_url, outputSize, isLooping);
    _time = 0;
    _frameTime = 0;
    _frame = -1;
    _started = false;
}

void VideoPlayer::Stop() { _playback.reset(); }

base::Shared<Texture> VideoPlayer::texture() const {
    if (targetTexture) return targetTexture;
    return _ownTexture;
}

void VideoPlayer::OnCreate() {
    if (!_url.empty()) Play();
}

void VideoPlayer::OnDispose() { Stop(); }

void VideoPlayer::Tick() {
    if (!_playback) return;
    _playback->looping = isLooping;
    // The clock starts with the first picture, so that the time taken to open the file skips nothing.
    if (_started) _time += Time::deltaTime();

    std::optional<Image> shown;
    bool ended = false;
    bool repeats = false;
    std::optional<std::string> failure;
    while (!ended && !failure) {
        const bool taken =
            _playback->TakeFront(Overloaded{[&](VideoDecoder::Frame& frame) {
                                                if (_started && frame.time > _time) return false;
                                                shown = std::move(frame.image);
                                                _frame = frame.index;
                                                _frameTime = frame.time;
                                                _started = true;
                                                return true;
                                            },
                                            [&](PassEnd& end) {
                                                if (_time < end.time) return false;
                                                _time = isLooping ? std::max(_time - end.time, 0.0) : end.time;
                                                repeats = end.repeats;
                                                ended = true;
                                                return true;
                                            },
                                            [&](Failure& error) {
                                                failure = std::move(error.message);
                                                return true;
                                            }});
        if (!taken) break;
    }
    // A decoder that falls behind slows the video down rather than skipping pictures.
    if (_started && !ended && !failure && _playback->isEmpty()) _time = std::min(_time, _frameTime);
    if (shown) Show(std::move(*shown));
    if (failure) {
        Stop();
        // What is left is a picture of the file before, which this one was to replace.
        ClearPicture();
        errorReceived.Raise(*failure);
        return;
    }
    if (!ended) return;
    // Looping may have been switched after the thread had decided.
    if (!isLooping) {
        Stop();
    } else if (!repeats) {
        Play();
    }
    loopPointReached.Raise();
}

void VideoPlayer::ClearPicture() {
    if (targetTexture) {
        targetTexture->setImage(Image(targetTexture->size()));
        return;
    }
    if (targetImage && targetImage->texture == _ownTexture) targetImage->texture = nullptr;
    _ownTexture = nullptr;
}

void VideoPlayer::Show(Image image) {
    if (targetTexture) {
        targetTexture->setImage(std::move(image));
        return;
    }
    if (!_ownTexture || _ownTexture->size() != image.size()) {
        _ownTexture = base::MakeShared<Texture>(std::move(image));
        _ownTexture->keepsPixels = false;
    } else {
        _ownTexture->setImage(std::move(image));
    }
    if (targetImage) targetImage->texture = _ownTexture;
}

}  // namespace engine
