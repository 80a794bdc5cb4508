/*
 * Turns script literals into typed values, prints values back as text and decides whether two of
 * them satisfy a comparison. The type a value carries steers the rest: parseValue picks it from
 * the literal's form, formatValue prints by it, and compareValues pairs the types of both sides
 * before it looks at their contents. For numbers and tuples, toleranceFor first settles the
 * allowed difference and holds then applies it. A comparison that makes no sense returns nothing
 * and puts its reason in error, which stays untouched when there is a result.
 */
#include "app/script_value.h"

#include <cmath>

#include "platform/field_text.h"

namespace ballast {

namespace {
// How close two floating numbers must be to count as equal unless the script gives a tolerance:
// this fraction of the expected value, and at least this much.
constexpr double kDefaultTolerance = 1e-5;

// A number literal is whole when written without a point or exponent: 5 is an integer, 5.0 is not.
bool writtenWhole(std::string_view s) { return s.find_first_of(".eE") == std::string_view::npos; }

std::string formatNumber(const Number& n) {
  switch (n.width) {
    case Number::Width::integer:
      return std::to_string(std::llround(n.value));
    case Number::Width::single:
      // Narrowing gives back the very float that was widened on reading; as a double, 0.1f is
      // about 0.10000000149.
      return formatFloat(static_cast<float>(n.value));
    case Number::Width::wide:
      break;
  }
  return formatDouble(n.value);
}

bool equality(CompareOp op) { return op == CompareOp::eq || op == CompareOp::ne; }

// A tolerance widens each comparison toward holding, except != which it narrows.
bool holds(CompareOp op, double a, double b, double tol) {
  // With tol 0 these are the plain operators. With tol 0.1, 5.05 passes both <= 5 and < 5, since
  // the limit moves to 5.1, and fails != 5, since it is just 0.05 away.
  switch (op) {
    case CompareOp::eq: return std::fabs(a - b) <= tol;
    case CompareOp::ne: return std::fabs(a - b) > tol;
    case CompareOp::le: return a <= b + tol;
    case CompareOp::lt: return a < b + tol;
    case CompareOp::ge: return a >= b - tol;
    case CompareOp::gt: return a > b - tol;
  }
  return false;
}

// Orderings are plain unless a tolerance is given; equality of floating numbers allows for rounding.
double toleranceFor(CompareOp op, bool exact, double expected, double given) {
  // Zero counts as given and allows no difference; a negative number means the script gave none.
  if (given >= 0) return given;
  if (exact || !equality(op)) return 0;
  // An expected 2000 allows 0.02; an expected 0.5 falls under the floor of 1 and allows 0.00001.
  return kDefaultTolerance * std::fmax(1.0, std::fabs(expected));
}

// Equal-or-not of values that only compare whole (strings, flags, objects).
std::optional<bool> sameOrNot(bool same, CompareOp op, std::string_view kind, std::string& error) {
  if (!equality(op)) {
    error = std::string(kind) + " compare only with == or !=";
    return std::nullopt;
  }
  return op == CompareOp::eq ? same : !same;
}
}  // namespace

// The first character settles the form of strings and tuples: a literal opening with a quote or
// parenthesis that fails to parse yields nothing and is not tried as a number.
std::optional<ScriptValue> parseValue(std::string_view s) {
  if (s == "true" || s == "false") return ScriptValue{s == "true"};
  if (s == "null") return ScriptValue{ObjectName{}};
  if (!s.empty() && s.front() == '"') {
    auto text = parseQuoted(s);
    if (!text) return std::nullopt;
    return ScriptValue{*text};
  }
  if (!s.empty() && s.front() == '(') {
    int count = 0;
    auto v = parseTuple(s, count);
    if (!v) return std::nullopt;
    Tuple t;
    t.count = count;
    // One point or exponent anywhere makes the whole tuple inexact: (1,2,3) is integral, (1,2.0,3)
    // is not.
    t.integral = writtenWhole(s);
    for (int i = 0; i < count; ++i) t.v[i] = (*v)[i];
    return ScriptValue{t};
  }
  auto f = parseFloat(s);
  if (!f) return std::nullopt;
  // A whole number keeps every digit an int has (2147483647), which a float would round.
  const std::optional<int> whole = writtenWhole(s) ? parseInt(s) : std::nullopt;
  // 5 becomes an integer here; 5.0, or a whole number parseInt does not accept, goes on as a
  // float.
  if (whole) return ScriptValue{Number{static_cast<double>(*whole), Number::Width::integer}};
  return ScriptValue{Number{*f, Number::Width::single}};
}

std::string formatValue(const ScriptValue& v) {
  struct Fmt {
    std::string operator()(const Number& n) const { return formatNumber(n); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return quote(s); }
    std::string operator()(const Tuple& t) const {
      std::string out = "(";
      for (int i = 0; i < t.count; ++i) {
        if (i) out += ',';
        out += t.integral ? std::to_string(std::llround(t.v[i])) : formatFloat(static_cast<float>(t.v[i]));
      }
      return out + ")";
    }
    std::string operator()(const ObjectName& o) const { return o.path.empty() ? "null" : o.path; }
  };
  return std::visit(Fmt{}, v);
}

std::string_view kindOf(const ScriptValue& v) {
  struct Kind {
    std::string_view operator()(const Number&) const { return "a number"; }
    std::string_view operator()(bool) const { return "true/false"; }
    std::string_view operator()(const std::string&) const { return "a string"; }
    std::string_view operator()(const Tuple& t) const { return t.count == 4 ? "a colour" : "a vector"; }
    std::string_view operator()(const ObjectName&) const { return "an object"; }
  };
  return std::visit(Kind{}, v);
}

std::optional<CompareOp> parseCompareOp(std::string_view w) {
  if (w == "==") return CompareOp::eq;
  if (w == "!=") return CompareOp::ne;
  if (w == "<") return CompareOp::lt;
  if (w == "<=") return CompareOp::le;
  if (w == ">") return CompareOp::gt;
  if (w == ">=") return CompareOp::ge;
  return std::nullopt;
}

std::optional<bool> compareValues(const ScriptValue& actual, CompareOp op, const ScriptValue& expected,
                                  double tolerance, std::string& error) {
  if (const auto* a = std::get_if<Number>(&actual)) {
    if (const auto* e = std::get_if<Number>(&expected)) {
      // One floating side is enough to bring in the default tolerance: an integer field compares
      // exactly against 5, but within 0.00005 against 5.0.
      const bool exact = a->width == Number::Width::integer && e->width == Number::Width::integer;
      return holds(op, a->value, e->value, toleranceFor(op, exact, e->value, tolerance));
    }
  } else if (const auto* a = std::get_if<Tuple>(&actual)) {
    if (const auto* e = std::get_if<Tuple>(&expected)) {
      if (a->count != e->count) {
        error = "the value has " + std::to_string(a->count) + " numbers, not " + std::to_string(e->count);
        return std::nullopt;
      }
      if (!equality(op)) {
        error = "vectors and colours compare only with == or !=";
        return std::nullopt;
      }
      // same gathers == over the channels, each with a tolerance from its own expected number, and
      // is negated for !=. So (1,2,3) != (1,2,4) holds because one channel differs.
      bool same = true;
      for (int i = 0; i < a->count; ++i)
        same = same && holds(CompareOp::eq, a->v[i], e->v[i],
                             toleranceFor(CompareOp::eq, a->integral && e->integral, e->v[i], tolerance));
      return op == CompareOp::eq ? same : !same;
    }
  } else if (const auto* a = std::get_if<bool>(&actual)) {
    if (const auto* e = std::get_if<bool>(&expected)) return sameOrNot(*a == *e, op, "true/false values", error);
  } else if (const auto* a = std::get_if<std::string>(&actual)) {
    if (const auto* e = std::get_if<std::string>(&expected)) return sameOrNot(*a == *e, op, "strings", error);
  } else if (const auto* a = std::get_if<ObjectName>(&actual)) {
    // An object is named by its path, in quotes, or null for none.
    if (const auto* e = std::get_if<ObjectName>(&expected)) return sameOrNot(a->path == e->path, op, "objects", error);
    if (const auto* e = std::get_if<std::string>(&expected)) return sameOrNot(a->path == *e, op, "objects", error);
  }
  // Reached when the two types have no pairing above, as with a number against a string or a
  // string against null.
  error = "cannot compare " + std::string(kindOf(actual)) + " with " + std::string(kindOf(expected));
  return std::nullopt;
}

}  // namespace ballast
