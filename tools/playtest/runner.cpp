/*
 * Plays script commands in order against a game held in the same process. Execute sends a command
 * to its method, starting the game first for those that need one. Game time passes through Frames,
 * which steps the game and then turns errors gathered by the log sink into a failure. Pointer
 * commands look a node up by path, turn it into a window point, inject events and step frames so
 * the game can answer. Failures leave as ScriptError with the command that caused them. The data
 * folder outlives a single game, so a restart finds the save written at the last quit.
 */
#include "runner.h"

#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_startup.h"
#include "engine/app/app.h"
#include "engine/app/app_options.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/type_info.h"
#include "engine/data/json.h"
#include "engine/data/templates.h"
#include "engine/render/image.h"
#include "engine/scene/camera.h"
#include "engine/space/collider.h"
#include "engine/space/space.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "node_path.h"
#include "platform/connectivity.h"
#include "platform/data_folder.h"
#include "platform/links.h"
#include "platform/platform_services.h"
#include "player/user_data_manager.h"
#include "presentation/screens/ui_manager.h"
#include "shell/platform_screens.h"

namespace ember::playtest {
namespace {

constexpr const char* kSaveFile = "userdata.json";
constexpr double kDefaultUntil = 10;  // seconds

// A game screen's template, which opens over the lobby rather than in place of the game.
bool IsLobbyScreen(std::string_view screen) { return screen.starts_with("Canvas/"); }

// The value a JSON pointer (/player/gold, with ~1 for '/' and ~0 for '~') names, or null when there is none.
// Returns false when `pointer` is not a pointer at all.
bool ResolvePointer(const Json& root, const std::string& pointer, const Json*& found) {
  // Starting at the root makes the empty pointer name the whole document.
  found = &root;
  if (pointer.empty()) return true;
  if (pointer[0] != '/') return false;
  std::size_t at = 1;
  // One token per turn: "/player/gold" looks up "player", then "gold" inside it. A trailing slash
  // gives a last, empty token.
  while (true) {
    std::size_t end = pointer.find('/', at);
    std::string token;
    for (std::size_t i = at; i < (end == std::string::npos ? pointer.size() : end); ++i) {
      if (pointer[i] != '~') {
        token += pointer[i];
        continue;
      }
      char next = i + 1 < pointer.size() ? pointer[i + 1] : '\0';
      // A '~' followed by anything but 0 or 1, or standing last, makes the whole pointer
      // malformed.
      if (next != '0' && next != '1') return false;
      token += next == '0' ? '~' : '/';
      ++i;
    }
    // After a miss `found` stays null but the loop goes on, so a malformed tail is still told
    // apart from a value that is absent.
    if (found) {
      if (found->IsObject()) {
        found = found->Find(token);
      } else if (found->IsArray()) {
        // An index is "0" or digits without a leading zero, so "01" finds nothing. At most nine
        // digits are let through, which keeps std::stoul from overflowing.
        bool digits = !token.empty() && token.size() < 10 && (token == "0" || token[0] != '0') &&
                      token.find_first_not_of("0123456789") == std::string::npos;
        found = digits && std::stoul(token) < found->Size() ? &found->AsArray()[std::stoul(token)] : nullptr;
      } else {
        found = nullptr;
      }
    }
    if (end == std::string::npos) return true;
    at = end + 1;
  }
}

// Equal as values: 3 and 3.0 are the same number, and members may come in any order.
bool SameValue(const Json& a, const Json& b) {
  // Numbers come before the kind check, because 3 and 3.0 may differ in kind. Two integers are
  // compared as integers: as doubles, 9007199254740993 and 9007199254740992 would be equal.
  if (a.IsNumber() && b.IsNumber()) {
    if (a.IsInteger() && b.IsInteger()) return a == b;
    return a.AsDouble() == b.AsDouble();
  }
  if (a.GetKind() != b.GetKind()) return false;
  if (a.IsArray()) {
    if (a.Size() != b.Size()) return false;
    for (std::size_t i = 0; i < a.Size(); ++i) {
      if (!SameValue(a.AsArray()[i], b.AsArray()[i])) return false;
    }
    return true;
  }
  if (a.IsObject()) {
    // With equal sizes and no repeated keys, finding the keys of `a` in `b` also rules out extra
    // keys in `b`.
    if (a.Size() != b.Size()) return false;
    for (const auto& [key, value] : a.AsObject()) {
      const Json* other = b.Find(key);
      if (!other || !SameValue(value, *other)) return false;
    }
    return true;
  }
  return a == b;
}

double ReadSeconds(const Command& command, const std::string& text) {
  char* end = nullptr;
  double seconds = std::strtod(text.c_str(), &end);
  // The number must use up the whole text, so "5s" is refused. Empty text needs its own test,
  // since strtod stops at its terminator as if all had been read. The upper bound keeps the frame
  // count (86400 * 60 = 5184000) within an int.
  if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 86400)
    throw ScriptError(command, "expected seconds from 0 to 86400, got '" + text + "'");
  return seconds;
}

// Like ReadSeconds but without a range, so negative values pass; callers with limits check them
// themselves. strtod also reads "inf" and "nan", which isfinite turns away.
double ReadNumber(const Command& command, const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value))
    throw ScriptError(command, "expected a number, got '" + text + "'");
  return value;
}

std::string Join(const std::vector<std::string>& words, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

std::string Label(const Node& node) {
  std::string label = node.Name();
  for (std::size_t i = 0; i < node.ComponentCount(); ++i)
    label += " " + std::string(node.ComponentAt(i).Type().name);
  return label;
}

void PrintTree(const Node& node, int depth, std::ostream& out) {
  // The same test that path lookup uses, so the tree shows what a path can name. A hidden node
  // hides its whole branch.
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << Label(node);
  if (auto text = NodeText(node)) out << " \"" << *text << "\"";
  out << "\n";
  for (std::size_t i = 0; i < node.ChildCount(); ++i) PrintTree(node.Child(i), depth + 1, out);
}

// Links the game opens go to the log, never to a browser: a script (or the monkey) may tap every button.
class LoggedLinks final : public platform::LinkOpener {
 public:
  // Returns true for a web link although nothing is opened, so the caller sees a success. A
  // refused link logs a warning, which is printed but does not fail the script.
  bool Open(std::string_view url) override {
    if (!platform::IsWebLink(url)) {
      LogWarning("Link refused: only http and https addresses are opened: " + std::string(url));
      return false;
    }
    LogInfo("playtest: the game opens " + std::string(url));
    return true;
  }
};

}  // namespace

// Prepares the data folder, the pointing callbacks and the log sink, but does not start the game.
// That waits for the first command that needs it, so a script can put a save in place beforehand.
Runner::Runner(RunOptions options) : options_(std::move(options)) {
  utc_ = std::make_shared<ManualUtcClock>(options_.utc_ticks);
  // The monkey has its own generator, so its choices repeat for the same seed and take no draws
  // from the game's generator.
  monkey_rng_ = std::make_unique<Random>(options_.seed ^ 0x6d6f6e6b6579ull);
  if (options_.data_dir) {
    data_path_ = *options_.data_dir;
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "emberwall-playtest-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so `pattern` holds the folder's path
    // afterwards. The flag set below makes the destructor delete this folder; one given in the
    // options is kept.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    data_path_ = pattern;
    temporary_data_ = true;
  }
  // Laid out first, so that a screen made since the last frame is where the next frame will show it.
  pointing_.hit_test = [this](Vec2 at) {
    // `app_` is read at the time of the call, so the callback keeps working after a restart puts
    // another game there. A game must be running when it is called.
    app_->GetEngine().Service<ui::UiSystem>().Layout();
    return app_->GetEngine().Service<ui::UiInput>().HitTest(at);
  };
  pointing_.screen_rect = [this](const Node& node) -> std::optional<Box> {
    ui::UiSystem& ui = app_->GetEngine().Service<ui::UiSystem>();
    ui.Layout();
    Box rect = app_->GetEngine().Service<ui::UiInput>().ScreenRectOf(node);
    // A rectangle without width or height counts as no UI place, and the node gets its chance as a
    // thing on the battlefield.
    if (rect.Size().x > 0 && rect.Size().y > 0) return rect;
    // A thing on the battlefield that takes presses (a board cell): its place through the main camera.
    const scene::Camera* camera = scene::Camera::Main();
    if (!camera || !node.GetComponent<Collider>()) return std::nullopt;
    const Vec2 at = camera->WorldToWindow(node.WorldPosition(), ui.Space());
    // A small box around the point, so that its centre is the point itself: (100, 50) gives (99,
    // 49) to (101, 51).
    return Box{at - Vec2{1, 1}, at + Vec2{1, 1}};
  };
  std::string error;
  data_ = platform::DataFolder::Open(data_path_, error);
  if (!data_) throw std::runtime_error(error);
  // Errors are stored rather than thrown from inside the game's logging; CheckReports raises them
  // once control is back here. Info lines go to the trace, other levels to stderr, and of those
  // Error alone is stored. Exceptions handed to the sink are stored as well.
  SetLogSink({
      .line =
          [this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Info) {
              Trace("log " + std::string(text));
              return;
            }
            std::cerr << text << "\n";
            if (level == LogLevel::Error) reports_.emplace_back(text);
          },
      .exception =
          [this](const std::exception& error, std::string_view where) {
            reports_.push_back(std::string(where) + ": " + error.what());
          },
  });
}

Runner::~Runner() {
  // The order matters. Quitting writes the save and may log, so the folder and the sink, which
  // holds `this`, must still be there. The sink is then cleared before the members it uses go
  // away, and the data folder is let go before its files are deleted.
  Stop();
  SetLogSink({});
  data_.reset();
  if (temporary_data_) {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(data_path_, ignored);
  }
}

void Runner::Run(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    Execute(command);
    // Catches reports from commands that step no frames, such as a save that quits the running
    // game. The first failure throws and ends the run.
    CheckReports(command);
  }
}

// Opens the app and sets it up in a fixed order: services and extra templates first, then the game
// or the single screen, which may use them from their first moment.
void Runner::Start() {
  app::AppSetup setup;
  setup.window = options_.window ? app::WindowKind::kReal : app::WindowKind::kHeadless;
  setup.width = options_.width;
  setup.height = options_.height;
  setup.seed = options_.seed;
  setup.utc = utc_;
  setup.assets = options_.assets;
  setup.data = data_path_;
  setup.sound_device = false;
  setup.virtual_clock = true;
  std::string error;
  app_ = app::App::Open(setup, error);
  if (!app_) {
    // Without any display or GL the game still runs; only pictures are lost.
    setup.window = app::WindowKind::kVirtual;
    app_ = app::App::Open(setup, error);
    if (!app_) throw std::runtime_error(error);
  }
  // `online_` belongs to the Runner, so an `offline` given before the start, or before a restart,
  // holds from the beginning.
  app_->GetEngine().Service<platform::Connectivity>().SetOnline(online_);
  emberwall::InstallDesktopPlatform(app_->GetEngine(), app_->GetTemplates(), data_path_);
  // Comes after the platform is installed, so that this link opener is the one left in place.
  app_->GetEngine().Service<platform::PlatformServices>().SetLinks(std::make_shared<LoggedLinks>());
  if (options_.templates) AddTemplates(*options_.templates);
  // Cleared at each start, so a lobby screen asked for in the options is opened again after a
  // restart.
  lobby_screen_opened_ = false;
  // A lobby screen needs the real game under it and is opened later, from OpenLobbyScreen. Any
  // other screen is shown alone, without starting the game.
  if (options_.screen.empty() || IsLobbyScreen(options_.screen)) {
    emberwall::StartGame(*app_, data_path_, options_.locale);
  } else {
    app_->ShowScreen(options_.screen);
  }
}

void Runner::AddTemplates(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder))
    throw std::runtime_error("no template folder " + folder.string());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    // The template's name is its path below the folder, without extension and with forward
    // slashes: Canvas/Shop.xml becomes "Canvas/Shop", the form IsLobbyScreen recognises.
    std::string name = std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
    app_->GetTemplates().AddSource(name, body.str());
  }
}

void Runner::Stop() {
  if (app_) emberwall::QuitGame(*app_);  // the game writes its save as it quits
  // A null `app_` is how the rest of the class knows that no game is running, so a second Stop
  // does nothing.
  app_.reset();
}

void Runner::EnsureStarted(const Command& command) {
  if (app_) return;
  // Start throws plain exceptions; they are wrapped here so that the failure names the command
  // that needed the game.
  try {
    Start();
  } catch (const std::exception& error) {
    throw ScriptError(command, std::string("the game did not start: ") + error.what());
  }
}

// Steps one frame at a time and checks after each, so a failure surfaces on the frame that caused
// it. Reports come before the quit test: if the game logs an error and quits in the same frame,
// the error is what gets told. A count of 0 does nothing.
void Runner::Frames(const Command& command, int count) {
  for (int i = 0; i < count; ++i) {
    app_->Step();
    ++frames_;
    OpenLobbyScreen(command);
    CheckReports(command);
    if (app_->QuitRequested()) throw ScriptError(command, "the game quit");
  }
}

void Runner::OpenLobbyScreen(const Command& command) {
  if (lobby_screen_opened_ || !IsLobbyScreen(options_.screen)) return;
  // The lobby is up once its home screen shows; the screen is made from its template on the screens' main
  // layer, as the lobby's own are, and opened.
  emberwall::UIManager* screens = emberwall::UIManager::Find();
  // Not ready yet is no failure: the next frame tries again.
  if (!screens || !FindNode(app_->GetEngine(), "CanvasHome")) return;
  // Set before the screen is made, so there is one attempt per start.
  lobby_screen_opened_ = true;
  Node* layer = screens->GetCanvasParent(emberwall::ECanvasType::Main);
  // A missing layer and a template without a UICanvas both end as a null `screen`, and so in the
  // one error below.
  Node* made = layer ? &app_->GetTemplates().Instantiate(options_.screen, *layer) : nullptr;
  auto* screen = made ? made->GetComponent<emberwall::UICanvas>() : nullptr;
  if (!screen) throw ScriptError(command, "no screen in the template " + options_.screen);
  screen->Setup();
  screen->Open();
}

void Runner::CheckReports(const Command& command) {
  if (reports_.empty()) return;
  // Taken out before the loop, so that a throw halfway leaves nothing behind to be raised a second
  // time.
  std::vector<std::string> reports = std::move(reports_);
  reports_.clear();
  for (const std::string& report : reports) {
    bool expected = false;
    // An expected text matches anywhere inside a report and is not used up by a match, so one
    // `expect-report` covers repeats. It has to run before the command that causes the report.
    for (const std::string& text : expected_reports_)
      expected = expected || report.find(text) != std::string::npos;
    if (!expected) throw ScriptError(command, "the game reported an error: " + report);
    std::cerr << "expected report: " << report << "\n";
  }
}

// Commands handled above EnsureStarted work without a game, which lets a script choose save, clock
// and connectivity before the first frame. Arguments are indexed without a check here, so a
// command must arrive with the words it requires.
void Runner::Execute(const Command& command) {
  const std::string& name = command.name;
  const auto& args = command.args;
  if (name == "save") return UseSave(command);
  if (name == "expect-report") {
    expected_reports_.push_back(Join(args, 0));
    return;
  }
  if (name == "clock") {
    auto step = app::ParseClockStep(args[0]);
    if (!step)
      throw ScriptError(command, "expected a step such as +90s, +1h, +2d or -30m, got '" + args[0] + "'");
    // The running game was given this same clock object, so it sees the step at once, and a
    // restart keeps the shifted time.
    utc_->Advance(*step);
    return;
  }
  if (name == "offline" || name == "online") {
    online_ = name == "online";
    if (app_) app_->GetEngine().Service<platform::Connectivity>().SetOnline(online_);
    return;
  }
  if (name == "restart") {
    // Stopping writes the save, and the new game opens the same data folder, so play goes on from
    // there.
    Stop();
    return EnsureStarted(command);
  }
  // From here on `app_` is set, and the methods called below rely on it.
  EnsureStarted(command);
  // Seconds become frames at 60 a second, rounded to the nearest: 0.5 gives 30 frames, 0.01 gives
  // 1, and 0 gives none.
  if (name == "wait")
    return Frames(command, static_cast<int>(std::lround(ReadSeconds(command, args[0]) * 60)));
  if (name == "until") return Until(command);
  if (name == "expect") return Expect(command, true);
  if (name == "expect-no") return Expect(command, false);
  if (name == "expect-count") return ExpectCount(command);
  if (name == "expect-apart") return ExpectApart(command);
  if (name == "expect-save") return ExpectSave(command);
  if (name == "shot") return Shot(command);
  if (name == "tree") return Tree(command);
  if (name == "where") return Where(command);
  if (name == "tap") return Tap(command);
  if (name == "seed") {
    // The game's generator started afresh: what follows draws the same whatever the frames before drew.
    const std::string& text = args[0];
    std::uint64_t seed = 0;
    // The whole text must be read: "12x" stops early, "-1" does not parse as unsigned, and a value
    // too large for 64 bits comes back as an error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
      throw ScriptError(command, "expected a whole number of 0 or more, got '" + text + "'");
    app_->GetEngine().Rng().Seed(seed);
    return;
  }
  if (name == "tap-if") {
    // A pop-up that may or may not come (a level-up, a feature unlocked): tapped only when it shows.
    if (FindNode(app_->GetEngine(), command.args[0])) Tap(command);
    return;
  }
  if (name == "drag") return Drag(command);
  if (name == "scroll") return Scroll(command);
  if (name == "monkey") return Monkey(command);
  if (name == "autoplay") return Autoplay(command);
  if (name == "run-resource") return RunResource(command);
  if (name == "type" || name == "back") {
    window::InputEvent event;
    event.type = name == "type" ? window::InputType::Text : window::InputType::Back;
    event.text = Join(args, 0);
    Trace(name == "type" ? "type " + event.text : "back");
    app_->GetWindow().Inject(event);
    // The injected event gets one frame in which the game can act on it.
    return Frames(command, 1);
  }
  throw ScriptError(command, "unknown command '" + name + "'");
}

void Runner::Until(const Command& command) {
  double seconds = command.args.size() > 1 ? ReadSeconds(command, command.args[1]) : kDefaultUntil;
  int frames = static_cast<int>(std::lround(seconds * 60));
  // Looks once more than it steps: the default 10 s means 600 frames and 601 looks. A node already
  // there passes without a frame, and one that appears on the last frame still counts.
  for (int i = 0; i <= frames; ++i) {
    if (FindNode(app_->GetEngine(), command.args[0])) return;
    if (i < frames) Frames(command, 1);
  }
  std::string limit =
      command.args.size() > 1 ? command.args[1] : std::to_string(static_cast<int>(kDefaultUntil));
  throw ScriptError(command, "'" + command.args[0] + "' did not show within " + limit + " s");
}

// Takes the first match or fails the command. The node belongs to the engine, so look it up again
// rather than keep the reference over frames that may destroy it.
Node& Runner::Need(const Command& command, const std::string& path) {
  Node* node = FindNode(app_->GetEngine(), path);
  if (!node) throw ScriptError(command, "no '" + path + "' on screen");
  return *node;
}

// Without a text, one match is enough. With a text, it is enough that one matching node shows
// exactly that text, itself or somewhere below; the texts seen on the way are gathered for the
// error message.
void Runner::Expect(const Command& command, bool present) {
  const std::string& path = command.args[0];
  if (!present) {
    if (Node* node = FindNode(app_->GetEngine(), path))
      throw ScriptError(command, "'" + path + "' is on screen (" + node->Path() + ")");
    return;
  }
  if (command.args.size() == 1) {
    Need(command, path);
    return;
  }
  std::string wanted = Join(command.args, 1);
  std::vector<Node*> nodes = FindNodes(app_->GetEngine(), path);
  if (nodes.empty()) throw ScriptError(command, "no '" + path + "' on screen");
  std::string seen;
  for (Node* node : nodes) {
    // The text may sit on the node itself or on a label inside it (a button's caption).
    std::vector<Node*> stack = {node};
    while (!stack.empty()) {
      Node* at = stack.back();
      stack.pop_back();
      if (!at->ActiveInHierarchy()) continue;
      if (auto text = NodeText(*at)) {
        if (*text == wanted) return;
        seen += (seen.empty() ? "" : ", ") + ("\"" + *text + "\"");
      }
      // Pushed last to first, so that the stack gives the children back in order. The test comes
      // before the decrement because the index is unsigned and could not go below zero.
      for (std::size_t i = at->ChildCount(); i-- > 0;) stack.push_back(&at->Child(i));
    }
  }
  throw ScriptError(command, "'" + path + "' does not show \"" + wanted + "\"" +
                                 (seen.empty() ? " (it shows no text)" : " (it shows " + seen + ")"));
}

void Runner::ExpectCount(const Command& command) {
  const double wanted = ReadNumber(command, command.args[1]);
  // The count is read as a number, so "2.0" means 2 while "2.5" is refused. A count of 0 asks that
  // nothing matches.
  if (wanted < 0 || wanted != std::floor(wanted))
    throw ScriptError(command, "expected a count of 0 or more, got '" + command.args[1] + "'");
  const std::size_t seen = FindNodes(app_->GetEngine(), command.args[0]).size();
  if (seen != static_cast<std::size_t>(wanted))
    throw ScriptError(command, "'" + command.args[0] + "' is on screen " + std::to_string(seen) +
                                   " times, expected " + command.args[1]);
}

void Runner::ExpectSave(const Command& command) {
  // The game writes its save on a thread of its own: what it has handed over is read once it is on the disk.
  if (emberwall::UserDataManager* users = emberwall::UserDataManager::Find()) users->WaitForWrites();
  std::filesystem::path file = data_path_ / kSaveFile;
  std::error_code missing;
  if (!std::filesystem::exists(file, missing))
    throw ScriptError(command, "there is no save yet (" + file.string() + ")");
  Json save;
  try {
    save = LoadJsonFile(file.string());
  } catch (const ContentError& error) {
    throw ScriptError(command, std::string("the save is not valid JSON: ") + error.what());
  }
  const Json* found = nullptr;
  // Script mistakes come first: a malformed pointer, then a value that is not JSON. After those
  // come a missing entry and a different value, which say something about the save.
  if (!ResolvePointer(save, command.args[0], found))
    throw ScriptError(command, "expected a JSON pointer such as /player/gold, got '" + command.args[0] + "'");
  // The value as written: after the pointer, to the end of the line.
  std::string value_text = command.raw;
  // The raw line is used instead of the split arguments, so that a JSON string with spaces, such
  // as "a  b", stays as written.
  std::size_t pointer_at = value_text.find(command.args[0]);
  value_text = pointer_at == std::string::npos ? "" : value_text.substr(pointer_at + command.args[0].size());
  Json wanted;
  try {
    wanted = ParseJson(value_text, "the expected value");
  } catch (const ContentError&) {
    throw ScriptError(command, "expected a JSON value such as 12, true, [1,2] or \"text\", got" + value_text);
  }
  if (!found) throw ScriptError(command, "the save has nothing at " + command.args[0]);
  if (!SameValue(*found, wanted))
    throw ScriptError(command, "the save has " + WriteJsonText(*found) + " at " + command.args[0] +
                                   ", expected " + WriteJsonText(wanted));
}

void Runner::Shot(const Command& command) {
  if (!app_->CanDraw()) throw ScriptError(command, "no pictures: there is no GL context on this machine");
  // The path is used as given, relative to the working directory; Resolve, which starts from the
  // script's folder, is not applied here.
  std::filesystem::path file = command.args[0];
  if (file.extension() != ".png")
    throw ScriptError(command, "expected a .png file, got '" + file.string() + "'");
  try {
    // A bare file name has no parent, and then there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    render::WritePng(file.string(), app_->Shot());
  } catch (const std::exception& error) {
    throw ScriptError(command, error.what());
  }
}

void Runner::Tree(const Command& command) {
  Engine& engine = app_->GetEngine();
  if (!command.args.empty()) {
    PrintTree(Need(command, command.args[0]), 0, std::cout);
  } else {
    for (std::size_t i = 0; i < engine.SceneCount(); ++i) PrintTree(engine.SceneAt(i), 0, std::cout);
  }
  // Flushed at once, so that a program reading the output through a pipe has the whole tree before
  // the next command runs.
  std::cout.flush();
}

void Runner::Where(const Command& command) {
  Node& node = Need(command, command.args[0]);
  auto rect = pointing_.screen_rect ? pointing_.screen_rect(node) : std::nullopt;
  if (!rect) throw ScriptError(command, "'" + node.Path() + "' has no place on screen");
  // The centre is what a plain `tap` aims at, printed here as whole window coordinates. Nothing
  // checks that the node is uncovered.
  const Vec2 centre = rect->Centre();
  std::cout << "where " << command.args[0] << " " << std::lround(centre.x) << " " << std::lround(centre.y)
            << "\n";
  std::cout.flush();
}

std::filesystem::path Runner::Resolve(const Command& command, const std::string& file) const {
  std::filesystem::path path = file;
  // In scripts/a.txt, "saves/x.json" means scripts/saves/x.json. Absolute paths stay as they are,
  // and so do paths in a script whose file is "-".
  if (path.is_relative() && command.file != "-") path = command.file.parent_path() / path;
  return path;
}

void Runner::UseSave(const Command& command) {
  std::filesystem::path source = Resolve(command, command.args[0]);
  // Checked before the game is stopped, so a wrong name does not cost a running game.
  if (!std::filesystem::is_regular_file(source))
    throw ScriptError(command, "no save file '" + source.string() + "'");
  bool running = app_ != nullptr;
  Stop();  // a running game writes its save as it quits: the copy must come after
  std::error_code error;
  std::filesystem::copy_file(source, data_path_ / kSaveFile,
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) throw ScriptError(command, "cannot copy '" + source.string() + "': " + error.message());
  // The game comes back only if it was running; otherwise the next command that needs it starts it
  // with the new save.
  if (running) EnsureStarted(command);
}

// `within` is a fraction of the node's rectangle: for (100, 50) to (300, 150), a value of (0.5,
// 0.5) gives (200, 100). The point is returned only if a press there would reach the node, so a
// script cannot tap through a screen on top.
Vec2 Runner::TapPoint(const Command& command, Node& node, Vec2 within) {
  if (!pointing_.hit_test || !pointing_.screen_rect) throw ScriptError(command, "there is no UI to point at");
  auto rect = pointing_.screen_rect(node);
  if (!rect) throw ScriptError(command, "'" + node.Path() + "' has no place on screen");
  Vec2 at = rect->min + rect->Size() * within;
  Vec2 size = app_->GetWindow().Size();
  // A position equal to the width or height is already outside: in a window 1280 wide, x must stay
  // below 1280.
  if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y)
    throw ScriptError(command, "'" + node.Path() + "' is off screen");
  Node* hit = pointing_.hit_test(at);
  // The battlefield takes what no screen covers.
  if (!hit && node.GetComponent<Collider>()) return at;
  if (!hit) throw ScriptError(command, "'" + node.Path() + "' does not take taps");
  // A hit on something inside the node counts as the node, as with the label of a button. A hit on
  // a parent or a neighbour counts as covered.
  if (hit != &node && !hit->IsDescendantOf(node))
    throw ScriptError(command, "'" + node.Path() + "' is covered by '" + hit->Path() + "'");
  return at;
}

// Injects the event without stepping; callers run Frames afterwards so that the game can handle
// it.
void Runner::Pointer(int type, Vec2 at) {
  window::InputEvent event;
  event.type = static_cast<window::InputType>(type);
  event.position = at;
  const char* kind = event.type == window::InputType::PointerDown   ? "down"
                     : event.type == window::InputType::PointerMove ? "move"
                     : event.type == window::InputType::PointerUp   ? "up"
                                                                    : nullptr;
  if (kind) Trace(fmt::format("{} {} {}", kind, std::lround(at.x), std::lround(at.y)));
  app_->GetWindow().Inject(event);
}

void Runner::Trace(std::string_view what) const {
  if (!options_.trace) return;
  // Time is counted in frames, not read from a clock: frame 90 prints as 1.50. Restarting the game
  // does not set it back.
  std::cout << fmt::format("trace {:.2f} {}\n", static_cast<double>(frames_) / 60, what);
  std::cout.flush();
}

// Two nodes apart on screen: their rectangles share no area (touching edges are apart).
void Runner::ExpectApart(const Command& command) {
  Node& first = Need(command, command.args[0]);
  Node& second = Need(command, command.args[1]);
  if (!pointing_.screen_rect) throw ScriptError(command, "there is no UI to point at");
  auto a = pointing_.screen_rect(first);
  auto b = pointing_.screen_rect(second);
  // When neither node has a place, the first is the one named.
  if (!a || !b) throw ScriptError(command, "'" + (a ? second : first).Path() + "' has no place on screen");
  // Strict comparisons let edges touch: x from 0 to 100 and x from 100 to 200 fail the test 100 <
  // 100 and count as apart.
  if (a->min.x < b->max.x && b->min.x < a->max.x && a->min.y < b->max.y && b->min.y < a->max.y)
    throw ScriptError(
        command, fmt::format("'{}' ({:.0f},{:.0f} to {:.0f},{:.0f}) overlaps '{}' ({:.0f},{:.0f} to "
                             "{:.0f},{:.0f})",
                             first.Path(), a->min.x, a->min.y, a->max.x, a->max.y, second.Path(), b->min.x,
                             b->min.y, b->max.x, b->max.y));
}

void Runner::Tap(const Command& command) {
  Vec2 within{0.5f, 0.5f};
  // Two arguments would be an X without its Y.
  if (command.args.size() == 2) throw ScriptError(command, "expected tap NODE [X Y]");
  if (command.args.size() == 3) {
    within = {static_cast<float>(ReadNumber(command, command.args[1])),
              static_cast<float>(ReadNumber(command, command.args[2]))};
    if (within.x < 0 || within.x > 1 || within.y < 0 || within.y > 1)
      throw ScriptError(command, "expected X and Y from 0 to 1 (0.5 0.5 is the centre), got " +
                                     command.args[1] + " " + command.args[2]);
  }
  Vec2 at = TapPoint(command, Need(command, command.args[0]), within);
  Pointer(static_cast<int>(window::InputType::PointerDown), at);
  // Press and release fall in different frames, so the game sees the pointer held down in between.
  // The release goes to the same point even if the node has moved.
  Frames(command, 1);
  Pointer(static_cast<int>(window::InputType::PointerUp), at);
  Frames(command, 1);
}

void Runner::Drag(const Command& command) {
  Vec2 from = TapPoint(command, Need(command, command.args[0]));
  Node& target = Need(command, command.args[1]);
  // The target is measured before the press, so the drag heads for where it was then. Unlike the
  // start, the end point is not tested for being covered or off screen.
  auto rect = pointing_.screen_rect(target);
  if (!rect) throw ScriptError(command, "'" + target.Path() + "' has no place on screen");
  Vec2 to = rect->Centre();
  constexpr int kSteps = 12;  // a fifth of a second, as a finger moves
  Pointer(static_cast<int>(window::InputType::PointerDown), from);
  Frames(command, 1);
  for (int i = 1; i <= kSteps; ++i) {
    // Even steps along the line: from (0, 0) to (120, 60) the pointer moves by (10, 5) a frame,
    // and the twelfth step lands on the target. With press and release the drag takes 14 frames.
    Pointer(static_cast<int>(window::InputType::PointerMove),
            from + (to - from) * (static_cast<float>(i) / kSteps));
    Frames(command, 1);
  }
  Pointer(static_cast<int>(window::InputType::PointerUp), to);
  Frames(command, 1);
}

void Runner::Scroll(const Command& command) {
  Node& node = Need(command, command.args[0]);
  Vec2 at = TapPoint(command, node);
  // The pointer is put over the node first, so that it already rests there when the wheel event
  // comes.
  Pointer(static_cast<int>(window::InputType::PointerMove), at);
  window::InputEvent wheel;
  wheel.type = window::InputType::Wheel;
  wheel.position = at;
  wheel.wheel = {static_cast<float>(ReadNumber(command, command.args[1])),
                 static_cast<float>(ReadNumber(command, command.args[2]))};
  Trace(fmt::format("wheel {} {}", command.args[1], command.args[2]));
  app_->GetWindow().Inject(wheel);
  Frames(command, 30);  // half a second: the view settles
}

bool Runner::AnswersAt(Vec2 at) {
  // The UI is asked first, because it lies over the field. Without a main camera a point can be
  // answered by the UI alone. Callers must make sure that `hit_test` is set.
  if (pointing_.hit_test(at)) return true;
  // A run's screen lets most taps through to the field and the board under it.
  const scene::Camera* camera = scene::Camera::Main();
  if (!camera) return false;
  Engine& engine = app_->GetEngine();
  const Vec2 world = camera->WindowToWorld(at, engine.Service<ui::UiSystem>().Space());
  return static_cast<bool>(Space::For(engine).Pick(world));
}

void Runner::Monkey(const Command& command) {
  double count = ReadNumber(command, command.args[0]);
  // The limit keeps the count well inside an int for the loop below, and the floor test refuses
  // fractions such as 2.5.
  if (count < 0 || count > 100000 || count != std::floor(count))
    throw ScriptError(command, "expected a count from 0 to 100000, got '" + command.args[0] + "'");
  if (!pointing_.hit_test) throw ScriptError(command, "there is no UI to point at");
  Vec2 size = app_->GetWindow().Size();
  auto random_point = [&] {
    return Vec2{monkey_rng_->Range(0.0f, size.x), monkey_rng_->Range(0.0f, size.y)};
  };
  for (int i = 0; i < static_cast<int>(count); ++i) {
    Vec2 at{0, 0};
    bool answered = false;
    // Random points are tried until one answers, so actions are not spent on dead areas. After 64
    // misses in a row the screen counts as stuck, and the error lists the canvases showing.
    for (int attempt = 0; attempt < 64 && !answered; ++attempt) {
      at = random_point();
      answered = AnswersAt(at);
    }
    if (!answered) {
      std::string shown;
      for (Node* canvas : FindNodes(app_->GetEngine(), "Canvas"))
        shown += (shown.empty() ? "" : ", ") + canvas->Name();
      throw ScriptError(command, "after " + std::to_string(i) +
                                     " actions nothing on screen answers any more (showing: " + shown + ")");
    }
    // Drawn once per action and used twice: below 0.2 the press becomes a drag, above 0.8 a longer
    // pause may follow, and in between it is a plain tap with a short pause.
    double roll = monkey_rng_->NextDouble();
    Pointer(static_cast<int>(window::InputType::PointerDown), at);
    Frames(command, 1);
    if (roll < 0.2) {  // a drag
      Vec2 to = random_point();
      for (int step = 1; step <= 6; ++step) {
        Pointer(static_cast<int>(window::InputType::PointerMove), at + (to - at) * (step / 6.0f));
        Frames(command, 1);
      }
      // The sixth move ends at `to`, so the release below must happen there and not at the
      // starting point.
      at = to;
    }
    Pointer(static_cast<int>(window::InputType::PointerUp), at);
    // At least one frame passes after the release, so the game handles it before the next point is
    // chosen.
    Frames(command, 1 + static_cast<int>(monkey_rng_->Below(roll > 0.8 ? 60 : 10)));
  }
}

}  // namespace ember::playtest
