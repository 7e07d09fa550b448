// scene_file.cpp: parses a scene file into a checked description.
#include "platform/scene_file.h"

#include "platform/behaviour.h"
#include "platform/field_json.h"
#include "platform/json_input.h"
#include "platform/scene_json.h"

#include <algorithm>
#include <map>
#include <set>

namespace gs {

using nlohmann::json;

namespace {

// A file reaches the nesting limit of its JSON before the objects' own (every
// level of children is an object in an array), so only a document built in
// memory meets this one.
constexpr int kMaxObjectDepth = kMaxSceneDepth;
// Ties the two limits together: a child costs two JSON levels, its array and itself, so changing
// one limit without the other stops the build.
static_assert(kMaxObjectDepth == kMaxJsonDepth / 2);

// A reference noted while reading and looked up by resolveReferences() once the whole scene is
// indexed, so a field may name an object that stands further down the file. The object and field
// are copied for the fault message, as the Field they come from is gone by then.
struct PendingRef {
  std::string object;
  std::string field;
  std::string target;
  RefKind kind;
};

// Declared ahead because the key tables' readers take a Checker, while Checker::readKeys takes the
// tables.
class Checker;

// A value of the file being read, with the object and the key path ("look.size") its faults name.
struct Field {
  // The value and the object name are borrowed and live only as long as the read call, while the
  // path is owned because readKeys() builds it anew for each key.
  const json& value;
  const std::string& object;
  std::string path;
};

// Where a key of a placement is allowed: on the object's own "layout", in its "compact" one, or both.
enum KeyLevel : unsigned { kRegular = 1, kCompact = 2, kEitherLevel = kRegular | kCompact };

// One key of a part of a scene: its name, how its value is read into the part, the
// fault when it is missing (null when it may be), and the levels it belongs to.
template <class Part>
struct Key {
  const char* name;
  // A plain function pointer, so a reader is a lambda without captures: what it needs has to come
  // through the checker, the field or the part.
  void (*read)(Checker& c, const Field& f, Part& part);
  const char* missing = nullptr;
  unsigned level = kEitherLevel;
};

// The object whose placement is being read, which of its placements, and
// its "compact" keys, found while reading the regular ones and read after them.
struct PlacementPart {
  // The whole object is at hand, not just the placement, because some keys are allowed only beside
  // a look or a label, and the row is stored outside the single placement.
  ObjectDesc& object;
  Placement& placement;
  const json* compact = nullptr;
  std::string compactPath;
};

template <class E>
using Names = std::initializer_list<std::pair<const char*, E>>;

// Copying an initializer_list copies no entries, only a view of the array behind it. These lists
// stand at namespace scope, so their arrays last for the whole run and choice() can take them by
// value.
constexpr Names<Shape> kShapes = {{"rect", Shape::Rect},       {"roundRect", Shape::RoundRect}, {"circle", Shape::Circle},
                                  {"polygon", Shape::Polygon}, {"line", Shape::Line},           {"image", Shape::Image}};
constexpr Names<Space> kSpaces = {{"world", Space::World}, {"screen", Space::Screen}};
constexpr Names<Align> kAligns = {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
constexpr Names<Anchor> kAnchors = {
    {"center", Anchor::Center},   {"top", Anchor::Top},           {"bottom", Anchor::Bottom},
    {"left", Anchor::Left},       {"right", Anchor::Right},       {"topLeft", Anchor::TopLeft},
    {"topRight", Anchor::TopRight}, {"bottomLeft", Anchor::BottomLeft}, {"bottomRight", Anchor::BottomRight}};

class Checker {
 public:
  // Keeps references to both arguments, so they must outlive the checker; checkScene() uses it up
  // within one call.
  Checker(const std::string& file, const ClassRegistry& classes) : file_(file), classes_(classes) {}

  // Builds the message from the parts that are known and leaves out the empty ones, for example
  // "a.json: object 'Door': field 'look.size': expected [x, y] or [x, y, z]". It always throws, so
  // the first fault ends the reading, and functions such as color() and choice() may end in it
  // without returning a value.
  [[noreturn]] void fail(const std::string& object, const std::string& field, const std::string& why) const {
    std::string msg = file_ + ": ";
    if (!object.empty()) msg += "object '" + object + "': ";
    if (!field.empty()) msg += "field '" + field + "': ";
    throw SceneError(msg + why);
  }
  [[noreturn]] void fail(const Field& f, const std::string& why) const { fail(f.object, f.path, why); }

  SceneDesc scene(const std::string& name, const json& doc);

  // Reads the keys of `j` that the table names, in the table's order, into `part`;
  // any other key is a fault.
  template <class Part, std::size_t N>
  void readKeys(const json& j, const std::string& object, const std::string& path, const Key<Part> (&keys)[N],
                Part& part, unsigned level = kEitherLevel) {
    if (!j.is_object()) fail(object, path, "must be a JSON object");
    // Levels are bits: a key marked kRegular (1) does not match a read at kCompact (2), while one
    // marked kEitherLevel (3) matches both.
    auto allowed = [level](const Key<Part>& k) { return (k.level & level) != 0; };
    // nlohmann's json sorts an object's keys by name, so the order in the file is already lost
    // here. A key whose reader relies on another key's result must stand after it in the table.
    for (const Key<Part>& k : keys) {
      if (!allowed(k)) continue;
      // Path and key join with a dot: "look" and "size" give "look.size", while a key of the
      // object itself, whose path is empty, stays "size".
      const std::string where = path.empty() ? k.name : path + "." + k.name;
      if (auto it = j.find(k.name); it != j.end()) k.read(*this, {*it, object, where}, part);
      else if (k.missing) fail(object, where, k.missing);
    }
    // The second pass looks for keys the table does not allow at this level, so "row" inside
    // "compact" is reported as unknown although the table has it. It comes after the reading, so a
    // bad value in a known key is reported first.
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      const bool known = std::any_of(std::begin(keys), std::end(keys),
                                     [&](const Key<Part>& k) { return allowed(k) && key == k.name; });
      if (!known) fail(object, path.empty() ? key : path + "." + key, "unknown key");
    }
  }

  // ---- Parts of an object ----
  ObjectDesc object(const json& j);
  Look look(const Field& f);
  LookReaction reaction(const json& j, const std::string& object);
  void placements(const Field& f, ObjectDesc& o);
  ButtonDesc button(const Field& f);
  BehaviourDesc behaviour(const json& j, const std::string& object);
  void objectsOf(const Field& f, std::vector<ObjectDesc>& out);

  // ---- Values ----
  std::string str(const Field& f) {
    if (!f.value.is_string()) fail(f, "expected a string");
    return f.value.get<std::string>();
  }
  bool boolean(const Field& f) {
    if (!f.value.is_boolean()) fail(f, "expected true or false");
    return f.value.get<bool>();
  }
  float number(const Field& f) {
    // get<float>() converts without checking the range, so the test has to come before it.
    if (!fitsFloat(f.value)) fail(f, "expected a number within the range of a 32-bit float");
    return f.value.get<float>();
  }
  int integer(const Field& f) {
    // get<int>() would quietly cut 2.7 down to 2, so a value has to pass this test before it is
    // converted.
    if (!fitsInt(f.value)) fail(f, "expected a 32-bit integer");
    return f.value.get<int>();
  }
  Vec3 vec(const Field& f, float defaultZ = 0.0f) { return vec(f.value, f, defaultZ); }
  // Takes the value apart from the field, so that an entry of an array can be read while a fault
  // still names the array's own key.
  Vec3 vec(const json& v, const Field& f, float defaultZ = 0.0f) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) fail(f, "expected [x, y] or [x, y, z]");
    for (const json& e : v)
      if (!fitsFloat(e)) fail(f, "expected numbers within the range of a 32-bit float");
    // The default z depends on the use: a position [2, 3] gets z 0, while a scale [2, 3] passes 1
    // and becomes (2, 3, 1), which leaves depth unscaled.
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : defaultZ};
  }
  Color color(const Field& f) {
    if (f.value.is_string()) {
      const std::string s = f.value.get<std::string>();
      // The length, the '#' and the digits are all checked before std::stoi sees the text, so the
      // conversion below cannot throw.
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
          s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        // Reads two hex digits from position i and maps 0..255 to 0..1. "#ff8000" gives 1, 128/255
        // (about 0.5) and 0, with alpha 1 because the string has only seven characters.
        auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
        return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
      }
    }
    fail(f, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  template <class E>
  E choice(const Field& f, Names<E> options) {
    if (f.value.is_string())
      for (const auto& [name, value] : options)
        if (f.value.get<std::string>() == name) return value;
    // No option matched, or the value is no string. The names are sorted so the message does not
    // depend on the table's order: for kSpaces it ends in "screen, world".
    std::vector<std::string> names;
    for (const auto& [name, value] : options) names.emplace_back(name);
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    fail(f, "expected one of " + list);
  }
  // An array, each entry read by `each`; `what` says of what, for the fault.
  template <class Each>
  void array(const Field& f, const char* what, Each each) {
    // `what` brings its own leading space, so " of [x, y]" gives "must be an array of [x, y]" and
    // an empty string adds nothing.
    if (!f.value.is_array()) fail(f, std::string("must be an array") + what);
    for (const json& e : f.value) each(e);
  }

  // Only notes the reference: the target may not have been read yet, so nothing about it can be
  // checked here.
  void refer(const std::string& object, const std::string& field, const std::string& target, RefKind kind) {
    refs_.push_back({object, field, target, kind});
  }
  const ClassInfo* classOf(const std::string& name, const std::string& object);
  void checkValue(const FieldInfo& f, const json& v, const std::string& obj, const std::string& where);

 private:
  // Stores pointers into the finished object tree, so it may run only when no more objects are
  // added: a growing vector would move them. For a repeated name the first object stays in byName_
  // and the name goes into duplicates_, which becomes a fault only when something refers to it.
  void index(const ObjectDesc& o) {
    auto [it, fresh] = byName_.emplace(o.name, &o);
    if (!fresh) duplicates_.insert(o.name);
    for (const ObjectDesc& c : o.children) index(c);
  }
  void resolveReferences();
  void checkButtons(const ObjectDesc& o);

  const std::string& file_;
  const ClassRegistry& classes_;
  std::map<std::string, const ObjectDesc*> byName_;
  std::set<std::string> duplicates_;
  std::vector<PendingRef> refs_;
  // Counts the object lists being read at the moment. objectsOf() raises it before reading its
  // entries and lowers it afterwards; a fault in between leaves it raised, which does no harm
  // because the exception ends the whole read.
  int depth_ = 0;  // of the object being read, 1 for a root
};

// ---------------------------------------------------------------------------
// The keys of each part, each written once
// ---------------------------------------------------------------------------

const Key<SceneDesc> kSceneKeys[] = {
    {"objects", [](Checker& c, const Field& f, SceneDesc& s) { c.objectsOf(f, s.objects); },
     "must be an array of objects"},
};

// The order matters here. The name comes first so that faults in later keys can say which object
// they belong to, and the look and the label come before the layout, which copies values from them
// and refuses some keys without them.
const Key<ObjectDesc> kObjectKeys[] = {
    {"name",
     [](Checker& c, const Field& f, ObjectDesc& o) {
       // The object is passed as empty because there is no name to report yet.
       if (!f.value.is_string() || f.value.get<std::string>().empty()) c.fail("", "name", "every object needs a non-empty name");
       o.name = f.value.get<std::string>();
     },
     "every object needs a non-empty name"},
    {"tag", [](Checker& c, const Field& f, ObjectDesc& o) { o.tag = c.str(f); }},
    {"active", [](Checker& c, const Field& f, ObjectDesc& o) { o.active = c.boolean(f); }},
    {"template", [](Checker& c, const Field& f, ObjectDesc& o) { o.isTemplate = c.boolean(f); }},
    {"position", [](Checker& c, const Field& f, ObjectDesc& o) { o.position = c.vec(f); }},
    {"rotation", [](Checker& c, const Field& f, ObjectDesc& o) { o.rotation = c.number(f); }},
    {"scale", [](Checker& c, const Field& f, ObjectDesc& o) { o.scale = c.vec(f, 1.0f); }},
    {"look", [](Checker& c, const Field& f, ObjectDesc& o) { o.look = c.look(f); }},
    {"label",
     [](Checker& c, const Field& f, ObjectDesc& o) {
       static const Key<TextLabel> keys[] = {
           {"text", [](Checker& c, const Field& f, TextLabel& t) { t.text = c.str(f); }},
           {"key", [](Checker& c, const Field& f, TextLabel& t) { t.key = c.str(f); }},
           {"size", [](Checker& c, const Field& f, TextLabel& t) { t.size = c.number(f); }},
           {"color", [](Checker& c, const Field& f, TextLabel& t) { t.color = c.color(f); }},
           {"align", [](Checker& c, const Field& f, TextLabel& t) { t.align = c.choice(f, kAligns); }},
           {"box", [](Checker& c, const Field& f, TextLabel& t) { t.box = c.vec(f); }},
       };
       // emplace() creates the label before its keys are read, so even an empty "label": {} gives
       // the object one, with the defaults of TextLabel for each key left out. The collider and
       // the sound work the same way.
       c.readKeys(f.value, f.object, f.path, keys, o.label.emplace());
     }},
    {"button", [](Checker& c, const Field& f, ObjectDesc& o) { o.button = c.button(f); }},
    {"collider",
     [](Checker& c, const Field& f, ObjectDesc& o) {
       static const Key<BoxCollider> keys[] = {
           {"size", [](Checker& c, const Field& f, BoxCollider& b) { b.size = c.vec(f); }},
           {"offset", [](Checker& c, const Field& f, BoxCollider& b) { b.offset = c.vec(f); }},
           {"trigger", [](Checker& c, const Field& f, BoxCollider& b) { b.trigger = c.boolean(f); }},
           {"enabled", [](Checker& c, const Field& f, BoxCollider& b) { b.enabled = c.boolean(f); }},
       };
       c.readKeys(f.value, f.object, f.path, keys, o.collider.emplace());
     }},
    {"sound",
     [](Checker& c, const Field& f, ObjectDesc& o) {
       static const Key<SoundSource> keys[] = {
           {"clip", [](Checker& c, const Field& f, SoundSource& s) { s.clip = c.str(f); }},
           {"loop", [](Checker& c, const Field& f, SoundSource& s) { s.loop = c.boolean(f); }},
           {"autoplay", [](Checker& c, const Field& f, SoundSource& s) { s.autoplay = c.boolean(f); }},
           {"music", [](Checker& c, const Field& f, SoundSource& s) { s.music = c.boolean(f); }},
           {"volume", [](Checker& c, const Field& f, SoundSource& s) { s.volume = c.number(f); }},
           {"pitch", [](Checker& c, const Field& f, SoundSource& s) { s.pitch = c.number(f); }},
           {"enabled", [](Checker& c, const Field& f, SoundSource& s) { s.enabled = c.boolean(f); }},
       };
       c.readKeys(f.value, f.object, f.path, keys, o.sound.emplace());
     }},
    // After the look and the label: the object's own values are its regular placement.
    {"layout", [](Checker& c, const Field& f, ObjectDesc& o) { c.placements(f, o); }},
    {"behaviours",
     [](Checker& c, const Field& f, ObjectDesc& o) {
       // o.name is already set, as the name is read first, so a behaviour's faults can carry it.
       c.array(f, "", [&](const json& b) { o.behaviours.push_back(c.behaviour(b, o.name)); });
     }},
    {"children", [](Checker& c, const Field& f, ObjectDesc& o) { c.objectsOf(f, o.children); }},
};

const Key<LookReaction> kReactionKeys[] = {
    {"param",
     [](Checker& c, const Field& f, LookReaction& r) {
       r.param = c.str(f);
       if (r.param.empty()) c.fail(f, "must not be empty");
     },
     "every reaction names an animation parameter"},
    {"below", [](Checker& c, const Field& f, LookReaction& r) { r.below = c.number(f); }},
    {"above",
     [](Checker& c, const Field& f, LookReaction& r) {
       // "below" stands before "above" in this table, so it has been read by now if the file has
       // it, whichever of the two the file puts first.
       if (r.below) c.fail(f.object, "look.reactions", "a reaction takes above or below, not both");
       r.above = c.number(f);
     }},
    {"tint",
     [](Checker& c, const Field& f, LookReaction& r) {
       // The flag records that a tint was given, which the colour alone could not tell from its
       // default.
       r.tinted = true;
       r.tint = c.color(f);
     }},
    {"offset", [](Checker& c, const Field& f, LookReaction& r) { r.offset = c.vec(f); }},
    {"rotate", [](Checker& c, const Field& f, LookReaction& r) { r.rotate = c.number(f); }},
    {"bob", [](Checker& c, const Field& f, LookReaction& r) { r.bob = c.number(f); }},
    {"blink",
     [](Checker& c, const Field& f, LookReaction& r) {
       r.blink = c.number(f);
       if (r.blink < 0) c.fail(f, "must not be negative");
     }},
    {"visible",
     [](Checker& c, const Field& f, LookReaction& r) {
       // Giving the key picks one of two rules: true shows the look while the reaction holds,
       // false hides it then. Leaving it out keeps the reaction's default, so it is not the same
       // as false.
       r.visibility = c.boolean(f) ? LookReaction::Visibility::ShowWhile : LookReaction::Visibility::HideWhile;
     }},
};

const Key<Look> kLookKeys[] = {
    {"shape", [](Checker& c, const Field& f, Look& l) { l.shape = c.choice(f, kShapes); }},
    {"size", [](Checker& c, const Field& f, Look& l) { l.size = c.vec(f); }},
    {"color", [](Checker& c, const Field& f, Look& l) { l.color = c.color(f); }},
    {"filled", [](Checker& c, const Field& f, Look& l) { l.filled = c.boolean(f); }},
    {"lineWidth", [](Checker& c, const Field& f, Look& l) { l.lineWidth = c.number(f); }},
    {"radius", [](Checker& c, const Field& f, Look& l) { l.radius = c.number(f); }},
    {"points",
     [](Checker& c, const Field& f, Look& l) {
       // Each point is read from p but reported under f, so a bad one is named as "look.points"
       // without its index.
       c.array(f, " of [x, y]", [&](const json& p) { l.points.push_back(c.vec(p, f)); });
     }},
    {"image",
     [](Checker& c, const Field& f, Look& l) {
       l.image = c.str(f);
       if (l.image.find('/') != std::string::npos || l.image.find("..") != std::string::npos)
         c.fail(f, "must be a plain file name under assets/images");
     }},
    {"tip", [](Checker& c, const Field& f, Look& l) { l.tip = c.str(f); }},
    {"layer", [](Checker& c, const Field& f, Look& l) { l.layer = c.integer(f); }},
    {"space", [](Checker& c, const Field& f, Look& l) { l.space = c.choice(f, kSpaces); }},
    {"anchor", [](Checker& c, const Field& f, Look& l) { l.anchor = c.choice(f, kAnchors); }},
    {"reactions",
     [](Checker& c, const Field& f, Look& l) {
       c.array(f, "", [&](const json& r) { l.reactions.push_back(c.reaction(r, f.object)); });
     }},
};

// The placement being read, for a key that only an object with a look (or a label) has.
Placement& ofLook(Checker& c, const Field& f, PlacementPart& p) {
  // Relies on the look having been read before the layout, which the order of kObjectKeys ensures.
  // The object's look itself is not changed here: the value goes into the placement being read.
  if (!p.object.look) c.fail(f, "only an object with a look has one");
  return p.placement;
}
Placement& ofLabel(Checker& c, const Field& f, PlacementPart& p) {
  if (!p.object.label) c.fail(f, "only an object with a label has one");
  return p.placement;
}

// A placement's keys: "layout" holds the regular one's paging, the object's row and
// "compact", which changes some of the object's own values for small screens.
const Key<PlacementPart> kPlacementKeys[] = {
    {"row",
     [](Checker& c, const Field& f, PlacementPart& p) {
       // The row belongs to the object's placements as a whole, not to the regular or the compact
       // one, so it is reached through the object. placements() has created them before this table
       // is read.
       int& row = p.object.placements->row;
       row = c.integer(f);
       if (row < -1) c.fail(f, "must not be negative");
     },
     nullptr, kRegular},
    {"pageRows",
     [](Checker& c, const Field& f, PlacementPart& p) {
       p.placement.pageRows = c.integer(f);
       if (p.placement.pageRows < 0) c.fail(f, "must not be negative");
     }},
    {"rowPitch", [](Checker& c, const Field& f, PlacementPart& p) { p.placement.rowPitch = c.number(f); }},
    {"compact",
     [](Checker&, const Field& f, PlacementPart& p) {
       // Only remembered here: the compact placement starts as a copy of the regular one, which
       // must be complete first. The pointer leads into the JSON document, which outlives the
       // read.
       p.compact = &f.value;
       p.compactPath = f.path;
     },
     nullptr, kRegular},
    {"position", [](Checker& c, const Field& f, PlacementPart& p) { p.placement.position = c.vec(f); }, nullptr,
     kCompact},
    {"scale", [](Checker& c, const Field& f, PlacementPart& p) { p.placement.scale = c.vec(f, 1.0f); }, nullptr,
     kCompact},
    {"size", [](Checker& c, const Field& f, PlacementPart& p) { ofLook(c, f, p).size = c.vec(f); }, nullptr, kCompact},
    {"anchor", [](Checker& c, const Field& f, PlacementPart& p) { ofLook(c, f, p).anchor = c.choice(f, kAnchors); },
     nullptr, kCompact},
    {"radius", [](Checker& c, const Field& f, PlacementPart& p) { ofLook(c, f, p).radius = c.number(f); }, nullptr,
     kCompact},
    {"textSize", [](Checker& c, const Field& f, PlacementPart& p) { ofLabel(c, f, p).textSize = c.number(f); },
     nullptr, kCompact},
    {"textBox", [](Checker& c, const Field& f, PlacementPart& p) { ofLabel(c, f, p).textBox = c.vec(f); }, nullptr,
     kCompact},
    {"hidden", [](Checker& c, const Field& f, PlacementPart& p) { p.placement.hidden = c.boolean(f); }, nullptr,
     kCompact},
};

// click, press and release hold names of operations. They are only read as strings here, since the
// behaviours that offer them may belong to an object not read yet; checkButtons() looks them up at
// the end.
const Key<ButtonDesc> kButtonKeys[] = {
    {"target", [](Checker& c, const Field& f, ButtonDesc& b) { b.target = c.str(f); }},
    {"click", [](Checker& c, const Field& f, ButtonDesc& b) { b.click = c.str(f); }},
    {"press", [](Checker& c, const Field& f, ButtonDesc& b) { b.press = c.str(f); }},
    {"release", [](Checker& c, const Field& f, ButtonDesc& b) { b.release = c.str(f); }},
    {"arg", [](Checker& c, const Field& f, ButtonDesc& b) { b.arg = c.integer(f); }},
    {"key", [](Checker& c, const Field& f, ButtonDesc& b) { b.key = c.str(f); }},
    {"repeat", [](Checker& c, const Field& f, ButtonDesc& b) { b.repeat = c.boolean(f); }},
};

// A behaviour's class is read before its fields, which it names.
const Key<BehaviourDesc> kBehaviourKeys[] = {
    {"class",
     [](Checker& c, const Field& f, BehaviourDesc& b) {
       if (!f.value.is_string()) c.fail(f.object, "behaviours", "every behaviour needs a \"class\" name");
       // classOf() throws for an unknown class, so b.cls is set when "fields" is read, and
       // afterwards in behaviour().
       b.cls = c.classOf(f.value.get<std::string>(), f.object);
     },
     "every behaviour needs a \"class\" name"},
    {"fields",
     [](Checker& c, const Field& f, BehaviourDesc& b) {
       if (!f.value.is_object()) c.fail(f.object, b.cls->name, "fields must be a JSON object");
       for (auto& [name, value] : f.value.items()) {
         const FieldInfo* field = b.cls->field(name);
         const std::string where = b.cls->name + "." + name;
         if (!field) c.fail(f.object, where, "unknown field");
         if (!field->sceneSettable) c.fail(f.object, where, "is set by the game, not by the scene");
         // Must come before fieldValueOf(), which then gets a value that fits the field. For a
         // reference this checks just the form and notes the target for later.
         c.checkValue(*field, value, f.object, where);
         // Stores a pointer to the class's field description, not a copy, so the class information
         // must live as long as the scene description does.
         b.values.emplace_back(field, fieldValueOf(*field, value));
       }
     }},
};

// ---------------------------------------------------------------------------
// Reading the parts
// ---------------------------------------------------------------------------

SceneDesc Checker::scene(const std::string& name, const json& doc) {
  SceneDesc out;
  out.name = name;
  out.file = file_;
  readKeys(doc, "", "", kSceneKeys, out);
  // From here on the tree is complete and no longer changes, which the pointers kept by index()
  // depend on.
  for (const ObjectDesc& o : out.objects) index(o);
  // Has to run before checkButtons(), which takes it for granted that each button target exists
  // and that its name is unique.
  resolveReferences();
  for (const ObjectDesc& o : out.objects) checkButtons(o);
  return out;
}

void Checker::objectsOf(const Field& f, std::vector<ObjectDesc>& out) {
  if (!f.value.is_array()) fail(f, "must be an array of objects");
  // depth_ is the number of levels already open, 0 for the roots. At the limit an empty "children"
  // array still passes, since it adds no level; one with an entry fails.
  if (depth_ >= kMaxObjectDepth && !f.value.empty())
    fail(f.object, "", "children nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  ++depth_;
  for (const json& j : f.value) out.push_back(object(j));
  --depth_;
}

ObjectDesc Checker::object(const json& j) {
  if (!j.is_object()) fail("", "", "every entry of objects and children must be a JSON object");
  ObjectDesc o;
  // o.name is passed by reference while still empty. Once the "name" key is read, the same
  // reference holds the name, so faults in the keys after it name the object.
  readKeys(j, o.name, "", kObjectKeys, o);
  return o;
}

Look Checker::look(const Field& f) {
  Look l;
  readKeys(f.value, f.object, f.path, kLookKeys, l);
  const std::string& obj = f.object;
  // Rules that join two keys are checked once the whole table is read, when both the shape and
  // what it needs are known, defaults included.
  if (l.shape == Shape::Image && l.image.empty()) fail(obj, "look.image", "an image look needs an image file");
  if ((l.shape == Shape::Polygon || l.shape == Shape::Line) && l.points.size() < 2)
    fail(obj, "look.points", "a polygon or line needs at least two points");
  return l;
}

LookReaction Checker::reaction(const json& j, const std::string& obj) {
  const std::string where = "look.reactions";
  LookReaction r;
  readKeys(j, obj, where, kReactionKeys, r);
  return r;
}

// The object's own values make its regular placement; its compact one starts as a
// copy of the regular one, paging included, and changes some of them for small screens.
void Checker::placements(const Field& f, ObjectDesc& o) {
  ScreenPlacements& p = o.placements.emplace();
  Placement& r = p.regular;
  r.position = o.position;
  r.scale = o.scale;
  // Without a look, or below without a label, these values keep the defaults of Placement;
  // ofLook() and ofLabel() refuse to set them in that case.
  if (o.look) r.size = o.look->size, r.anchor = o.look->anchor, r.radius = o.look->radius;
  if (o.label) r.textSize = o.label->size, r.textBox = o.label->box;
  PlacementPart regular{o, r, nullptr, {}};
  readKeys(f.value, f.object, f.path, kPlacementKeys, regular, kRegular);
  // Copied only now, so that the compact placement also takes over pageRows and rowPitch as just
  // read. With a regular position of [10, 0] and "compact": {"position": [0, 5]}, the compact one
  // moves to (0, 5) and keeps the regular scale, size and paging. Without a "compact" key the two
  // stay equal.
  p.compact = r;
  if (!regular.compact) return;
  PlacementPart compact{o, p.compact, nullptr, {}};
  readKeys(*regular.compact, f.object, regular.compactPath, kPlacementKeys, compact, kCompact);
}

ButtonDesc Checker::button(const Field& f) {
  ButtonDesc b;
  readKeys(f.value, f.object, f.path, kButtonKeys, b);
  if (b.click.empty() && b.press.empty() && b.release.empty())
    fail(f, "a button needs at least one of click, press, release");
  // An empty target means the button's own object, as in checkButtons(), so there is no name to
  // look up.
  if (!b.target.empty()) refer(f.object, f.path + ".target", b.target, RefKind::Object);
  return b;
}

BehaviourDesc Checker::behaviour(const json& j, const std::string& obj) {
  if (!j.is_object()) fail(obj, "behaviours", "every behaviour needs a \"class\" name");
  BehaviourDesc b;
  readKeys(j, obj, "behaviours", kBehaviourKeys, b);
  // An array left out keeps the class's default, which must have its slots too.
  const std::unique_ptr<Behaviour> defaults = b.cls->create();
  for (const FieldInfo& f : b.cls->fields) {
    const bool given = std::any_of(b.values.begin(), b.values.end(), [&](const auto& v) { return v.first == &f; });
    // Arrays the scene gives were already measured in checkValue(), so just those left out are
    // looked at here. A field that needs 5 entries and defaults to an empty list is a fault unless
    // the scene fills it.
    if (f.minLength > 0 && !given && arrayLength(f, f.address(*defaults)) < f.minLength)
      fail(obj, b.cls->name + "." + f.name, "needs at least " + std::to_string(f.minLength) + " entries");
  }
  return b;
}

// ---------------------------------------------------------------------------
// Behaviour fields and references
// ---------------------------------------------------------------------------

const ClassInfo* Checker::classOf(const std::string& name, const std::string& obj) {
  const ClassInfo* cls = classes_.find(name);
  // A class that cannot be created is refused like an unknown one, because behaviour() calls
  // create() right after reading the keys.
  if (!cls || !cls->create) fail(obj, "class", "unknown behaviour class '" + name + "'");
  return cls;
}

void Checker::checkValue(const FieldInfo& f, const json& v, const std::string& obj, const std::string& where) {
  const Field field{v, obj, where};
  // Counts entries, not references: a null entry fills a slot too, so [null, "Door"] has two.
  auto needsSlots = [&] {
    if (v.is_array() && v.size() < f.minLength)
      fail(field, "needs at least " + std::to_string(f.minLength) + " entries, has " + std::to_string(v.size()));
  };
  if (f.kind == FieldKind::Vector) {
    vec(field);
    return;
  }
  // Plain values follow the same rules as the runner's (field_json.h).
  if (!isReferenceKind(f.kind)) {
    // The value's form is checked before its length, so a value of the wrong type gets the fault
    // that describes it.
    if (const std::string fault = checkPlainValue(f, v); !fault.empty()) fail(field, fault);
    needsSlots();
    return;
  }
  auto wrong = [&] { fail(field, std::string("expected ") + fieldKindName(f.kind)); };
  // Returns false when the value can be no reference at all. null is allowed and means that
  // nothing is referred to, so it queues nothing; a string is queued for resolveReferences().
  auto refName = [&](const json& e, RefKind kind) {
    if (e.is_null()) return true;
    if (!e.is_string()) return false;
    refer(obj, where, e.get<std::string>(), kind);
    return true;
  };
  auto checkArray = [&](RefKind kind) {
    // wrong() throws, so the loop below runs over a real array. A bad entry is reported with the
    // kind expected of the whole field.
    if (!v.is_array()) wrong();
    needsSlots();
    for (const json& e : v)
      if (!refName(e, kind)) wrong();
  };
  switch (f.kind) {
    case FieldKind::Object: if (!refName(v, RefKind::Object)) wrong(); break;
    case FieldKind::Template: if (!refName(v, RefKind::Template)) wrong(); break;
    case FieldKind::Sound: if (!refName(v, RefKind::Sound)) wrong(); break;
    case FieldKind::Label: if (!refName(v, RefKind::Label)) wrong(); break;
    case FieldKind::ObjectArray: checkArray(RefKind::Object); break;
    case FieldKind::TemplateArray: checkArray(RefKind::Template); break;
    case FieldKind::SoundArray: checkArray(RefKind::Sound); break;
    case FieldKind::LabelArray: checkArray(RefKind::Label); break;
    default: break;
  }
}

void Checker::resolveReferences() {
  for (const PendingRef& r : refs_) {
    auto it = byName_.find(r.target);
    if (it == byName_.end()) fail(r.object, r.field, "no object called '" + r.target + "' in this scene");
    // Tested before the target's kind: byName_ holds just the first object of that name, and which
    // one the scene means cannot be told.
    if (duplicates_.count(r.target)) fail(r.object, r.field, "the name '" + r.target + "' is used by several objects");
    const ObjectDesc& t = *it->second;
    // A plain object reference has no further condition, so it may also point to a template. The
    // other kinds each need the part they will use.
    if (r.kind == RefKind::Template && !t.isTemplate) fail(r.object, r.field, "'" + r.target + "' is not a template");
    if (r.kind == RefKind::Sound && !t.sound) fail(r.object, r.field, "'" + r.target + "' has no sound");
    if (r.kind == RefKind::Label && !t.label) fail(r.object, r.field, "'" + r.target + "' has no label");
  }
}

void Checker::checkButtons(const ObjectDesc& o) {
  if (o.button) {
    // at() finds the target because button() queued its name and resolveReferences() has already
    // failed for a missing one.
    const ObjectDesc& target = o.button->target.empty() ? o : *byName_.at(o.button->target);
    for (const std::string* op : {&o.button->click, &o.button->press, &o.button->release}) {
      if (op->empty()) continue;
      const OperationInfo* found = nullptr;
      // `found` is set inside the condition, so it ends as the operation of the first behaviour in
      // the list that offers it, or null when none does. When two behaviours share an operation
      // name, the first one decides whether an argument is needed.
      for (const BehaviourDesc& b : target.behaviours)
        if ((found = b.cls->operation(*op))) break;
      if (!found) fail(o.name, "button", "'" + target.name + "' offers no operation '" + *op + "'");
      if (found->takesInt && !o.button->arg) fail(o.name, "button.arg", "'" + *op + "' needs an int arg");
      if (!found->takesInt && o.button->arg) fail(o.name, "button.arg", "'" + *op + "' takes no argument");
    }
  }
  for (const ObjectDesc& c : o.children) checkButtons(c);
}

}  // namespace

// The entry for a document already in memory, and the common end of the two readers below, so a
// scene meets the same checks wherever it comes from.
SceneDesc checkScene(const std::string& name, const std::string& file, const json& doc,
                     const ClassRegistry& classes) {
  Checker checker(file, classes);
  return checker.scene(name, doc);
}

SceneDesc checkSceneText(const std::string& name, const std::string& file, std::string_view text,
                         const ClassRegistry& classes) {
  json doc;
  JsonFault fault;
  // Faults of the JSON itself become a SceneError too, so a caller has one type to catch for a bad
  // text and a bad scene.
  if (!parseJsonInput(text, doc, fault)) throw SceneError(describeFault(file, fault));
  return checkScene(name, file, doc, classes);
}

SceneDesc readSceneFile(const std::string& name, const std::string& file, const ClassRegistry& classes) {
  json doc;
  JsonFault fault;
  // Differs from checkSceneText() in where the JSON comes from; `file` is both the path that is
  // opened and the name used in faults.
  if (!readJsonFile(file, doc, fault)) throw SceneError(describeFault(file, fault));
  return checkScene(name, file, doc, classes);
}

}  // namespace gs
