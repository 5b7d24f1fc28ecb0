// InputField: an editable line of text; the selected field takes typed characters from the back end.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

class InputField : public ComponentOf<InputField, Selectable> {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    // Shows the text; the placeholder shows instead while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    // At most this many characters (0: no limit).
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    // Raised when editing ends: the field loses the selection or the player submits.
    Event<std::string> onEndEdit;

    InputField() = default;

    const std::string& text() const { return text_; }
    // Replaces the text (filtered by contentType and characterLimit); raises onValueChanged when it
    // changed.
    void text(std::string value);
    // Sets the text without raising anything.
    void SetTextWithoutNotify(std::string value);
    // Typing: appends what the content type accepts, up to the limit.
    void AppendText(const std::string& typed);
    // Removes the last character (a whole UTF-8 sequence).
    void Backspace();
    // The player pressed return: editing ends with the text as it stands.
    void SubmitEdit();
    // Whether the field is selected and takes typing.
    bool isFocused() const { return focused_; }

    void Awake() override;
    void LateUpdate() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    std::string Filter(const std::string& in) const;
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
