// The least that a frame of the game can cost on this machine and driver: one instanced draw of as many lit
// triangles, into an off-screen picture of the same size and multisampling as the game's screen, resolved as the game
// resolves it. scripts/bench runs it in turns with the game and prints the game's frames as ratios to it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <GLES3/gl31.h>
#include <SDL.h>
#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// A sphere of this many slices and stacks has 2 * SLICES * (STACKS - 1) triangles: 224.
constexpr int SLICES = 16;
constexpr int STACKS = 8;
// The most that the command line accepts. A driver may offer fewer, which `MakeFramebuffer`
// reports.
constexpr int RESOLVED_SAMPLES_LIMIT = 16;
/// Scratch memory that software GL frees after each frame is kept, as the game keeps it.
constexpr int KEPT_FREED_BYTES = 256 << 20;

// `main` checks the numbers against their ranges before use: the sizes are at least 1, so the
// aspect never divides by zero, and at least one frame is timed.
struct Options {
    int triangles = 100'000;
    int width = 540;
    int height = 960;
    /// 0 draws straight into the picture.
    int samples = 4;
    int frames = 300;
    /// Frames before those timed, in which the driver compiles its shaders for the state.
    int warmUpFrames = 30;
    /// Where each timed frame's milliseconds go, one a line in order, if anywhere.
    std::string frameTimesPath;
};

// The game's lit shader in brief: the same attributes, with a matrix of three rows and a tint for each copy, and a
// sun, a shade and a glint for each pixel.
constexpr const char* VERTEX = R"(#version 310 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;
uniform vec3 uToSun;
out vec4 vColor;
out vec3 vNormal, vHalfway;
void main() {
    vec3 world = vec4(aPosition, 1.0) * mat3x4(aRow0, aRow1, aRow2);
    mat3 cofactors = mat3(cross(aRow1.xyz, aRow2.xyz), cross(aRow2.xyz, aRow0.xyz), cross(aRow0.xyz, aRow1.xyz));
    vNormal = normalize(aNormal * cofactors);
    vHalfway = normalize(vec3(0.0, 0.0, 1.0) + uToSun);
    vColor = aColor * aTint;
    gl_Position = vec4(world.xy, world.z * 0.5, 1.0);
})";

// `sun` blends from the shaded colour to the full one: 0 where the normal points straight away
// from the sun, about 0.12 where it is square to it, and 1 where it faces it. The normal is
// normalized again because interpolation between vertices shortens it.
constexpr const char* FRAGMENT = R"(#version 310 es
precision highp float;
uniform vec3 uToSun;
in vec4 vColor;
in vec3 vNormal, vHalfway;
out vec4 oColor;
void main() {
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uToSun);
    float sun = smoothstep(-0.1, 0.9, facing) * 0.8 + facing * 0.1 + 0.1;
    vec3 color = mix(vColor.rgb * vec3(0.5, 0.55, 0.7), vColor.rgb, sun);
    float glint = smoothstep(0.93, 1.0, dot(normal, vHalfway));
    oColor = vec4(color + glint * glint * 0.3, 1.0) * vColor.a;
})";

// Makes one triangle from the vertex number alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3),
// whose inside holds the whole picture. No buffer is needed.
constexpr const char* COVERING_VERTEX = R"(#version 310 es
void main() {
    gl_Position = vec4(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0, 0.0, 1.0);
})";

// Averages the samples of the pixel at the same place in the scene, so both pictures must have one
// size, and `uSamples` must be the texture's own number.
constexpr const char* RESOLVING_FRAGMENT = R"(#version 310 es
precision highp float;
uniform highp sampler2DMS uScene;
uniform int uSamples;
out vec4 oColor;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int index = 0; index < uSamples; ++index) sum += texelFetch(uScene, pixel, index);
    oColor = sum / float(uSamples);
})";

// Goes to GL byte for byte: the `Attribute` calls in `Drawing` take their offsets from these
// fields, and the types and sizes there must follow any change here.
struct Vertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
};

// The upper three rows of the copy's matrix, each ending in its part of the translation, then the
// tint. These 16 floats are read as four attributes in a row, at locations 4 to 7, so the tint
// must stay right behind the rows.
struct Copy {
    float rows[3][4];
    float tint[4];
};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure carries up to 2048 bytes of the driver's log in the exception, which `main`
    // prints.
    if (!compiled) {
        std::string log(2048, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw std::runtime_error("A shader does not compile: " + log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    for (const GLuint shader : {Compile(GL_VERTEX_SHADER, vertex), Compile(GL_FRAGMENT_SHADER, fragment)}) {
        glAttachShader(program, shader);
        // An attached shader is only marked by this; GL deletes it together with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("A shader does not link");
    return program;
}

/// A unit sphere, as triangles of indices into its vertices.
void MakeSphere(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    for (int stack = 0; stack <= STACKS; ++stack) {
        const double polar = std::numbers::pi * stack / STACKS;
        // The last slice repeats the place of the first, and each pole is repeated for every
        // slice, so that all rows have 17 vertices: 9 rows make 153.
        for (int slice = 0; slice <= SLICES; ++slice) {
            const double around = 2 * std::numbers::pi * slice / SLICES;
            const auto x = static_cast<float>(std::sin(polar) * std::cos(around));
            const auto y = static_cast<float>(std::cos(polar));
            const auto z = static_cast<float>(std::sin(polar) * std::sin(around));
            // On a unit sphere around the origin the normal equals the position.
            vertices.push_back({{x, y, z}, {x, y, z}, {240, 170, 90, 255}});
        }
    }
    // The vertices lie row by row, so with 17 in a row `at(1, 2)` is 19.
    const auto at = [](int stack, int slice) { return static_cast<uint32_t>(stack * (SLICES + 1) + slice); };
    for (int stack = 0; stack < STACKS; ++stack) {
        for (int slice = 0; slice < SLICES; ++slice) {
            // Each cell of the grid is split into two triangles. At the top the first would have
            // two corners on the pole, and at the bottom the second, so these are left out. The
            // order of the corners makes the half with negative z face the viewer, which is the
            // half nearer in depth; turned round, culling would leave the far half.
            if (stack > 0)
                indices.insert(indices.end(), {at(stack, slice), at(stack + 1, slice), at(stack, slice + 1)});
            if (stack < STACKS - 1) {
                indices.insert(indices.end(), {at(stack, slice + 1), at(stack + 1, slice), at(stack + 1, slice + 1)});
            }
        }
    }
}

/// The copies in a grid that fills the picture, each touching its neighbours, at depths that differ.
std::vector<Copy> Arrange(int copies, float aspect) {
    // Chosen to make the cells about square in pixels. 446 copies at 540 x 960 give 16 columns, as
    // the root of 446 * 0.5625 is 15.8.
    const int columns = std::max(1, static_cast<int>(std::round(std::sqrt(copies * aspect))));
    // Rounded up, so the last row may be short: 446 copies in 16 columns take 28 rows, with 14 in
    // the last.
    const int rows = (copies + columns - 1) / columns;
    const float across = 1.0f / static_cast<float>(columns);
    const float down = 1.0f / static_cast<float>(rows);
    std::vector<Copy> placed;
    for (int index = 0; index < copies; ++index) {
        // The centre of the copy's cell, in clip space from -1 to 1. With 16 columns the first is
        // at -0.9375 and the last at 0.9375, and a half width of 0.0625 reaches just to the edge.
        const float x = -1 + across * static_cast<float>(2 * (index % columns) + 1);
        const float y = -1 + down * static_cast<float>(2 * (index / columns) + 1);
        // Runs through seven depths from 0 to about 0.43. With the sphere's own depth added it
        // stays well within the clip range.
        const float z = 0.5f * static_cast<float>(index % 7) / 7;
        const float shade = 0.6f + 0.4f * static_cast<float>(index % 5) / 5;
        placed.push_back({{{across, 0, 0, x}, {0, down, 0, y}, {0, 0, across * 0.25f, z}}, {shade, shade, 1, 1}});
    }
    return placed;
}

// Holds only the names of GL objects, so a copy refers to the same ones. A name of 0 means that
// none was made.
struct Framebuffer {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depthAndStencil = 0;
};

/// A texture of colour and a buffer of depth and stencil, multisampled unless `samples` is 0: the game's kind.
Framebuffer MakeFramebuffer(int width, int height, int samples) {
    Framebuffer made;
    glGenFramebuffers(1, &made.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    glGenTextures(1, &made.color);
    const GLenum kind = samples > 0 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
    glBindTexture(kind, made.color);
    if (samples > 0) {
        // The last argument fixes the places of the samples. GL requires this of a multisampled
        // texture that shares a framebuffer with a renderbuffer.
        glTexStorage2DMultisample(kind, samples, GL_RGBA8, width, height, GL_TRUE);
    } else {
        glTexStorage2D(kind, 1, GL_RGBA8, width, height);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, kind, made.color, 0);
    glGenRenderbuffers(1, &made.depthAndStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, made.depthAndStencil);
    // The number of samples must match the texture's; 0 gives plain storage, so one call serves
    // both kinds.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, made.depthAndStencil);
    // Some drivers refuse a size or a number of samples only here, so this check turns it into an
    // error before anything is timed.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            fmt::format("The driver cannot draw {} x {} pixels of {} samples", width, height, samples));
    }
    return made;
}

// Sets up all shaders, buffers and pictures once, so that `Draw` repeats just the work of a frame
// and `Covered` can read what the last one left. A GL context must be current before construction.
class Drawing {
public:
    explicit Drawing(const Options& options) : _options(options) {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        MakeSphere(vertices, indices);
        _indexCount = static_cast<GLsizei>(indices.size());
        // The nearest whole number of spheres, at least one: 100,000 triangles / 224 is 446.4, so
        // 446 are drawn.
        _copies = std::max(1, static_cast<int>(std::lround(options.triangles / (indices.size() / 3.0))));
        _placed = Arrange(_copies, static_cast<float>(options.width) / static_cast<float>(options.height));

        _program = Link(VERTEX, FRAGMENT);
        _resolving = Link(COVERING_VERTEX, RESOLVING_FRAGMENT);
        glGenVertexArrays(1, &_sphere);
        glBindVertexArray(_sphere);
        GLuint buffers[3];
        glGenBuffers(3, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position), 0);
        Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal), 0);
        Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color), 0);
        // The bound vertex array remembers the index buffer, so `_sphere` must still be bound
        // here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        _instances = buffers[2];
        glBindBuffer(GL_ARRAY_BUFFER, _instances);
        // Row 3 is the tint, 48 bytes into a `Copy`. The divisor of 1 moves on once for each
        // sphere instead of each vertex. The buffer is still empty: `Draw` fills it under the same
        // name.
        for (GLuint row = 0; row < 4; ++row) Attribute(4 + row, 4, GL_FLOAT, sizeof(Copy), row * 4 * sizeof(float), 1);
        glGenVertexArrays(1, &_noVertices);

        if (options.samples > 0) _scene = MakeFramebuffer(options.width, options.height, options.samples);
        _result = MakeFramebuffer(options.width, options.height, 0);
    }

    // What is really drawn, which can differ from what was asked for: 446 * 224 is 99,904 for
    // 100,000.
    int triangles() const { return _copies * _indexCount / 3; }
    int copies() const { return _copies; }

    /// A whole frame, until GL is done with it.
    void Draw() const {
        // Without multisampling the scene goes straight into the picture that `Covered` reads, and
        // the resolving below is left out.
        glBindFramebuffer(GL_FRAMEBUFFER, _options.samples > 0 ? _scene.framebuffer : _result.framebuffer);
        glViewport(0, 0, _options.width, _options.height);
        // The whole state is set anew in each frame, because resolving ends with the depth test
        // and culling off.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);  // As the game draws all but two-sided things.
        glDepthMask(GL_TRUE);
        glClearColor(0.55f, 0.75f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(_program);
        // The direction has a length of 1, which the shader relies on, as it does not normalize
        // it.
        glUniform3f(glGetUniformLocation(_program, "uToSun"), 0.36f, 0.8f, 0.48f);
        // Things move in a game: their copies go to GL in every frame, as the game's do.
        glBindBuffer(GL_ARRAY_BUFFER, _instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_placed.size() * sizeof(Copy)), _placed.data(),
                     GL_STREAM_DRAW);
        glBindVertexArray(_sphere);
        glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, _copies);
        if (_options.samples > 0) {
            glBindFramebuffer(GL_FRAMEBUFFER, _result.framebuffer);
            // The resulting picture is not cleared on this path, so its depth holds nothing to
            // test against. Its colour needs no clearing either, since the triangle writes each
            // pixel.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glUseProgram(_resolving);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, _scene.color);
            glUniform1i(glGetUniformLocation(_resolving, "uScene"), 0);
            glUniform1i(glGetUniformLocation(_resolving, "uSamples"), _options.samples);
            glBindVertexArray(_noVertices);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        // GL calls may return before their work is done. Without this wait the times would cover
        // little more than handing the work over.
        glFinish();
    }

    /// The share of the resolved picture that differs from the background.
    double Covered() const {
        std::vector<uint8_t> pixels(static_cast<size_t>(_options.width) * _options.height * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _result.framebuffer);
        glReadPixels(0, 0, _options.width, _options.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        size_t covered = 0;
        for (size_t at = 0; at < pixels.size(); at += 4) {
            // The three numbers are the clear colour in `Draw` as bytes, such as 0.55 * 255 = 140,
            // and must change with it. A summed difference of up to 6 passes as rounding.
            covered += std::abs(pixels[at] - 140) + std::abs(pixels[at + 1] - 191) + std::abs(pixels[at + 2] - 230) > 6;
        }
        return static_cast<double>(covered) / static_cast<double>(pixels.size() / 4);
    }

private:
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into buffers as pointers.
    static void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, GLuint divisor) {
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so a colour of 255 reaches the shader as 1.0. The call stores the
        // currently bound array buffer in the bound vertex array, so both must be bound first.
        glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location, divisor);
    }

    Options _options;
    GLsizei _indexCount = 0;
    int _copies = 0;
    // Kept on this side too, since each frame sends all of it to GL again.
    std::vector<Copy> _placed;
    GLuint _program = 0;
    GLuint _resolving = 0;
    GLuint _sphere = 0;
    GLuint _noVertices = 0;
    GLuint _instances = 0;
    Framebuffer _scene;
    Framebuffer _result;
};

/// A context of OpenGL ES 3.1 without a window to show, as the game opens one headless. The context, its window and
/// the driver stay for the process, as GL drivers leak what a context held when it is deleted.
class Gl {
public:
    Gl();
    Gl(const Gl&) = delete;
    Gl& operator=(const Gl&) = delete;

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

Gl::Gl() {
    // SDL would otherwise turn an interrupt into a quit event, which nothing here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins over a driver that the environment names.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // SDL reads these attributes when it makes the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    // The window's own picture is never drawn to, so it needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow("yumora-bare-gl", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        if (_window) SDL_DestroyWindow(_window);
        throw std::runtime_error(fmt::format("No OpenGL ES 3.1: {}", SDL_GetError()));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Times frames of one instanced draw, the least that a frame of the game can cost.",
                         "yumora-bare-gl");
    commandLine.add_option("--triangles", options.triangles, "Triangles in the draw")->check(CLI::Range(1, 50'000'000));
    commandLine.add_option("--width", options.width, "Pixels across")->check(CLI::Range(1, 8192));
    commandLine.add_option("--height", options.height, "Pixels down")->check(CLI::Range(1, 8192));
    commandLine.add_option("--samples", options.samples, "Samples of each pixel, 0 for none")
        ->check(CLI::Range(0, RESOLVED_SAMPLES_LIMIT));
    commandLine.add_option("--frames", options.frames, "Frames timed")->check(CLI::Range(1, 1'000'000));
    commandLine.add_option("--warm-up", options.warmUpFrames, "Frames before those timed")
        ->check(CLI::Range(0, 1'000'000));
    commandLine.add_option("--frame-times", options.frameTimesPath, "Writes each frame's time, ms a line")
        ->option_text("FILE");
    // Returns from `main` at once for `--help` or an option that does not fit.
    CLI11_PARSE(commandLine, argc, argv);

#ifdef __GLIBC__
    // Set before GL starts allocating. By default glibc hands freed memory at the heap's top back
    // to the system above a much smaller limit, and the next frame would pay to get it again.
    mallopt(M_TRIM_THRESHOLD, KEPT_FREED_BYTES);
#endif
    // Made before `Drawing`, whose constructor already calls GL.
    const Gl gl;
    const Drawing drawing(options);
    for (int frame = 0; frame < options.warmUpFrames; ++frame) drawing.Draw();
    std::vector<double> times;
    for (int frame = 0; frame < options.frames; ++frame) {
        const Clock::time_point start = Clock::now();
        drawing.Draw();
        times.push_back(Milliseconds(Clock::now() - start));
    }
    // GL keeps an error until it is asked for, so one check after the loop catches those of the
    // frames without adding to their times.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error(fmt::format("GL error 0x{:x}", error));
    }
    // Read after the timing, as it copies the whole picture back. A disc fills about 79% of its
    // cell, so a full grid lies well above the limit of half.
    const double covered = drawing.Covered();
    // A picture of nothing times nothing.
    if (covered < 0.5) throw std::runtime_error(fmt::format("Only {:.0f}% of the picture is drawn", 100 * covered));
    // Written before the sort below, which loses the order of the frames.
    if (!options.frameTimesPath.empty()) {
        std::ofstream file(options.frameTimesPath);
        for (const double time : times) file << fmt::format("{:.4f}\n", time);
        // The flush also fails when the file could not be opened, so this one check covers both.
        if (!file.flush()) throw std::runtime_error("Cannot write the frame times to " + options.frameTimesPath);
    }
    std::ranges::sort(times);
    fmt::print(
        "The bare program: {} triangles, {} spheres in one instanced draw, at {} x {} with {} samples; {} "
        "frames, {:.0f}% of the picture covered.\n",
        drawing.triangles(), drawing.copies(), options.width, options.height, options.samples, times.size(),
        100 * covered);
    // Positions in the sorted times: of 300 frames the median is at index 150 and p99 at 297. Both
    // indexes stay below the size, even for a single frame.
    fmt::print("| Whole frame | median {:.2f} ms, p99 {:.2f} ms | |\n", times[times.size() / 2],
               times[times.size() * 99 / 100]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Errors thrown during setup, drawing or writing end here, as a message on stderr and a
    // failing exit status.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
