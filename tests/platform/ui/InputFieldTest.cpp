// Input fields: typed text with content types and limits, the text component it shows, and the
// end of editing when the selection moves away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using uitest::UiFixture;

namespace {

// An input field is wired to a text component, a placeholder and two listeners, then edited
// through AppendText, Backspace and the text setter or focused by taps. The listeners append to
// changes and ends, so the tests can check each reported value as well as the final text. The
// constructor builds the scene and steps once, so each test starts with an empty, unfocused field.
class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        Image& box = AddImage("inputBook", {0, 0}, {400, 100});
        field = &box.gameObject().AddComponent<InputField>();
        GameObject& label = UI::CreateObject("Text", box.transform());
        shown = &label.AddComponent<Text>();
        GameObject& hint = UI::CreateObject("Placeholder", box.transform());
        auto& hintText = hint.AddComponent<Text>();
        hintText.text("book");
        field->textComponent = shown;
        field->placeholder = &hintText;
        // The listeners capture the fixture, so they may run only while it exists.
        field->onValueChanged.Add([this](std::string s) { changes.push_back(s); });
        field->onEndEdit.Add([this](std::string s) { ends.push_back(s); });
        h.Step();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingChangesTheTextAndTheDisplay) {
    field->AppendText("1");
    field->AppendText("2");
    field->Backspace();
    field->AppendText("4");
    EXPECT_EQ(field->text(), "14");
    EXPECT_EQ(shown->text(), "14");
    // Each edit reports the whole resulting text, Backspace included, which is why "1" appears
    // twice.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "1", "14"}));
    EXPECT_FALSE(GameObject::Find("Placeholder"));
    field->text("");
    EXPECT_TRUE(GameObject::Find("Placeholder"));
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string expected;
    };
    // A limit of 0 means no limit. A minus is kept only at the front and a second decimal point is
    // dropped, while the characters after a rejected one are still taken. In the last case a limit
    // of 2 keeps four bytes: one for the letter and three for the next character.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Level 3\n", "Level 3"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.5.2", "1.52"},
        {InputField::ContentType::Alphanumeric, 0, "a b_c9", "abc9"},
        {InputField::ContentType::Standard, 3, "abcdef", "abc"},
        {InputField::ContentType::Standard, 2, "a\xE7\xAC\xAC\xE4\xB8\x80", "a\xE7\xAC\xAC"},  // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // The limit applies to the whole text, so what the previous case left behind would use up
        // this one's room.
        field->text("");
        field->AppendText(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
    // Lifts the last case's limit so that it plays no part in the Backspace check.
    field->characterLimit = 0;
    field->contentType = InputField::ContentType::Standard;
    field->text("a\xE7\xAC\xAC");
    field->Backspace();
    EXPECT_EQ(field->text(), "a");  // the whole character goes
}

TEST_F(InputFieldTest, ClickingFocusesAndClickingElsewhereEndsTheEdit) {
    TapOn(field->gameObject());
    EXPECT_TRUE(field->isFocused());
    field->AppendText("7");
    // The field spans 910 to 1010 in y, so a tap at 200 misses it and takes the selection away,
    // which ends the edit and reports the text once.
    h.Tap({540, 200});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"7"}));
}

TEST_F(InputFieldTest, NonInteractableFieldIgnoresTyping) {
    // The text is dropped inside the field itself: AppendText is called directly, with no focus
    // involved, and no change is reported.
    field->interactable(false);
    field->AppendText("9");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(changes.empty());
}

}  // namespace
