/*
 * Finds fields and operations by text name and reads or writes them as text. Fields, operations
 * and pending marks are keyed by class and member name joined with a dot, references and hosts by
 * class name alone. A class-wide entry holds an address directly, while an instance entry holds a
 * function that derives the address from the component it is given. Both lookups yield a FieldRef,
 * whose held pointer type picks the overload that formatField or assignField runs. The class name
 * given at registration must equal what className() returns, or component lookups miss.
 */
#include "platform/registry.h"

#include <cmath>
#include <set>

#include "platform/component.h"
#include "platform/field_text.h"
#include "platform/game_object.h"
#include "platform/object_ref.h"

namespace ballast {

Registry& Registry::instance() {
  // Built on the first call, so code that registers during static initialization finds it ready.
  static Registry r;
  return r;
}

// Class Rigidbody and name mass give Rigidbody.mass. classes() cuts at the first dot, so a class
// name must not contain one.
std::string Registry::key(std::string_view cls, std::string_view name) {
  std::string k(cls);
  k += '.';
  k += name;
  return k;
}

void Registry::setHost(std::string_view cls, std::string_view objectPath) { hosts_[std::string(cls)] = objectPath; }

std::string Registry::host(std::string_view cls) const {
  auto it = hosts_.find(cls);
  return it == hosts_.end() ? "scrObj" : it->second;
}

std::optional<FieldRef> Registry::staticField(std::string_view cls, std::string_view name) const {
  auto it = statics_.find(key(cls, name));
  if (it == statics_.end()) return std::nullopt;
  return it->second.ref;
}

std::optional<FieldRef> Registry::instanceField(Component& c, std::string_view name) const {
  auto it = fields_.find(key(c.className(), name));
  if (it == fields_.end()) return std::nullopt;
  // The stored function casts the component to the registered class without a check; the key built
  // from className() is what makes that cast valid.
  return it->second(c);
}

bool Registry::hasInstanceField(std::string_view cls, std::string_view name) const {
  return fields_.count(key(cls, name)) != 0;
}

// The pointer refers into the map and survives later registrations of other names; registering the
// same name again replaces the function behind it.
const Operation* Registry::operation(std::string_view cls, std::string_view name) const {
  auto it = ops_.find(key(cls, name));
  return it == ops_.end() ? nullptr : &it->second;
}

bool Registry::call(Component& c, std::string_view name) const {
  const Operation* op = operation(c.className(), name);
  if (!op) return false;
  (*op)(c);
  return true;
}

bool Registry::isPending(std::string_view cls, std::string_view name) const {
  return pending_.count(key(cls, name)) != 0;
}

void Registry::remapReferences(Component& c, const ObjectMap& m) const {
  auto it = references_.find(c.className());
  if (it == references_.end()) return;
  for (const Reference& r : it->second) r.remap(c, m);
}

void Registry::forEachReference(Component& c, const std::function<void(std::string_view, RefBase&)>& visit) const {
  auto it = references_.find(c.className());
  if (it == references_.end()) return;
  for (const Reference& r : it->second) visit(r.name, r.get(c));
}

void Registry::addStaticRef(std::string_view cls, std::string_view name, RefBase* field) {
  statics_[key(cls, name)] = Static{FieldRef{field}, std::nullopt};
}

void Registry::resetStatics() {
  for (auto& entry : statics_) {
    Static& s = entry.second;
    std::visit(
        [&s](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          // References have no start value, so they must take their own branch. For the rest,
          // addStatic stored the start value from this same field, so it holds exactly type T.
          if constexpr (std::is_same_v<T, RefBase>) {
            p->clear();
          } else {
            *p = std::get<T>(*s.start);
          }
        },
        s.ref);
  }
}

std::vector<std::string> Registry::classes() const {
  std::set<std::string> names;
  // The set drops repeats and sorts the names; a class that has just a host set is not listed.
  auto collect = [&names](const std::string& k) { names.insert(k.substr(0, k.find('.'))); };
  for (const auto& [k, v] : statics_) collect(k);
  for (const auto& [k, v] : fields_) collect(k);
  for (const auto& [k, v] : ops_) collect(k);
  return {names.begin(), names.end()};
}

std::string formatField(const FieldRef& f) {
  struct Fmt {
    std::string operator()(int* p) const { return std::to_string(*p); }
    std::string operator()(float* p) const { return formatFloat(*p); }
    std::string operator()(double* p) const { return formatFloat(static_cast<float>(*p)); }
    std::string operator()(bool* p) const { return *p ? "true" : "false"; }
    std::string operator()(std::string* p) const { return quote(*p); }
    std::string operator()(Vec3* p) const {
      return "(" + formatFloat(p->x) + "," + formatFloat(p->y) + "," + formatFloat(p->z) + ")";
    }
    std::string operator()(Color32* p) const {
      return "(" + std::to_string(p->r) + "," + std::to_string(p->g) + "," + std::to_string(p->b) + "," +
             std::to_string(p->a) + ")";
    }
    // Goes through Color32, so the text carries byte channels and finer steps of the colour are
    // lost.
    std::string operator()(Color* p) const {
      Color32 c = p->to32();
      return (*this)(&c);
    }
    std::string operator()(RefBase* p) const { return p->object() ? p->object()->path() : "null"; }
  };
  return std::visit(Fmt{}, f);
}

// Each overload writes after its checks have passed, so text that does not fit leaves the field as
// it was.
bool assignField(const FieldRef& f, std::string_view text) {
  struct Assign {
    std::string_view t;
    bool operator()(int* p) const {
      auto v = parseInt(t);
      if (v) *p = *v;
      return v.has_value();
    }
    bool operator()(float* p) const {
      auto v = parseFloat(t);
      if (v) *p = *v;
      return v.has_value();
    }
    bool operator()(double* p) const {
      auto v = parseFloat(t);
      if (v) *p = *v;
      return v.has_value();
    }
    bool operator()(bool* p) const {
      if (t != "true" && t != "false") return false;
      *p = t == "true";
      return true;
    }
    bool operator()(std::string* p) const {
      auto v = parseQuoted(t);
      if (v) *p = *v;
      return v.has_value();
    }
    bool operator()(Vec3* p) const {
      int n = 0;
      auto v = parseTuple(t, n);
      if (!v || n != 3) return false;
      *p = Vec3(v->x, v->y, v->z);
      return true;
    }
    bool operator()(Color32* p) const {
      int n = 0;
      auto v = parseTuple(t, n);
      if (!v || n != 4) return false;
      // Clamps before rounding so the cast to a byte cannot wrap: 300 becomes 255, -4 becomes 0
      // and 127.5 becomes 128.
      auto b = [](float x) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(x, 0.0f), 255.0f))); };
      *p = Color32{b(v->x), b(v->y), b(v->z), b(v->w)};
      return true;
    }
    bool operator()(Color* p) const {
      Color32 c;
      if (!(*this)(&c)) return false;
      *p = Color::from32(c);
      return true;
    }
    bool operator()(RefBase*) const { return false; }  // references are wired by the scene
  };
  return std::visit(Assign{text}, f);
}

}  // namespace ballast
