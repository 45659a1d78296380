/*
 * Text is laid out through one cached TextLayout, which layout() brings up to date before each
 * answer, so measuring, caret places and drawing agree with the fields as they stand at that
 * moment. Glyphs and caret stops are relative to an origin, found by aligning a box of no size in
 * the rectangle. The two caret methods and Paint have to derive that origin in the same way, or
 * the caret drifts from the letters.
 */
#include "engine/ui/label.h"

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/glyph_painter.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

using base::Color;
using base::Vec2;

namespace {

// A caret spans a line: from below the baseline up to above the capitals, in parts of the size.
constexpr float CARET_DESCENT = 0.235f;
constexpr float CARET_HEIGHT = 1.2f;
/// Places whose lines lie this close, in canvas units, are on one line.
constexpr float LINE_TOLERANCE = 0.5f;

}  // namespace

void Label::Describe(base::TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::text)
        .Field("size", &Label::size)
        .Field("minSize", &Label::minSize)
        .Field("weight", &Label::weight)
        .Field("align", &Label::align)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("wrap", &Label::wrap)
        .Field("richText", &Label::richText)
        .Field("outline", &Label::outline)
        .Field("outlineColor", &Label::outlineColor)
        .Field("visibleCharacters", &Label::visibleCharacters);
}

Label::Label() : _layout(std::make_unique<TextLayout>()) { blocksPointer = false; }

// Defined here because the unique_ptr has to see the whole of TextLayout to delete it, and the
// header only declares that class.
Label::~Label() = default;

const TextLayout& Label::layout() const {
    Vec2 box = rect().size;
    // An axis that fits itself to the text is zeroed, which lifts its limit: a box of 300 by 80
    // that fits its height becomes 300 by 0. Otherwise the text would be held to a size that was
    // itself taken from the text.
    if (const auto own = GetComponent<RectTransform>()) box *= Vec2(!own->Fits(0), !own->Fits(1));
    _layout->Update(text, {size, minSize.value_or(size / 2), weight, align, lineSpacing, wrap, richText}, box);
    return *_layout;
}

std::string Label::plainText() const {
    std::string plain;
    for (const StyledCharacter& character : layout().characters()) base::AppendUtf8(plain, character.code);
    return plain;
}

// Counts glyphs, the same unit in which Paint applies `visibleCharacters`, so the two can be
// compared.
int Label::characterCount() const { return static_cast<int>(layout().glyphs().size()); }

int Label::lineCount() const { return layout().lineCount(); }

float Label::fittedSize() const { return size * layout().shrinkage(); }

Vec2 Label::textSize() const { return layout().size(); }

base::Rect Label::CaretBox(int index) const {
    const std::span stops = layout().caretStops();
    // There must be at least one stop, even for empty text. A negative index turns into a huge
    // unsigned one and so also ends at the last stop.
    const TextLayout::CaretStop& stop = stops[std::clamp<size_t>(index, 0, stops.size() - 1)];
    const Vec2 origin = AlignedIn(rect(), {}, align).position;
    // At size 100 the line runs from 23.5 below the pen to 96.5 above it.
    return {origin + stop.pen - Vec2(0, stop.size * CARET_DESCENT), {0, stop.size * CARET_HEIGHT}};
}

int Label::CaretIndexAt(Vec2 point) const {
    const std::span stops = layout().caretStops();
    const Vec2 local = point - AlignedIn(rect(), {}, align).position;
    // The nearest line first, then the nearest place on it.
    const auto lineDistance = [&](const TextLayout::CaretStop& stop) {
        // Measures to the middle of the caret, 0.365 of the size above the baseline.
        return std::abs(stop.pen.y + stop.size * (CARET_HEIGHT / 2 - CARET_DESCENT) - local.y);
    };
    size_t best = 0;
    for (size_t index = 1; index < stops.size(); ++index) {
        const float lineGap = lineDistance(stops[index]) - lineDistance(stops[best]);
        const bool isNearer = std::abs(stops[index].pen.x - local.x) < std::abs(stops[best].pen.x - local.x);
        // A clearly nearer line wins whatever its x; on the same line the nearer x wins, and a tie
        // keeps the earlier stop.
        if (lineGap < -LINE_TOLERANCE || (std::abs(lineGap) <= LINE_TOLERANCE && isNearer)) best = index;
    }
    return static_cast<int>(best);
}

std::optional<Vec2> Label::MeasureContent() { return textSize(); }

void Label::Paint(Painter& painter) {
    std::span glyphs = layout().glyphs();
    // Cut after the layout, so that revealing more text never rewraps it.
    if (visibleCharacters >= 0) glyphs = glyphs.first(std::min<size_t>(glyphs.size(), visibleCharacters));
    const Vec2 origin = painter.Snap(AlignedIn(rect(), {}, align).position);

    PaintGlyphs(painter, glyphs, origin, color, outline, outlineColor);
}

void WorldLabel::Describe(base::TypeBuilder<WorldLabel>& type) {
    type.Base<Label>().Field("faceCamera", &WorldLabel::faceCamera);
}

bool WorldLabel::isRoot() const {
    const base::Ref<SceneObject> parent = object().parent();
    // The search starts at the parent to keep this label out of it.
    return !Canvas::RootOf(object()) && !(parent && parent->GetComponentInParent<WorldLabel>());
}

void WorldLabel::OnCreate() { UiSystem::current().Add(this); }

}  // namespace engine
