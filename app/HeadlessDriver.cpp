/*
 * Runs a game without a window from text commands, one per line, and answers each with one line of
 * JSON. Run reads the lines; Execute takes the first word, finds it in the Commands table and
 * calls that row's member with the trimmed rest. Here frames run only inside commands, so a script
 * decides how far the game goes between two looks at its state. Clicks and typing are queued as
 * input and take effect in a frame the command itself runs. Quit and import set finished, after
 * which no further command is carried out.
 */
#include "app/HeadlessDriver.h"

#include "rewards/PlaceholderAdNetwork.h"
#include "services/GameServices.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SaveArchive.h"
#include "state/GameDataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <thread>

namespace crypta {

using nlohmann::json;

namespace {
// One frame of the driver's frame loop.
constexpr double frameSeconds = 1. / 60.;
// A guard against an advance that would run for hours of real time by mistake (about 7 days of frames).
constexpr double maxAdvanceSeconds = 7. * 24. * 3600.;

// The indent of -1 keeps the JSON on one line, which the line-by-line protocol of Run needs; line
// breaks inside strings are escaped. Invalid UTF-8, from a label or a command, is replaced by
// U+FFFD where the default handler would throw.
std::string Dump(const json& answer)
{
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Ok(json answer = json::object())
{
    answer["ok"] = true;
    return Dump(answer);
}

std::string Fail(std::string_view error)
{
    return Dump(json{{"ok", false}, {"error", std::string(error)}});
}

std::string IsoUtc(DateTime time)
{
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps instants before 1970 on the right day: one second
    // before the epoch is 1969-12-31T23:59:59Z. Fractions of a second are cut, so 10:00:00.9
    // prints as 10:00:00Z.
    sys_days day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string_view Trim(std::string_view text)
{
    while(!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while(!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Splits off the first word; the rest keeps its inner spaces.
std::string_view NextWord(std::string_view& rest)
{
    // "  type Name hello  there" gives "type" and leaves "Name hello  there"; with a single word
    // the rest becomes empty.
    rest = Trim(rest);
    size_t space = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : Trim(rest.substr(space));
    return word;
}

bool ParseDouble(std::string_view text, double& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "1.5s" fails. from_chars also accepts "inf" and "nan";
    // the last test refuses them, since a NaN would slip through the range comparisons of the
    // callers.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseInt(std::string_view text, long long& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Builds the node depth first, calling itself once per child. The keys text, picture and children
// are left out for an object that has none, so a script must test for them before reading them.
json DescribeTree(const GameObject& object)
{
    json node{{"name", object.GetName()}, {"active", object.ActiveInHierarchy()}};
    if(auto* text = object.GetComponent<Text>())
        node["text"] = text->text;
    if(auto* image = object.GetComponent<Image>())
        node["picture"] = image->GetPicturePath();
    json children = json::array();
    for(size_t i = 0; i < object.ChildCount(); ++i)
        children.push_back(DescribeTree(*object.GetChild(i)));
    if(!children.empty())
        node["children"] = std::move(children);
    return node;
}

json DescribeSetting(const SettingValue& value)
{
    switch(value.kind)
    {
    case SettingKind::Int: return json{{"kind", "int"}, {"value", value.intValue}};
    case SettingKind::Float: return json{{"kind", "float"}, {"value", value.floatValue}};
    case SettingKind::Text: return json{{"kind", "text"}, {"value", value.textValue}};
    }
    return json::object();
}
}

json HeadlessDriver::SaveState()
{
    // The focus loss and the quit end in a save; whether it reached the disk is what a script needs to know.
    SettingsStore& store = engine.Settings();
    json state{{"saved", store.Healthy()}};
    if(!store.Healthy())
        state["saveError"] = store.LastError();
    return state;
}

HeadlessDriver::HeadlessDriver(Engine& engine) : engine(engine)
{
}

// Answers go out one line each and are flushed at once, so a program at the other end of a pipe
// can wait for each answer before it sends the next command. Blank lines get no answer. The exit
// code is 0 even when commands failed; a script reads ok in the answers.
int HeadlessDriver::Run(std::istream& in, std::ostream& out)
{
    std::string line;
    while(!finished && std::getline(in, line))
    {
        if(Trim(line).empty())
            continue;
        out << Execute(line) << '\n' << std::flush;
    }
    // Input that ends without a quit command still gets the quit event, and with it the game's
    // save; its answer is not printed.
    if(!finished)
        Execute("quit");
    return 0;
}

// ---- the commands ----

// One command of the driver: its name, how it is called, what it does (the `help` answer lists these), and the
// member that runs it with the rest of the line after the name.
struct HeadlessDriver::Command {
    std::string_view name;
    std::string_view usage;
    std::string_view help;
    std::string (HeadlessDriver::*run)(std::string_view rest);
};

const std::vector<HeadlessDriver::Command>& HeadlessDriver::Commands()
{
    // New commands are one row here and one member below; the README's table lists the same.
    static const std::vector<Command> commands = {
        {"advance", "advance SECONDS", "runs frames of 1/60 s while the clock advances (up to 7 days)", &HeadlessDriver::Advance},
        {"settle", "settle [SECONDS]", "runs frames of 1/60 s, waiting real time between them, until no network request is pending (at most SECONDS of real time, default 10)", &HeadlessDriver::Settle},
        {"scene", "scene", "the active scene's own name", &HeadlessDriver::SceneName},
        {"load", "load NAME", "loads a scene by name (any letter case) and runs one frame", &HeadlessDriver::Load},
        {"find", "find X", "whether X exists, whether it is active, its path", &HeadlessDriver::FindObject},
        {"text", "text X", "the text of X's label", &HeadlessDriver::TextOf},
        {"image", "image X", "the resource path of X's picture", &HeadlessDriver::ImageOf},
        {"press", "press X", "a click on X's button in the next frame", &HeadlessDriver::Press},
        {"type", "type X TEXT", "focuses X's text field and types TEXT (the rest of the line) into it, as the keyboard does, in the next frame", &HeadlessDriver::Type},
        {"tap", "tap [N]", "N presses (default 1) of the tap-to-mine area, one frame each", &HeadlessDriver::Tap},
        {"tree", "tree [X]", "the object tree of the scene, or below X", &HeadlessDriver::Tree},
        {"get", "get KEY", "reads a saved key: its kind and value, or absent", &HeadlessDriver::GetKey},
        {"set", "set KEY int|float|text VALUE", "writes a saved key; VALUE is the rest of the line", &HeadlessDriver::SetKey},
        {"delete", "delete KEY", "deletes a saved key", &HeadlessDriver::DeleteKey},
        {"ads", "ads normal|loadMustFail|showMustFail", "how the placeholder ads behave from now on: normally, every load fails, or every show fails", &HeadlessDriver::Ads},
        {"focus", "focus lost|gained", "the application loses or regains focus; lost answers whether the save reached the disk", &HeadlessDriver::Focus},
        {"draw", "draw", "draws the current frame offscreen (needs --render)", &HeadlessDriver::Draw},
        {"screenshot", "screenshot FILE", "draws the current frame and writes it as a PNG (needs --render)", &HeadlessDriver::Screenshot},
        {"export", "export FILE", "saves the game, then writes the whole saved game to FILE", &HeadlessDriver::Export},
        {"import", "import FILE", "checks FILE, ends the run (saving it), then replaces the saved game by FILE's; the next run plays it", &HeadlessDriver::Import},
        {"help", "help", "lists the commands", &HeadlessDriver::Help},
        {"quit", "quit", "the application-quit event (the game saves), then exit 0", &HeadlessDriver::Quit},
    };
    return commands;
}

// Names must match exactly, in lower case as the table has them. Once finished is set, every
// command is refused, since the engine has already been told to quit.
std::string HeadlessDriver::Execute(std::string_view line)
{
    if(finished)
        return Fail("the game has quit");
    std::string_view rest = line;
    std::string_view name = NextWord(rest);
    if(name.empty())
        return Fail("empty command");
    for(const Command& command : Commands())
        if(command.name == name)
        {
            // SetKey needs the untrimmed line: rest has lost the spaces at its end, which may
            // belong to a text value.
            currentLine = line;
            return (this->*command.run)(rest);
        }
    return Fail("unknown command \"" + std::string(name) + "\" (help lists the commands)");
}

// Returns null with error filled for an empty name or an unknown object. Commands that need the
// object use this; find does not, because there a missing object is an ordinary answer.
GameObject* HeadlessDriver::FindOrExplain(std::string_view nameOrPath, std::string& error)
{
    if(nameOrPath.empty())
    {
        error = "missing object name or path";
        return nullptr;
    }
    GameObject* object = engine.FindByNameOrPath(nameOrPath);
    if(!object)
        error = "no object \"" + std::string(nameOrPath) + "\"";
    return object;
}

std::string HeadlessDriver::Advance(std::string_view rest)
{
    double seconds = 0.;
    if(!ParseDouble(rest, seconds) || seconds < 0. || seconds > maxAdvanceSeconds)
        return Fail("advance needs a number of seconds from 0 to 604800");
    double target = engine.GetClock().Time() + seconds;
    // Frames last 1/60 s, and the last is shortened to land on the target: advance 0.04 runs two
    // full frames (0.0333 s) and one of about 0.0067 s. The 1e-9 absorbs rounding in the summed
    // times, which could otherwise ask for one more tiny frame. A game that quits on the way ends
    // the loop early, and advance 0 runs no frame.
    while(!engine.HasQuit() && engine.GetClock().Time() + 1e-9 < target)
        engine.Frame(std::min(frameSeconds, target - engine.GetClock().Time()));
    return Ok({{"now", IsoUtc(engine.GetClock().UtcNow())}});
}

std::string HeadlessDriver::Settle(std::string_view rest)
{
    double seconds = 10.;
    if(!rest.empty() && (!ParseDouble(rest, seconds) || seconds < 0. || seconds > 600.))
        return Fail("settle needs a number of seconds from 0 to 600");
    // The network runs in real time while the game's clock is the driver's: frames go on (the game's clock with
    // them) with a short real pause between them, so the answers arrive and their callbacks run as they would in a
    // window.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // One frame runs before the first look at the pending count, even for settle 0, so that a
    // request the game starts in this frame is counted.
    engine.Frame(frameSeconds);
    while(!engine.HasQuit() && engine.Http().PendingCount() > 0 && std::chrono::steady_clock::now() < until)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine.Frame(frameSeconds);
    }
    // A pending count above 0 tells the script that the wait ended before the network was idle, by
    // the time limit or by the game quitting.
    return Ok({{"pending", engine.Http().PendingCount()}, {"now", IsoUtc(engine.GetClock().UtcNow())}});
}

std::string HeadlessDriver::SceneName(std::string_view)
{
    return Ok({{"scene", engine.ActiveSceneName()}});
}

std::string HeadlessDriver::Load(std::string_view rest)
{
    if(rest.empty() || !engine.HasScene(rest))
        return Fail("no scene named \"" + std::string(rest) + "\"");
    engine.LoadScene(rest);
    // Loads happen at the end of a frame, as the game's own navigation does.
    engine.Frame(frameSeconds);
    return Ok({{"scene", engine.ActiveSceneName()}});
}

std::string HeadlessDriver::FindObject(std::string_view rest)
{
    GameObject* object = engine.FindByNameOrPath(rest);
    if(!object)
        return Ok({{"found", false}});
    return Ok({{"found", true}, {"active", object->ActiveInHierarchy()}, {"path", object->GetPath()}});
}

std::string HeadlessDriver::TextOf(std::string_view rest)
{
    std::string error;
    GameObject* object = FindOrExplain(rest, error);
    if(!object)
        return Fail(error);
    auto* text = object->GetComponent<Text>();
    if(!text)
        return Fail("\"" + std::string(rest) + "\" has no text");
    return Ok({{"text", text->text}});
}

std::string HeadlessDriver::ImageOf(std::string_view rest)
{
    std::string error;
    GameObject* object = FindOrExplain(rest, error);
    if(!object)
        return Fail(error);
    auto* image = object->GetComponent<Image>();
    if(!image)
        return Fail("\"" + std::string(rest) + "\" has no picture");
    return Ok({{"image", image->GetPicturePath()}});
}

std::string HeadlessDriver::Press(std::string_view rest)
{
    std::string error;
    GameObject* object = FindOrExplain(rest, error);
    if(!object)
        return Fail(error);
    if(!object->ActiveInHierarchy())
        return Fail("\"" + std::string(rest) + "\" is not active");
    // Buttons, toggles and input fields all take clicks.
    auto* control = object->GetComponent<Selectable>();
    if(!control)
        return Fail("\"" + std::string(rest) + "\" has no button");
    // A real click: it reaches the control in the input phase of the next frame.
    bool clicked = false;
    // The click runs later, inside Frame, and the control may have been destroyed by then; the
    // handle gives null in that case and clicked stays false. Capturing clicked by reference works
    // because the frame runs the queued input before this method returns.
    Handle<Selectable> target(control);
    engine.QueueInput([target, &clicked] {
        if(Selectable* c = target.Get())
            clicked = c->Press();
    });
    engine.Frame(frameSeconds);
    return Ok({{"clicked", clicked}});
}

std::string HeadlessDriver::Type(std::string_view rest)
{
    // The object is the first word and everything after one space is typed: "type Name  hi" types
    // " hi" with its leading space. Spaces at the end of the line are gone, since Execute passes a
    // trimmed rest.
    std::size_t space = rest.find(' ');
    if(space == std::string_view::npos || space == 0)
        return Fail("type needs an object and the text to type");
    std::string_view name = rest.substr(0, space);
    std::string typed(rest.substr(space + 1));
    std::string error;
    GameObject* object = FindOrExplain(name, error);
    if(!object)
        return Fail(error);
    auto* field = object->GetComponent<InputField>();
    if(!field)
        return Fail("\"" + std::string(name) + "\" has no text field");
    if(!object->ActiveInHierarchy())
        return Fail("\"" + std::string(name) + "\" is not active");
    Handle<InputField> target(field);
    engine.QueueInput([target, typed] {
        if(InputField* f = target.Get())
        {
            f->Focus();
            f->AppendText(typed);
        }
    });
    engine.Frame(frameSeconds);
    return Ok({{"text", field->GetText()}});
}

std::string HeadlessDriver::Tap(std::string_view rest)
{
    long long count = 1;
    if(!rest.empty() && (!ParseInt(rest, count) || count < 1 || count > 100000))
        return Fail("tap needs a count from 1 to 100000");
    GameObject* area = engine.Find("TapArea");
    Button* button = area ? area->GetComponent<Button>() : nullptr;
    if(!button)
        return Fail("no tap area in this scene");
    Handle<Button> target(button);
    long long clicked = 0;
    // Each press gets its own frame, and the loop stops once the handle is empty, for instance
    // when a press has led to the button's removal. taps counts the presses the button accepted,
    // so it can be lower than N.
    for(long long i = 0; i < count && target; ++i)
    {
        engine.QueueInput([target, &clicked] {
            if(Button* b = target.Get(); b && b->Press())
                ++clicked;
        });
        engine.Frame(frameSeconds);
    }
    return Ok({{"taps", clicked}});
}

std::string HeadlessDriver::Tree(std::string_view rest)
{
    // Without a name the answer covers the roots of the scene and names it; with one it is a
    // single node, so tree is an array in the first case and an object in the second.
    if(rest.empty())
    {
        json roots = json::array();
        for(GameObject* root : engine.RootObjects())
            roots.push_back(DescribeTree(*root));
        return Ok({{"scene", engine.ActiveSceneName()}, {"tree", roots}});
    }
    std::string error;
    GameObject* object = FindOrExplain(rest, error);
    if(!object)
        return Fail(error);
    return Ok({{"tree", DescribeTree(*object)}});
}

std::string HeadlessDriver::GetKey(std::string_view rest)
{
    if(rest.empty())
        return Fail("get needs a key");
    std::optional<SettingValue> value = engine.Settings().Get(rest);
    // A key that is not there is a successful answer with absent, so a script can tell it from a
    // wrong command.
    if(!value)
        return Ok({{"absent", true}});
    return Ok(DescribeSetting(*value));
}

// Works on currentLine, not on the trimmed rest, so that a text value keeps its spaces at both
// ends. The first "set" in the line is the command's own name, since Execute matched it as the
// first word.
std::string HeadlessDriver::SetKey(std::string_view)
{
    // "set KEY KIND VALUE": the value is the rest of the line after one space, inner spaces included.
    std::string_view tail = currentLine.substr(currentLine.find("set") + 3);
    auto word = [&tail]() {
        while(!tail.empty() && (tail.front() == ' ' || tail.front() == '\t'))
            tail.remove_prefix(1);
        size_t end = tail.find_first_of(" \t");
        std::string_view w = tail.substr(0, end);
        tail = end == std::string_view::npos ? std::string_view{} : tail.substr(end);
        return w;
    };
    std::string_view key = word();
    std::string_view kind = word();
    // Only the one separator goes: for "set Name text  hi " tail is "  hi " and the value " hi ".
    // With nothing after the kind the value is empty, which text accepts and the number kinds
    // refuse.
    std::string_view value = tail.empty() ? tail : tail.substr(1);
    // A line from a Windows-style script ends in a carriage return that getline leaves in place;
    // it must not be stored.
    while(!value.empty() && (value.back() == '\r' || value.back() == '\n'))
        value.remove_suffix(1);
    if(key.empty())
        return Fail("set needs a key, a kind and a value");
    if(kind == "int")
    {
        long long number = 0;
        // ParseInt reads 64 bits, so 3000000000 arrives whole and is refused here, before the cast
        // to 32 bits could change it.
        if(!ParseInt(Trim(value), number) || number < INT32_MIN || number > INT32_MAX)
            return Fail("set int needs a 32-bit integer");
        engine.Settings().SetInt(key, static_cast<int32_t>(number));
    }
    else if(kind == "float")
    {
        double number = 0.;
        // A double beyond the float range would be stored as an infinity.
        if(!ParseDouble(Trim(value), number) || std::fabs(number) > std::numeric_limits<float>::max())
            return Fail("set float needs a finite number within the 32-bit float range");
        engine.Settings().SetFloat(key, static_cast<float>(number));
    }
    else if(kind == "text")
        engine.Settings().SetString(key, value);
    else
        return Fail("set needs a kind: int, float or text");
    return Ok();
}

std::string HeadlessDriver::DeleteKey(std::string_view rest)
{
    if(rest.empty())
        return Fail("delete needs a key");
    engine.Settings().DeleteKey(rest);
    return Ok();
}

std::string HeadlessDriver::Focus(std::string_view rest)
{
    if(rest != "lost" && rest != "gained")
        return Fail("focus needs lost or gained");
    engine.SetApplicationFocus(rest == "gained");
    return rest == "lost" ? Ok(SaveState()) : Ok();
}

std::string HeadlessDriver::Ads(std::string_view rest)
{
    // The switches exist only on the placeholder network; with another one, or none, the cast
    // gives null and the command says so.
    auto* placeholders = dynamic_cast<PlaceholderAdNetwork*>(GameServices::Current().adNetwork.get());
    if(!placeholders)
        return Fail("this game's ads are not placeholders");
    if(rest != "normal" && rest != "loadMustFail" && rest != "showMustFail")
        return Fail("ads needs normal, loadMustFail or showMustFail");
    // Both switches are written each time, so loadMustFail after showMustFail clears the earlier
    // one, and normal clears both.
    placeholders->SetTestSwitches({.loadMustFail = rest == "loadMustFail", .showMustFail = rest == "showMustFail"});
    return Ok({{"ads", std::string(rest)}});
}

std::string HeadlessDriver::Draw(std::string_view)
{
    if(!screenshot)
        return Fail("drawing needs --render");
    std::string error;
    // An empty file name asks the function to draw without writing a file.
    if(!screenshot(std::string(), error))
        return Fail(error);
    return Ok();
}

std::string HeadlessDriver::Screenshot(std::string_view rest)
{
    if(rest.empty())
        return Fail("screenshot needs a file name");
    if(!screenshot)
        return Fail("screenshots need --render");
    std::string error;
    if(!screenshot(std::string(rest), error))
        return Fail(error);
    return Ok({{"file", std::string(rest)}});
}

std::string HeadlessDriver::Export(std::string_view rest)
{
    if(rest.empty())
        return Fail("export needs a file name");
    // The counters the game keeps in memory belong in the file too.
    if(GameDataController* keeper = GameDataController::engine)
        keeper->LocalSaveGame();
    SaveArchive::Result result = SaveArchive::ExportToFile(engine.Settings(), std::filesystem::path(rest));
    if(!result.ok)
        return Fail(result.message);
    return Ok({{"file", std::string(rest)}, {"message", result.message}});
}

std::string HeadlessDriver::Import(std::string_view rest)
{
    if(rest.empty())
        return Fail("import needs a file name");
    // Checked before the run ends, so a damaged file leaves the game running as it was.
    std::ifstream file{std::filesystem::path(rest), std::ios::binary};
    if(!file)
        return Fail("cannot read \"" + std::string(rest) + "\"");
    // The file is read once, and the text checked here is the text imported below, so a change to
    // the file in between has no effect.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    SaveArchive::Values values;
    if(SaveArchive::Result check = SaveArchive::Read(text, values); !check.ok)
        return Fail(check.message);
    // A running game would write its in-memory counters over the imported ones: the run ends first, with its
    // own save, and the file replaces what it saved.
    engine.Quit();
    // Set before the import, so the run is over even if the import fails; Run then stops without
    // sending a second quit.
    finished = true;
    SaveArchive::Result result = SaveArchive::Import(engine.Settings(), text);
    if(!result.ok)
        return Fail(result.message);
    return Ok({{"message", result.message}, {"quit", true}});
}

std::string HeadlessDriver::Help(std::string_view)
{
    json commands = json::array();
    for(const Command& command : Commands())
        commands.push_back(json{{"usage", std::string(command.usage)}, {"help", std::string(command.help)}});
    return Ok({{"commands", commands}});
}

std::string HeadlessDriver::Quit(std::string_view)
{
    // The quit comes first because the answer reports the store's state after the save it causes.
    engine.Quit();
    finished = true;
    return Ok(SaveState());
}

} // namespace crypta
