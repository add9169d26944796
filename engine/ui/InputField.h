#pragma once
// A one-line text entry: the backend feeds it typed text while it has the focus.

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace crypta {

class GameObject;
class Text;

// Which characters a field accepts beyond the rule that control characters never enter.
// Standard: any. Alphanumeric: ASCII letters and digits. Name: letters (ASCII ones, and every code point from
// U+00C0 on outside the punctuation, symbol and emoji blocks), single spaces between words and one apostrophe
// after a letter; the first letter of each word is written upper-case (ASCII letters only).
enum class ContentType { Standard, Alphanumeric, Name };

// Contract: every way text enters (typing, SetText) passes the same filter one code point at a time: control
// characters (C0, DEL, C1, line and paragraph separators, bidirectional embedding, override and isolate marks,
// U+FEFF, noncharacters and bytes that are not UTF-8) are dropped, then the content type's rule applies, then
// the character limit. onValueChanged(text) is raised once per call that changed the text; onEndEdit(text) when
// the field loses the focus. At most one field of the process has the focus.
class InputField : public Selectable {
public:
    ContentType contentType = ContentType::Standard;
    // At most this many code points; 0 or less: no limit. Applies to text entered from then on.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    // Replaces the text with the filtered value.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    // The backend's typed text, added at the end; only while the field has the focus. Returns whether the text
    // changed.
    bool AppendText(std::string_view typed);
    // Removes the last character; only while the field has the focus. Returns whether the text changed.
    bool Backspace();

    bool IsFocused() const;
    // Takes the focus (the field that had it loses it first).
    void Focus();
    // Gives the focus up and raises onEndEdit; nothing when the field does not have it.
    void Unfocus();
    // The field with the focus, if any.
    static InputField* Focused();

    // The label that shows the text, and the object (usually a grey label) shown while the text is empty.
    void SetTextComponent(Text* label);
    void SetPlaceholder(GameObject* placeholder);

    // A field that stops being active loses the focus.
    void OnDisable() override;

protected:
    // A click gives the field the focus.
    bool OnPress() override;

private:
    // The text after adding `typed` to `base`, filtered.
    std::string Filtered(std::string base, std::string_view typed) const;
    void Assign(std::string value, bool notify);
    void Refresh();

    std::string text;
    Handle<Text> textComponent;
    Handle<GameObject> placeholder;
};

} // namespace crypta
