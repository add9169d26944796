/*
 * Turns typed or assigned text into the field's new value and announces the change. Text is
 * decoded to code points, each is judged against what has been accepted so far, and the encoded
 * result goes to Assign, which stores it, updates the label and placeholder, then raises
 * onValueChanged. Backspace skips the filter but ends in Assign too. Focus is one handle shared
 * through InputEvents, not a flag per field, so taking it first ends the edit of the field that
 * holds it.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/InputEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <vector>

namespace crypta {

namespace {
// The focus is the game's own: each engine keeps its focused field.
Handle<InputField>& FocusedField()
{
    return InputEvents::Get().focusedField;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF || c == Utf8::replacement || c == 0xFFFE || c == 0xFFFF;
}

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Letters for names: without a Unicode database, every code point from U+00C0 on counts except the blocks of
// punctuation, symbols, CJK punctuation, full-width punctuation, private use and emoji.
bool IsNameLetter(char32_t c)
{
    if(IsAsciiLetter(c))
        return true;
    if(c < 0xC0 || c == 0xD7 || c == 0xF7)
        return false;
    if((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xE000 && c <= 0xF8FF) ||
       (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF20) || (c >= 0xFFF0 && c <= 0xFFFF) ||
       c >= 0x1F000)
        return false;
    return true;
}

// The character to add after `current` under the content type, or 0 to refuse it.
char32_t Admit(ContentType type, const std::vector<char32_t>& current, char32_t c)
{
    // Since U+0000 is refused here as well, 0 can serve as the refusal value without hiding a real
    // character.
    if(IsControl(c))
        return 0;
    switch(type)
    {
    case ContentType::Standard: return c;
    case ContentType::Alphanumeric: return IsAsciiLetter(c) || IsAsciiDigit(c) ? c : 0;
    case ContentType::Name:
    {
        // The 0 of an empty text is no name letter, so a leading apostrophe is refused below.
        char32_t last = current.empty() ? 0 : current.back();
        if(IsNameLetter(c))
        {
            // Only a space starts a new word: "ann o'neil" becomes "Ann O'neil", because the n
            // follows an apostrophe.
            bool wordStart = current.empty() || last == U' ';
            if(wordStart && c >= U'a' && c <= U'z')
                return c - U'a' + U'A';
            return c;
        }
        if(c == U' ')
            return !current.empty() && last != U' ' && last != U'\'' ? c : 0;
        if(c == U'\'')
        {
            for(char32_t existing : current)
                if(existing == U'\'')
                    return 0;
            return IsNameLetter(last) ? c : 0;
        }
        return 0;
    }
    }
    return 0;
}
}

std::string InputField::Filtered(std::string base, std::string_view typed) const
{
    // The base is decoded but not filtered again: it supplies the preceding character for the
    // rules and counts towards the limit.
    std::vector<char32_t> current = Utf8::Decode(base);
    for(char32_t c : Utf8::Decode(typed))
    {
        if(characterLimit > 0 && current.size() >= static_cast<size_t>(characterLimit))
            break;
        // A refused character is skipped and the rest still tried, so Alphanumeric turns "a-b1"
        // into "ab1"; reaching the limit ends the loop instead.
        if(char32_t admitted = Admit(contentType, current, c))
            current.push_back(admitted);
    }
    return Utf8::Encode(current);
}

void InputField::SetText(std::string_view value)
{
    Assign(Filtered({}, value), true);
}

void InputField::SetTextWithoutNotify(std::string_view value)
{
    Assign(Filtered({}, value), false);
}

bool InputField::AppendText(std::string_view typed)
{
    if(!IsFocused())
        return false;
    std::string before = text;
    Assign(Filtered(text, typed), true);
    // Compared after onValueChanged has run, so a handler that restores the old text makes this
    // false.
    return text != before;
}

bool InputField::Backspace()
{
    if(!IsFocused() || text.empty())
        return false;
    std::string shorter = text;
    Utf8::PopBack(shorter);
    Assign(std::move(shorter), true);
    return true;
}

void InputField::Assign(std::string value, bool notify)
{
    if(value == text)
        return;
    text = std::move(value);
    // Done before the event, so handlers find the label and placeholder already matching the text.
    Refresh();
    if(notify)
        onValueChanged.Invoke(text);
}

bool InputField::IsFocused() const
{
    return FocusedField().Get() == this;
}

void InputField::Focus()
{
    if(IsFocused())
        return;
    if(InputField* other = FocusedField().Get())
        other->Unfocus();
    FocusedField() = this;
}

void InputField::Unfocus()
{
    if(!IsFocused())
        return;
    // Cleared before the event: a handler sees the field unfocused, and a nested Unfocus returns
    // early instead of raising onEndEdit twice.
    FocusedField().Reset();
    onEndEdit.Invoke(text);
}

InputField* InputField::Focused()
{
    return FocusedField().Get();
}

void InputField::SetTextComponent(Text* label)
{
    textComponent = label;
    Refresh();
}

void InputField::SetPlaceholder(GameObject* object)
{
    placeholder = object;
    Refresh();
}

void InputField::OnDisable()
{
    Unfocus();
}

bool InputField::OnPress()
{
    if(!interactable)
        return false;
    Focus();
    return true;
}

void InputField::Refresh()
{
    if(Text* label = textComponent.Get())
        label->text = text;
    if(GameObject* shown = placeholder.Get())
        shown->SetActive(text.empty());
}

} // namespace crypta
