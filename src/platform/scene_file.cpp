// scene_file.cpp: parses a scene file into a checked description.
#include "platform/scene_file.h"

#include "platform/behaviour.h"
#include "platform/field_values.h"
#include "platform/json_input.h"

#include <map>
#include <set>

namespace gs {

using nlohmann::json;

namespace {

// Objects nest at most this deep; a file reaches the nesting limit of its JSON
// first (every level of children is an object in an array), so only a document
// built in memory meets this one.
constexpr int kMaxObjectDepth = kMaxJsonDepth / 2;

struct PendingRef {
  std::string object;
  std::string field;
  std::string target;
  RefKind kind;
};

class Checker {
 public:
  Checker(const std::string& file, const ClassRegistry& classes) : file_(file), classes_(classes) {}

  [[noreturn]] void fail(const std::string& object, const std::string& field, const std::string& why) const {
    std::string msg = file_ + ": ";
    if (!object.empty()) msg += "object '" + object + "': ";
    if (!field.empty()) msg += "field '" + field + "': ";
    throw SceneError(msg + why);
  }

  SceneDesc scene(const std::string& name, const json& doc) {
    SceneDesc out;
    out.name = name;
    out.file = file_;
    if (!doc.is_object()) fail("", "", "a scene file must be a JSON object");
    for (auto& [key, value] : doc.items())
      if (key != "objects") fail("", key, "unknown key");
    if (!doc.contains("objects") || !doc["objects"].is_array()) fail("", "objects", "must be an array of objects");
    for (const json& j : doc["objects"]) out.objects.push_back(object(j, false, 1));
    for (const ObjectDesc& o : out.objects) index(o);
    resolveReferences();
    for (const ObjectDesc& o : out.objects) checkButtons(o);
    return out;
  }

 private:
  // ---- Objects ----
  ObjectDesc object(const json& j, bool insideTemplate, int depth) {
    if (!j.is_object()) fail("", "", "every entry of objects and children must be a JSON object");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
      fail("", "name", "every object needs a non-empty name");
    ObjectDesc o;
    o.name = j["name"].get<std::string>();
    if (depth > kMaxObjectDepth)
      fail(o.name, "", "children nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    static const std::set<std::string> keys = {"name", "tag", "active", "template", "position", "rotation", "scale",
                                               "look", "label", "button", "collider", "sound", "behaviours",
                                               "children", "layout"};
    for (auto& [key, value] : j.items())
      if (!keys.count(key)) fail(o.name, key, "unknown key");
    if (j.contains("tag")) o.tag = str(j["tag"], o.name, "tag");
    if (j.contains("active")) o.active = boolean(j["active"], o.name, "active");
    if (j.contains("template")) o.isTemplate = boolean(j["template"], o.name, "template");
    if (j.contains("position")) o.position = vec(j["position"], o.name, "position");
    if (j.contains("rotation")) o.rotation = number(j["rotation"], o.name, "rotation");
    if (j.contains("scale")) o.scale = vec(j["scale"], o.name, "scale", 1.0f);
    if (j.contains("look")) o.look = look(j["look"], o.name);
    if (j.contains("label")) o.label = label(j["label"], o.name);
    if (j.contains("button")) o.button = button(j["button"], o.name);
    if (j.contains("collider")) o.collider = collider(j["collider"], o.name);
    if (j.contains("sound")) o.sound = sound(j["sound"], o.name);
    if (j.contains("layout")) o.placements = placements(j["layout"], o);
    if (j.contains("behaviours")) {
      if (!j["behaviours"].is_array()) fail(o.name, "behaviours", "must be an array");
      for (const json& b : j["behaviours"]) o.behaviours.push_back(behaviour(b, o.name));
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) fail(o.name, "children", "must be an array");
      for (const json& c : j["children"]) o.children.push_back(object(c, insideTemplate || o.isTemplate, depth + 1));
    }
    return o;
  }

  void index(const ObjectDesc& o) {
    auto [it, fresh] = byName_.emplace(o.name, &o);
    if (!fresh) duplicates_.insert(o.name);
    for (const ObjectDesc& c : o.children) index(c);
  }

  // ---- Components ----
  Look look(const json& j, const std::string& obj) {
    expectKeys(j, obj, "look", {"shape", "size", "color", "filled", "lineWidth", "radius", "points", "image", "layer",
                                "space", "anchor", "reactions", "tip"});
    Look l;
    if (j.contains("shape")) {
      static const std::map<std::string, Shape> shapes = {{"rect", Shape::Rect},       {"roundRect", Shape::RoundRect},
                                                          {"circle", Shape::Circle},   {"polygon", Shape::Polygon},
                                                          {"line", Shape::Line},       {"image", Shape::Image}};
      l.shape = choice(j["shape"], shapes, obj, "look.shape");
    }
    if (j.contains("size")) l.size = vec(j["size"], obj, "look.size");
    if (j.contains("color")) l.color = color(j["color"], obj, "look.color");
    if (j.contains("filled")) l.filled = boolean(j["filled"], obj, "look.filled");
    if (j.contains("lineWidth")) l.lineWidth = number(j["lineWidth"], obj, "look.lineWidth");
    if (j.contains("radius")) l.radius = number(j["radius"], obj, "look.radius");
    if (j.contains("points")) {
      if (!j["points"].is_array()) fail(obj, "look.points", "must be an array of [x, y]");
      for (const json& p : j["points"]) l.points.push_back(vec(p, obj, "look.points"));
    }
    if (j.contains("image")) l.image = str(j["image"], obj, "look.image");
    if (j.contains("tip")) l.tip = str(j["tip"], obj, "look.tip");
    if (l.shape == Shape::Image && l.image.empty()) fail(obj, "look.image", "an image look needs an image file");
    if (l.image.find('/') != std::string::npos || l.image.find("..") != std::string::npos)
      fail(obj, "look.image", "must be a plain file name under assets/images");
    if ((l.shape == Shape::Polygon || l.shape == Shape::Line) && l.points.size() < 2)
      fail(obj, "look.points", "a polygon or line needs at least two points");
    if (j.contains("layer")) l.layer = integer(j["layer"], obj, "look.layer");
    if (j.contains("space")) {
      static const std::map<std::string, Space> spaces = {{"world", Space::World}, {"screen", Space::Screen}};
      l.space = choice(j["space"], spaces, obj, "look.space");
    }
    if (j.contains("anchor")) l.anchor = anchor(j["anchor"], obj, "look.anchor");
    if (j.contains("reactions")) {
      if (!j["reactions"].is_array()) fail(obj, "look.reactions", "must be an array");
      for (const json& r : j["reactions"]) l.reactions.push_back(reaction(r, obj));
    }
    return l;
  }

  LookReaction reaction(const json& j, const std::string& obj) {
    const std::string where = "look.reactions";
    expectKeys(j, obj, where, {"param", "above", "below", "tint", "offset", "rotate", "bob", "blink", "visible"});
    if (!j.contains("param")) fail(obj, where + ".param", "every reaction names an animation parameter");
    LookReaction r;
    r.param = str(j["param"], obj, where + ".param");
    if (r.param.empty()) fail(obj, where + ".param", "must not be empty");
    if (j.contains("above")) r.above = number(j["above"], obj, where + ".above");
    if (j.contains("below")) r.below = number(j["below"], obj, where + ".below");
    if (j.contains("above") && j.contains("below")) fail(obj, where, "a reaction takes above or below, not both");
    if (j.contains("tint")) {
      r.tinted = true;
      r.tint = color(j["tint"], obj, where + ".tint");
    }
    if (j.contains("offset")) r.offset = vec(j["offset"], obj, where + ".offset");
    if (j.contains("rotate")) r.rotate = number(j["rotate"], obj, where + ".rotate");
    if (j.contains("bob")) r.bob = number(j["bob"], obj, where + ".bob");
    if (j.contains("blink")) r.blink = number(j["blink"], obj, where + ".blink");
    if (r.blink < 0) fail(obj, where + ".blink", "must not be negative");
    if (j.contains("visible"))
      r.visibility = boolean(j["visible"], obj, where + ".visible") ? LookReaction::Visibility::ShowWhile
                                                                    : LookReaction::Visibility::HideWhile;
    return r;
  }

  TextLabel label(const json& j, const std::string& obj) {
    expectKeys(j, obj, "label", {"text", "key", "size", "color", "align", "box"});
    TextLabel t;
    if (j.contains("text")) t.text = str(j["text"], obj, "label.text");
    if (j.contains("key")) t.key = str(j["key"], obj, "label.key");
    if (j.contains("size")) t.size = number(j["size"], obj, "label.size");
    if (j.contains("color")) t.color = color(j["color"], obj, "label.color");
    if (j.contains("align")) {
      static const std::map<std::string, Align> aligns = {
          {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
      t.align = choice(j["align"], aligns, obj, "label.align");
    }
    if (j.contains("box")) t.box = vec(j["box"], obj, "label.box");
    return t;
  }

  // The object's own values make its regular placement; "compact" changes some of them for small screens.
  ScreenPlacements placements(const json& j, const ObjectDesc& o) {
    const std::string& obj = o.name;
    expectKeys(j, obj, "layout", {"row", "pageRows", "rowPitch", "compact"});
    ScreenPlacements p;
    Placement& r = p.regular;
    r.position = o.position;
    r.scale = o.scale;
    if (o.look) r.size = o.look->size, r.anchor = o.look->anchor, r.radius = o.look->radius;
    if (o.label) r.textSize = o.label->size, r.textBox = o.label->box;
    if (j.contains("row")) p.row = integer(j["row"], obj, "layout.row");
    if (p.row < -1) fail(obj, "layout.row", "must not be negative");
    paging(j, obj, "layout", r);
    p.compact = r;
    if (!j.contains("compact")) return p;
    const json& c = j["compact"];
    const std::string where = "layout.compact";
    expectKeys(c, obj, where, {"position", "scale", "size", "anchor", "radius", "textSize", "textBox", "hidden",
                               "pageRows", "rowPitch"});
    Placement& s = p.compact;
    if (c.contains("position")) s.position = vec(c["position"], obj, where + ".position");
    if (c.contains("scale")) s.scale = vec(c["scale"], obj, where + ".scale", 1.0f);
    for (const char* key : {"size", "anchor", "radius"})
      if (c.contains(key) && !o.look) fail(obj, where + "." + key, "only an object with a look has one");
    for (const char* key : {"textSize", "textBox"})
      if (c.contains(key) && !o.label) fail(obj, where + "." + key, "only an object with a label has one");
    if (c.contains("size")) s.size = vec(c["size"], obj, where + ".size");
    if (c.contains("anchor")) s.anchor = anchor(c["anchor"], obj, where + ".anchor");
    if (c.contains("radius")) s.radius = number(c["radius"], obj, where + ".radius");
    if (c.contains("textSize")) s.textSize = number(c["textSize"], obj, where + ".textSize");
    if (c.contains("textBox")) s.textBox = vec(c["textBox"], obj, where + ".textBox");
    if (c.contains("hidden")) s.hidden = boolean(c["hidden"], obj, where + ".hidden");
    paging(c, obj, where, s);
    return p;
  }

  void paging(const json& j, const std::string& obj, const std::string& where, Placement& p) {
    if (j.contains("pageRows")) p.pageRows = integer(j["pageRows"], obj, where + ".pageRows");
    if (j.contains("rowPitch")) p.rowPitch = number(j["rowPitch"], obj, where + ".rowPitch");
    if (p.pageRows < 0) fail(obj, where + ".pageRows", "must not be negative");
  }

  ButtonDesc button(const json& j, const std::string& obj) {
    expectKeys(j, obj, "button", {"target", "click", "press", "release", "arg", "key", "repeat"});
    ButtonDesc b;
    if (j.contains("target")) b.target = str(j["target"], obj, "button.target");
    if (j.contains("click")) b.click = str(j["click"], obj, "button.click");
    if (j.contains("press")) b.press = str(j["press"], obj, "button.press");
    if (j.contains("release")) b.release = str(j["release"], obj, "button.release");
    if (j.contains("arg")) b.arg = integer(j["arg"], obj, "button.arg");
    if (j.contains("key")) b.key = str(j["key"], obj, "button.key");
    if (j.contains("repeat")) b.repeat = boolean(j["repeat"], obj, "button.repeat");
    if (b.click.empty() && b.press.empty() && b.release.empty())
      fail(obj, "button", "a button needs at least one of click, press, release");
    if (!b.target.empty()) refs_.push_back({obj, "button.target", b.target, RefKind::Object});
    return b;
  }

  BoxCollider collider(const json& j, const std::string& obj) {
    expectKeys(j, obj, "collider", {"size", "offset", "trigger", "enabled"});
    BoxCollider c;
    if (j.contains("size")) c.size = vec(j["size"], obj, "collider.size");
    if (j.contains("offset")) c.offset = vec(j["offset"], obj, "collider.offset");
    if (j.contains("trigger")) c.trigger = boolean(j["trigger"], obj, "collider.trigger");
    if (j.contains("enabled")) c.enabled = boolean(j["enabled"], obj, "collider.enabled");
    return c;
  }

  SoundSource sound(const json& j, const std::string& obj) {
    expectKeys(j, obj, "sound", {"clip", "loop", "autoplay", "music", "volume", "pitch", "enabled"});
    SoundSource s;
    if (j.contains("clip")) s.clip = str(j["clip"], obj, "sound.clip");
    if (j.contains("loop")) s.loop = boolean(j["loop"], obj, "sound.loop");
    if (j.contains("autoplay")) s.autoplay = boolean(j["autoplay"], obj, "sound.autoplay");
    if (j.contains("music")) s.music = boolean(j["music"], obj, "sound.music");
    if (j.contains("volume")) s.volume = number(j["volume"], obj, "sound.volume");
    if (j.contains("pitch")) s.pitch = number(j["pitch"], obj, "sound.pitch");
    if (j.contains("enabled")) s.enabled = boolean(j["enabled"], obj, "sound.enabled");
    return s;
  }

  // ---- Behaviours ----
  BehaviourDesc behaviour(const json& j, const std::string& obj) {
    if (!j.is_object() || !j.contains("class") || !j["class"].is_string())
      fail(obj, "behaviours", "every behaviour needs a \"class\" name");
    expectKeys(j, obj, "behaviours", {"class", "fields"});
    const std::string cls = j["class"].get<std::string>();
    BehaviourDesc b;
    b.cls = classes_.find(cls);
    if (!b.cls || !b.cls->create) fail(obj, "class", "unknown behaviour class '" + cls + "'");
    std::set<std::string> given;
    if (j.contains("fields")) {
      if (!j["fields"].is_object()) fail(obj, cls, "fields must be a JSON object");
      for (auto& [name, value] : j["fields"].items()) {
        const FieldInfo* f = b.cls->field(name);
        const std::string where = cls + "." + name;
        if (!f) fail(obj, where, "unknown field");
        if (!f->sceneSettable) fail(obj, where, "is set by the game, not by the scene");
        checkValue(*f, value, obj, where);
        b.values.emplace_back(f, value);
        given.insert(name);
      }
    }
    // An array left out keeps the class's default, which must have its slots too.
    const std::unique_ptr<Behaviour> defaults = b.cls->create();
    for (const FieldInfo& f : b.cls->fields)
      if (f.minLength > 0 && !given.count(f.name) && arrayLength(f, f.address(*defaults)) < f.minLength)
        fail(obj, cls + "." + f.name, "needs at least " + std::to_string(f.minLength) + " entries");
    return b;
  }

  void checkValue(const FieldInfo& f, const json& v, const std::string& obj, const std::string& where) {
    auto needsSlots = [&] {
      if (v.is_array() && v.size() < f.minLength)
        fail(obj, where, "needs at least " + std::to_string(f.minLength) + " entries, has " + std::to_string(v.size()));
    };
    if (f.kind == FieldKind::Vector) {
      vec(v, obj, where);
      return;
    }
    // Plain values follow the same rules as the runner's (field_values.h).
    if (!isReferenceKind(f.kind)) {
      if (const std::string fault = checkPlainValue(f, v); !fault.empty()) fail(obj, where, fault);
      needsSlots();
      return;
    }
    auto wrong = [&] { fail(obj, where, std::string("expected ") + fieldKindName(f.kind)); };
    auto refName = [&](const json& e, RefKind kind) {
      if (e.is_null()) return true;
      if (!e.is_string()) return false;
      refs_.push_back({obj, where, e.get<std::string>(), kind});
      return true;
    };
    auto checkArray = [&](RefKind kind) {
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

  void resolveReferences() {
    for (const PendingRef& r : refs_) {
      auto it = byName_.find(r.target);
      if (it == byName_.end()) fail(r.object, r.field, "no object called '" + r.target + "' in this scene");
      if (duplicates_.count(r.target))
        fail(r.object, r.field, "the name '" + r.target + "' is used by several objects");
      const ObjectDesc& t = *it->second;
      if (r.kind == RefKind::Template && !t.isTemplate) fail(r.object, r.field, "'" + r.target + "' is not a template");
      if (r.kind == RefKind::Sound && !t.sound) fail(r.object, r.field, "'" + r.target + "' has no sound");
      if (r.kind == RefKind::Label && !t.label) fail(r.object, r.field, "'" + r.target + "' has no label");
    }
  }

  void checkButtons(const ObjectDesc& o) {
    if (o.button) {
      const ObjectDesc& target = o.button->target.empty() ? o : *byName_.at(o.button->target);
      for (const std::string* op : {&o.button->click, &o.button->press, &o.button->release}) {
        if (op->empty()) continue;
        const OperationInfo* found = nullptr;
        for (const BehaviourDesc& b : target.behaviours)
          if ((found = b.cls->operation(*op))) break;
        if (!found) fail(o.name, "button", "'" + target.name + "' offers no operation '" + *op + "'");
        if (found->takesInt && !o.button->arg) fail(o.name, "button.arg", "'" + *op + "' needs an int arg");
        if (!found->takesInt && o.button->arg) fail(o.name, "button.arg", "'" + *op + "' takes no argument");
      }
    }
    for (const ObjectDesc& c : o.children) checkButtons(c);
  }

  // ---- Values ----
  void expectKeys(const json& j, const std::string& obj, const std::string& what, std::set<std::string> keys) {
    if (!j.is_object()) fail(obj, what, "must be a JSON object");
    for (auto& [key, value] : j.items())
      if (!keys.count(key)) fail(obj, what + "." + key, "unknown key");
  }
  std::string str(const json& v, const std::string& obj, const std::string& field) {
    if (!v.is_string()) fail(obj, field, "expected a string");
    return v.get<std::string>();
  }
  bool boolean(const json& v, const std::string& obj, const std::string& field) {
    if (!v.is_boolean()) fail(obj, field, "expected true or false");
    return v.get<bool>();
  }
  float number(const json& v, const std::string& obj, const std::string& field) {
    if (!fitsFloat(v)) fail(obj, field, "expected a number within the range of a 32-bit float");
    return v.get<float>();
  }
  int integer(const json& v, const std::string& obj, const std::string& field) {
    if (!fitsInt(v)) fail(obj, field, "expected a 32-bit integer");
    return v.get<int>();
  }
  Vec3 vec(const json& v, const std::string& obj, const std::string& field, float defaultZ = 0.0f) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) fail(obj, field, "expected [x, y] or [x, y, z]");
    for (const json& e : v)
      if (!fitsFloat(e)) fail(obj, field, "expected numbers within the range of a 32-bit float");
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : defaultZ};
  }
  Color color(const json& v, const std::string& obj, const std::string& field) {
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
          s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
        return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
      }
    }
    fail(obj, field, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  Anchor anchor(const json& v, const std::string& obj, const std::string& field) {
    static const std::map<std::string, Anchor> anchors = {
        {"center", Anchor::Center},       {"top", Anchor::Top},           {"bottom", Anchor::Bottom},
        {"left", Anchor::Left},           {"right", Anchor::Right},       {"topLeft", Anchor::TopLeft},
        {"topRight", Anchor::TopRight},   {"bottomLeft", Anchor::BottomLeft}, {"bottomRight", Anchor::BottomRight}};
    return choice(v, anchors, obj, field);
  }
  template <class E>
  E choice(const json& v, const std::map<std::string, E>& options, const std::string& obj, const std::string& field) {
    if (v.is_string()) {
      auto it = options.find(v.get<std::string>());
      if (it != options.end()) return it->second;
    }
    std::string names;
    for (const auto& [name, value] : options) names += (names.empty() ? "" : ", ") + name;
    fail(obj, field, "expected one of " + names);
  }

  const std::string& file_;
  const ClassRegistry& classes_;
  std::map<std::string, const ObjectDesc*> byName_;
  std::set<std::string> duplicates_;
  std::vector<PendingRef> refs_;
};

}  // namespace

SceneDesc checkScene(const std::string& name, const std::string& file, const json& doc,
                     const ClassRegistry& classes) {
  Checker checker(file, classes);
  return checker.scene(name, doc);
}

SceneDesc checkSceneText(const std::string& name, const std::string& file, std::string_view text,
                         const ClassRegistry& classes) {
  json doc;
  JsonFault fault;
  if (!parseJsonInput(text, doc, fault)) throw SceneError(describeFault(file, fault));
  return checkScene(name, file, doc, classes);
}

SceneDesc readSceneFile(const std::string& name, const std::string& file, const ClassRegistry& classes) {
  json doc;
  JsonFault fault;
  if (!readJsonFile(file, doc, fault)) throw SceneError(describeFault(file, fault));
  return checkScene(name, file, doc, classes);
}

}  // namespace gs
