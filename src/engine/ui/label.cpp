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

Label::~Label() = default;

const TextLayout& Label::layout() const {
    Vec2 box = rect().size;
    if (const auto own = GetComponent<RectTransform>()) box *= Vec2(!own->Fits(0), !own->Fits(1));
    _layout->Update(text, {size, minSize.value_or(size / 2), weight, align, lineSpacing, wrap, richText}, box);
    return *_layout;
}

std::string Label::plainText() const {
    std::string plain;
    for (const StyledCharacter& character : layout().characters()) base::AppendUtf8(plain, character.code);
    return plain;
}

int Label::characterCount() const { return static_cast<int>(layout().glyphs().size()); }

int Label::lineCount() const { return layout().lineCount(); }

float Label::fittedSize() const { return size * layout().shrinkage(); }

Vec2 Label::textSize() const { return layout().size(); }

std::optional<Vec2> Label::MeasureContent() { return textSize(); }

void Label::Paint(Painter& painter) {
    std::span glyphs = layout().glyphs();
    if (visibleCharacters >= 0) glyphs = glyphs.first(std::min<size_t>(glyphs.size(), visibleCharacters));
    const Vec2 origin = painter.Snap(AlignedIn(rect(), {}, align).position);

    PaintGlyphs(painter, glyphs, origin, color, outline, outlineColor);
}

void WorldLabel::Describe(base::TypeBuilder<WorldLabel>& type) {
    type.Base<Label>().Field("faceCamera", &WorldLabel::faceCamera);
}

bool WorldLabel::isRoot() const {
    const base::Ref<SceneObject> parent = object().parent();
    return !Canvas::RootOf(object()) && !(parent && parent->GetComponentInParent<WorldLabel>());
}

void WorldLabel::OnCreate() { UiSystem::current().Add(this); }

}  // namespace engine
