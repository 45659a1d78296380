#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// A picture kept deflated in main memory, and inflated for GL when it is drawn. Those that share a `Turns` share one
/// GL copy, taking turns in it: an animation's frames, of which one is drawn at a time, take the memory of one frame
/// and not of all of them. A frame that is drawn again after another is inflated and sent again. What is set or
/// updated is packed again, and so kept when the turn passes.
class PackedTexture final : public Texture {
public:
    /// Which of the textures that share it GL holds now.
    class Turns {
        friend class PackedTexture;
        PackedTexture* _holder = nullptr;
    };

    /// Without `turns`, it keeps its GL copy once drawn.
    explicit PackedTexture(const Image& image, std::shared_ptr<Turns> turns = nullptr);
    ~PackedTexture() override;

    void setImage(Image image) override;
    /// Throws when `part` does not fit there.
    void Update(const Image& part, base::Vec2i corner) override;

    /// What the deflated pixels take.
    size_t packedBytes() const { return _packed.size(); }

protected:
    void PreparePixels() override;

private:
    std::string _packed;
    std::shared_ptr<Turns> _turns;
};

}  // namespace engine
