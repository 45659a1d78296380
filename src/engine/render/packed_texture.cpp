#include "engine/render/packed_texture.h"

namespace engine {

PackedTexture::PackedTexture(const Image& image, std::shared_ptr<Turns> turns)
    : Texture(image.size()), _packed(image.Pack()), _turns(std::move(turns)) {
    keepsPixels = false;
}

PackedTexture::~PackedTexture() {
    if (_turns && _turns->_holder == this) _turns->_holder = nullptr;
}

void PackedTexture::PreparePixels() {
    if (isOnGpu() || bytesInMemory() > 0) return;
    if (_turns) {
        if (PackedTexture* const other = std::exchange(_turns->_holder, this); other && other != this) {
            other->ForgetGpuCopy();
        }
    }
    setImage(Image::Unpack(_packed, size()));
}

}  // namespace engine
