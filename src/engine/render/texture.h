#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/gl/handle.h"
#include "engine/render/image.h"

namespace engine::gl {
class RenderTarget;
}  // namespace engine::gl

namespace engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn. It lives in memory, and goes to GL when it is first bound.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image) : _size(image.size()), _image(std::move(image)) {}
    /// Fully transparent. No pixels are made until something needs them.
    explicit Texture(base::Vec2i size) : _size(size) {}

    /// Reads a PNG or a JPEG; empty for any other bytes.
    static base::Shared<Texture> Decode(std::string_view bytes);

    /// Never needs GL.
    virtual base::Vec2i size() const { return _size; }
    int width() const { return size().x; }
    int height() const { return size().y; }

    /// Those of a texture that has let its pixels go are read back from GL, and kept from then on.
    const Image& image();
    virtual void setImage(Image image);
    /// Overwrites the area whose top left is `corner`. Only the rows that changed are sent to GL again.
    virtual void Update(const Image& part, base::Vec2i corner);
    /// The colour at a mesh's texture coordinates, where (0, 0) is the bottom left.
    base::Color GetPixelBilinear(float u, float v);
    std::string EncodePng() { return image().EncodePng(); }

    /// Binds it to texture unit 0. In GL the top row is at v = 0, and colours are premultiplied by alpha.
    void Bind();
    /// What its pixels take in main memory, besides GL's copy and a packed copy of them.
    size_t bytesInMemory() const;

    /// Set these before the texture is first drawn.
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// Whether the pixels stay in main memory once GL has them. A driver that draws in software holds GL's copy in
    /// main memory too, so a texture that is only drawn is better off without its own. One that lets them go sends
    /// each update straight on, and is transparent again once its GL context is gone. A trilinear texture keeps them
    /// in any case: its smaller levels are made from the whole picture.
    bool keepsPixels = true;

protected:
    /// The pixels are about to be read: the last moment for a texture that makes them on demand.
    virtual void PreparePixels() {}
    bool isOnGpu() const { return static_cast<bool>(_handle); }
    /// Lets GL's copy go. The next `Bind` sends the pixels again: those kept, or else those that `PreparePixels` sets.
    void ForgetGpuCopy();
    /// Lets the pixels in main memory go, and those yet to go to GL: for a texture that has newer ones elsewhere.
    void ForgetPixels();
    /// A picture on the GPU that is newer than the pixels, which `Bind` takes instead; null for none. Setting the
    /// pixels drops it.
    const gl::Handle* _newerOnGpu = nullptr;

private:
    /// A part that has yet to go to GL, for a texture without pixels of its own.
    struct Pending {
        Image part;
        base::Vec2i corner;
    };

    bool holdsPixels() const { return keepsPixels || filter == TextureFilter::Trilinear; }
    /// The transparent pixels of a texture that was made by its size alone, once they are needed.
    void MakePixels();
    void CreateGlTexture();
    void UploadStaleRows();
    void UploadPending();
    void ReadBack();

    base::Vec2i _size;
    Image _image;  ///< Empty until needed, and again once GL has them if it does not hold its pixels.
    std::vector<Pending> _pending;
    gl::Handle _handle;
    int _staleBegin = 0;
    int _staleEnd = 0;
};

/// A texture that a camera draws into. The picture stays on the GPU; `image()` reads it back.
class RenderTexture : public Texture {
public:
    RenderTexture();
    /// Fully transparent until drawn.
    explicit RenderTexture(base::Vec2i size);
    ~RenderTexture() override;

    /// Where a camera draws the texture, made at its size when first asked for. For the renderer.
    gl::RenderTarget& target();
    void setImage(Image image) override;
    /// What the target holds is the texture's picture now.
    void MarkDrawn();
    /// Keeps the last picture in main memory, packed until it is needed, and frees the target, until a camera draws
    /// into it again.
    void Release();

    /// Set before a camera first draws into it. Smooth edges, as the screen's, take four times the memory of the
    /// scene's buffers and their averaging in each drawn frame.
    bool multisampled = false;

protected:
    void PreparePixels() override;

private:
    std::unique_ptr<gl::RenderTarget> _target;
    /// The last picture, once the target is freed.
    std::string _packed;
};

}  // namespace engine
