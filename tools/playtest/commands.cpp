#include "playtest/commands.h"

#include "base/date_time.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "device/clipboard.h"
#include "device/files.h"
#include "device/folders.h"
#include "device/journal.h"
#include "device/links.h"
#include "engine/assets/scene_loader.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/window/screen.h"
#include "holegame/camera/simple_camera_follow.h"
#include "holegame/serving/ui_end_screen.h"
#include "playtest/autoplay.h"
#include "playtest/campaign.h"
#include "playtest/layout.h"
#include "playtest/monkey.h"
#include "playtest/reward_messages.h"
#include "playtest/session.h"
#include "rewards/web/request_handler.h"
#include "service_layer/core/core.h"
#include "service_layer/services/app_links/i_app_links_service.h"

namespace playtest {
namespace {

using Arguments = std::span<const std::string>;

struct Command {
    std::string_view name;
    std::string_view
        parameters;  ///< One word each; optional ones stand in square brackets, repeated ones end in "...".
    void (*run)(Session& session, Arguments arguments);
};

double Seconds(const std::string& text) {
    const auto seconds = base::Parse<double>(text);
    if (!(seconds >= 0) || std::isinf(seconds)) throw base::Error("expected a number of seconds, not '{}'", text);
    return seconds;
}

void Wait(Session& session, Arguments arguments) { session.RunFor(Seconds(arguments[0])); }

/// In the order in which a phone reports it.
void Pause(Session& session, Arguments) {
    session.engine().SetFocused(false);
    session.engine().SetPaused(true);
    session.Step();
}

void Resume(Session& session, Arguments) {
    session.engine().SetPaused(false);
    session.engine().SetFocused(true);
    session.Step();
}

void MoveClock(Session&, Arguments arguments) {
    base::WallClock::Advance(base::TimeSpan::FromSeconds(base::Parse<double>(arguments[0])));
}

/// Real seconds after which the rewards client gives up on an answer: a script against a server that hangs need not
/// wait as long as a player would.
void RewardsTimeout(Session&, Arguments arguments) {
    const double seconds = Seconds(arguments[0]);
    if (seconds == 0) throw base::Error("a time-out of 0 seconds would end every request at once");
    TavraSDK::WebRequests::RequestHandler::timeoutSeconds = seconds;
}

void Tap(Session& session, Arguments arguments) { session.ui().Tap(arguments[0]); }

/// Taps the middle of a collider in the world where the main camera shows it: a chest on the ground, say, at any size.
void TapInWorld(Session& session, Arguments arguments) {
    const base::Ref<engine::SceneObject> target = engine::Scene::Find(arguments[0]);
    if (!target) throw base::Error("There is no {} in the world", arguments[0]);
    const base::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) throw base::Error("No camera shows the world");
    const base::Ref<engine::Collider> collider = target->GetComponent<engine::Collider>();
    const base::Vec3 point = camera->WorldToScreenPoint(collider ? collider->bounds().center : target->position());
    if (point.z <= 0) throw base::Error("{} lies behind the camera", arguments[0]);
    session.ui().TapAt(base::Vec2(point));
}

void Drag(Session& session, Arguments arguments) {
    const auto point = [&](int index) {
        return base::Vec2(base::Parse<float>(arguments[index]), base::Parse<float>(arguments[index + 1]));
    };
    session.ui().Drag(point(0), point(2), Seconds(arguments[4]));
}

std::string_view Unquoted(const std::string& quoted) {
    if (quoted.size() < 2 || !quoted.starts_with('"')) throw base::Error("expected text in double quotes");
    return std::string_view(quoted).substr(1, quoted.size() - 2);
}

/// Drags the named list a quarter of the screen at a time, as a finger does, until a visible label contains the text:
/// the same part of a long page at every size. It looks further down the list first, then back up.
void Reveal(Session& session, Arguments arguments) {
    const std::string text(Unquoted(arguments[0]));
    constexpr int DRAGS_EACH_WAY = 8;
    const base::Vec2 from = engine::UiDriver::Locate(arguments[1]);
    const base::Vec2 step(0, static_cast<float>(engine::Screen::height()) / 4);
    for (int drags = 0; !engine::UiDriver::Shows(text); ++drags) {
        if (drags == 2 * DRAGS_EACH_WAY) {
            throw base::Error("no label contains \"{}\" however far {} goes", text, arguments[1]);
        }
        session.ui().Drag(from, drags < DRAGS_EACH_WAY ? from + step : from - step, 0.3);
        session.RunFor(0.3);
    }
}

void Type(Session& session, Arguments arguments) { session.ui().Type(Unquoted(arguments[0])); }

void Compose(Session& session, Arguments arguments) { session.ui().Compose(Unquoted(arguments[0])); }

void Strike(Session& session, Arguments arguments) { session.ui().Strike(arguments[0]); }

/// Puts a copy of a template on a canvas of its own, in front of everything: a part that the game shows nowhere yet.
void Open(Session& session, Arguments arguments) {
    const std::string& path = arguments[0];
    static int opened = 0;
    engine::DataNode children = engine::DataNode::Parse(
        fmt::format("Tryout{}: {{Canvas: {{sortingOrder: 1000}}, children: {{Part: {{template: {}}}}}}}", ++opened,
                    path),
        "open");
    children.key = "children";
    engine::SceneLoader::Add({.kind = engine::DataNode::Kind::Map, .children = {children}});
    session.Step();
}

void WaitForText(Session& session, const std::string& quoted, double seconds) {
    const auto isShown = [&] { return engine::UiDriver::Shows(base::Trim(quoted, "\"")); };
    if (!session.RunUntil(isShown, seconds)) throw base::Error("no visible label contains {}", quoted);
}

/// Fails when a visible label contains the text at any time within the seconds.
void Never(Session& session, Arguments arguments) {
    const std::string_view text = Unquoted(arguments[0]);
    if (session.RunUntil([&] { return engine::UiDriver::Shows(text); }, Seconds(arguments[1]))) {
        throw base::Error("a visible label contains \"{}\"", text);
    }
}

/// Hands the game a link as the system does when another application opens it; without one, the last that it received.
void OpenLink(Session&, Arguments arguments) {
    if (!arguments.empty()) return device::Links::onReceived.Raise(std::string(Unquoted(arguments[0])));
    const auto links = Tessel::Core::GetService<Tessel::AppLinks::IAppLinksService>();
    const auto last = links ? links->AppLink() : nullptr;
    if (!last) throw base::Error("the game has received no link yet");
    device::Links::onReceived.Raise(last->FullPath());
}

void Expect(Session& session, Arguments arguments) { WaitForText(session, arguments[0], 0); }

void Until(Session& session, Arguments arguments) { WaitForText(session, arguments[0], Seconds(arguments[1])); }

/// Copies the word that follows `TEXT` in a visible label, as a player copies a code out of a mail.
/// Copies the word that follows TEXT: in a visible label, or in the newest place of FILE in the data folder (a mail of
/// the stand-ins, say), which nobody sees on screen.
void Copy(Session&, Arguments arguments) {
    const std::string_view prefix = Unquoted(arguments[0]);
    const auto copyAfter = [prefix](const std::string& text, size_t at) {
        const std::string rest = text.substr(at + prefix.size());
        device::Clipboard::setText(rest.substr(0, rest.find_first_of(" \n.,")));
    };
    if (arguments.size() > 1) {
        const std::filesystem::path file = device::Folders::data() / arguments[1];
        const std::string text = device::Files::Read(file).value_or("");
        const size_t at = text.rfind(prefix);
        if (at == std::string::npos) throw base::Error("{} holds no \"{}\"", file.filename().string(), prefix);
        return copyAfter(text, at);
    }
    for (const auto& label : engine::UiDriver::VisibleLabels()) {
        const std::string text = label->plainText();
        const size_t at = text.find(prefix);
        if (at != std::string::npos) return copyAfter(text, at);
    }
    throw base::Error("no visible label contains \"{}\"", prefix);
}

/// Waits until the journal holds COUNT calls to SERVICE of CALL, those whose arguments contain TEXT when it is given,
/// and fails when that takes longer than SECONDS or when there are more. COUNT+ allows more.
void Journalled(Session& session, Arguments arguments) {
    const std::string& service = arguments[0];
    const std::string& call = arguments[1];
    const bool allowsMore = arguments[2].ends_with('+');
    const auto expected =
        base::Parse<size_t>(std::string_view(arguments[2]).substr(0, arguments[2].size() - allowsMore));
    const std::string text = arguments.size() > 4 ? std::string(Unquoted(arguments[4])) : "";
    const auto count = [&] {
        return static_cast<size_t>(
            std::ranges::count_if(device::Journal::Calls(service, call),
                                  [&](const base::Json& args) { return args.dump().find(text) != std::string::npos; }));
    };
    session.RunUntil([&] { return count() >= expected; }, Seconds(arguments[3]));
    if (const size_t found = count(); found < expected || (found > expected && !allowsMore)) {
        throw base::Error("the journal holds {} calls {}.{}{}, not {}", found, service, call,
                          text.empty() ? "" : " with \"" + text + "\"", arguments[2]);
    }
}

void PrintLabels(Session&, Arguments) {
    for (const auto& label : engine::UiDriver::VisibleLabels()) {
        fmt::print("{}: {}\n", label->object().path(), label->plainText());
    }
}

/// Parts of the UI that a picture leaves out, with the opacity that each had.
using Faded = std::vector<std::pair<base::Ref<engine::CanvasGroup>, float>>;

Faded FadeOut(Arguments paths) {
    Faded faded;
    for (const std::string& path : paths) {
        const base::Ref<engine::SceneObject> part = engine::Scene::Find(path);
        if (!part) throw base::Error("there is no active object '{}'", path);
        const auto group = part->GetOrAddComponent<engine::CanvasGroup>();
        faded.emplace_back(group, std::exchange(group->alpha, 0.0f));
    }
    return faded;
}

void Restore(const Faded& faded) {
    for (const auto& [group, alpha] : faded) group->alpha = alpha;
}

/// With the named parts of the UI faded out for one frame: a prize code, say, which no picture may keep.
void Screenshot(Session& session, Arguments arguments) {
    const Faded faded = FadeOut(arguments.subspan(1));
    if (!faded.empty()) session.Step();
    device::Files::Write(base::Trim(arguments[0], "\""), engine::Graphics::Screenshot().EncodePng());
    Restore(faded);
}

/// Draws one frame from straight above the middle of the level, wide enough for `span` units of ground either way,
/// with the named parts of the UI faded out, and then puts the camera and the UI back.
void Overview(Session& session, Arguments arguments) {
    const auto span = base::Parse<float>(arguments[0]);
    if (!(span > 0)) throw base::Error("expected a width of ground, not '{}'", arguments[0]);
    const base::Ref<SimpleCameraFollow> rig = SimpleCameraFollow::instance();
    const base::Ref<engine::Camera> camera = rig ? rig->camera() : nullptr;
    if (!camera) throw base::Error("there is no camera rig");

    engine::SceneObject& object = camera->object();
    const base::Vec3 position = object.position();
    const base::Quat rotation = object.rotation();
    const float fieldOfView = camera->fieldOfView;
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
    const float height = span / 2 / (halfHeight * std::min(1.0f, camera->aspect())) + 2;

    const Faded faded = FadeOut(arguments.subspan(2));

    rig->setEnabled(false);
    object.SetPositionAndRotation({0, height, 0}, base::LookRotation(-base::UP, base::FORWARD));
    session.Step();
    device::Files::Write(base::Trim(arguments[1], "\""), engine::Graphics::Screenshot().EncodePng());
    object.SetPositionAndRotation(position, rotation);
    rig->setEnabled(true);
    Restore(faded);
}

/// Taps each ingredient of the serving screen that has something to deliver, first to last.
void Serve(Session& session, Arguments) {
    for (const base::Ref<engine::Button>& button : engine::UiDriver::LiveButtons()) {
        // A delivery may take the row of an ingredient that it used up.
        if (!button) continue;
        const auto item = button->GetComponent<EndScreenItem>();
        if (item && item->quantity() > 0) session.ui().TapAt(engine::UiDriver::Locate(button->object()));
    }
}

void ShowMessage(Session& session, Arguments arguments) {
    ShowRewardsMessage(arguments[0]);
    session.Step();
}

void CheckLayout(Session&, Arguments arguments) {
    const std::string_view name = arguments.empty() ? "layout" : std::string_view(arguments[0]);
    for (const std::string& fault : FindLayoutFaults()) fmt::print("{}: {}\n", name, fault);
}

void PlayRound(Session& session, Arguments arguments) {
    const RoundScore score = Autoplay(session, arguments.empty() ? ALL_OBJECTS : base::Parse<int>(arguments[0]));
    fmt::print("swallowed {} of {}\n", score.swallowed, score.total);
}

void MeasureRound(Session& session, Arguments) {
    session.meter.emplace();
    Autoplay(session);
    fmt::print("{}", std::exchange(session.meter, std::nullopt)->Report());
}

void PlayLevels(Session& session, Arguments arguments) { PlayCampaign(session, base::Parse<int>(arguments[0])); }

void Monkey(Session& session, Arguments arguments) { PlayAtRandom(session, Seconds(arguments[0])); }

constexpr Command COMMANDS[] = {
    {"tap", "TARGET", Tap},
    {"drag", "X0 Y0 X1 Y1 SECONDS", Drag},
    {"tapworld", "NAME", TapInWorld},
    {"reveal", "\"TEXT\" LIST", Reveal},
    {"type", "\"TEXT\"", Type},
    {"key", "NAME", Strike},
    {"compose", "\"TEXT\"", Compose},
    {"open", "TEMPLATE", Open},
    {"expect", "\"TEXT\"", Expect},
    {"until", "\"TEXT\" SECONDS", Until},
    {"never", "\"TEXT\" SECONDS", Never},
    {"link", "[\"URL\"]", OpenLink},
    {"copy", "\"TEXT\" [FILE]", Copy},
    {"journal", "SERVICE CALL COUNT[+] SECONDS [\"TEXT\"]", Journalled},
    {"labels", "", PrintLabels},
    {"screenshot", "FILE [HIDE]...", Screenshot},
    {"overview", "SPAN FILE [HIDE]...", Overview},
    {"serve", "", Serve},
    {"message", "PRESET", ShowMessage},
    {"layout", "[NAME]", CheckLayout},
    {"autoplay", "[COUNT]", PlayRound},
    {"campaign", "LEVELS", PlayLevels},
    {"measure", "", MeasureRound},
    {"monkey", "SECONDS", Monkey},
    {"wait", "SECONDS", Wait},
    {"pause", "", Pause},
    {"resume", "", Resume},
    {"clock", "+SECONDS", MoveClock},
    {"timeout", "SECONDS", RewardsTimeout},
};

/// Splits at blanks, up to a "#". A word in double quotes may hold either, and keeps its quotes.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    while (!(line = base::Trim(line)).empty() && line[0] != '#') {
        size_t end = line.find_first_of(base::WHITE_SPACE);
        if (line[0] == '"') {
            end = line.find('"', 1);
            if (end++ == std::string_view::npos) throw base::Error("a quote is not closed");
        }
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(words.back().size());
    }
    return words;
}

}  // namespace

void RunLine(Session& session, std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;

    const Command* command = std::ranges::find(COMMANDS, words[0], &Command::name);
    if (command == std::end(COMMANDS)) throw base::Error("there is no command '{}'", words[0]);

    const Arguments arguments = Arguments(words).subspan(1);
    // A last parameter that ends in "..." may be given any number of times.
    const bool repeats = command->parameters.ends_with("...");
    const size_t most = SplitWords(command->parameters).size();
    const size_t least = most - std::ranges::count(command->parameters, '[');
    if (arguments.size() < least || (arguments.size() > most && !repeats)) {
        throw base::Error("expected: {} {}", command->name, command->parameters);
    }
    command->run(session, arguments);
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line:";
    for (const Command& command : COMMANDS) text += fmt::format("\n  {} {}", command.name, command.parameters);
    return text +
           "\nA key's NAME is one such as Enter, Backspace, Tab, Left or Home, or a letter, after any of shift+, "
           "ctrl+ and alt+.";
}

}  // namespace playtest
