// Renders a model turning once around, through the engine, or a drawing that moves, into a short silent MP4: the test
// creatives of the video ads. H.264 where FFmpeg has an encoder for it, else MPEG-4 Part 2.

#include <cstdlib>

#include <CLI/CLI.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "app/build_info.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/model/model_picture.h"
#include "engine/ui/sprite.h"
#include "sandbox/drawing.h"

namespace {

using engine::Image;

// The command line overwrites these defaults in main, whose checks hold the ranges; Render and
// Mp4Writer then take the values as given.
struct Options {
    std::string model = "models/food/donut";
    /// An SVG of the assets that moves (see sandbox::Drawing), drawn in place of the model.
    std::string drawing;
    std::filesystem::path output = "creative.mp4";
    int size = 160;
    double seconds = 2;
    int frameRate = 25;
    std::string background = "#ffd36e";
    /// Of the encoder: lower is better and larger.
    int quality = 30;
    /// The matrix that the colours are stored in, "bt601" or "bt709", in limited range; the stream says which.
    std::string colours = "bt601";
};

// Lets a std::unique_ptr own what FFmpeg frees through a pointer to a pointer. Free nulls only the
// local copy, which is enough because the unique_ptr drops its own pointer.
template <class T, void (*Free)(T**)>
struct Freed {
    void operator()(T* pointer) const { Free(&pointer); }
};

// FFmpeg reports failure as a negative number, so zero and positive results pass. The error thrown
// joins the failed step with FFmpeg's own text and ends the run in main.
void Check(int result, std::string_view what) {
    if (result >= 0) return;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw base::Error("{}: {}", what, text);
}

/// The picture with its transparent parts filled with the background.
Image OverBackground(Image frame, const Options& options) {
    const base::Color background = base::Color::FromHex(options.background);
    for (engine::Pixel& pixel : frame.pixels()) {
        const base::Color color = pixel.ToColor();
        // Alpha serves only as the weight: at 0.25 a pixel keeps a quarter of its own colour and
        // takes three quarters of the background. The video has no alpha channel to carry it
        // further.
        pixel = engine::Pixel::From(base::Lerp(background, color.WithAlpha(1), color.a));
    }
    return frame;
}

/// The model seen from `yaw` degrees around, over the background.
Image DrawFrame(const base::Shared<engine::Mesh>& model, const Options& options, float yaw) {
    // Each frame gets a picture of its own, whose fields must be set before OnLoaded and whose
    // image is read after it. The tilt stays at 24 degrees while only the yaw changes.
    engine::ModelPicture picture;
    picture.model = model;
    picture.resolution = options.size;
    picture.view = base::FromEuler({24, yaw, 0});
    picture.OnLoaded();
    return OverBackground(picture.image(), options);
}

// Encodes pictures one by one into an MP4. The constructor opens the encoder and writes the
// header, Add takes each picture in order, and Finish must be called once after the last. The
// destructor only closes the file, so without Finish the MP4 lacks the trailer and cannot be
// played.
class Mp4Writer {
public:
    Mp4Writer(const std::filesystem::path& file, const Options& options) {
        AVFormatContext* format = nullptr;
        Check(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()), "No MP4 output");
        _format.reset(format);

        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) throw base::Error("FFmpeg has neither an H.264 nor an MPEG-4 encoder");
        _codec.reset(avcodec_alloc_context3(codec));
        AVCodecContext& context = *_codec;
        context.width = options.size;
        context.height = options.size;
        // One tick is one frame, so a frame's number is its timestamp: at 25 a second, frame 50
        // falls at two seconds.
        context.time_base = {1, options.frameRate};
        context.framerate = {options.frameRate, 1};
        context.pix_fmt = AV_PIX_FMT_YUV420P;
        const bool isBt709 = options.colours == "bt709";
        // These tags only tell a player how to read the colours; the conversion in Add uses
        // _matrix. Both must follow the same choice, or the colours shift on playback.
        context.colorspace = isBt709 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
        context.color_primaries = isBt709 ? AVCOL_PRI_BT709 : AVCOL_PRI_SMPTE170M;
        context.color_trc = isBt709 ? AVCOL_TRC_BT709 : AVCOL_TRC_SMPTE170M;
        context.color_range = AVCOL_RANGE_MPEG;
        _matrix = isBt709 ? SWS_CS_ITU709 : SWS_CS_ITU601;
        // At most two seconds between key frames: 50 frames at 25 a second.
        context.gop_size = options.frameRate * 2;
        context.thread_count = 1;
        // MP4 keeps the encoder's parameters in its header rather than in the packets. The flag
        // has to be set before the encoder opens, so that they are ready to be copied into the
        // stream below.
        if (_format->oformat->flags & AVFMT_GLOBALHEADER) context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* settings = nullptr;
        if (codec->id == AV_CODEC_ID_H264) {
            av_dict_set(&settings, "crf", std::to_string(options.quality).c_str(), 0);
            av_dict_set(&settings, "preset", "veryslow", 0);
            // Baseline plays on every phone.
            av_dict_set(&settings, "profile", "baseline", 0);
        } else {
            context.flags |= AV_CODEC_FLAG_QSCALE;
            // This encoder's scale is another one, so the 0 to 51 of the option is divided by
            // three and kept at 2 or more: 30 gives 10, 0 gives 2 and 51 gives 17. FF_QP2LAMBDA
            // turns that into the unit of global_quality.
            context.global_quality = FF_QP2LAMBDA * std::clamp(options.quality / 3, 2, 31);
        }
        const int opened = avcodec_open2(&context, codec, &settings);
        // avcodec_open2 leaves the entries it did not use in the dictionary, which is freed before
        // the check because the check may throw.
        av_dict_free(&settings);
        Check(opened, "The encoder did not start");
        fmt::print("encoder {}\n", codec->name);

        // The stream belongs to the format context and is freed with it. Its parameters and an
        // open file must be in place before the header is written.
        _stream = avformat_new_stream(format, nullptr);
        Check(avcodec_parameters_from_context(_stream->codecpar, &context), "No stream parameters");
        _stream->time_base = context.time_base;
        Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), "The file cannot be written");
        Check(avformat_write_header(format, nullptr), "The header cannot be written");

        // One frame is reused for all pictures. Its buffer is sized from the format, width and
        // height, so these come first.
        _frame->format = context.pix_fmt;
        _frame->width = context.width;
        _frame->height = context.height;
        Check(av_frame_get_buffer(_frame.get(), 0), "No frame buffer");
    }

    ~Mp4Writer() {
        // Freeing the format context does not close its file, so this runs before the members are
        // destroyed.
        if (_format && _format->pb) avio_closep(&_format->pb);
    }

    void Add(const Image& image) {
        // The encoder may still hold the buffer of an earlier picture; this gives the frame a
        // fresh one in that case, instead of drawing over it.
        Check(av_frame_make_writable(_frame.get()), "The frame is busy");
        const base::Vec2i size = image.size();
        SwsContext* const cached = _scaler.get();
        // sws_getCachedContext returns the old context if nothing changed, or frees it and makes
        // another. The unique_ptr therefore lets go of it first, or it could be freed twice.
        _scaler.reset(sws_getCachedContext(_scaler.release(), size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y,
                                           AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (_scaler.get() != cached) {
            // Stored in the matrix that the stream names, in limited range.
            constexpr int UNIT = 1 << 16;
            // The 1 marks the RGB source as full range and the first 0 the output as limited. Zero
            // brightness with contrast and saturation of UNIT, which is 1.0 in 16.16 fixed point,
            // leaves the picture otherwise unchanged.
            sws_setColorspaceDetails(_scaler.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                     sws_getCoefficients(_matrix), 0, 0, UNIT, UNIT);
        }
        const uint8_t* const rows[] = {reinterpret_cast<const uint8_t*>(image.pixels().data())};
        // RGBA is a single plane of packed rows: 160 pixels of 4 bytes make 640 bytes a row.
        const int pitches[] = {size.x * static_cast<int>(sizeof(engine::Pixel))};
        sws_scale(_scaler.get(), rows, pitches, 0, size.y, _frame->data, _frame->linesize);
        _frame->pts = _count++;
        Send(_frame.get());
    }

    void Finish() {
        // A null frame tells the encoder that no more come, and Send then writes the packets it
        // held back. They must be in the file before the trailer, and nothing can be added
        // afterwards.
        Send(nullptr);
        Check(av_write_trailer(_format.get()), "The trailer cannot be written");
    }

private:
    // A frame may yield no packet yet, or several, so the encoder is emptied after each one.
    // EAGAIN means that it wants another frame, AVERROR_EOF that it is drained.
    void Send(const AVFrame* frame) {
        Check(avcodec_send_frame(_codec.get(), frame), "A frame cannot be encoded");
        for (;;) {
            const int received = avcodec_receive_packet(_codec.get(), _packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
            Check(received, "A frame cannot be encoded");
            // Without a duration the last picture would lie past the end that the file states, and be dropped.
            _packet->duration = 1;
            // Writing the header may change the stream's time base. From 1/25 to 1/12800, for
            // instance, timestamp 1 becomes 512.
            av_packet_rescale_ts(_packet.get(), _codec->time_base, _stream->time_base);
            _packet->stream_index = _stream->index;
            // The call takes over the packet's data and leaves it blank, so the same packet serves
            // the next round.
            Check(av_interleaved_write_frame(_format.get(), _packet.get()), "A frame cannot be written");
        }
    }

    std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> _format{nullptr, avformat_free_context};
    std::unique_ptr<AVCodecContext, Freed<AVCodecContext, avcodec_free_context>> _codec;
    std::unique_ptr<AVFrame, Freed<AVFrame, av_frame_free>> _frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, Freed<AVPacket, av_packet_free>> _packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> _scaler{nullptr, sws_freeContext};
    AVStream* _stream = nullptr;
    int64_t _count = 0;
    int _matrix = SWS_CS_DEFAULT;  ///< swscale's name for the stream's colour matrix.
};

void Render(const Options& options) {
    const engine::Engine engine(engine::EngineOptions{.assetRoots = app::AssetRoots()});
    // Rounded to the nearest whole frame: 2 seconds at 25 make 50, and 1.5 seconds make 38.
    const int frameCount = static_cast<int>(std::lround(options.seconds * options.frameRate));
    Mp4Writer writer(std::filesystem::absolute(options.output), options);
    if (!options.drawing.empty()) {
        const auto drawing = sandbox::Drawing::Find(options.drawing);
        if (!drawing) throw base::Error("There is no drawing {}", options.drawing);
        for (int index = 0; index < frameCount; ++index) {
            const auto seconds = static_cast<float>(index) / static_cast<float>(options.frameRate);
            writer.Add(OverBackground(engine::Sprite::FromSvg(drawing->At(seconds))->Rasterise(options.size), options));
        }
    } else {
        const auto model = engine::Assets::Load<engine::Mesh>(options.model);
        for (int index = 0; index < frameCount; ++index) {
            // Dividing by the count leaves out the full turn: 50 frames step by 7.2 degrees and
            // end at 352.8, so a looping video does not show the first view twice.
            writer.Add(DrawFrame(model, options, 360.0f * static_cast<float>(index) / static_cast<float>(frameCount)));
        }
    }
    // Comes before the size is read, as the file is still open and the trailer counts towards it.
    writer.Finish();
    fmt::print("{}: {} frames of {} x {} at {} a second in {}, {} bytes\n", options.output.string(), frameCount,
               options.size, options.size, options.frameRate, options.colours,
               std::filesystem::file_size(options.output));
}

}  // namespace

// The try covers the whole body, so an error from any step is logged and becomes a failing exit
// code, after the writer and the engine have been destroyed.
int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Renders a model turning, or a drawing that moves, into a short MP4 video.",
                         "yumora-creative");
    commandLine.add_option("model", options.model, "A model of the assets")->capture_default_str();
    commandLine.add_option("--drawing", options.drawing, "An SVG of the assets that moves, drawn instead of a model");
    commandLine.add_option("-o,--output", options.output, "The MP4 to write")->capture_default_str();
    commandLine.add_option("--size", options.size, "Pixels of each side")
        ->check(CLI::Range(16, 1024))
        ->capture_default_str();
    commandLine.add_option("--seconds", options.seconds)->check(CLI::Range(0.1, 60.0))->capture_default_str();
    commandLine.add_option("--fps", options.frameRate)->check(CLI::Range(1, 60))->capture_default_str();
    commandLine.add_option("--background", options.background, "A colour such as #ffd36e")->capture_default_str();
    commandLine.add_option("--quality", options.quality, "0 is best, 51 worst")
        ->check(CLI::Range(0, 51))
        ->capture_default_str();
    commandLine.add_option("--colours", options.colours, "The colour matrix of the stream")
        ->check(CLI::IsMember({"bt601", "bt709"}))
        ->capture_default_str();
    // Returns from main here for --help or a bad argument, before the engine starts.
    CLI11_PARSE(commandLine, argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    Render(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    base::Log(base::LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
