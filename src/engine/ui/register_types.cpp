/*
 * Makes the UI's types known to the reflection registry and teaches the asset loader to turn
 * picture files into sprites. SVG text goes to the sprite directly, while PNG and JPEG bytes are
 * decoded to a texture first.
 */
#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/cut_out.h"
#include "engine/ui/document/text_element.h"
#include "engine/ui/document/ui_document.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/landscape_rect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_system.h"

namespace engine {

void RegisterUiTypes() {
    base::Register<RectTransform, Canvas, CanvasRaycaster, CanvasGroup, RectMask, EventSystem, InputModule>();
    base::Register<Sprite, Graphic, UiImage, RawImage, Shadow, Label, WorldLabel, Typewriter, UiParticles>();
    base::Register<Button, Slider, ScrollView, CutOut, CutOutMask, LandscapeRect, InputField>();
    base::Register<LayoutElement, HorizontalLayout, VerticalLayout, GridLayout>();
    base::Register<Element, TextElement, DocumentLayout, UiDocument>();
    Assets::AddImporter(".svg", &Sprite::FromSvg);
    for (const char* extension : {".png", ".jpg"}) {
        // One importer serves both extensions. It is given the bytes but not the extension, so
        // telling the formats apart is left to `Decode`.
        Assets::AddImporter(extension, [](const std::string& bytes) {
            const base::Shared<Texture> texture = Texture::Decode(bytes);
            // Without this check a null texture would reach `FromTexture`, which reads the
            // texture's name at once.
            if (!texture) throw base::FormatError("Expected a PNG or JPEG picture");
            return Sprite::FromTexture(texture);
        });
    }
}

}  // namespace engine
