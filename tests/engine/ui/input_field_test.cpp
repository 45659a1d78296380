/*
 * Types, taps, drags and pastes into a text field in a running engine and checks its text, caret,
 * selection and events; the last tests check the layout of rich text and the reading of colours.
 * The fixture builds the field from a template, steps until it can be used, and then records what
 * its change and submit events report. Input goes through the UI driver, so a field has to be
 * selected, by a tap or by a call, before keys reach it. The text that the field holds and the
 * text that its label shows are checked apart, since they differ during a composition.
 */
#include "engine/ui/input_field.h"

#include "device/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/color_names.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_driver.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using base::Vec2;
using ContentType = InputField::ContentType;

/// A field from the game's template, on a screen with nothing else.
class Field : public test::EngineTest {
protected:
    Field() : EngineTest({540, 960}) {}

    // The argument is pasted between the braces of the InputField entry, so it takes YAML fields
    // such as "characterLimit: 5", and an empty one leaves the template's values.
    void Show(std::string_view fieldFields = "") {
        AddObjects(fmt::format(
            "Events: {{EventSystem: {{}}, InputModule: {{}}}}\nScreen: {{Canvas: {{}}, children: {{Name: {{template: "
            "screens/parts/input_field, rect: {{at: [0, 200]}}, InputField: {{{}}}}}, Elsewhere: {{rect: {{at: [0, "
            "-400], size: 200}}, Image: {{}}}}}}}}",
            fieldFields));
        Step(2);
        field = Get<InputField>("Name");
        // Added after the first frames, so the lists hold only what a test causes itself. The
        // field is the owner of its own handlers.
        field->onValueChanged.Add(field.get(), [this](const std::string& text) { changes.push_back(text); });
        field->onSubmit.Add(field.get(), [this](const std::string& text) { submitted.push_back(text); });
    }

    /// Where a point of the field's text lies on the screen, as a part of its width and height.
    Vec2 PixelOfText(Vec2 fraction) const {
        // The fraction (0.01, 0.5) is a point just inside the left edge at half height, which a
        // test presses to reach the start of the text.
        const base::Rect box = field->textComponent->GetComponent<RectTransform>()->worldRect();
        return box.position + box.size * fraction;
    }

    // Holds an unfinished composition as well, which the field's own text leaves out.
    std::string shown() const { return field->textComponent->text; }

    UiDriver ui{[this] { Step(); }, test::FRAME_SECONDS};
    base::Ref<InputField> field;
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
};

TEST_F(Field, TakesTypingOnlyWhileSelectedAndSubmitsOnEnter) {
    Show();
    ui.Type("lost");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(Input::isTyping());

    ui.Tap("Name");
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::isTyping());
    ui.Type("ab");
    ui.Type("c");
    EXPECT_EQ(field->text(), "abc");
    // One event for each piece of typed text, not for each character: "ab" came in one go.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));

    // The game does not hear the keys that the field takes.
    ui.Strike("t");
    // The strike is a key without text, so the field's content stays "abc", as the submission
    // below confirms.
    EXPECT_FALSE(Input::WasKeyPressed(Key::T));

    ui.Strike("Enter");
    EXPECT_EQ(submitted, std::vector<std::string>{"abc"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::isTyping());
    ui.Type("d");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(Field, APressElsewhereLetsGoAndAnInactiveFieldTakesNoPress) {
    Show();
    ui.Tap("Name");
    ui.Tap("Elsewhere");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::isTyping());

    field->interactable = false;
    ui.Tap("Name");
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    field->Select();
    // Switching the object off must also end the selection; otherwise the game would go on
    // believing that someone is typing.
    field->object().SetActive(false);
    Step();
    EXPECT_FALSE(InputField::selected());
    EXPECT_FALSE(Input::isTyping());
}

TEST_F(Field, EachContentTypeRefusesWhatItDoesNotTakeAlsoFromAPaste) {
    Show();
    struct Case {
        ContentType type;
        std::string_view typed;
        std::string_view kept;
    };
    for (const Case& each : {
             Case{ContentType::Standard, "Ab 1<b>é", "Ab 1<b>é"},
             Case{ContentType::IntegerNumber, "-12-3a4", "-1234"},
             Case{ContentType::IntegerNumber, "1-2", "12"},
             Case{ContentType::Alphanumeric, "a_b C9é!", "abC9"},
             Case{ContentType::EmailAddress, ".me@@x..y z+1@", "me@x.yz+1"},
         }) {
        SCOPED_TRACE(each.typed);
        field->contentType = each.type;
        field->setText(each.typed);
        EXPECT_EQ(field->text(), each.kept);

        // A paste adds to what is there, so the field is emptied first, and the same input then
        // has to pass the filter by the second route.
        field->SetTextWithoutNotify("");
        field->Select();
        device::Clipboard::setText(std::string(each.typed));
        ui.Strike("ctrl+v");
        EXPECT_EQ(field->text(), each.kept);
        field->Deselect();
    }
}

TEST_F(Field, KeepsToItsCharacterLimitInCharacters) {
    Show("characterLimit: 5");
    ui.Tap("Name");
    // Five characters but fifteen bytes in UTF-8: a limit that counted bytes would cut this short.
    ui.Type("日本語です");
    ui.Type("!");
    EXPECT_EQ(field->text(), "日本語です");
    // A paste that is too long keeps its beginning, in place of the selection.
    device::Clipboard::setText("abcdef");
    // Selects the last two characters. Three remain, so the paste has room for "ab" only, and the
    // caret ends after the fifth character.
    ui.Strike("shift+Left");
    ui.Strike("shift+Left");
    ui.Strike("ctrl+v");
    EXPECT_EQ(field->text(), "日本語ab");
    EXPECT_EQ(field->caretPosition(), 5);
}

TEST_F(Field, EditsWithTheKeysAndTheClipboard) {
    Show();
    ui.Tap("Name");
    ui.Type("hello world");
    // The caret now stands before the "d", so Backspace takes the "l" to its left and Delete then
    // takes the "d" itself.
    ui.Strike("Left");
    ui.Strike("Backspace");
    EXPECT_EQ(field->text(), "hello word");
    ui.Strike("Delete");
    EXPECT_EQ(field->text(), "hello wor");
    ui.Strike("Home");
    ui.Strike("shift+Right");
    ui.Strike("shift+Right");
    EXPECT_EQ(field->selectedText(), "he");
    ui.Strike("ctrl+x");
    EXPECT_EQ(device::Clipboard::text(), "he");
    ui.Strike("End");
    ui.Strike("ctrl+v");
    EXPECT_EQ(field->text(), "llo worhe");
    ui.Strike("ctrl+a");
    ui.Strike("ctrl+c");
    EXPECT_EQ(device::Clipboard::text(), "llo worhe");
    // Typing replaces the selection; an arrow without shift ends it at its edge.
    ui.Type("new");
    // Selects "new" backwards from 3 to 0. The plain arrow then puts the caret at the right edge
    // of the selection, 3, and not one step on from where it was.
    ui.Strike("shift+Home");
    ui.Strike("Right");
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(field->selectedText(), "");
    // The typing, Backspace, Delete, the cut, the paste and the typing over the selection make
    // six. Copying and moving the caret change nothing and raise no event.
    EXPECT_EQ(changes.size(), 6);
}

TEST_F(Field, ShowsACompositionAtTheCaretUntilItIsCommitted) {
    Show();
    ui.Tap("Name");
    ui.Type("ab");
    ui.Strike("Left");
    // The caret is between "a" and "b", so the composition shows there, while the field's text
    // stays as it was.
    ui.Compose("かな");
    EXPECT_EQ(shown(), "aかなb");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->composition(), "かな");
    // The input method has the keys meanwhile.
    ui.Strike("Backspace");
    EXPECT_EQ(shown(), "aかなb");

    // An input method commits by clearing the composition and then sending the final text as
    // typing. Only that second part is a change, hence two events in all.
    ui.Compose("");
    ui.Type("仮名");
    EXPECT_EQ(field->text(), "a仮名b");
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a仮名b"}));
}

TEST_F(Field, ShowsTagsAsTypedAndThePlaceholderOnlyWhenEmpty) {
    Show();
    const base::Ref<Label> placeholder = field->placeholder;
    EXPECT_TRUE(placeholder->enabled());
    field->SetTextWithoutNotify("<b>x</b>");
    Step();
    // The plain text still has its tags, so the label took them as characters and not as markup.
    EXPECT_EQ(field->textComponent->plainText(), "<b>x</b>");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_TRUE(changes.empty());

    field->setText("");
    Step();
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(changes, std::vector<std::string>{""});
}

TEST_F(Field, PlacesTheCaretByPressesAndSelectsByDragAndDoubleClick) {
    Show();
    field->SetTextWithoutNotify("one two three");
    ui.TapAt(PixelOfText({0.01f, 0.5f}));
    EXPECT_EQ(field->caretPosition(), 0);

    // Caret 13 is the place after the last of the 13 characters. The shift of 20 moves the point
    // off the corner of the caret's box, and the transform takes it from the label's space to the
    // screen.
    const Vec2 end = Vec2(field->textComponent->object().TransformPoint(
        base::Vec3(field->textComponent->CaretBox(13).position + Vec2(0, 20), 0)));
    ui.Drag(PixelOfText({0.01f, 0.5f}), end, 0.3);
    EXPECT_EQ(field->selectedText(), "one two three");

    // Caret 5 lies between "t" and "w", so both taps fall inside the word. The second, at the same
    // spot, makes a double click and selects the whole word.
    const Vec2 two = Vec2(field->textComponent->object().TransformPoint(
        base::Vec3(field->textComponent->CaretBox(5).position + Vec2(0, 20), 0)));
    ui.TapAt(two);
    ui.TapAt(two);
    EXPECT_EQ(field->selectedText(), "two");
}

TEST_F(Field, ScrollsLongTextSoThatTheCaretStaysInView) {
    Show();
    ui.Tap("Name");
    // Compares the caret with the label's parent, the window that the label slides behind, and
    // allows half a unit for rounding.
    const auto caretInView = [&] {
        const Label& label = *field->textComponent;
        const base::Rect view = label.object().parent()->GetComponent<RectTransform>()->worldRect();
        const float caret =
            label.object().TransformPoint(base::Vec3(label.CaretBox(field->caretPosition()).position, 0)).x;
        return caret >= view.min().x - 0.5f && caret <= view.max().x + 0.5f;
    };
    ui.Type("a line of text much too long for the box that it is typed in");
    Step();
    EXPECT_TRUE(caretInView());
    ui.Strike("Home");
    Step();
    EXPECT_TRUE(caretInView());
    // With the caret back at the start, the label must have returned to its unscrolled place.
    EXPECT_NEAR(field->textComponent->GetComponent<RectTransform>()->anchoredPosition().x, 0, 0.01f);
}

TEST_F(Field, IsSetUpFromData) {
    Show("contentType: IntegerNumber, characterLimit: 3, onSubmit: [Elsewhere.SetActive(false)]");
    ui.Tap("Name");
    // The limit of 3 cuts the digits to "123".
    ui.Type("12345");
    EXPECT_EQ(field->text(), "123");
    ui.Strike("Enter");
    EXPECT_FALSE(Object("Elsewhere")->activeSelf());
}

class RichText : public test::EngineTest {};

TEST_F(RichText, AnIndentMovesTheRestOfTheLineAndItsWrappedLines) {
    TextLayout layout;
    const TextStyle style{.size = 40, .minSize = 40, .align = {0, 1}, .wrap = true, .richText = true};
    layout.Update("<indent=0%>- <indent=20%>aaa bbb ccc ddd eee fff ggg hhh\n<indent=0%>- <indent=20%>x", style,
                  {400, 0});
    const std::span glyphs = layout.glyphs();
    ASSERT_GT(layout.lineCount(), 2);
    EXPECT_NEAR(glyphs[0].pen.x, 0, 1);  // the dash
    // An indent is a share of the layout's width: 20% of 400 is 80. Spaces make no glyph, so the
    // second glyph is the first "a".
    EXPECT_NEAR(glyphs[1].pen.x, 80, 1);
    // The first letter of the wrapped line, and the next bullet.
    const auto onLine = [&](int line) {
        std::vector<const TextLayout::Glyph*> found;
        const float firstBaseline = glyphs[0].pen.y;
        for (const auto& glyph : glyphs) {
            if (std::abs(glyph.pen.y - (firstBaseline - 48 * static_cast<float>(line))) < 1) found.push_back(&glyph);
        }
        return found;
    };
    ASSERT_FALSE(onLine(1).empty());
    EXPECT_NEAR(onLine(1).front()->pen.x, 80, 1);
    const auto last = onLine(layout.lineCount() - 1);
    ASSERT_EQ(last.size(), 2);
    EXPECT_NEAR(last[0]->pen.x, 0, 1);
    EXPECT_NEAR(last[1]->pen.x, 80, 1);
}

TEST_F(RichText, ColoursAreReadByNameAndByDigitsAlike) {
    EXPECT_EQ(ReadColor("LightBlue"), ColorNamed("lightblue"));
    EXPECT_EQ(ReadColor("red"), base::Color(1, 0, 0));
    // The last two digits are the opacity: 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(ReadColor("#ff000080"), base::Color(1, 0, 0, 128.0f / 255));
    EXPECT_EQ(ReadColor("#12345"), std::nullopt);
    EXPECT_EQ(ReadColor("reddish"), std::nullopt);
    const std::vector<StyledCharacter> characters = ParseRichText("<color=Teal>a</color><indent=150%>b");
    // The colour tags vanish and leave "a". The refused indent stays as its 13 characters, and
    // with "b" that makes 15.
    ASSERT_EQ(characters.size(), 15);
    EXPECT_EQ(characters[0].color, ColorNamed("teal"));
    EXPECT_EQ(characters[1].code, U'<');  // an indent beyond the width is no tag
}

}  // namespace
