#pragma once
// A screen text (or picture, or sound) bound to a localization key: rewritten with its parameters whenever the
// language changes, and laid out right to left for Arabic and Farsi.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Alignment.h"
#include "i18n/LocalizationKey.h"
#include "i18n/StringParameter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

class GameObject;
class Text;

// Which property of a sibling component receives the key's value. The supported targets are a fixed table (there
// is no reflection): component "Text", name "text", type "text" (the label's text); component "Image", name
// "picture", type "picture" (Image::SetPicture); component "AudioSource", name "clip", type "sound"
// (AudioSource::SetClip). Types are the key value kinds of LocalizationType.
struct TargetFieldInfo {
    std::string name;
    std::string component;
    std::string type;

    bool IsValid() const { return !name.empty() && !component.empty() && !type.empty(); }
};

// Contract: the binding (keyUId, targetField, isConnected) and the declared parameters with their start values are
// set when the screen is built (Bind / Connect do it by key name); code then only sets parameter values or rebinds
// with QuickConnect. The target is rewritten when the component is enabled, on every language change while it is
// enabled, on every SetStringParameter of a declared name and on QuickConnect. Every missing piece (key,
// component, translation) leaves the target as it was, silently.
//
// Right to left (current language "ar" or "fa"): a label's text is first written colour-wrapped (invisible), and
// one frame later replaced by the shaped text broken into lines from the right (FixArabicText) with its alignment
// mirrored; afterwards the label is laid out again only when its text, rectangle size or font size changed. A
// label that shows markup as written (richText off) cannot hide the wrapped text, so it gets the shaped text at
// once instead; the line breaking follows a frame later as for the others. A blank text is written unchanged. When
// the language changes to a left-to-right one, the alignment the label had before mirroring comes back.
class Localize : public Component {
public:
    std::string keyUId;
    TargetFieldInfo targetField;
    bool isConnected = false;
    // The last text written, after parameters and before shaping.
    std::string originalText;
    // The label's text, rectangle size and font size right after the last right-to-left fix.
    std::string lastText;
    Vector2 lastSizeDelta;
    int lastFontSize = 0;
    std::vector<StringParameter> stringParameters;

    // Adds a Localize to object, bound to the key named keyName (names compare ignoring case) and declaring the
    // given parameters with their start values; the target is the sibling that takes the key's kind of value.
    // The component is added even when the binding fails (logged), so the object keeps its own text.
    static Localize* Bind(GameObject* object, std::string_view keyName, std::vector<StringParameter> parameters = {});
    // Binds this component to the key named keyName, choosing the target by the key's kind; applies at once when
    // enabled. False (logged) when there is no such key or no sibling takes its kind of value.
    bool Connect(std::string_view keyName);

    const LocalizationKey* Key() const;
    const std::string& KeyUId() const { return keyUId; }
    const TargetFieldInfo& TargetField() const { return targetField; }
    bool IsConnected() const { return isConnected; }

    // Writes the key's value in the current language into the target.
    void ApplyLocalization();
    // Sets a declared parameter (exact name) and rewrites the target; an undeclared name changes nothing.
    void SetStringParameter(std::string_view name, std::string_view value);
    // SetStringParameter for a caller that hands its value over every frame: a declared parameter that already has
    // the value rewrites nothing, so the label is only laid out anew when the value really changes (a language
    // change is Localize's own).
    void SetStringParameterIfChanged(std::string_view name, std::string_view value);
    // The first declared parameter with exactly that name, or nullptr.
    const StringParameter* GetStringParameter(std::string_view name) const;
    // nullptr outside the list.
    const StringParameter* GetStringParameterAt(int index) const;
    // Rebinds to another key of the same value kind and rewrites the target. Nothing happens for an unknown name,
    // an invalid target or an unconnected component; a key of another kind is refused with a logged error.
    void QuickConnect(std::string_view keyName);
    // Whether the target is one of the supported ones, of a known value kind, and this object has its component.
    bool IsValidTargetField(const TargetFieldInfo& field) const;

    // Upper, middle and lower left become right; other alignments stay.
    static void SetRTLAlignment(Text& label);
    // Upper, middle and lower right become left; other alignments stay.
    static void SetLTRAlignment(Text& label);
    // Line breaking for right-to-left text: each paragraph of translation is shaped, and its words are walked from
    // the last to the first (the first one read), each put in front of the line unless that makes the label need
    // more than one line at its current width and font, in which case the line is finished. The label's text
    // becomes the finished lines, top to bottom, marked as in display order (Text::visualOrder), so the one text
    // layout measures the candidates and draws the lines as they stand.
    static void FixArabicText(Text& label, std::string_view translation);
    // Whether the current language is written right to left ("ar" or "fa").
    static bool IsRightToLeftLanguage();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The sibling component the target names (nullptr when absent or not supported).
    Component* TargetComponent() const;
    Text* TargetLabel() const;
    // One frame after it starts: lays the label out again when it changed since the last fix.
    Routine RightToLeftCheck();
    // Puts back the alignment a right-to-left fix replaced.
    void RestoreAlignment(Text& label);

    Connection languageListener;
    bool listening = false;
    bool rightToLeft = false;
    bool reportedKindMismatch = false;
    std::optional<Alignment> alignmentBeforeMirror;
};

} // namespace crypta
