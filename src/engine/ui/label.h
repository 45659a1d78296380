#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace engine {

class TextLayout;

/// Shows UTF-8 text. It breaks lines at its rectangle's width, and shrinks until it fits the rectangle. Along an axis
/// where the rectangle has no size, or fits itself to the text, there is no limit.
class Label : public Graphic {
public:
    static void Describe(base::TypeBuilder<Label>& type);

    static constexpr int ALL_CHARACTERS = -1;

    Label();
    ~Label() override;

    /// The text as it is read, without its tags.
    std::string plainText() const;
    /// How many characters are drawn, not counting tags and blanks.
    int characterCount() const;
    int lineCount() const;
    /// The size after shrinking.
    float fittedSize() const;
    /// The extent of the lines as they are set now.
    base::Vec2 textSize() const;

    /// Where a caret before character `index` of `plainText` stands, in the object's space: an upright line as high
    /// as the type. An index past the end gives the place after the last character.
    base::Rect CaretBox(int index) const;
    /// The caret's place, as an index into `plainText`, that lies nearest to a point in the object's space.
    int CaretIndexAt(base::Vec2 point) const;

    std::optional<base::Vec2> MeasureContent() override;

    std::string text;
    float size = 56;  ///< The height of the type, in canvas units.
    /// It shrinks no further than this; by default, to half of `size`.
    std::optional<float> minSize;
    FontWeight weight = FontWeight::Heavy;
    Alignment align;
    float lineSpacing = 1;
    bool wrap = true;
    /// Reads `<color=#rrggbb>`, `<size=40>`, `<b>`, `<i>`, `<br>` and `<indent=5%>`. Anything else in brackets is text.
    bool richText = true;
    /// The outline's width as a fraction of the size: 0.1 is a bold one.
    float outline = 0;
    base::Color outlineColor = base::BLACK;
    /// Only this many characters are drawn. The others keep their places.
    int visibleCharacters = ALL_CHARACTERS;

private:
    void Paint(Painter& painter) override;
    const TextLayout& layout() const;

    std::unique_ptr<TextLayout> _layout;
};

/// A label that stands in the world by itself, without a canvas. Its size is in the object's units.
class WorldLabel final : public Label {
public:
    static void Describe(base::TypeBuilder<WorldLabel>& type);

    WorldLabel() { size = 1; }

    /// False when a canvas or another such label above it draws it.
    bool isRoot() const;

    /// Is drawn parallel to the camera's picture, however the object is turned.
    bool faceCamera = false;

private:
    void OnCreate() override;
};

}  // namespace engine
