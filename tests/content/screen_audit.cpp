// screen_audit.cpp: measuring a laid-out scene for the finger and the eye.
#include "content/screen_audit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

#include "frontend/button_input.h"
#include "frontend/draw_list.h"
#include "frontend/look_state.h"
#include "frontend/scene_drawer.h"
#include "platform/world.h"

namespace gs::test {
namespace {

constexpr float kEps = 0.01f;
constexpr float kIconSize = 64.0f;  // images this small (in layout units) are icons, not pictures

// An axis-aligned box in buffer pixels, y up.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  // The boxes must share more than the slack on both axes, so neighbours that only touch don't
  // count. With slack 0.5, x ranges 0..10 and 9.6..20 are apart, since 9.6 + 0.5 is not under 10.
  bool overlaps(const Box& o, float slack) const {
    return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
  }
  bool inside(const Box& o, float slack) const {
    return x0 >= o.x0 - slack && x1 <= o.x1 + slack && y0 >= o.y0 - slack && y1 <= o.y1 + slack;
  }
  // The room between two boxes, negative when they overlap.
  float gap(const Box& o) const { return std::max(std::max(o.x0 - x1, x0 - o.x1), std::max(o.y0 - y1, y0 - o.y1)); }
  void add(Vec3 p) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
};

// Turned inside out, so the first add() sets both corners. With no point added it stays inverted,
// with a negative width and height.
Box emptyBox() { return {1e30f, 1e30f, -1e30f, -1e30f}; }

// The box around a local rectangle of half-size hw x hh through a frame.
Box frameBox(const Xform& x, float hw, float hh) {
  Box b = emptyBox();
  // All four corners go through the frame, because a turned rectangle needs a larger upright box:
  // a 100 x 100 square turned by 45 degrees is about 141 wide.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) b.add(x.apply(sx * hw, sy * hh));
  return b;
}

float luminance(Color c) {
  // Undoes the sRGB curve first, since the weights below hold for linear light. Alpha plays no
  // part here; blend() has to settle it beforehand.
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrast(Color a, Color b) {
  const float la = luminance(a), lb = luminance(b);
  // Sorting the two makes the order of the arguments irrelevant. The result runs from 1 for equal
  // luminance to 21 for white on black: 1.05 / 0.05.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool isAncestor(const GameObject* a, const GameObject* of) {
  // The walk starts at the object itself, so an object is its own ancestor, and a label is related
  // to the look of the same object.
  for (const GameObject* o = of; o; o = o->parent())
    if (o == a) return true;
  return false;
}

const GameObject* buttonOf(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->button) return o;
  return nullptr;
}

// Two parts of one thing: one inside the other, or both parts of one button.
bool related(const GameObject* a, const GameObject* b) {
  if (isAncestor(a, b) || isAncestor(b, a)) return true;
  const GameObject* ba = buttonOf(a);
  // Without the null test, two objects outside any button would compare equal as null, count as
  // related and never be reported as overlapping.
  return ba && ba == buttonOf(b);
}

// A number the game writes (a placeholder of digits and signs), not words.
bool isNumber(std::string_view text) {
  bool digit = false;
  for (unsigned char c : text) {
    // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and count as words. "12:30" is a
    // number, "12 kg" is not, and "--" fails for want of a digit.
    if (std::isalpha(c) || c >= 0x80) return false;
    digit = digit || std::isdigit(c);
  }
  return digit;
}

// One measured thing. An object can yield several: a button with a label gives a Button and a
// Text, both with the same draw key.
struct Element {
  enum Kind { Button, Text, Icon } kind;
  const GameObject* object;
  Box box;  // buffer pixels: a button's hit area, a text's ink, an icon's picture
  DrawKey key;
  bool world;
};

// A look that hides what lies under it.
struct Cover {
  const GameObject* object;
  Box box;
  DrawKey key;
  Color colour;
  bool plain;  // a filled rectangle, rounded rectangle or ellipse: a backdrop for text
  bool world;
};

// Holds references to its arguments, so they must outlive it. collect() fills the lists once, the
// checks read them, and faults gather in the order they are found.
class Audit {
 public:
  Audit(const World& world, const ScreenLayout& layout, const Font& font, const AuditOptions& options)
      : world_(world), layout_(layout), font_(font), options_(options), view_(WorldView::of(world, layout)) {
    // The insets are scaled from layout units to buffer pixels. With y up, the bottom inset gives
    // y0 and the top one is taken off the height.
    safe_ = {layout.safe.left * layout.scale, layout.safe.bottom * layout.scale,
             layout.pixelWidth - layout.safe.right * layout.scale, layout.pixelHeight - layout.safe.top * layout.scale};
  }

  std::vector<std::string> run() {
    // Has to finish before any check: an element is compared with the covers of every object, and
    // reachable_ keeps pointers into elements_ that would dangle if the vector grew.
    collect();
    for (const Element& e : elements_) {
      if (e.kind == Element::Button) checkButton(e);
      if (e.kind == Element::Text) checkText(e);
      if (!e.world) checkOnScreen(e);
      if (!e.world && !hiddenUnder(e)) checkCovered(e);
    }
    // Comes last because it needs reachable_, which checkButton fills over the whole loop.
    checkPairs();
    return faults_;
  }

 private:
  float css(float pixels) const { return pixels / layout_.pixelRatio; }
  void fault(const GameObject* o, const std::string& what) {
    const std::string line = o->name + ": " + what;
    // Repeats are dropped: a button and its own label, both partly under the same panel, produce
    // the same line twice.
    if (std::find(faults_.begin(), faults_.end(), line) == faults_.end()) faults_.push_back(line);
  }
  static std::string num(float v) {
    std::ostringstream s;
    s.precision(3);
    s << v;
    return s.str();
  }

  void collect() {
    std::uint32_t order = 0;
    for (ObjectId id : world_.objects()) {
      const GameObject* o = world_.get(id);
      // Counted before the skip, so an object's number is its place in the world's list whether or
      // not the objects before it are shown.
      ++order;
      if (!o || !isShown(*o)) continue;
      const DrawKey key = drawKey(*o, order);
      const bool inWorld = objectSpace(*o) == Space::World;
      const Xform x = objectXform(*o, layout_, view_);
      if (o->look) {
        const Look& l = *o->look;
        const LookState s = lookState(*o, l, 0.0, false);
        if (!s.visible || s.color.a <= 0.0f) {
          // An unseen look still marks where the finger can land, so the button is measured, but
          // nothing is recorded as covering or as an icon.
          if (o->button) elements_.push_back({Element::Button, o, frameBox(x, l.size.x * 0.5f, l.size.y * 0.5f), key, inWorld});
        } else {
          const Box box = l.shape == Shape::Polygon || l.shape == Shape::Line ? pointsBox(x, l.points)
                                                                                : frameBox(x, l.size.x * 0.5f, l.size.y * 0.5f);
          if (o->button) elements_.push_back({Element::Button, o, box, key, inWorld});
          // The longer side decides: 64 x 20 is an icon, 65 x 20 is a picture and is not measured.
          const bool icon = l.shape == Shape::Image && !inWorld && std::max(l.size.x, l.size.y) <= kIconSize;
          if (icon && !o->button) elements_.push_back({Element::Icon, o, box, key, inWorld});
          const bool filled = l.filled && l.shape != Shape::Line;
          const bool plain = filled && (l.shape == Shape::Rect || l.shape == Shape::RoundRect || l.shape == Shape::Circle);
          // Two uses share this list. Any filled shape of alpha 0.6 or more can hide things; a
          // fainter plain one is kept only for blending behind text, which is why the hiding
          // checks test alpha again.
          if (filled && s.color.a >= 0.6f) covers_.push_back({o, box, key, s.color, plain, inWorld});
          else if (plain) covers_.push_back({o, box, key, s.color, true, inWorld});
        }
      } else if (o->button && o->label) {
        elements_.push_back({Element::Button, o, frameBox(x, o->label->box.x * 0.5f, o->label->box.y * 0.5f), key, inWorld});
      }
      if (o->label && !world_.labelText(*o).empty()) {
        // The list is reused from text to text. Without clearing, the ink box would grow around
        // every text drawn before.
        list_.clear();
        const TextLayout::Fit fit = text_.draw(list_, font_, x, world_.labelText(*o), *o->label, o->label->color);
        Box ink = emptyBox();
        for (const Vertex& v : list_.vertices()) ink.add({v.x, v.y, 0});
        // Nothing drawn means an inverted ink box, so no Text is recorded. The object's button and
        // cover are already stored at this point.
        if (list_.vertices().empty()) continue;
        elements_.push_back({Element::Text, o, ink, key, inWorld});
        // Goes with the Text element above: checkText looks this entry up by object and uses it
        // without testing for a miss, so the two must be added together.
        fitted_.push_back({o, fit.size, x.yScale()});
      }
    }
  }

  static Box pointsBox(const Xform& x, const std::vector<Vec3>& points) {
    Box b = emptyBox();
    for (const Vec3& p : points) b.add(x.apply(p.x, p.y));
    return b;
  }

  void checkButton(const Element& e) {
    const float w = css(e.box.width()), h = css(e.box.height());
    if (w < options_.targets.touch - kEps || h < options_.targets.touch - kEps)
      fault(e.object, "touch target " + num(w) + " x " + num(h) + " CSS px, under " + num(options_.targets.touch));
    // Where the finger lands, as the front end's hit test sees it: inside the button's own shape.
    const Look* l = e.object->look ? &*e.object->look : nullptr;
    // collect() makes a Button only from an object with a look or a label, so without a look the
    // label is there.
    const Vec3 half = l ? l->size * 0.5f : e.object->label->box * 0.5f;
    const Xform x = objectXform(*e.object, layout_, view_);
    const ButtonInput input(const_cast<World&>(world_));
    int reached = 0, samples = 0;
    // The centre and four points at 65% of the half size: on a 100 x 40 button, 32.5 across and 13
    // up or down. They also lie within the ellipse inscribed in the rectangle, so round buttons
    // can be sampled alike.
    for (const auto& [fx, fy] : {std::pair{0.0f, 0.0f}, {-0.65f, -0.65f}, {0.65f, -0.65f}, {-0.65f, 0.65f}, {0.65f, 0.65f}}) {
      ++samples;
      if (input.hit(x.apply(fx * half.x, fy * half.y), layout_) == e.object->id()) ++reached;
    }
    // A button in the world (a deposit on the ground) goes under the screen's controls wherever the
    // camera takes it, and comes out again as the astronaut walks: only its size is judged.
    if (reached > 0 && reached < samples && !e.world)
      fault(e.object, "partly covered: " + std::to_string(samples - reached) + " of " + std::to_string(samples) +
                          " points miss it");
    if (reached == 0 && !e.world && !hiddenUnder(e))
      fault(e.object, "in sight but out of reach: something over it takes the touch");
    // One point that lands is enough to count as reachable, for the modal rule below and for the
    // spacing in checkPairs.
    if (reached > 0) reachable_.push_back(&e);
    if (reached > 0 && !options_.modal.empty() && e.object->name != "SoundButton") {
      bool inside = false;
      // The walk includes the button itself, so a modal object that is its own button passes.
      for (const GameObject* o = e.object; o; o = o->parent()) inside = inside || o->name == options_.modal;
      if (!inside) fault(e.object, "can be tapped while " + options_.modal + " is open");
    }
  }

  void checkText(const Element& e) {
    const auto it = std::find_if(fitted_.begin(), fitted_.end(), [&](const Fitted& f) { return f.object == e.object; });
    const TextLabel& label = *e.object->label;
    const std::string_view text = world_.labelText(*e.object);
    // A message's pattern shown as it is, "Suit {1}": the code that fills it never wrote it.
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
      if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])) && text[i + 2] == '}') {
        // Only a single digit between braces matches: "{1}" does, "{12}" and "{name}" do not. The
        // first slot found is enough for one fault.
        fault(e.object, "text \"" + std::string(text) + "\" shows a slot of its pattern unfilled");
        break;
      }
    if (it->size < label.size * 0.999f)
      fault(e.object, "text \"" + std::string(text) + "\" does not fit its box (shrunk to " + num(it->size) + ")");
    // The fitted size is in the label's own units; yScale brings it to buffer pixels and css() to
    // CSS pixels. Size 12 at scale 2 with a pixel ratio of 2 measures 12.
    const float height = css(it->size * it->yScale);
    const bool strong = isNumber(text) || buttonOf(e.object);
    const float least = strong ? options_.targets.strongText : options_.targets.text;
    if (height < least - kEps)
      fault(e.object, "text \"" + std::string(text) + "\" " + num(height) + " CSS px high, under " + num(least));
    const std::optional<Color> behind = backdrop(e);
    if (!behind) {
      fault(e.object, "no solid backdrop behind \"" + std::string(text) + "\"");
      return;
    }
    const float c = contrast(label.color, *behind);
    if (c < options_.targets.contrast - kEps)
      fault(e.object, "contrast " + num(c) + ":1 for \"" + std::string(text) + "\", under " + num(options_.targets.contrast));
  }

  // What is drawn behind a text: the plain looks under all of its ink, topmost first, blended down to the first solid one.
  std::optional<Color> backdrop(const Element& e) const {
    std::vector<const Cover*> under;
    for (const Cover& c : covers_) {
      // The text's own look has the same key as the text, so the key test alone would leave it
      // out; hence the test on the object.
      if (!c.plain || c.world != e.world || !(c.key < e.key || c.object == e.object)) continue;
      if (e.box.inside(c.box, 0.5f)) under.push_back(&c);
    }
    std::sort(under.begin(), under.end(), [&](const Cover* a, const Cover* b) {
      if (a->object == e.object) return true;  // its own look is drawn right before its text
      if (b->object == e.object) return false;
      return b->key < a->key;
    });
    std::vector<Color> over;
    for (const Cover* c : under) {
      // A see-through plate tints what lies below, so the search goes on downwards. If no solid
      // one turns up, the text has no backdrop at all.
      if (c->colour.a < 0.999f) {
        over.push_back(c->colour);
        continue;
      }
      return blend(over, c->colour);
    }
    return std::nullopt;
  }

  static Color blend(const std::vector<Color>& over, Color base) {
    // From the lowest layer up, the reverse of how they were gathered. White at alpha 0.5 over
    // black gives 0.5 in each channel.
    for (auto it = over.rbegin(); it != over.rend(); ++it)
      base = {it->r * it->a + base.r * (1 - it->a), it->g * it->a + base.g * (1 - it->a),
              it->b * it->a + base.b * (1 - it->a), 1};
    return base;
  }

  void checkOnScreen(const Element& e) {
    if (!e.box.inside(safe_, 0.5f))
      fault(e.object, std::string(e.kind == Element::Text ? "text" : e.kind == Element::Button ? "button" : "icon") +
                          " reaches past the safe area of the screen");
  }

  // Partly under a look drawn over it: part of it shows, part is hidden.
  void checkCovered(const Element& e) {
    for (const Cover& c : covers_) {
      if (c.world || c.colour.a < 0.6f || !(e.key < c.key) || related(c.object, e.object)) continue;
      // Only a partial cover counts here; being wholly under is hiddenUnder's case, and run()
      // leaves such elements out.
      if (e.box.overlaps(c.box, 0.5f) && !e.box.inside(c.box, 0.5f)) fault(e.object, "partly under " + c.object->name);
    }
  }

  void checkPairs() {
    for (std::size_t i = 0; i < elements_.size(); ++i)
      for (std::size_t j = i + 1; j < elements_.size(); ++j) {
        const Element& a = elements_[i];
        const Element& b = elements_[j];
        if (a.world || b.world || related(a.object, b.object)) continue;
        if (a.kind == Element::Button && b.kind == Element::Button) {
          if (!isReachable(a) || !isReachable(b)) continue;
          // The larger of the two axis distances, not the diagonal: 3 px apart across and 10 px up
          // counts as 10. Overlapping buttons give a negative gap, so they fail here too.
          const float gap = css(a.box.gap(b.box));
          if (gap < options_.targets.spacing - kEps)
            fault(a.object, "only " + num(gap) + " CSS px from " + b.object->name + ", under " +
                                num(options_.targets.spacing));
          continue;
        }
        if (hiddenUnder(a) || hiddenUnder(b)) continue;
        if (a.box.overlaps(b.box, 0.5f)) fault(a.object, "overlaps " + b.object->name);
      }
  }

  bool isReachable(const Element& e) const {
    // Compares addresses, so the argument must be the entry in elements_ itself, not a copy.
    return std::find(reachable_.begin(), reachable_.end(), &e) != reachable_.end();
  }

  // Wholly under a solid look drawn over it (a panel): out of sight.
  bool hiddenUnder(const Element& e) const {
    // One cover must hide the whole box by itself; two panels that hide it between them don't
    // count.
    for (const Cover& c : covers_)
      if (!c.world && c.colour.a >= 0.6f && e.key < c.key && !related(c.object, e.object) && e.box.inside(c.box, 0.5f))
        return true;
    return false;
  }

  struct Fitted {
    const GameObject* object;
    float size, yScale;
  };

  const World& world_;
  const ScreenLayout& layout_;
  const Font& font_;
  const AuditOptions& options_;
  const WorldView view_;
  Box safe_;
  DrawList list_;
  TextLayout text_;
  std::vector<Element> elements_;
  std::vector<Cover> covers_;
  std::vector<Fitted> fitted_;
  std::vector<const Element*> reachable_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> auditScreen(const World& world, const ScreenLayout& layout, const Font& font,
                                     const AuditOptions& options) {
  return Audit(world, layout, font, options).run();
}

}  // namespace gs::test
