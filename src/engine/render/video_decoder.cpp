#include "engine/render/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "base/error.h"
#include "base/library_loader.h"

namespace engine {
namespace {

constexpr double FALLBACK_FRAME_RATE = 30;

/// FFmpeg's functions, found in its libraries as the first video opens. Most runs play no video, and linked into the
/// game the libraries and the seventy that they need would load at every start and hold some 10 MB.
struct Library {
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::av_guess_frame_rate) av_guess_frame_rate = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::av_seek_frame) av_seek_frame = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
    decltype(&::sws_getCoefficients) sws_getCoefficients = nullptr;
    decltype(&::sws_setColorspaceDetails) sws_setColorspaceDetails = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::av_log_set_level) av_log_set_level = nullptr;
    decltype(&::av_dict_set) av_dict_set = nullptr;
    decltype(&::av_dict_free) av_dict_free = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    std::string failure;  ///< Why the functions cannot be used; empty when all were found.

    /// The libraries stay loaded for the process, as the pictures that they made may be in use.
    static Library Load() {
        Library library;
        base::LibraryLoader loader("FFmpeg");
        void* const format = loader.Open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
        loader.Find(format, "avformat_open_input", library.avformat_open_input);
        loader.Find(format, "avformat_find_stream_info", library.avformat_find_stream_info);
        loader.Find(format, "avformat_close_input", library.avformat_close_input);
        loader.Find(format, "av_find_best_stream", library.av_find_best_stream);
        loader.Find(format, "av_guess_frame_rate", library.av_guess_frame_rate);
        loader.Find(format, "av_read_frame", library.av_read_frame);
        loader.Find(format, "av_seek_frame", library.av_seek_frame);
        void* const codec = loader.Open("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
        loader.Find(codec, "avcodec_alloc_context3", library.avcodec_alloc_context3);
        loader.Find(codec, "avcodec_free_context", library.avcodec_free_context);
        loader.Find(codec, "avcodec_parameters_to_context", library.avcodec_parameters_to_context);
        loader.Find(codec, "avcodec_open2", library.avcodec_open2);
        loader.Find(codec, "avcodec_send_packet", library.avcodec_send_packet);
        loader.Find(codec, "avcodec_receive_frame", library.avcodec_receive_frame);
        loader.Find(codec, "avcodec_flush_buffers", library.avcodec_flush_buffers);
        loader.Find(codec, "av_packet_alloc", library.av_packet_alloc);
        loader.Find(codec, "av_packet_free", library.av_packet_free);
        loader.Find(codec, "av_packet_unref", library.av_packet_unref);
        void* const scale = loader.Open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));
        loader.Find(scale, "sws_getCachedContext", library.sws_getCachedContext);
        loader.Find(scale, "sws_freeContext", library.sws_freeContext);
        loader.Find(scale, "sws_getCoefficients", library.sws_getCoefficients);
        loader.Find(scale, "sws_setColorspaceDetails", library.sws_setColorspaceDetails);
        loader.Find(scale, "sws_scale", library.sws_scale);
        void* const utilities = loader.Open("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
        loader.Find(utilities, "av_strerror", library.av_strerror);
        loader.Find(utilities, "av_log_set_level", library.av_log_set_level);
        loader.Find(utilities, "av_dict_set", library.av_dict_set);
        loader.Find(utilities, "av_dict_free", library.av_dict_free);
        loader.Find(utilities, "av_frame_alloc", library.av_frame_alloc);
        loader.Find(utilities, "av_frame_free", library.av_frame_free);
        library.failure = loader.failure();
        return library;
    }
};

/// Loaded on the first call, by whichever thread makes it. Throws when FFmpeg cannot be loaded.
const Library& Ffmpeg() {
    static const Library library = Library::Load();
    if (!library.failure.empty()) throw base::Error("Videos cannot be decoded here: {}", library.failure);
    return library;
}

std::string Describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Ffmpeg().av_strerror(error, text, sizeof text);
    return text;
}

/// Frees through FFmpeg's function that takes the address of the pointer.
template <class T, auto Library::*Free>
struct Freed {
    void operator()(T* pointer) const { (Ffmpeg().*Free)(&pointer); }
};

struct FreeScaler {
    void operator()(SwsContext* scaler) const { Ffmpeg().sws_freeContext(scaler); }
};

/// How a stream's luma and chroma stand for colours.
struct Colours {
    int space = SWS_CS_DEFAULT;  ///< swscale's name for the matrix.
    bool isFullRange = false;    ///< 0 to 255 rather than 16 to 235.

    /// Streams that say nothing are taken as players take them: high definition as BT.709, the rest as BT.601.
    static Colours Of(const AVFrame& frame) {
        constexpr int HIGH_DEFINITION_LINES = 720;
        Colours colours;
        switch (frame.colorspace) {
            case AVCOL_SPC_BT709: colours.space = SWS_CS_ITU709; break;
            case AVCOL_SPC_FCC: colours.space = SWS_CS_FCC; break;
            case AVCOL_SPC_BT470BG:
            case AVCOL_SPC_SMPTE170M: colours.space = SWS_CS_ITU601; break;
            case AVCOL_SPC_SMPTE240M: colours.space = SWS_CS_SMPTE240M; break;
            case AVCOL_SPC_BT2020_NCL:
            case AVCOL_SPC_BT2020_CL: colours.space = SWS_CS_BT2020; break;
            default: colours.space = frame.height >= HIGH_DEFINITION_LINES ? SWS_CS_ITU709 : SWS_CS_ITU601; break;
        }
        const auto format = static_cast<AVPixelFormat>(frame.format);
        // The formats named for JPEG are full range whatever the stream says.
        colours.isFullRange = frame.color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P ||
                              format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P ||
                              format == AV_PIX_FMT_YUVJ440P || format == AV_PIX_FMT_YUVJ411P;
        return colours;
    }

    bool operator==(const Colours&) const = default;
};

}  // namespace

struct VideoDecoder::State {
    const Library& ffmpeg = Ffmpeg();  ///< First, so that nothing below is made without it.
    std::unique_ptr<AVFormatContext, Freed<AVFormatContext, &Library::avformat_close_input>> format;
    std::unique_ptr<AVCodecContext, Freed<AVCodecContext, &Library::avcodec_free_context>> codec;
    std::unique_ptr<AVPacket, Freed<AVPacket, &Library::av_packet_free>> packet{ffmpeg.av_packet_alloc()};
    std::unique_ptr<AVFrame, Freed<AVFrame, &Library::av_frame_free>> frame{ffmpeg.av_frame_alloc()};
    std::unique_ptr<SwsContext, FreeScaler> scaler;
    Colours converted;  ///< What `scaler` was told of the colours.
    std::filesystem::path file;
    int stream = -1;
    base::Vec2i outputSize;
    double frameRate = FALLBACK_FRAME_RATE;
    double timeBase = 0;
    int64_t startTime = 0;
    int framesInPass = 0;
    int framesEver = 0;
    bool drained = false;

    [[noreturn]] void Fail(std::string_view what, int error) const {
        throw base::Error("The video {} {}: {}", file.string(), what, Describe(error));
    }

    Frame Convert() {
        const AVFrame& source = *frame;
        SwsContext* const cached = scaler.get();
        scaler.reset(ffmpeg.sws_getCachedContext(scaler.release(), source.width, source.height,
                                                 static_cast<AVPixelFormat>(source.format), outputSize.x, outputSize.y,
                                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) throw base::Error("The video {} has pictures that cannot be converted", file.string());
        const Colours colours = Colours::Of(source);
        if (scaler.get() != cached || colours != converted) {
            // What the stream says its colours are, not what swscale assumes of every video.
            constexpr int UNIT = 1 << 16;  ///< Brightness 0, contrast and saturation 1, in swscale's fixed point.
            const int* const matrix = ffmpeg.sws_getCoefficients(colours.space);
            ffmpeg.sws_setColorspaceDetails(scaler.get(), matrix, colours.isFullRange ? 1 : 0, matrix, 1, 0, UNIT,
                                            UNIT);
            converted = colours;
        }
        Image image(outputSize);
        uint8_t* const rows[] = {reinterpret_cast<uint8_t*>(image.pixels().data())};
        const int pitches[] = {outputSize.x * static_cast<int>(sizeof(Pixel))};
        ffmpeg.sws_scale(scaler.get(), source.data, source.linesize, 0, source.height, rows, pitches);
        // In the alpha of RGBA, swscale leaves opaque.
        const int64_t stamp = source.best_effort_timestamp;
        const double time = stamp == AV_NOPTS_VALUE ? framesInPass / frameRate : (stamp - startTime) * timeBase;
        ++framesEver;
        return {std::move(image), std::max(time, 0.0), framesInPass++};
    }
};

bool VideoDecoder::IsVideo(std::string_view bytes) {
    // ISO media begins with the size of its first box, which names the file's type.
    constexpr std::string_view FILE_TYPE_BOX = "ftyp";
    constexpr std::string_view MATROSKA = "\x1a\x45\xdf\xa3";
    return (bytes.size() > 4 && bytes.substr(4).starts_with(FILE_TYPE_BOX)) || bytes.starts_with(MATROSKA);
}

VideoDecoder::VideoDecoder(const std::filesystem::path& file, base::Vec2i outputSize)
    : _state(std::make_unique<State>()) {
    State& state = *_state;
    const Library& ffmpeg = state.ffmpeg;
    state.file = file;
    // What goes wrong comes back as an error; FFmpeg's own lines would only repeat it.
    ffmpeg.av_log_set_level(AV_LOG_QUIET);
    // The file protocol alone, so that no name can make FFmpeg open anything but a local file.
    AVDictionary* options = nullptr;
    ffmpeg.av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* format = nullptr;
    const int opened = ffmpeg.avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, &options);
    ffmpeg.av_dict_free(&options);
    if (opened < 0) state.Fail("cannot be opened", opened);
    state.format.reset(format);
    if (const int found = ffmpeg.avformat_find_stream_info(format, nullptr); found < 0)
        state.Fail("cannot be read", found);

    const AVCodec* codec = nullptr;
    state.stream = ffmpeg.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (state.stream < 0) state.Fail("holds no video that can be decoded", state.stream);
    const AVStream& stream = *format->streams[state.stream];
    state.codec.reset(ffmpeg.avcodec_alloc_context3(codec));
    ffmpeg.avcodec_parameters_to_context(state.codec.get(), stream.codecpar);
    // The decoder already runs on a thread of its own, beside the game.
    state.codec->thread_count = 1;
    if (const int ready = ffmpeg.avcodec_open2(state.codec.get(), codec, nullptr); ready < 0) {
        state.Fail("cannot be decoded", ready);
    }
    const base::Vec2i own{state.codec->width, state.codec->height};
    if (own.x <= 0 || own.y <= 0 || own.x > Image::MAX_SIZE || own.y > Image::MAX_SIZE) {
        throw base::Error("The video {} has pictures of {} x {} pixels", file.string(), own.x, own.y);
    }
    state.outputSize = outputSize.x > 0 && outputSize.y > 0 ? outputSize : own;
    const AVRational rate = ffmpeg.av_guess_frame_rate(format, format->streams[state.stream], nullptr);
    if (rate.num > 0 && rate.den > 0) state.frameRate = av_q2d(rate);
    state.timeBase = av_q2d(stream.time_base);
    state.startTime = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
}

VideoDecoder::~VideoDecoder() = default;

std::optional<VideoDecoder::Frame> VideoDecoder::Next() {
    State& state = *_state;
    const Library& ffmpeg = state.ffmpeg;
    for (;;) {
        const int received = ffmpeg.avcodec_receive_frame(state.codec.get(), state.frame.get());
        if (received == 0) return state.Convert();
        if (received == AVERROR_EOF) {
            if (state.framesEver == 0) {
                throw base::Error("The video {} holds no picture that can be decoded", state.file.string());
            }
            return std::nullopt;
        }
        if (received != AVERROR(EAGAIN)) state.Fail("has a picture that cannot be decoded", received);
        if (state.drained) return std::nullopt;

        const int read = ffmpeg.av_read_frame(state.format.get(), state.packet.get());
        if (read < 0) {
            // The end, or data too broken to go on: either way, what the decoder holds comes out first.
            state.drained = true;
            ffmpeg.avcodec_send_packet(state.codec.get(), nullptr);
            continue;
        }
        if (state.packet->stream_index == state.stream) {
            const int sent = ffmpeg.avcodec_send_packet(state.codec.get(), state.packet.get());
            // A broken packet costs one picture, not the video.
            if (sent < 0 && sent != AVERROR_INVALIDDATA) state.Fail("cannot be decoded", sent);
        }
        ffmpeg.av_packet_unref(state.packet.get());
    }
}

void VideoDecoder::Rewind() {
    State& state = *_state;
    const Library& ffmpeg = state.ffmpeg;
    const int sought = ffmpeg.av_seek_frame(state.format.get(), state.stream, state.startTime, AVSEEK_FLAG_BACKWARD);
    if (sought < 0) state.Fail("cannot go back to its start", sought);
    ffmpeg.avcodec_flush_buffers(state.codec.get());
    state.drained = false;
    state.framesInPass = 0;
}

base::Vec2i VideoDecoder::size() const { return {_state->codec->width, _state->codec->height}; }

double VideoDecoder::frameRate() const { return _state->frameRate; }

}  // namespace engine
