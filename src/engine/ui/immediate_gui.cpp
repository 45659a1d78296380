/*
 * Hands out ordinary buttons from a pool in the order of the calls to Button, and places, labels
 * and shows each one as it is asked for. A click is noted by the pooled button's own handler and
 * reported by the call that is given that button. FinishFrame has to run after the calls of a
 * frame: it hides the buttons left over, starts the count again and drops the click.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"

namespace engine {

using base::Ref;
using base::Vec2;

namespace {

constexpr base::Color BUTTON_COLOR{0.13f, 0.14f, 0.2f, 0.88f};
// As parts of the button's height.
constexpr float TEXT_SIZE = 0.2f;
constexpr float MARGIN = 0.06f;

}  // namespace

bool ImmediateGui::Button(const base::Rect& area, std::string_view text) {
    ImmediateGui& gui = UiSystem::current().immediateGui();
    SceneObject& button = gui.NextButton();
    const Vec2 screen = Screen::size();
    // Turns y from down to up: on a screen 1000 high, an area from 100 to 150 has its lower left
    // corner at 1000 - 150 = 850. Below, the corner is taken relative to the screen's middle.
    const Vec2 corner(area.min().x, screen.y - area.max().y);
    button.GetComponent<RectTransform>()->Cover({corner - screen / 2.0f, area.size});
    button.GetComponent<UiImage>()->radius = area.size.y * MARGIN * 2;

    const Ref<SceneObject> caption = button.GetChild(0);
    caption->GetComponent<RectTransform>()->setMargin(Insets::Even(Vec2(area.size.y * MARGIN)));
    caption->GetComponent<Label>()->size = area.size.y * TEXT_SIZE;
    caption->GetComponent<Label>()->text = text;
    button.SetActive(true);
    return gui._clicked == &button;
}

SceneObject& ImmediateGui::NextButton() {
    if (!_canvas) {
        _canvas = SceneObject::Create("Immediate GUI")->AddComponent<Canvas>();
        _canvas->sortingOrder = std::numeric_limits<int>::max();
        _canvas->object().MarkPersistent();
    }
    // One unit is one pixel.
    _canvas->referenceSize = _canvas->landscapeReferenceSize = Screen::size();

    SceneObject& pool = _canvas->object();
    // The pool grows only when a frame asks for more buttons than it holds. The caption must be
    // the first child, where Button looks for it.
    if (_usedCount >= pool.childCount()) {
        const Ref<SceneObject> button = SceneObject::Create("Button", &pool);
        button->AddComponent<RectTransform>();
        button->AddComponent<UiImage>()->color = BUTTON_COLOR;
        button->AddComponent<engine::Button>()->onClick.Add([this, button] { _clicked = button; });
        const Ref<SceneObject> caption = SceneObject::Create("Text", button);
        caption->AddComponent<RectTransform>()->setAnchor(Anchor::Stretch());
        caption->AddComponent<Label>()->weight = FontWeight::Bold;
    }
    return *pool.GetChild(_usedCount++);
}

void ImmediateGui::FinishFrame() {
    for (int index = _usedCount; _canvas && index < _canvas->object().childCount(); ++index) {
        _canvas->object().GetChild(index)->SetActive(false);
    }
    _usedCount = 0;
    _clicked = nullptr;
}

}  // namespace engine
