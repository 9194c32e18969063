// The playtest driver's script reader and node paths, which need no window.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "node_path.h"
#include "script.h"
#include "support/temp_path.h"

namespace ember::playtest {
namespace {

// Quotes keep spaces and a # inside one word, and a backslash there lets a quote or another
// backslash through. Outside quotes, # ends the line. Tabs and the carriage return of a Windows
// line ending count as blanks.
TEST(PlaytestScript, SplitsWordsWithQuotesAndComments) {
  using Words = std::vector<std::string>;
  struct Case {
    const char* line;
    Words words;
  };
  for (const Case& c :
       {Case{"tap  CanvasHome/tabLegion ", {"tap", "CanvasHome/tabLegion"}},
        {"type \"two words\" # then a comment", {"type", "two words"}},
        {"expect label \"say \\\"hi\\\" \\\\ there\"", {"expect", "label", "say \"hi\" \\ there"}},
        {"expect label \"# not a comment\"", {"expect", "label", "# not a comment"}},
        {"\twait 1\r", {"wait", "1"}},
        {"# only a comment", {}},
        {"", {}}})
    EXPECT_EQ(SplitWords(c.line), c.words) << c.line;
  // The splitter knows neither file nor line; for the same mistake in a script, ParseScript raises
  // a ScriptError that names both, as the next test shows.
  EXPECT_THROW(SplitWords("type \"open"), std::invalid_argument);
}

TEST(PlaytestScript, MistakesNameTheFileAndLineBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{"wait 1\n\njump\n", "s.play:3: unknown command 'jump'"},
                        {"tap\n", "s.play:1: expected tap NODE"},
                        {"back now\n", "s.play:1: expected back"},
                        {"wait 1\ntype \"open\n", "s.play:2: unclosed quote"},
                        {"include nowhere.play\n", "s.play:1: cannot read"}}) {
    try {
      ParseScript(c.text, "dir/s.play");
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(PlaytestScript, IncludesKeepTheirOwnFileAndLineAndRefuseLoops) {
  const ember::testing::TempFolder scratch("emberwall-script-test");
  const std::filesystem::path& dir = scratch.Path();
  std::filesystem::create_directories(dir / "parts");
  std::ofstream(dir / "parts" / "open.play") << "# opens it\nwait 2\ntap btnOpen\n";
  // Includes itself, so reading it must end in an error rather than go on without end.
  std::ofstream(dir / "loop.play") << "include loop.play\n";
  std::vector<Command> commands =
      ParseScript("wait 1\ninclude parts/open.play\nexpect-save /a 1\n", dir / "main.play");
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[1].name, "wait");
  EXPECT_EQ(commands[1].Where(), (dir / "parts" / "open.play").string() + ":2");
  EXPECT_EQ(commands[2].args, std::vector<std::string>{"btnOpen"});
  EXPECT_EQ(commands[3].Where(), (dir / "main.play").string() + ":3");
  EXPECT_THROW(ReadScript(dir / "loop.play"), ScriptError);
}

class Tag : public Component {
  DESCRIBE(Tag, Component)
};
// Derives from Tag so that a search for Tag has a subclass to match, and holds the text that
// NodeText returns.
class Button : public Tag {
 public:
  std::string text;
  DESCRIBE(Button, Tag, text)
};

TEST(PlaytestNodePath, ChildrenFirstThenAnyDepthAndOnlyWhatIsActive) {
  Engine engine;
  Node& home = engine.CreateScene("CanvasHome");
  // Added before tabShop on purpose: a plain walk into depth would meet tabLegion under bar first.
  // That the search for Tag returns tabShop alone shows that the direct children are tried before
  // anything deeper.
  Node& bar = home.AddChild("bar");
  Node& deep = bar.AddChild("inner").AddChild("tabLegion");
  deep.AddComponent<Button>().text = "Legion";
  Node& near = home.AddChild("tabShop");
  near.AddComponent<Tag>();
  Node& hidden = home.AddChild("tabHidden");
  hidden.SetActive(false);

  EXPECT_EQ(FindNode(engine, "CanvasHome/tabLegion"), &deep);  // at any depth when no child matches
  EXPECT_EQ(FindNode(engine, "tabLegion"), &deep);             // the first segment searches the scenes
  EXPECT_EQ(FindNode(engine, "CanvasHome/bar/inner/tabLegion"), &deep);
  EXPECT_EQ(FindNode(engine, "CanvasHome/Button"), &deep);  // by component class
  // A class matches its subclasses; the child tabShop comes before the deeper tabLegion.
  EXPECT_EQ(FindNodes(engine, "CanvasHome/Tag"), (std::vector<Node*>{&near}));
  EXPECT_EQ(FindNode(engine, "CanvasHome/tabHidden"), nullptr);
  EXPECT_EQ(FindNode(engine, "CanvasHome/nothing"), nullptr);
  EXPECT_EQ(FindNode(engine, ""), nullptr);
  EXPECT_EQ(NodeText(deep), "Legion");
  // A node without text gives no value, which a caller can tell from an empty text.
  EXPECT_EQ(NodeText(near), std::nullopt);
}

}  // namespace
}  // namespace ember::playtest
