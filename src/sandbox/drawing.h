#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// A picture that a stand-in server serves, drawn for it as an SVG file among the assets. A drawing may move: an
/// `<animate/>` or `<animateTransform/>` element, written as SVG writes them, changes the element that holds it, in a
/// loop. It names the attribute in `attributeName` (for `animateTransform`, the transform of `type`: translate,
/// rotate, scale...), its numbers in `values` split by ";", when each is reached in `keyTimes` (evenly by default),
/// the loop's length in `dur` ("2s" or "500ms"), and may shift the loop by `begin`. A transform follows the element's
/// own one. Values in between are interpolated number by number. A GIF's pixels are opaque or transparent, so a fade
/// shows only over opaque parts of a drawing; grow or shrink what should appear from nothing.
class Drawing {
public:
    /// Throws `base::FormatError` for an animation that the rules above do not allow.
    explicit Drawing(std::string svg);
    /// The drawing at this asset path; nothing when there is no such file.
    static std::optional<Drawing> Find(std::string_view path);

    /// The seconds of the longest loop; zero for a drawing that does not move.
    float duration() const { return _duration; }

    /// The SVG of the drawing as it is `seconds` into its loops, without its animations.
    std::string At(float seconds) const;
    /// The drawing as it starts, `width` pixels wide, as the bytes of a PNG file.
    std::string Png(int width) const;
    /// The drawing `width` pixels wide as the bytes of a GIF file that loops: `frames` frames spread evenly over its
    /// longest loop, which the other loops should divide. One frame when the drawing does not move.
    std::string Gif(int width, int frames) const;

private:
    struct Animation {
        size_t holder = 0;  ///< The index of the start tag that it changes.
        std::string attribute;
        std::string transform;  ///< The function of an `animateTransform`; empty for an attribute.
        std::vector<std::vector<float>> values;
        std::vector<float> keyTimes;
        float duration = 0;
        float begin = 0;

        std::string ValueAt(float seconds) const;
    };
    /// A part of the text: a start tag that animations change, or an animation, which is left out.
    struct Span {
        size_t from = 0;
        size_t to = 0;
        bool isAnimation = false;
    };

    std::string _svg;
    std::vector<Span> _spans;
    std::vector<Animation> _animations;
    float _duration = 0;
};

}  // namespace sandbox
