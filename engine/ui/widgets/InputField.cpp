/*
 * Keeps a UTF-8 string that is edited only at its end, and decodes it to code points for
 * filtering, limits and Backspace. Typed text, SetText and changes of limit or content type all
 * pass through Append, and a changed result goes on to Changed, which refreshes the label and may
 * notify. Gaining focus subscribes to the global input event and ending the edit unsubscribes, so
 * the listener lives as long as the focus. Signals get a copy of the text, since their listeners
 * may change the field.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Decodes UTF-8, dropping bytes that do not form a valid sequence.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 110 means 2 bytes, 1110 means 3 and 11110
        // means 4. A continuation byte in lead position gets 0 and is skipped.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Rejects surrogates and values past the Unicode range. Only one byte is skipped, so a
        // good character right after a broken lead byte is still found.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Reverses Decode, choosing the length by value: 0xE9 is below 0x800 and becomes C3 A9. It checks
// nothing, so its input must hold valid code points.
std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool IsAsciiUpper(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAsciiLower(char32_t c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Letters of the scripts players write names in: Latin, Greek, Cyrillic, kana, CJK and Hangul.
bool IsLetter(char32_t c) {
    if (IsAsciiUpper(c) || IsAsciiLower(c)) return true;
    // The two excluded values are the multiplication and division signs, which sit among the
    // accented Latin letters.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    return (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) || (c >= 0x400 && c <= 0x52F) ||
           (c >= 0x3041 && c <= 0x30FF && c != 0x30FB) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x2FA1F);
}

// The character to append at the end of `text`, or 0 to refuse it.
char32_t Validate(InputField::ContentType type, const std::u32string& text, char32_t ch) {
    if (ch < 0x20 || ch == 0x7F) return 0;  // one line: no breaks, tabs or other controls
    using CT = InputField::ContentType;
    switch (type) {
        case CT::Standard:
            return ch;
        case CT::IntegerNumber:
        case CT::DecimalNumber:
            if (IsDigit(ch)) return ch;
            // A minus is taken only as the first character and a point only once, so "1-2.5.6"
            // becomes "12.56". Partial entries such as "-" pass, since the text is checked while
            // it is being typed.
            if (ch == '-' && text.empty()) return ch;
            if (ch == '.' && type == CT::DecimalNumber && text.find(U'.') == std::u32string::npos) return ch;
            return 0;
        case CT::Alphanumeric:
            return IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch) ? ch : 0;
        case CT::Name: {
            char32_t prev = text.empty() ? 0 : text.back();
            if (IsLetter(ch)) {
                // Words start upper case; the rest of a word is lower case.
                if (IsAsciiLower(ch) && (text.empty() || prev == ' ')) return ch - 'a' + 'A';
                // Both cases are kept after an apostrophe, so "O'Brien" survives while "bRIAN"
                // becomes "Brian". Only ASCII letters change case; others stay as typed.
                if (IsAsciiUpper(ch) && !text.empty() && prev != ' ' && prev != '\'') return ch - 'A' + 'a';
                return ch;
            }
            bool afterGap = prev == ' ' || prev == '\'';
            // One apostrophe is allowed in the whole text, and not straight after a space.
            if (ch == '\'') return text.find(U'\'') == std::u32string::npos && !afterGap ? ch : 0;
            // Refuses leading and doubled spaces, but a trailing one must pass or a second word
            // could not be started.
            if (ch == ' ') return !text.empty() && !afterGap ? ch : 0;
            return 0;
        }
    }
    return 0;
}

}  // namespace

std::string InputField::Append(ContentType type, int characterLimit, std::string_view current,
                               std::string_view typed) {
    // The current text is taken as it is; only typed characters are validated, each against the
    // text built so far.
    std::u32string text = Decode(current);
    for (char32_t ch : Decode(typed)) {
        // A current text already over the limit is not cut here, it just gets nothing more.
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
        if (char32_t ok = Validate(type, text, ch)) text.push_back(ok);
    }
    return Encode(text);
}

void InputField::SetText(std::string value) {
    Assign(std::move(value), true);
}
void InputField::SetTextWithoutNotify(std::string value) {
    Assign(std::move(value), false);
}

void InputField::Assign(std::string value, bool notify) {
    std::string filtered = Append(contentType_, characterLimit_, "", value);
    // An unchanged result stops here, so a listener that sets the same text again does not loop.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Changed(notify);
}

void InputField::Changed(bool notify) {
    UpdateLabel();
    if (notify) {
        std::string copy = text_;  // a listener may set the text again
        onValueChanged_.Invoke(copy);
    }
}

Text* InputField::textComponent() const {
    return textComponent_.Get();
}
void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->SetSupportRichText(false);
    UpdateLabel();
}

Graphic* InputField::placeholder() const {
    return placeholder_.Get();
}
void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Runs the text through the filter again, so a limit of 3 cuts "hello" to "hel" and notifies.
    Assign(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Assign(text_, true);
}

void InputField::UpdateLabel() {
    if (auto* t = textComponent_.Get()) t->SetText(text_);
    if (auto* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // The focus check also prevents a second subscription, which would enter each character twice.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    inputListener_ = Input::onEvent().AddListener([this](const InputEvent& e) { HandleInput(e); });
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Focus and subscription are dropped before the signal fires, so a listener that ends the edit
    // again returns at once and onEndEdit is not repeated.
    focused_ = false;
    Unsubscribe();
    std::string copy = text_;
    onEndEdit_.Invoke(copy);
}

void InputField::Unsubscribe() {
    // An id of 0 means not subscribed, and resetting it makes repeated calls harmless.
    if (inputListener_) Input::onEvent().RemoveListener(inputListener_);
    inputListener_ = 0;
}

void InputField::HandleInput(const InputEvent& e) {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (e.type == InputEvent::Type::Text) {
        std::string next = Append(contentType_, characterLimit_, text_, e.text);
        if (next != text_) {
            text_ = std::move(next);
            Changed(true);
        }
        return;
    }
    if (e.type != InputEvent::Type::KeyDown) return;
    switch (e.key) {
        case KeyCode::Backspace: {
            // Decodes first so that a whole code point goes, not just the last byte of a longer
            // sequence.
            std::u32string t = Decode(text_);
            if (t.empty()) return;
            t.pop_back();
            text_ = Encode(t);
            Changed(true);
            return;
        }
        case KeyCode::Return: {
            std::string copy = text_;
            // Submit fires before the end of the edit, so onSubmit listeners still see the field
            // focused.
            onSubmit_.Invoke(copy);
            DeactivateInputField();
            return;
        }
        case KeyCode::Escape:
            DeactivateInputField();
            return;
        default:
            return;
    }
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends the edit, with its signal, before the base class disables the rest.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    // The listener captures this, so it must not outlive the field. No onEndEdit is sent from
    // here.
    Unsubscribe();
}

void InputField::Update() {
    // Ends the edit when the field stops being interactable, even if no input event arrives to
    // reveal it.
    if (focused_ && !IsInteractable()) DeactivateInputField();
}

}  // namespace engine
