/*
 * Pins how XML templates become node trees with components. A fixture creates an engine, a scene
 * and a template store; tests then instantiate a template under the scene and inspect the nodes,
 * the bound references and the event handlers. Inline sources are added by name where a test needs
 * its own XML, mostly to compare exact error texts. The dialog component writes its lifecycle
 * calls to a shared journal, which shows what was already set when it woke and that checking
 * templates wakes nothing.
 */
#include "engine/data/templates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "support/reports.h"

namespace ember {
namespace {

// Global because components are created by the template store and cannot be handed a log. It
// outlives each test, so the fixture clears it in SetUp.
std::vector<std::string> journal;

class TLabel : public Component {
 public:
  std::string text;
  Color color;
  DESCRIBE(TLabel, Component, text, color)
};

// Has a text field just like TLabel, so a node with both makes the plain attribute 'text'
// ambiguous.
class TTooltip : public Component {
 public:
  std::string text;
  DESCRIBE(TTooltip, Component, text)
};

class TButton : public Component {
 public:
  std::string style;
  Event<> onClick;
  DESCRIBE(TButton, Component, style, onClick)
};

// Its references bind by field name: with no attribute given, caption looks for a descendant with
// the id "caption". An attribute replaces that search with an explicit path.
class TDialog : public Component {
 public:
  std::string title;
  Vec2 size{0, 0};
  Ref<TLabel> caption;
  Ref<TButton> btnClose;
  Ref<Node> body;
  Ref<Node> footer;  // optional: most dialogs have none
  int closed = 0;

  void Close() { ++closed; }
  static void DescribeMore(TypeInfo& info) {
    // Added by hand because DESCRIBE has registered the other references as required, and an
    // unbound required reference is an error. That is also why footer is left out of the DESCRIBE
    // list.
    info.fields.push_back(detail::MakeField<&TDialog::footer>("footer", /*optional=*/true));
    // Registering the method makes it callable by name, which is what an onClick attribute needs
    // to find it.
    info.methods.push_back(EMBER_METHOD(TDialog, Close));
  }

 protected:
  // What a screen sees when it wakes: its fields set and its references bound.
  void Awake() override {
    // Reads through caption, so the journal shows whether references were bound before waking and
    // not just some time later.
    journal.push_back("Awake " + title + " caption=" + (caption ? caption->text : "unbound"));
  }
  void OnEnable() override { journal.push_back("OnEnable " + title); }
  void Start() override { journal.push_back("Start " + title); }

  DESCRIBE(TDialog, Component, title, size, caption, btnClose, body)
};

class TConfirm : public Component {
 public:
  Ref<TButton> btnYes;
  int confirmed = 0;
  void Confirm() { ++confirmed; }
  static void DescribeMore(TypeInfo& info) { info.methods.push_back(EMBER_METHOD(TConfirm, Confirm)); }
  DESCRIBE(TConfirm, Component, btnYes)
};

// Holds a list of references next to a single one. The list takes comma-separated paths, or a
// descendant with the id "slots" when no attribute is given.
class TSlots : public Component {
 public:
  std::vector<Ref<Node>> slots;
  Ref<TLabel> label;
  DESCRIBE(TSlots, Component, slots, label)
};

// Walks up from the working directory, then from EMBERWALL_ASSETS if it is set, until a parent
// holds the fixtures. That lets the tests run from a build folder at any depth. The empty check
// ends the walk for a relative path, and the file system root itself is not searched.
std::string FixtureTemplates() {
  std::vector<std::filesystem::path> starts{std::filesystem::current_path()};
  if (const char* assets = std::getenv("EMBERWALL_ASSETS")) starts.emplace_back(assets);
  for (std::filesystem::path at : starts) {
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
      if (std::filesystem::is_directory(at / "tests/fixtures/templates"))
        return (at / "tests/fixtures/templates").string();
    }
  }
  // Records the failure without returning; FAIL would not compile in a function that returns a
  // value.
  ADD_FAILURE() << "tests/fixtures/templates not found above " << starts.front();
  return {};
}

class TemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }

  // An instance that succeeds stays in the scene, so tests that count children must count after
  // such calls.
  std::string ErrorOf(std::string_view name) {
    try {
      templates.Instantiate(name, scene);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no error";
  }

  // Order matters: scene refers to a node made by the engine, so the engine has to be constructed
  // first, and it is destroyed last.
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Templates templates{FixtureTemplates()};
};

TEST_F(TemplatesTest, AnInstanceWakesWithItsFieldsSetAndStartsOnTheNextFrame) {
  Node& node = templates.Instantiate("UI/Dialog", scene);
  // Awake and OnEnable run inside Instantiate. The caption's text appears in the entry, so both
  // the label's fields and the reference to it were ready by then. Start is missing until a frame
  // runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"Awake Untitled caption=Untitled", "OnEnable Untitled"}));
  engine.Frame(1.0 / 60);
  EXPECT_EQ(journal.back(), "Start Untitled");

  auto* dialog = node.GetComponent<TDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(node.Name(), "dialog");
  EXPECT_EQ(dialog->size, Vec2(600, 400));
  // No other component names the button; the field name matched the id of the child.
  EXPECT_EQ(dialog->btnClose.Get(), node.Find("btnClose")->GetComponent<TButton>());
  EXPECT_EQ(dialog->body.Get(), node.Find("body"));
  EXPECT_FALSE(dialog->footer) << "an optional reference may stay unbound";
  EXPECT_EQ(node.Find("btnClose")->Position(), Vec2(260, 160));
  dialog->btnClose->onClick.Invoke();
  EXPECT_EQ(dialog->closed, 1) << "onClick calls Close on the nearest component up the tree that has it";
}

// The derived template restates only what it changes. Size and title come from its own values,
// while btnClose and its handler still come from the base.
TEST_F(TemplatesTest, AnExtendingTemplateOverridesValuesAndMatchingChildrenAndAddsItsOwn) {
  Node& node = templates.Instantiate("UI/ConfirmDialog", scene);
  auto* dialog = node.GetComponent<TDialog>();
  auto* confirm = node.GetComponent<TConfirm>();
  ASSERT_TRUE(dialog && confirm);
  EXPECT_EQ(dialog->title, "Are you sure?");
  EXPECT_EQ(dialog->size, Vec2(700, 420));
  EXPECT_EQ(dialog->caption->text, "Are you sure?");
  EXPECT_EQ(dialog->caption->color, Color::Hex(0xffcc00));
  EXPECT_EQ(node.Find("caption")->Parent(), &node) << "the override changed the base's node, added none";
  // The children are caption, btnClose and body. An override that failed to match by id would show
  // up here as a fourth.
  EXPECT_EQ(node.ChildCount(), 3u);
  ASSERT_TRUE(confirm->btnYes);
  // The button sits one level down, inside body, so binding by id searches all descendants and not
  // just direct children.
  EXPECT_EQ(&confirm->btnYes->GetNode(), node.Find("body/btnYes"));
  EXPECT_EQ(confirm->btnYes->style, "primary");
  // Both clicks climb to the same node, where each finds its method on a different component:
  // Confirm on TConfirm and Close on TDialog.
  confirm->btnYes->onClick.Invoke();
  dialog->btnClose->onClick.Invoke();
  EXPECT_EQ(confirm->confirmed, 1);
  EXPECT_EQ(dialog->closed, 1);
}

TEST_F(TemplatesTest, AnIncludedTemplateTakesTheElementsIdAndValues) {
  Node& shop = templates.Instantiate("Screens/Shop", scene);
  Node* confirm = shop.Find("confirm");
  ASSERT_TRUE(confirm);
  // Set by the including element. Being inactive is what keeps this dialog out of the journal
  // below, although its fields are already set.
  EXPECT_FALSE(confirm->ActiveSelf());
  EXPECT_EQ(confirm->GetComponent<TDialog>()->title, "Buy the sword?");
  EXPECT_EQ(shop.Find("about")->Position(), Vec2(0, -300))
      << "a tag may name a template by its path with dots";
  // Only the active dialog woke.
  EXPECT_EQ(journal, (std::vector<std::string>{"Awake Untitled caption=Untitled", "OnEnable Untitled"}));
  EXPECT_TRUE(templates.CheckAll().empty());
}

TEST_F(TemplatesTest, PathsListsAndQualifiedAttributesBindWhatTheySay) {
  // Paths start at the node that carries the attribute: "row/b" goes down two levels and ".." is
  // the parent, here the scene. The with attribute adds a TLabel to the same node, and the prefix
  // in TLabel.text says which component gets the value.
  templates.AddSource("T/Slots", R"(
    <TSlots slots="a, row/b, .." label="row/b" TLabel.text="mine" with="TLabel">
      <Node id="a"/>
      <Node id="row"><TLabel id="b" text="b"/></Node>
    </TSlots>)");
  Node& node = templates.Instantiate("T/Slots", scene);
  auto* slots = node.GetComponent<TSlots>();
  ASSERT_EQ(slots->slots.size(), 3u);
  EXPECT_EQ(slots->slots[0].Get(), node.Find("a"));
  EXPECT_EQ(slots->slots[1].Get(), node.Find("row/b"));
  EXPECT_EQ(slots->slots[2].Get(), &scene);
  // Two labels are in play: the reference leads to the child's label, while the one added by with
  // keeps its own text.
  EXPECT_EQ(slots->label->text, "b");
  EXPECT_EQ(node.GetComponent<TLabel>()->text, "mine");
}

TEST_F(TemplatesTest, MistakesNameTheFileTheLineAndWhatWasExpected) {
  struct Case {
    std::string_view xml;
    std::string_view message;
  };
  const Case cases[] = {
      {"<TLabel text='a' colr='#fff'/>",
       "templates/T/Bad.xml: line 1: <TLabel> has no field 'colr'; its fields are TLabel: text, color "
       "(and the node's id, active, position, rotation, scale, with)"},
      {"<TLabel with='TButton'\n  style='x'\n  size='1'/>",
       "templates/T/Bad.xml: line 3: <TLabel> has no field 'size'; its fields are TLabel: text, color; "
       "TButton: "
       "style, onClick (and the node's id, active, position, rotation, scale, with)"},
      {"<TLabel with='TSlots'><TLabel id='label'/><Node id='slots'/></TLabel>", "no error"},
      {"<Node>\n  <TLabel text='a'>\n</Node>",
       "templates/T/Bad.xml: line 3: malformed XML: Start-end tags mismatch"},
      {"<Nothing/>",
       "templates/T/Bad.xml: line 1: unknown tag <Nothing>: expected a component class, a template or "
       "<Node>"},
      {"<TLabel color='red'/>",
       "templates/T/Bad.xml: line 1, color: expected a colour \"#rrggbb\" or \"#rrggbbaa\", found 'red'"},
      {"<Node position='1 2 3'/>",
       "templates/T/Bad.xml: line 1, position: expected two numbers \"X Y\" (or one for both), found '1 2 "
       "3'"},
      {"<TDialog><TLabel id='caption'/><Node id='body'/></TDialog>",
       "templates/T/Bad.xml: line 1: <TDialog> field 'btnClose' of TDialog found no descendant with id "
       "\"btnClose\"; "
       "give one that id, set the attribute to a path, or mark the field optional"},
      {"<TDialog btnClose='body'><TLabel id='caption'/><Node id='body'/></TDialog>",
       "templates/T/Bad.xml: line 1, btnClose: node Scene/TDialog/body has no component of the referenced "
       "class"},
      {"<TDialog caption='nowhere'/>",
       "templates/T/Bad.xml: line 1, caption: no node at path 'nowhere' from Scene/TDialog (a path of names "
       "or ids, "
       "'..' for the parent)"},
      {"<TButton onClick='Open'/>",
       "templates/T/Bad.xml: line 1, onClick: no component on Scene/TButton or above it has a method 'Open' "
       "callable "
       "by name"},
      {"<Node>text</Node>",
       "templates/T/Bad.xml: line 1: text inside <Node>; text is set with an attribute, such as "
       "text=\"...\""},
      {"<Dialog><TButton id='btnClose'/><TLabel id='body'/></Dialog>",
       "templates/T/Bad.xml: line 1: <TLabel id=\"body\"> overrides a <Node>; an override keeps the tag"},
      {"<TLabel with='TTooltip' text='x'/>",
       "templates/T/Bad.xml: line 1: <TLabel> attribute 'text' is ambiguous; write one of TLabel.text, "
       "TTooltip.text"},
      {"<TLabel with='TTooltip' TTooltip.text='tip' TLabel.text='x' TBadge.text='y'/>",
       "templates/T/Bad.xml: line 1: <TLabel> has no component TBadge for attribute 'TBadge.text'"},
      {"<TLabel with='TLabel' text='x'/>",
       "templates/T/Bad.xml: line 1: <TLabel> has two TLabel components; attribute 'text' cannot tell them "
       "apart "
       "(put the second on a child node)"},
      {"<TLabel with='TSlots'\n  label='a'/>",
       "templates/T/Bad.xml: line 2, label: no node at path 'a' from Scene/TLabel (a path of names or ids, "
       "'..' "
       "for the parent)"},
  };
  for (const Case& c : cases) {
    // Every case reuses one name, so adding a source again must replace the earlier text,
    // including anything already parsed from it.
    templates.AddSource("T/Bad", std::string(c.xml));
    EXPECT_EQ(ErrorOf("T/Bad"), c.message) << c.xml;
  }
  // Counted after the loop because the valid case above leaves its node in the scene.
  std::size_t children = scene.ChildCount();
  templates.AddSource("T/Bad", "<TDialog caption='nowhere'/>");
  ErrorOf("T/Bad");
  EXPECT_EQ(scene.ChildCount(), children) << "a failed instance leaves nothing behind";
}

TEST_F(TemplatesTest, ACycleOfIncludesIsAnErrorAndCheckAllReportsEachBrokenTemplate) {
  // <B/> finds T/B by its last name alone, while <T.A/> spells out the path with a dot.
  templates.AddSource("T/A", "<Node>\n  <B/>\n</Node>");
  templates.AddSource("T/B", "<Node><T.A/></Node>");
  // The error is placed at the include that closes the loop, so starting from T/A it names the
  // file of T/B.
  EXPECT_EQ(ErrorOf("T/A"), "templates/T/B.xml: line 1: including T/A makes a cycle: T/A -> T/B -> T/A");
  templates.AddSource("T/TLabel", "<Node/>");
  std::vector<std::string> errors = templates.CheckAll();
  // One error per broken template: each of the two in the cycle is checked as a starting point,
  // and T/TLabel can never be reached because a component class has its name. The fixture files
  // add none.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "templates/T/B.xml: line 1: including T/A makes a cycle: T/A -> T/B -> T/A");
  EXPECT_EQ(errors[1], "templates/T/A.xml: line 2: including T/B makes a cycle: T/B -> T/A -> T/B");
  EXPECT_EQ(errors[2],
            "templates/T/TLabel.xml: file: its name is hidden by the component class TLabel; rename it");
  EXPECT_TRUE(journal.empty()) << "checking wakes nothing";
}

}  // namespace
}  // namespace ember
