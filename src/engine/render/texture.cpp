#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

std::vector<Pixel> PremultipliedCopy(std::span<const Pixel> pixels) {
    std::vector<Pixel> result(pixels.size());
    std::ranges::transform(pixels, result.begin(), Premultiplied);
    return result;
}

/// The next smaller level of a mipmap: each pixel the mean of the two by two below it. Where a size is odd, the last
/// pixel of the smaller level takes in the last three of the larger, so that nothing is left out.
std::vector<Pixel> Halved(std::span<const Pixel> pixels, base::Vec2i size, base::Vec2i half) {
    std::vector<Pixel> result(static_cast<size_t>(half.x) * half.y);
    // The first and last pixel of the larger level under one of the smaller.
    const auto span = [](int index, int length, int halfLength) {
        return std::pair(std::min(2 * index, length - 1), index == halfLength - 1 ? length - 1 : 2 * index + 1);
    };
    for (int y = 0; y < half.y; ++y) {
        const auto [top, bottom] = span(y, size.y, half.y);
        for (int x = 0; x < half.x; ++x) {
            const auto [left, right] = span(x, size.x, half.x);
            std::array<int, 4> sums{};
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const Pixel& below = pixels[static_cast<size_t>(row) * size.x + column];
                    sums[0] += below.r;
                    sums[1] += below.g;
                    sums[2] += below.b;
                    sums[3] += below.a;
                }
            }
            const int count = (bottom - top + 1) * (right - left + 1);
            const auto mean = [&](int channel) { return static_cast<uint8_t>((sums[channel] + count / 2) / count); };
            result[static_cast<size_t>(y) * half.x + x] = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return result;
}

/// Sends the smaller levels of a trilinear texture, made here from the whole of level 0. The driver's own mipmap
/// generation would compile a shader for it, which costs more than the work at these sizes.
void UploadMipmaps(std::vector<Pixel> level, base::Vec2i size) {
    for (int index = 1; size.x > 1 || size.y > 1; ++index) {
        const base::Vec2i half = glm::max(size / 2, base::Vec2i(1));
        level = Halved(level, size, half);
        size = half;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

base::Shared<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    return image ? base::MakeShared<Texture>(std::move(*image)) : nullptr;
}

const Image& Texture::image() {
    PreparePixels();
    if (_image.size() != _size) {
        // Without a GL copy nothing has gone to GL yet, or the context that it went to is gone.
        _handle ? ReadBack() : MakePixels();
        for (const Pending& pending : _pending) _image.Paste(pending.part, pending.corner);
        if (!_pending.empty()) std::tie(_staleBegin, _staleEnd) = std::pair(0, _size.y);
        _pending.clear();
        keepsPixels = true;
    }
    return _image;
}

size_t Texture::bytesInMemory() const {
    size_t bytes = _image.pixels().size_bytes();
    for (const Pending& pending : _pending) bytes += pending.part.pixels().size_bytes();
    return bytes;
}

void Texture::setImage(Image image) {
    _newerOnGpu = nullptr;
    if (image.size() != _size) _handle = {};
    _size = image.size();
    _pending.clear();
    if (holdsPixels()) {
        _image = std::move(image);
        _staleBegin = 0;
        _staleEnd = _size.y;
    } else {
        _image = {};
        _staleBegin = _staleEnd = 0;
        _pending.push_back({std::move(image), {}});
    }
}

void Texture::Update(const Image& part, base::Vec2i corner) {
    PreparePixels();
    _newerOnGpu = nullptr;
    if (_image.size() != _size && !holdsPixels()) {
        const base::Vec2i room = _size - part.size();
        if (corner.x < 0 || corner.y < 0 || corner.x > room.x || corner.y > room.y) {
            throw base::Error("{} x {} pixels do not fit at ({}, {}) of {} x {}", part.size().x, part.size().y,
                              corner.x, corner.y, _size.x, _size.y);
        }
        _pending.push_back({part, corner});
        return;
    }
    MakePixels();
    _image.Paste(part, corner);
    _staleBegin = _staleBegin < _staleEnd ? std::min(_staleBegin, corner.y) : corner.y;
    _staleEnd = std::max(_staleEnd, corner.y + part.size().y);
}

base::Color Texture::GetPixelBilinear(float u, float v) {
    if (image().pixels().empty()) return base::CLEAR;
    const base::Vec2i extent = _image.size();
    const auto fit = [&](float coordinate, int length) {
        const auto limit = static_cast<float>(length);
        if (wrap == TextureWrap::Repeat) coordinate = base::Repeat(coordinate, limit);
        return base::Clamp(base::FloorToInt(coordinate), 0, length - 1);
    };
    const base::Vec2 point = base::Vec2(u, 1 - v) * base::Vec2(extent) - 0.5f;
    const base::Vec2 corner = glm::floor(point);
    const auto row = [&](float y) {
        return base::Lerp(_image.at(fit(corner.x, extent.x), fit(y, extent.y)).ToColor(),
                          _image.at(fit(corner.x + 1, extent.x), fit(y, extent.y)).ToColor(), point.x - corner.x);
    };
    return base::Lerp(row(corner.y), row(corner.y + 1), point.y - corner.y);
}

void Texture::Bind() {
    if (_newerOnGpu && *_newerOnGpu) {
        glBindTexture(GL_TEXTURE_2D, _newerOnGpu->name());
        return;
    }
    PreparePixels();
    if (!_handle) CreateGlTexture();
    glBindTexture(GL_TEXTURE_2D, _handle.name());
    if (_staleBegin < _staleEnd) UploadStaleRows();
    if (!_pending.empty()) UploadPending();
    if (!holdsPixels()) _image = {};
}

void Texture::ForgetGpuCopy() {
    _handle = {};
    _staleBegin = _staleEnd = 0;
}

void Texture::ForgetPixels() {
    _image = {};
    _pending.clear();
    _staleBegin = _staleEnd = 0;
}

void Texture::MakePixels() {
    if (_image.size() != _size) _image = Image(_size);
}

void Texture::CreateGlTexture() {
    _handle = gl::Handle(gl::Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _handle.name());
    if (holdsPixels()) MakePixels();
    // Without pixels of its own it starts transparent. Memory that calloc maps afresh is zero without being touched,
    // so this costs no more than the texture itself.
    const bool hasPixels = _image.size() == _size;
    const std::unique_ptr<void, decltype(&std::free)> zeros(
        hasPixels ? nullptr : std::calloc(static_cast<size_t>(_size.x) * _size.y, sizeof(Pixel)), std::free);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.get());

    const GLint nearFilter = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint farFilter = filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : nearFilter;
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, farFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    _staleBegin = 0;
    _staleEnd = hasPixels ? _size.y : 0;
}

void Texture::UploadStaleRows() {
    // Every smaller level of a mipmap depends on the whole of level 0.
    if (filter == TextureFilter::Trilinear) {
        _staleBegin = 0;
        _staleEnd = _image.size().y;
    }
    const size_t rowLength = _image.size().x;
    const int rowCount = _staleEnd - _staleBegin;
    std::vector<Pixel> rows = PremultipliedCopy(_image.pixels().subspan(_staleBegin * rowLength, rowCount * rowLength));
    Graphics::stats().uploadedPixels += static_cast<int64_t>(rows.size());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleBegin, _image.size().x, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
    if (filter == TextureFilter::Trilinear) UploadMipmaps(std::move(rows), _image.size());
    _staleBegin = _staleEnd = 0;
}

void Texture::UploadPending() {
    for (const Pending& pending : _pending) {
        const std::vector<Pixel> part = PremultipliedCopy(pending.part.pixels());
        Graphics::stats().uploadedPixels += static_cast<int64_t>(part.size());
        glTexSubImage2D(GL_TEXTURE_2D, 0, pending.corner.x, pending.corner.y, pending.part.size().x,
                        pending.part.size().y, GL_RGBA, GL_UNSIGNED_BYTE, part.data());
    }
    _pending.clear();
}

void Texture::ReadBack() {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const gl::Handle framebuffer(gl::Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle.name(), 0);
    // The first row in GL is the top one, as it was sent.
    _image = gl::ReadFramebuffer(_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

RenderTexture::RenderTexture() = default;
RenderTexture::RenderTexture(base::Vec2i size) : Texture(size) {}
RenderTexture::~RenderTexture() = default;

gl::RenderTarget& RenderTexture::target() {
    if (!_target || _target->size() != size()) {
        _newerOnGpu = nullptr;
        _target = std::make_unique<gl::RenderTarget>(
            size(), gl::RenderTarget::Rows::TopFirst,
            multisampled ? gl::RenderTarget::Scene::Multisampled : gl::RenderTarget::Scene::Single);
    }
    return *_target;
}

void RenderTexture::setImage(Image image) {
    _packed.clear();
    Texture::setImage(std::move(image));
}

void RenderTexture::MarkDrawn() {
    // Whatever was read back or set before is older than the picture drawn.
    _packed.clear();
    ForgetPixels();
    _newerOnGpu = _target ? &_target->result() : nullptr;
}

void RenderTexture::Release() {
    // A camera's picture is mostly of one colour, and is often never shown again.
    if (_newerOnGpu && *_newerOnGpu) _packed = _target->ReadPixels().Pack();
    _newerOnGpu = nullptr;
    _target.reset();
}

void RenderTexture::PreparePixels() {
    // Read back once; the texture then goes to GL from its pixels again, as any other would.
    if (_newerOnGpu && *_newerOnGpu) {
        setImage(_target->ReadPixels());
    } else if (!_packed.empty()) {
        setImage(Image::Unpack(std::exchange(_packed, {}), size()));
    }
}

}  // namespace engine
