/*
 * Writes a localized text, picture or sound into a component of the same object, and breaks
 * right-to-left text into lines. Binding finds the key by name, then stores its identifier and a
 * target from a small table; each write looks both up again, so a missing one simply ends that
 * write. Enabling, language changes, parameter changes and rebinding all write through
 * ApplyLocalization. For Arabic and Farsi labels that write is provisional: Update starts a check
 * each frame, which a frame later shapes originalText, breaks it into lines and mirrors the
 * alignment if something changed.
 */
#include "i18n/Localize.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/ArabicShaper.h"
#include "i18n/LocalizationManager.h"
#include "i18n/Translation.h"

#include <utility>

namespace crypta {

namespace {
// A property a key's value can be written to, and the kind of value it takes.
struct SupportedTarget {
    std::string_view component;
    std::string_view name;
    std::string_view type;
};

// A new row also needs a branch in FindComponent, without which it is never chosen, and a matching
// write in ApplyLocalization. Connect takes the first row that fits, so the order would matter
// once two rows share a type.
constexpr SupportedTarget supportedTargets[] = {
    {"Text", "text", LocalizationType::Text},
    {"Image", "picture", LocalizationType::Picture},
    {"AudioSource", "clip", LocalizationType::Sound},
};

const SupportedTarget* FindTarget(std::string_view component, std::string_view name)
{
    for(const SupportedTarget& target : supportedTargets)
        if(target.component == component && target.name == name)
            return &target;
    return nullptr;
}

bool IsKnownComponent(std::string_view component)
{
    for(const SupportedTarget& target : supportedTargets)
        if(target.component == component)
            return true;
    return false;
}

Component* FindComponent(const GameObject& object, std::string_view component)
{
    if(component == "Text")
        return object.GetComponent<Text>();
    if(component == "Image")
        return object.GetComponent<Image>();
    if(component == "AudioSource")
        return object.GetComponent<AudioSource>();
    return nullptr;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while(!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while(!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

// Keeps empty parts and returns at least one: "a,,b" split at a comma gives "a", "" and "b", and
// an empty text gives one empty part. The parts are views into text, so the caller keeps that
// string alive and unchanged while using them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for(;;)
    {
        size_t end = text.find(separator, start);
        if(end == std::string_view::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string joined;
    for(size_t i = 0; i < parts.size(); ++i)
    {
        if(i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

// The invisible form a plain label shows until its right-to-left layout is ready.
constexpr std::string_view hiddenOpen = "<color=#00000000>";
constexpr std::string_view hiddenClose = "</color>";
}

Localize* Localize::Bind(GameObject* object, std::string_view keyName, std::vector<StringParameter> parameters)
{
    if(!object)
    {
        Log::Error("Localize: no object to bind to the key \"" + std::string(keyName) + "\"");
        return nullptr;
    }
    auto* localize = object->AddComponent<Localize>();
    // The parameters have to be in place before Connect, which may write the target at once and
    // would otherwise do so without their values.
    localize->stringParameters = std::move(parameters);
    localize->Connect(keyName);
    return localize;
}

// Nothing is stored until both the key and a target are found, so a failed call leaves an earlier
// binding as it was.
bool Localize::Connect(std::string_view keyName)
{
    const LocalizationKey* key = LocalizationManager::GetLocalizationKey(keyName);
    if(!key)
    {
        Log::Warning("Localize: no key named \"" + std::string(keyName) + "\" for \"" + GetGameObject()->GetPath() +
                     "\"");
        return false;
    }
    for(const SupportedTarget& target : supportedTargets)
    {
        if(target.type != key->Type() || !FindComponent(*GetGameObject(), target.component))
            continue;
        keyUId = key->UId();
        targetField = {std::string(target.name), std::string(target.component), std::string(target.type)};
        isConnected = true;
        // A disabled component is only bound here; OnEnable does the writing later.
        if(IsActiveAndEnabled())
            ApplyLocalization();
        return true;
    }
    Log::Warning("Localize: \"" + GetGameObject()->GetPath() + "\" has nothing that shows the " + key->Type() +
                 " of the key \"" + key->Name() + "\"");
    return false;
}

const LocalizationKey* Localize::Key() const
{
    if(keyUId.empty())
        return nullptr;
    return LocalizationManager::GetLocalizationKeyByUId(keyUId);
}

Component* Localize::TargetComponent() const
{
    if(!FindTarget(targetField.component, targetField.name))
        return nullptr;
    return FindComponent(*GetGameObject(), targetField.component);
}

Text* Localize::TargetLabel() const
{
    if(targetField.component != "Text" || targetField.name != "text")
        return nullptr;
    return GetGameObject()->GetComponent<Text>();
}

bool Localize::IsRightToLeftLanguage()
{
    // The match is exact, so a code such as "ar-EG" or "AR" counts as left to right.
    const std::string code = LocalizationManager::CurrentLanguage().code;
    return code == "ar" || code == "fa";
}

void Localize::ApplyLocalization()
{
    rightToLeft = IsRightToLeftLanguage();
    // Comes before the early returns below, so the alignment is restored even when the key has no
    // translation in the new language.
    if(!rightToLeft && alignmentBeforeMirror)
        if(Text* label = TargetLabel())
            RestoreAlignment(*label);

    const LocalizationKey* key = Key();
    if(!key)
        return;
    Component* target = TargetComponent();
    if(!target)
        return;
    std::optional<std::string> value = key->GetTranslation();
    if(!value)
        return;
    // Not null here: TargetComponent gave a component only after FindTarget had found the same
    // pair.
    const SupportedTarget* kind = FindTarget(targetField.component, targetField.name);
    // The casts below depend on this check. The binding fields are public, so a text target can be
    // paired with a picture key. The flag stays set, which limits the warning to one per
    // component.
    if(kind->type != key->Type())
    {
        if(!reportedKindMismatch)
            Log::Warning("Localize: \"" + GetGameObject()->GetPath() + "\" shows a " + std::string(kind->type) +
                         " but is bound to the " + key->Type() + " key \"" + key->Name() + "\"");
        reportedKindMismatch = true;
        return;
    }

    if(key->Type() == LocalizationType::Text)
    {
        std::string text = StringParameter::ReplaceByStringParameters(*value, stringParameters);
        // Kept unshaped because RightToLeftCheck starts from it on every layout; by then the
        // label's own text may be hidden, shaped or already broken into lines.
        originalText = text;
        auto* label = static_cast<Text*>(target);
        // Shaped text is in display order; the hidden form and every left-to-right text are in reading order.
        bool shaped = rightToLeft && !IsBlank(text) && !label->richText;
        if(rightToLeft && !IsBlank(text))
        {
            if(label->richText)
                text = std::string(hiddenOpen) + text + std::string(hiddenClose);
            else
                text = ArabicShaper::Current().Shape(text);
        }
        label->text = std::move(text);
        // Written on every pass, so a label going back to a left-to-right language loses the
        // display-order mark that FixArabicText set.
        label->visualOrder = shaped;
    }
    else if(key->Type() == LocalizationType::Picture)
        static_cast<Image*>(target)->SetPicture(*value);
    else
        static_cast<AudioSource*>(target)->SetClip(*value);
}

void Localize::SetStringParameter(std::string_view name, std::string_view value)
{
    for(StringParameter& parameter : stringParameters)
    {
        if(parameter.name == name)
        {
            parameter.value = std::string(value);
            ApplyLocalization();
            return;
        }
    }
}

void Localize::SetStringParameterIfChanged(std::string_view name, std::string_view value)
{
    // An unneeded rewrite is visible in a right-to-left label with markup, which goes back to its
    // hidden form until the next check. An undeclared name passes this test and then changes
    // nothing in SetStringParameter.
    if(const StringParameter* current = GetStringParameter(name); current && current->value == value)
        return;
    SetStringParameter(name, value);
}

const StringParameter* Localize::GetStringParameter(std::string_view name) const
{
    for(const StringParameter& parameter : stringParameters)
        if(parameter.name == name)
            return &parameter;
    return nullptr;
}

const StringParameter* Localize::GetStringParameterAt(int index) const
{
    if(index < 0 || index >= static_cast<int>(stringParameters.size()))
        return nullptr;
    return &stringParameters[static_cast<size_t>(index)];
}

void Localize::QuickConnect(std::string_view keyName)
{
    const LocalizationKey* key = LocalizationManager::GetLocalizationKey(keyName);
    if(!key)
        return;
    // Only the key changes below; the target chosen earlier is reused, so it must still be present
    // and supported.
    if(!IsValidTargetField(targetField) || !isConnected)
        return;
    if(key->Type() != targetField.type)
    {
        Log::Error("Localize: Can't QuickConnect to key with other type that was Connected.");
        return;
    }
    keyUId = key->UId();
    // Unlike Connect, this writes even while the component is disabled.
    ApplyLocalization();
}

bool Localize::IsValidTargetField(const TargetFieldInfo& field) const
{
    if(!field.IsValid() || !IsKnownComponent(field.component) || !LocalizationType::IsKnown(field.type))
        return false;
    if(!FindComponent(*GetGameObject(), field.component))
        return false;
    // Catches a known component paired with a property the table lacks, such as "Image" with
    // "text".
    return FindTarget(field.component, field.name) != nullptr;
}

// Repeating the call changes nothing, as right alignments fall to the default case;
// RightToLeftCheck relies on this when it lays a label out again.
void Localize::SetRTLAlignment(Text& label)
{
    switch(label.alignment)
    {
    case Alignment::UpperLeft: label.alignment = Alignment::UpperRight; break;
    case Alignment::MiddleLeft: label.alignment = Alignment::MiddleRight; break;
    case Alignment::LowerLeft: label.alignment = Alignment::LowerRight; break;
    default: break;
    }
}

void Localize::SetLTRAlignment(Text& label)
{
    switch(label.alignment)
    {
    case Alignment::UpperRight: label.alignment = Alignment::UpperLeft; break;
    case Alignment::MiddleRight: label.alignment = Alignment::MiddleLeft; break;
    case Alignment::LowerRight: label.alignment = Alignment::LowerLeft; break;
    default: break;
    }
}

void Localize::RestoreAlignment(Text& label)
{
    // The stored value is used rather than SetLTRAlignment, because a label that was UpperRight
    // before mirroring must stay so and not become UpperLeft.
    if(alignmentBeforeMirror)
        label.alignment = *alignmentBeforeMirror;
    // Emptied so that the next right-to-left layout records the alignment the label has at that
    // time.
    alignmentBeforeMirror.reset();
    // The next right-to-left language lays the label out afresh.
    lastText.clear();
    lastSizeDelta = {};
    lastFontSize = 0;
}

void Localize::FixArabicText(Text& label, std::string_view translation)
{
    const ArabicShaper& shaper = ArabicShaper::Current();
    // The candidates and the result are shaped text in display order: measured, and drawn, as such.
    label.visualOrder = true;
    std::vector<std::string> paragraphs;
    for(std::string_view paragraph : Split(translation, '\n'))
    {
        std::string shaped = shaper.Shape(paragraph);
        std::vector<std::string_view> words = Split(shaped, ' ');
        std::vector<std::string> lines;
        // Finished lines lose the space the walk leaves at their end; an empty one (a first word wider than the
        // label) is not kept, so no blank line appears above it.
        auto finish = [&lines](std::string_view line) {
            if(!IsBlank(line))
                lines.emplace_back(Trim(line));
        };
        std::string line;
        // In display order the word read first stands last. With shaped text "c b a" and room for
        // two words, the line grows to "a ", then "b a "; "c b a " needs a second line, so "b a"
        // is finished and "c" starts the next, giving "b a" above "c".
        for(size_t i = words.size(); i-- > 0;)
        {
            std::string candidate = std::string(words[i]) + " " + line;
            if(label.LineCount(candidate) > 1)
            {
                finish(line);
                line = std::string(words[i]);
            }
            else
                line = std::move(candidate);
        }
        finish(line);
        // A paragraph without visible words adds no line, so an empty line in the translation does
        // not appear in the label.
        if(!lines.empty())
            paragraphs.push_back(Join(lines, "\n"));
    }
    label.text = Join(paragraphs, "\n");
}

void Localize::OnEnable()
{
    // The listener is dropped while disabled, so this write catches up with a language change
    // missed in the meantime.
    ApplyLocalization();
    if(!listening)
    {
        languageListener = LocalizationManager::OnChangeLanguage.AddListener([this] { ApplyLocalization(); });
        listening = true;
    }
}

void Localize::OnDisable()
{
    // The handler captures this component, so the connection ends here and OnEnable makes a new
    // one.
    languageListener.Reset();
    listening = false;
}

void Localize::Update()
{
    // Only right-to-left labels wait a frame each frame; everything else costs nothing here.
    if(rightToLeft && TargetLabel())
        StartRoutine(RightToLeftCheck());
}

Routine Localize::RightToLeftCheck()
{
    co_await NextFrame{};
    // The language may have turned left to right during the frame waited.
    if(!rightToLeft || IsBlank(originalText))
        co_return;
    Text* label = TargetLabel();
    if(!label)
        co_return;
    const Vector2 size = GetGameObject()->rect.size;
    // lastText is the result of the previous fix, so that result does not trigger another one.
    // Text written since, such as the hidden form from ApplyLocalization, differs and is replaced
    // by a fresh layout of originalText.
    if(label->text == lastText && size == lastSizeDelta && label->fontSize == lastFontSize)
        co_return;
    FixArabicText(*label, originalText);
    // Recorded once, before mirroring. An UpperLeft label becomes UpperRight below; storing again
    // on a second layout, say after a resize, would save UpperRight and lose the original.
    if(!alignmentBeforeMirror)
        alignmentBeforeMirror = label->alignment;
    SetRTLAlignment(*label);
    lastText = label->text;
    lastSizeDelta = size;
    lastFontSize = label->fontSize;
}

} // namespace crypta
