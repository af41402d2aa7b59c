#pragma once
// A one-line text entry. A click focuses it; while focused, typed text from
// the input queue is appended (each character checked against the content
// type and the character limit), Backspace removes the last character, and
// Enter (submit) or the back key ends the edit, as does selecting something
// else. The text component shows the text, the placeholder shows while the
// text is empty.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;
struct InputEvent;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };
    enum class LineType { SingleLine };

    const std::string& text() const { return text_; }
    // Replaces the text (filtered by the content type and limit); notifies onValueChanged when it changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    Text* textComponent() const;
    // Rich text is turned off on it: typed markup shows as typed.
    void SetTextComponent(Text* t);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* g);

    // Characters (code points) at most; 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    // Filters the current text again.
    void SetContentType(ContentType type);
    LineType lineType() const { return LineType::SingleLine; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text.
    void DeactivateInputField();

    Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
    Signal<const std::string&>& onEndEdit() { return onEndEdit_; }
    Signal<const std::string&>& onSubmit() { return onSubmit_; }

    // `current` with `typed` appended character by character under the rules (0 limit: none).
    static std::string Append(ContentType type, int characterLimit, std::string_view current,
                              std::string_view typed);

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Assign(std::string value, bool notify);
    void HandleInput(const InputEvent& e);
    void Changed(bool notify);
    void UpdateLabel();
    void Unsubscribe();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    int inputListener_ = 0;
    Signal<const std::string&> onValueChanged_;
    Signal<const std::string&> onEndEdit_;
    Signal<const std::string&> onSubmit_;
};

}  // namespace engine
