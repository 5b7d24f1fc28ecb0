/*
 * Keeps an edited string in text_ and mirrors it to a text component and a placeholder. Typing and
 * deleting both go through text(), which filters the whole new string, stores it, shows it and
 * then raises onValueChanged. Selection sets the focus, and losing it ends the edit.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// UTF-8 bytes after the first of a sequence have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Characters, not bytes: one count per UTF-8 sequence.
size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

}  // namespace

// Rules look at what was kept so far: as a decimal "1.2.3" becomes "1.23", and as an integer "1-2"
// becomes "12".
std::string InputField::Filter(const std::string& in) const {
    std::string out;
    out.reserve(in.size());
    size_t count = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        bool keep = true;
        switch (contentType) {
            case ContentType::Standard: keep = c >= 0x20 && c != 0x7F; break;
            case ContentType::IntegerNumber: keep = std::isdigit(c) || (c == '-' && out.empty()); break;
            case ContentType::DecimalNumber:
                keep = std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric: keep = std::isalnum(c) != 0; break;
        }
        if (!keep) continue;
        if (!IsContinuation(c)) {
            // Checked only where a character starts, so the last one allowed keeps its remaining
            // bytes: with a limit of 2, "aéb" gives "aé".
            if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
            ++count;
        }
        out.push_back(static_cast<char>(c));
    }
    // A sequence cut short by the limit is dropped whole.
    while (!out.empty()) {
        size_t start = out.size() - 1;
        while (start > 0 && IsContinuation(static_cast<unsigned char>(out[start]))) --start;
        unsigned char lead = static_cast<unsigned char>(out[start]);
        // The lead byte tells the sequence length; 0 marks an invalid lead and never matches, so
        // those bytes are erased. An ending E2 82 needs 3 bytes, has 2, and goes too.
        size_t need = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (need == out.size() - start) break;
        out.erase(start);
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string value) {
    text_ = Filter(value);
    Show();
}

void InputField::text(std::string value) {
    std::string next = Filter(value);
    // Compared after filtering, so typing only rejected characters raises nothing.
    if (next == text_) return;
    text_ = std::move(next);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::AppendText(const std::string& typed) {
    if (!IsInteractable()) return;
    if (characterLimit > 0 && CharacterCount(text_) >= static_cast<size_t>(characterLimit)) return;
    text(text_ + typed);
}

void InputField::Backspace() {
    if (!IsInteractable() || text_.empty()) return;
    size_t start = text_.size() - 1;
    while (start > 0 && IsContinuation(static_cast<unsigned char>(text_[start]))) --start;
    text(text_.substr(0, start));
}

void InputField::SubmitEdit() {
    if (!focused_) return;
    onEndEdit.Invoke(text_);
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

// The text component shows this field's text even if something else wrote to it.
void InputField::LateUpdate() { Show(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    // A field that is not interactable can be selected without focus, and then raises no onEndEdit
    // on deselect.
    focused_ = IsInteractable();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    if (!focused_) return;
    // Cleared first, so a handler calling SubmitEdit does not raise the event again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->text(text_);
    if (Graphic* p = placeholder.get()) {
        // Show runs every frame from LateUpdate, so SetActive is called only on a change.
        if (p->gameObject().activeSelf() != text_.empty()) p->gameObject().SetActive(text_.empty());
    }
}

}  // namespace platform
