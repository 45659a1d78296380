/*
 * Keeps the deflated pixels as the lasting copy and inflates them when a texture without a GL copy
 * is to be drawn, taking the shared turn from its holder first.
 */
#include "engine/render/packed_texture.h"

namespace engine {

PackedTexture::PackedTexture(const Image& image, std::shared_ptr<Turns> turns)
    : Texture(image.size()), _packed(image.Pack()), _turns(std::move(turns)) {
    keepsPixels = false;
}

PackedTexture::~PackedTexture() {
    // Otherwise the next to take the turn would call a destroyed texture.
    if (_turns && _turns->_holder == this) _turns->_holder = nullptr;
}

void PackedTexture::setImage(Image image) {
    _packed = image.Pack();
    ForgetGpuCopy();
    Texture::setImage(std::move(image));
}

void PackedTexture::Update(const Image& part, base::Vec2i corner) {
    Image whole = Image::Unpack(_packed, size());
    whole.Paste(part, corner);
    setImage(std::move(whole));
}

void PackedTexture::PreparePixels() {
    if (isOnGpu()) return;
    if (_turns) {
        // A texture may hold the turn already, and then has nobody to displace.
        if (PackedTexture* const other = std::exchange(_turns->_holder, this); other && other != this) {
            other->ForgetGpuCopy();
        }
    }
    // Those set since, or kept once read, are there already.
    if (bytesInMemory() == 0) Texture::setImage(Image::Unpack(_packed, size()));
}

}  // namespace engine
