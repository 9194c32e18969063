/*
 * Turns XML templates, read from a folder or given as text in code, into trees of nodes with
 * components. Templates::Impl maps names to sources and parses a template into Element trees the
 * first time it is loaded, keeping the result for later instances. A Builder then makes one
 * instance in two passes. Build creates nodes and components and sets plain values, while
 * references and event calls are queued as Requests. Bind resolves that queue once the tree has
 * its final parent, then fills reference fields that no attribute set. Content faults are thrown
 * as ContentError, and CheckAll gathers them for all templates as text.
 */
#include "engine/data/templates.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/content_check.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/data/codecs.h"
#include "engine/data/whole_file.h"

namespace ember {

namespace {

constexpr std::string_view kNodeTag = "Node";
// Used only in the wording of an error. It has to be kept in step with SetNodeAttribute and with
// the two names SetAttributes skips.
constexpr std::string_view kNodeAttributes = "id, active, position, rotation, scale, with";

struct Attribute {
  std::string name;
  std::string value;
  int line = 0;
};

struct Element {
  std::string tag;
  int line = 0;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  // The component class the tag names, looked up once: the classes are all known before any template is
  // read, and a parsed template is built many times.
  mutable const TypeInfo* component_class = nullptr;
  // Null is a valid answer, meaning the tag is no component class, so a separate flag records that
  // the lookup was done.
  mutable bool class_looked_up = false;

  const Attribute* Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
      if (attribute.name == name) return &attribute;
    }
    return nullptr;
  }
  // Empty both when there is no id attribute and when it is written as id="", so the two are
  // treated alike everywhere.
  std::string_view Id() const {
    const Attribute* id = Find("id");
    return id ? std::string_view(id->value) : std::string_view{};
  }
};

// Builder holds references to a Parsed while it loads others, and Origin points at its file
// string, so it must stay at one address for as long as a build runs.
struct Parsed {
  std::string name;
  std::string file;  // for messages: "templates/UI/Popup.xml"
  Element root;
};

[[noreturn]] void Fail(std::string_view file, int line, std::string_view what) {
  throw ContentError(file, "line " + std::to_string(line), what);
}

// ---- Reading the XML
// ------------------------------------------------------------------------------------------------

class LineMap {
 public:
  // Keeps only a view, so the text must outlive the map. The offsets of the line breaks come out
  // sorted, which the binary search in LineAt needs.
  explicit LineMap(std::string_view text) : text_(text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') breaks_.push_back(i);
    }
  }
  int LineAt(std::ptrdiff_t offset) const {
    auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
    return static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), at) - breaks_.begin()) + 1;
  }
  // pugixml keeps no offsets for attributes: find `name=` inside the element's start tag.
  int AttributeLine(std::ptrdiff_t element_offset, std::string_view name) const {
    auto start = static_cast<std::size_t>(std::max<std::ptrdiff_t>(element_offset, 0));
    std::size_t end = text_.find('>', start);
    for (std::size_t at = text_.find(name, start); at < end; at = text_.find(name, at + 1)) {
      // The name must follow white space and be followed by '='. In <Grid id="a"> the search for
      // "id" first hits offset 3, inside "Grid", and skips it because 'r' comes before; the hit at
      // 6 passes.
      bool starts = at > 0 && std::isspace(static_cast<unsigned char>(text_[at - 1]));
      std::size_t after = at + name.size();
      while (after < text_.size() && std::isspace(static_cast<unsigned char>(text_[after]))) ++after;
      if (starts && after < text_.size() && text_[after] == '=')
        return LineAt(static_cast<std::ptrdiff_t>(at));
    }
    // When no match is found before the first '>', the line of the element is the answer, so a
    // message always has a place to name.
    return LineAt(element_offset);
  }

 private:
  std::string_view text_;
  std::vector<std::size_t> breaks_;
};

// Copies the element and everything below it out of pugixml, so the document can be dropped after
// parsing. Comments are passed over, and white space between tags never gets here because
// parse_default discards it.
Element ReadElement(const pugi::xml_node& node, const LineMap& lines, const std::string& file) {
  Element element;
  element.tag = node.name();
  element.line = lines.LineAt(node.offset_debug());
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    std::string name = attribute.name();
    // pugixml accepts repeated attributes, and Find would only ever see the first, so the second
    // value would be lost without a word.
    if (element.Find(name)) Fail(file, element.line, "attribute '" + name + "' is given twice");
    element.attributes.push_back({name, attribute.value(), lines.AttributeLine(node.offset_debug(), name)});
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(ReadElement(child, lines, file));
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      Fail(file, lines.LineAt(child.offset_debug()),
           "text inside <" + element.tag + ">; text is set with an attribute, such as text=\"...\"");
    }
  }
  return element;
}

// Throws on malformed XML, on no root or more than one, and on whatever ReadElement refuses. The
// caller gets a complete template or none.
std::unique_ptr<Parsed> ParseTemplate(const std::string& name, const std::string& file,
                                      const std::string& xml) {
  pugi::xml_document document;
  // load_buffer works on its own copy, so xml stays unchanged for LineMap. Fixing the encoding as
  // UTF-8 avoids a conversion that would shift pugixml's offsets away from those in xml.
  pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  LineMap lines(xml);
  if (!result) Fail(file, lines.LineAt(result.offset), std::string("malformed XML: ") + result.description());
  pugi::xml_node root;
  for (const pugi::xml_node& child : document.children()) {
    if (child.type() != pugi::node_element) continue;
    if (root) Fail(file, lines.LineAt(child.offset_debug()), "a second root element; a template has one");
    root = child;
  }
  if (!root) Fail(file, 1, "expected a root element");
  auto parsed = std::make_unique<Parsed>();
  parsed->name = name;
  parsed->file = file;
  parsed->root = ReadElement(root, lines, file);
  return parsed;
}

// Rewords a system error as a ContentError that names the template's file as the other messages
// do, not the path on disk. There is no line to point at, hence 0.
std::string ReadFile(const std::string& path, const std::string& file) {
  try {
    return ReadWholeFile(path);
  } catch (const std::system_error&) {
    Fail(file, 0, "the file is missing or cannot be read");
  }
}

// Null for an unknown name, for a type that is not a Component and for one that has no create.
// Callers go on to try a template or report the name, so null is not an error here.
const TypeInfo* ComponentClass(std::string_view name) {
  const TypeInfo* type = TypeInfo::Find(name);
  if (!type || !type->IsA(Component::StaticType()) || !type->create) return nullptr;
  return type;
}

const TypeInfo* ComponentClass(const Element& element) {
  if (!element.class_looked_up) {
    element.component_class = ComponentClass(element.tag);
    element.class_looked_up = true;
  }
  return element.component_class;
}

std::string FieldList(const TypeInfo& type) {
  std::string names;
  type.ForEachField([&](const Field& field) {
    if (!names.empty()) names += ", ";
    names += field.name;
  });
  return names.empty() ? "none" : names;
}

}  // namespace

// ---- The catalogue
// --------------------------------------------------------------------------------------------------

struct Templates::Impl {
  std::string folder;
  // When a name is in both maps, Load takes the source given in code and leaves the file unread.
  std::map<std::string, std::string, std::less<>> sources;                     // name -> XML given in code
  std::map<std::string, std::string, std::less<>> files;                       // name -> path on disk
  std::map<std::string, std::vector<std::string>, std::less<>> by_short_name;  // "Popup" -> "UI/Popup"
  // Holds only templates that parsed without error; one that failed is parsed again, and fails
  // again, at the next Load.
  std::unordered_map<std::string, std::unique_ptr<Parsed>> parsed;
  bool scanned = false;

  void Scan() {
    if (scanned) return;
    // Set before the work, so the folder is read at most once, even when it is missing. Files
    // added to it later are not seen by this catalogue.
    scanned = true;
    std::error_code error;
    // A missing folder is no error: the catalogue then holds only what AddSource gives it.
    if (!std::filesystem::is_directory(folder, error)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file() || it->path().extension() != ".xml") continue;
      // The name is the path below the folder without its extension and with '/' on every
      // platform: "UI/Popup.xml" becomes "UI/Popup".
      std::string name = std::filesystem::relative(it->path(), folder).replace_extension().generic_string();
      files[name] = it->path().string();
    }
    Reindex();
  }

  // Rebuilds the short names from nothing, so pointers that TemplateFor and TemplatesNamed gave
  // out earlier are no longer valid afterwards.
  void Reindex() {
    by_short_name.clear();
    for (const std::string& name : AllNames()) {
      std::size_t slash = name.rfind('/');
      by_short_name[name.substr(slash == std::string::npos ? 0 : slash + 1)].push_back(name);
    }
  }

  // The set sorts the names and merges one found both on disk and in code. Without the merge,
  // Reindex would list such a template twice and its short name would look ambiguous.
  std::vector<std::string> AllNames() const {
    std::set<std::string> names;
    for (const auto& [name, path] : files) names.insert(name);
    for (const auto& [name, xml] : sources) names.insert(name);
    return {names.begin(), names.end()};
  }

  bool Exists(std::string_view name) const { return files.contains(name) || sources.contains(name); }

  // Takes the full name with slashes, such as "UI/Popup"; short names are resolved by TemplateFor
  // beforehand. The reference holds until AddSource replaces a template of that name.
  const Parsed& Load(const std::string& name) {
    Scan();
    if (auto it = parsed.find(name); it != parsed.end()) return *it->second;
    std::string file = "templates/" + name + ".xml";
    std::unique_ptr<Parsed> result;
    if (auto source = sources.find(name); source != sources.end()) {
      result = ParseTemplate(name, file, source->second);
    } else if (auto path = files.find(name); path != files.end()) {
      result = ParseTemplate(name, file, ReadFile(path->second, file));
    } else {
      throw ContentError(file, "opening", "no template is named " + name);
    }
    // Stored only after parsing succeeded, so an exception above leaves no half-made entry behind.
    return *(parsed[name] = std::move(result));
  }

  // A tag names a template by its short name ("Popup") when only one has it, or by its path with dots
  // ("UI.Popup"). Component classes come first: a template named like one is reported by CheckAll.
  const std::string* TemplateFor(std::string_view tag) {
    Scan();
    std::string path(tag);
    std::replace(path.begin(), path.end(), '.', '/');
    // The path differs from the tag only if the tag had a dot. "UI.Popup" becomes "UI/Popup" and
    // must match a full name exactly, with no fallback to short names.
    if (path != tag) {
      auto it = files.find(path);
      if (it != files.end()) return &it->first;
      auto source = sources.find(path);
      return source != sources.end() ? &source->first : nullptr;
    }
    auto it = by_short_name.find(tag);
    if (it == by_short_name.end()) return nullptr;
    // With several candidates this is just the first in sorted order; TemplateTag asks
    // TemplatesNamed and refuses the tag in that case.
    return &it->second.front();
  }

  // Does not scan by itself, so it relies on TemplateFor having been called first.
  const std::vector<std::string>* TemplatesNamed(std::string_view tag) {
    auto it = by_short_name.find(tag);
    return it == by_short_name.end() ? nullptr : &it->second;
  }
};

// ---- Building an instance
// -------------------------------------------------------------------------------------------

namespace {

// Where a node was written, kept for messages from Bind, which runs when the elements are no
// longer at hand. The tag is also what Override compares against.
struct Origin {
  const std::string* file;
  int line;
  std::string tag;
};

// Names one field of one component by address. This works only because a type hands out the same
// Field object from FindField, used when a field is set, and from ForEachField, used when defaults
// are bound.
struct FieldKey {
  const Component* component;
  const Field* field;
  friend bool operator==(const FieldKey&, const FieldKey&) = default;
};
struct FieldKeyHash {
  std::size_t operator()(const FieldKey& key) const {
    return std::hash<const void*>()(key.component) * 31 + std::hash<const void*>()(key.field);
  }
};

// A reference or event read from an attribute but not yet resolved. It carries its own copies of
// the text and file, while value points into the component and has to stay valid until Bind.
struct Request {
  FieldKey owner;
  void* value;
  const Codec* codec;
  std::string text;
  std::string file;
  int line;
  std::string attribute;
};

// Good for one instance only: root_, the ids, the origins and the queued requests all belong to
// the single tree that Build makes. After an exception the state is left as it was, so the builder
// must be dropped.
class Builder final : public Binder {
 public:
  Builder(Templates::Impl& catalogue) : catalogue_(catalogue) {}

  Node& Build(const std::string& name, Node& holder) {
    const Parsed& parsed = catalogue_.Load(name);
    // The name goes on the stack before anything is created, so a template that includes itself is
    // caught at its first inner tag.
    stack_.push_back(name);
    Node& root = Create(parsed.root, parsed, holder);
    stack_.pop_back();
    return root;
  }

  bool RootActive() const { return root_active_; }

  // References and events, once the instance is where it will live.
  void Bind(Node& root) {
    for (const Request& request : refs_) BindRef(request);
    for (const Request& request : calls_) BindCall(request);
    BindDefaults(root);
  }

  // Called back by a codec while SetAttributes runs its from_text. Nothing is looked up yet, since
  // the target may be written further down or lie outside the template; current_ and current_line_
  // say which attribute is being read.
  void RequestRef(void* value, const Codec& codec, std::string_view text, ReadContext& context) override {
    refs_.push_back(
        {current_, value, &codec, std::string(text), context.file, current_line_, context.Path()});
  }
  void RequestCall(void* value, const Codec& codec, std::string_view text, ReadContext& context) override {
    calls_.push_back(
        {current_, value, &codec, std::string(text), context.file, current_line_, context.Path()});
  }

 private:
  // ---- Tree

  Node& Create(const Element& element, const Parsed& parsed, Node& parent) {
    if (const std::string* base = TemplateTag(element, parsed)) {
      // Only templates being built at this moment count, so including one twice side by side is
      // fine. If A includes B and B includes A, the stack is A, B when A comes up again, and the
      // message ends in "A -> B -> A".
      if (std::find(stack_.begin(), stack_.end(), *base) != stack_.end()) {
        std::string chain;
        for (const std::string& name : stack_) chain += name + " -> ";
        Fail(parsed.file, element.line, "including " + *base + " makes a cycle: " + chain + *base);
      }
      const Parsed& included = catalogue_.Load(*base);
      stack_.push_back(*base);
      Node& node = Create(included.root, included, parent);
      // Popped before Override, because the attributes and children of the including element
      // belong to the outer template, not to the included one.
      stack_.pop_back();
      // Without a dot rfind gives npos, and adding 1 wraps to 0, so the whole tag is kept.
      // "UI.Popup" gives the name "Popup".
      node.SetName(element.tag.substr(element.tag.rfind('.') + 1));
      // The id on the included template's own root is not visible from outside. The node counts as
      // having an id again only if the including element gives one, which Override sees to.
      with_id_.erase(&node);
      // The file and line still point into the included template, but a later override has to
      // repeat the tag the outer template used.
      origins_[&node].tag = element.tag;
      Override(element, parsed, node);
      return node;
    }
    const TypeInfo* type = nullptr;
    if (element.tag != kNodeTag) {
      type = ComponentClass(element);
      if (!type) {
        Fail(parsed.file, element.line,
             "unknown tag <" + element.tag + ">: expected a component class, a template or <Node>");
      }
    }
    std::string_view id = element.Id();
    Node& node = parent.AddChild(std::string(id.empty() ? std::string_view(element.tag) : id));
    // The first node made is the root of the instance, even when it comes from an included
    // template, because inclusion recurses before anything is added.
    if (!root_) {
      node.SetActive(false);  // nothing wakes until every field is set and bound
      root_ = &node;
    }
    if (!id.empty()) with_id_.insert(&node);
    origins_[&node] = {&parsed.file, element.line, element.tag};
    if (type) node.AddComponent(*type);
    // Components come before attributes, since an attribute may set a field of a component that
    // "with" adds.
    AddWith(element, parsed, node);
    SetAttributes(element, parsed, node);
    for (const Element& child : element.children) Create(child, parsed, node);
    return node;
  }

  // Null for <Node>, for component classes and for unknown tags; Create tells these apart
  // afterwards. A component class wins over a template of the same name.
  const std::string* TemplateTag(const Element& element, const Parsed& parsed) {
    if (element.tag == kNodeTag || ComponentClass(element)) return nullptr;
    const std::string* name = catalogue_.TemplateFor(element.tag);
    if (!name) return nullptr;
    if (const auto* all = catalogue_.TemplatesNamed(element.tag); all && all->size() > 1) {
      std::string names;
      for (const std::string& one : *all) names += (names.empty() ? "" : ", ") + one;
      Fail(parsed.file, element.line,
           "<" + element.tag + "> could be any of " + names + "; write the path with dots, such as <" +
               std::string(all->front()).replace(all->front().find('/'), 1, ".") + ">");
    }
    return name;
  }

  // An element over an existing node: its id renames it, its attributes override, and each child whose id
  // matches a node below overrides that node; other children are added.
  void Override(const Element& element, const Parsed& parsed, Node& node) {
    if (std::string_view id = element.Id(); !id.empty()) {
      node.SetName(std::string(id));
      with_id_.insert(&node);
    }
    AddWith(element, parsed, node);
    SetAttributes(element, parsed, node);
    for (const Element& child : element.children) {
      // The search covers all levels below the node, and also nodes added earlier in this loop, so
      // a second child with the same id overrides the first. A child without an id is always
      // added.
      Node* match = child.Id().empty() ? nullptr : FindId(node, child.Id());
      if (!match) {
        Create(child, parsed, node);
        continue;
      }
      // An element cannot change the class of an existing node: its components are already there,
      // and the override only adds to them or sets their fields.
      const std::string& was = origins_[match].tag;
      if (child.tag != was) {
        Fail(parsed.file, child.line,
             "<" + child.tag + " id=\"" + std::string(child.Id()) + "\"> overrides a <" + was +
                 ">; an override keeps the tag");
      }
      Override(child, parsed, *match);
    }
  }

  void AddWith(const Element& element, const Parsed& parsed, Node& node) {
    const Attribute* with = element.Find("with");
    if (!with) return;
    std::string_view names = with->value;
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    // Splits on any run of white space. For "Fade  Pulse" the first name is 0 to 4, the next start
    // is 6 and its end is the size, 11, after which no start is found and the loop ends.
    for (std::size_t start = names.find_first_not_of(kSpace); start != std::string_view::npos;) {
      std::size_t end = std::min(names.find_first_of(kSpace, start), names.size());
      std::string_view name = names.substr(start, end - start);
      const TypeInfo* type = ComponentClass(name);
      if (!type) {
        Fail(parsed.file, with->line,
             "with=\"" + with->value + "\": " + std::string(name) + " is no component class");
      }
      node.AddComponent(*type);
      start = names.find_first_not_of(kSpace, end);
    }
  }

  // ---- Attributes

  void SetAttributes(const Element& element, const Parsed& parsed, Node& node) {
    ReadContext context(parsed.file);
    context.binder = this;
    for (const Attribute& attribute : element.attributes) {
      if (attribute.name == "id" || attribute.name == "with") continue;
      context.prefix = "line " + std::to_string(attribute.line);
      context.PushMember(attribute.name);
      current_line_ = attribute.line;
      if (!SetNodeAttribute(attribute, node, context)) {
        auto [component, field] = FindField(attribute, element, parsed, node);
        FieldKey key{component, field};
        // Only a field set before (an override of an included template) can have requests to drop.
        if (set_.contains(key)) {
          std::erase_if(refs_, [&](const Request& r) { return r.owner == key; });
          std::erase_if(calls_, [&](const Request& r) { return r.owner == key; });
        }
        // Must be set before from_text, which may call RequestRef or RequestCall; those store
        // current_ as the owner of the request.
        current_ = key;
        field->codec().from_text(field->access(component), attribute.value, context);
        current_ = {};
        // Marks the field as given even when its text is empty, so BindDefaults leaves it alone.
        // That is how an attribute can keep an optional reference unbound.
        set_.insert(key);
      }
      context.Pop();
    }
  }

  bool SetNodeAttribute(const Attribute& attribute, Node& node, ReadContext& context) {
    if (attribute.name == "active") {
      bool active = true;
      ReadText(attribute.value, active, context);
      // The root has to stay inactive until it is bound, so its wish is only noted here and
      // Instantiate applies it at the end. With an included root, the outermost element that gives
      // "active" decides, as it is read last.
      if (&node == root_) {
        root_active_ = active;
      } else {
        node.SetActive(active);
      }
    } else if (attribute.name == "position") {
      Vec2 position;
      ReadText(attribute.value, position, context);
      node.SetPosition(position);
    } else if (attribute.name == "rotation") {
      float rotation = 0;
      ReadText(attribute.value, rotation, context);
      node.SetRotation(rotation);
    } else if (attribute.name == "scale") {
      Vec2 scale;
      ReadText(attribute.value, scale, context);
      node.SetScale(scale);
    } else {
      return false;
    }
    return true;
  }

  // "text" is the one field of that name among the node's components; "Label.text" picks the class.
  std::pair<Component*, const Field*> FindField(const Attribute& attribute, const Element& element,
                                                const Parsed& parsed, Node& node) {
    std::string_view name = attribute.name;
    std::string_view class_name;
    if (std::size_t dot = name.find('.'); dot != std::string_view::npos) {
      class_name = name.substr(0, dot);
      name = name.substr(dot + 1);
    }
    std::pair<Component*, const Field*> first{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
      Component& component = node.ComponentAt(i);
      const TypeInfo& type = component.Type();
      if (!class_name.empty() && type.name != class_name) continue;
      if (const Field* field = type.FindField(name)) {
        if (count++ == 0) first = {&component, field};
      }
    }
    // Exactly one match is the only success. None or several go on below, where every branch that
    // can be reached throws.
    if (count == 1) return first;
    // What follows only words the error.
    std::vector<std::pair<Component*, const Field*>> found;
    std::string fields;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
      Component& component = node.ComponentAt(i);
      const TypeInfo& type = component.Type();
      if (!class_name.empty() && type.name != class_name) continue;
      fields += (fields.empty() ? "" : "; ") + std::string(type.name) + ": " + FieldList(type);
      if (const Field* field = type.FindField(name)) found.emplace_back(&component, field);
    }
    std::string where = "<" + element.tag + ">";
    if (found.empty()) {
      if (!class_name.empty() && fields.empty()) {
        Fail(parsed.file, attribute.line,
             where + " has no component " + std::string(class_name) + " for attribute '" + attribute.name +
                 "'");
      }
      Fail(parsed.file, attribute.line,
           where + " has no field '" + std::string(name) + "'; its fields are " +
               (fields.empty() ? "none" : fields) + " (and the node's " + std::string(kNodeAttributes) + ")");
    }
    if (found.size() > 1) {
      std::string classes;
      std::set<std::string_view> seen;
      for (const auto& [component, field] : found) {
        std::string_view type_name = component->Type().name;
        // Two components of one class cannot be told apart even by "Class.field", so the advice
        // differs from that for two different classes.
        if (!seen.insert(type_name).second) {
          Fail(parsed.file, attribute.line,
               where + " has two " + std::string(type_name) + " components; attribute '" + attribute.name +
                   "' cannot tell them apart (put the second on a child node)");
        }
        classes += (classes.empty() ? "" : ", ") + std::string(type_name) + "." + std::string(name);
      }
      Fail(parsed.file, attribute.line,
           where + " attribute '" + attribute.name + "' is ambiguous; write one of " + classes);
    }
    return found.front();
  }

  // ---- Binding

  Node* FindId(Node& node, std::string_view id) const {
    // Depth first, each child before its own descendants, so the first match in document order
    // wins. The node itself is never a match, nor is one that merely got its name from its tag.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
      Node& child = node.Child(i);
      if (child.Name() == id && with_id_.contains(&child)) return &child;
      if (Node* found = FindId(child, id)) return found;
    }
    return nullptr;
  }

  // Uses at, so it throws for a node that Create did not record.
  const Origin& OriginOf(const Node& node) const { return origins_.at(&node); }

  void BindDefaults(Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
      Component& component = node.ComponentAt(i);
      component.Type().ForEachField([&](const Field& field) {
        const Codec& codec = field.codec();
        // Left are the fields whose codec can bind to a node and which no attribute set. Each
        // looks for a descendant whose id equals the field's name, so a field "title" takes the
        // node with id="title".
        if (!codec.bind || set_.contains(FieldKey{&component, &field})) return;
        const Origin& origin = OriginOf(node);
        Node* target = FindId(node, field.name);
        if (!target) {
          if (field.optional) return;
          Fail(*origin.file, origin.line,
               "<" + origin.tag + "> field '" + std::string(field.name) + "' of " +
                   std::string(component.Type().name) + " found no descendant with id \"" +
                   std::string(field.name) +
                   "\"; give one that id, set the attribute to a path, or mark the field optional");
        }
        // Being optional excuses a missing target only. A node that has the right id but not the
        // right class is still an error.
        if (!codec.bind(field.access(&component), *target)) {
          Fail(*origin.file, origin.line,
               "<" + origin.tag + "> field '" + std::string(field.name) + "': node " + target->Path() +
                   " has no component of the referenced class");
        }
      });
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) BindDefaults(node.Child(i));
  }

  // Follows the path one part at a time and gives null at the first part that fails. The owner
  // itself is the start, so ".." is its parent, which can lie outside the template.
  Node* Resolve(Node& from, std::string_view path) const {
    Node* node = &from;
    bool first = true;
    while (!path.empty() && node) {
      std::size_t slash = path.find('/');
      std::string_view part = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (part == "..") {
        node = node->Parent();
      } else if (Node* child = node->Find(part)) {
        node = child;
      } else {
        // Only the first part may be found by id at any depth. In "Panel/Title", Panel can be far
        // below the owner, but Title must be found by Find on Panel; after ".." the search by id
        // is no longer open either.
        node = first ? FindId(*node, part) : nullptr;
      }
      first = false;
    }
    return node;
  }

  void BindRef(const Request& request) {
    Node& owner = request.owner.component->GetNode();
    bool optional = request.owner.field->optional;
    std::string place = "line " + std::to_string(request.line) + ", " + request.attribute;
    // Empty text on an optional field is a valid way to say "no target": the value is left as it
    // is.
    if (request.text.empty()) {
      if (!optional) throw ContentError(request.file, place, "an empty reference; this field must be bound");
      return;
    }
    Node* target = Resolve(owner, request.text);
    if (!target) {
      throw ContentError(request.file, place,
                         "no node at path '" + request.text + "' from " + owner.Path() +
                             " (a path of names or ids, '..' for the parent)");
    }
    if (!request.codec->bind(request.value, *target)) {
      throw ContentError(request.file, place,
                         "node " + target->Path() + " has no component of the referenced class");
    }
  }

  void BindCall(const Request& request) {
    std::string place = "line " + std::to_string(request.line) + ", " + request.attribute;
    // Starts at the owner and climbs to the top of the tree, so the nearest node with the method
    // wins, and on one node the earliest component. The climb can leave the template and reach the
    // scene it was put into.
    for (Node* node = &request.owner.component->GetNode(); node; node = node->Parent()) {
      for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
        Component& target = node->ComponentAt(i);
        if (const Method* method = target.Type().FindMethod(request.text)) {
          request.codec->connect(request.value, target, static_cast<void*>(&target), method->call);
          // Remembered only when the request filled the field itself. A value at another address,
          // such as one inside a list the field holds, is connected but not remembered.
          if (request.value == request.owner.field->access(const_cast<Component*>(request.owner.component))) {
            RememberCall(request.owner.component->Id(), *request.owner.field, target.Id(), *method);
          }
          return;
        }
      }
    }
    throw ContentError(request.file, place,
                       "no component on " + request.owner.component->GetNode().Path() +
                           " or above it has a method '" + request.text + "' callable by name");
  }

  Templates::Impl& catalogue_;
  std::vector<std::string> stack_;
  Node* root_ = nullptr;
  bool root_active_ = true;
  // Nodes whose name came from an id attribute. FindId trusts only these, so a node named after
  // its tag is not picked up by accident.
  std::unordered_set<const Node*> with_id_;
  std::unordered_map<const Node*, Origin> origins_;
  // Fields given by an attribute at any level of inclusion, needed both to drop old requests and
  // to skip defaults.
  std::unordered_set<FieldKey, FieldKeyHash> set_;
  std::vector<Request> refs_;
  std::vector<Request> calls_;
  FieldKey current_{};
  int current_line_ = 0;
};

}  // namespace

// ---- Templates
// ------------------------------------------------------------------------------------------------------

Templates::Templates(std::string folder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(folder);
}
Templates::~Templates() = default;

void Templates::AddSource(std::string name, std::string xml) {
  // Scans first so that the index built below covers the files on disk as well as the new source.
  impl_->Scan();
  // Drops the parsed form of an earlier template with this name, or Load would keep returning it.
  // This comes before the next line, which moves name away.
  impl_->parsed.erase(name);
  impl_->sources[std::move(name)] = std::move(xml);
  impl_->Reindex();
}

Node& Templates::Instantiate(std::string_view name, Node& parent) {
  // Built away from the scene, so a failure leaves nothing behind and nothing wakes early.
  Node holder("Templates");
  Builder builder(*impl_);
  Node& root = builder.Build(std::string(name), holder);
  // Moved before binding, so that paths with ".." and method names can reach nodes of the scene.
  // The root is still inactive at this point.
  root.SetParent(parent);
  try {
    builder.Bind(root);
  } catch (...) {
    // Back under the holder, so the failed instance goes away with it and the parent is left as it
    // was.
    root.SetParent(holder);
    throw;
  }
  // The last step, once all fields are bound, so components that wake now find their references in
  // place.
  root.SetActive(builder.RootActive());
  return root;
}

// Tells only that the full name is known, not that the template parses. "Popup" is not found when
// the template is "UI/Popup".
bool Templates::Has(std::string_view name) const {
  impl_->Scan();
  return impl_->Exists(name);
}

std::vector<std::string> Templates::Names() const {
  impl_->Scan();
  return impl_->AllNames();
}

std::vector<std::string> Templates::CheckAll() {
  std::vector<std::string> errors;
  for (const std::string& name : Names()) {
    std::string file = "templates/" + name + ".xml";
    std::string short_name = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    // Such a template could never be included by its short name, since TemplateTag prefers the
    // class. It is reported for that alone and not built.
    if (ComponentClass(short_name)) {
      errors.push_back(file + ": file: its name is hidden by the component class " + short_name +
                       "; rename it");
      continue;
    }
    try {
      Node holder("Check");
      // A new builder and holder for each template, so one failure does not affect the next. The
      // tree is bound while still under the holder, so nothing from a real scene is there for a
      // path or method to find.
      Builder builder(*impl_);
      Node& root = builder.Build(name, holder);
      builder.Bind(root);
    } catch (const std::exception& error) {
      errors.push_back(error.what());
    }
  }
  return errors;
}

namespace {
// The content check loads every shipped template strictly.
const ContentCheckRegistration templates_check({"templates", 0,
                                                [](const std::string& assets, ContentReport& report) {
                                                  Templates templates(assets + "/templates");
                                                  for (const std::string& problem : templates.CheckAll()) {
                                                    // Splits at the first ": " into file and message:
                                                    // "templates/Label.xml: file: its name..." gives
                                                    // "templates/Label.xml" and "file: its name...".
                                                    // Text without one is reported under "templates" as
                                                    // a whole.
                                                    std::size_t colon = problem.find(": ");
                                                    if (colon == std::string::npos) {
                                                      report.Problem("templates", "", problem);
                                                    } else {
                                                      report.Problem(problem.substr(0, colon), "",
                                                                     problem.substr(colon + 2));
                                                    }
                                                  }
                                                }});
}  // namespace

}  // namespace ember
