#pragma once

#include "platform/registry.h"

// A controller lists each field once, above its class, as an entry of a list macro:
//
//   #define TORPEDA_MOVE_FIELDS(X)  X(shared, int, numTorp, 1)  X(own, float, speed, 0.8f)  X(own, Ref<GameObject>, bubbles)
//
// `shared` is class-wide (the game's global state: reset to its start value on restart, a reference
// cleared), `own` belongs to each object. The start value is written last and brace-initialises the
// field, so a missing one is the type's zero. The class declares the list with
// BALLAST_DECLARE_FIELDS(LIST); its registration names it with BALLAST_REGISTER_FIELDS(r, Cls, LIST).
// Every listed field is readable and writable by scripts, and every `own` reference is pointed into
// the copy when a template is copied. Types holding a comma need an alias; the registering .cpp
// includes the headers of the types its references name. Comments inside a list are block comments.

#define BALLAST_FIELD_DECLARE_shared(Type, name, ...) inline static Type name{__VA_ARGS__};
#define BALLAST_FIELD_DECLARE_own(Type, name, ...) Type name{__VA_ARGS__};
#define BALLAST_FIELD_DECLARE(scope, Type, name, ...) BALLAST_FIELD_DECLARE_##scope(Type, name, __VA_ARGS__)
// Declares the fields of a list inside its class.
#define BALLAST_DECLARE_FIELDS(LIST) LIST(BALLAST_FIELD_DECLARE)

#define BALLAST_FIELD_REGISTER_shared(name) fieldRegistry_.addStatic(fieldClass_, #name, &FieldOwner_::name);
#define BALLAST_FIELD_REGISTER_own(name) \
  fieldRegistry_.addField<FieldOwner_, decltype(FieldOwner_::name)>(fieldClass_, #name, &FieldOwner_::name);
#define BALLAST_FIELD_REGISTER(scope, Type, name, ...) BALLAST_FIELD_REGISTER_##scope(name)
// Registers the fields of a list under the registry name of a class of type Cls.
#define BALLAST_REGISTER_FIELDS_AS(r, Cls, clsName, LIST) \
  do {                                                    \
    ::ballast::Registry& fieldRegistry_ = (r);            \
    using FieldOwner_ = Cls;                              \
    const std::string_view fieldClass_ = (clsName);       \
    LIST(BALLAST_FIELD_REGISTER)                          \
  } while (0)
// Registers the fields of a list under the class's own name.
#define BALLAST_REGISTER_FIELDS(r, Cls, LIST) BALLAST_REGISTER_FIELDS_AS(r, Cls, #Cls, LIST)

// Applies macro(context, argument) to every further argument.
#define BALLAST_FOR_EACH(macro, ctx, ...) __VA_OPT__(BALLAST_EXPAND_(BALLAST_FOR_EACH_STEP_(macro, ctx, __VA_ARGS__)))
#define BALLAST_PARENS_ ()
#define BALLAST_EXPAND_(...) BALLAST_EXPAND3_(BALLAST_EXPAND3_(BALLAST_EXPAND3_(BALLAST_EXPAND3_(__VA_ARGS__))))
#define BALLAST_EXPAND3_(...) BALLAST_EXPAND2_(BALLAST_EXPAND2_(BALLAST_EXPAND2_(BALLAST_EXPAND2_(__VA_ARGS__))))
#define BALLAST_EXPAND2_(...) BALLAST_EXPAND1_(BALLAST_EXPAND1_(BALLAST_EXPAND1_(BALLAST_EXPAND1_(__VA_ARGS__))))
#define BALLAST_EXPAND1_(...) __VA_ARGS__
#define BALLAST_FOR_EACH_STEP_(macro, ctx, a, ...) \
  macro(ctx, a) __VA_OPT__(BALLAST_FOR_EACH_AGAIN_ BALLAST_PARENS_(macro, ctx, __VA_ARGS__))
#define BALLAST_FOR_EACH_AGAIN_() BALLAST_FOR_EACH_STEP_

#define BALLAST_OPERATION_REGISTER_(Cls, op) fieldRegistry_.addOperation<Cls>(#Cls, #op, &Cls::op);
// Registers operations of a class by their names.
#define BALLAST_REGISTER_OPERATIONS(r, Cls, ...)          \
  do {                                                    \
    ::ballast::Registry& fieldRegistry_ = (r);            \
    BALLAST_FOR_EACH(BALLAST_OPERATION_REGISTER_, Cls, __VA_ARGS__) \
  } while (0)

#define BALLAST_PENDING_BODY_(Cls, op) \
  void Cls::op() {}
#define BALLAST_PENDING_REGISTER_(Cls, op) fieldRegistry_.addPendingOperation<Cls>(#Cls, #op, &Cls::op);
// Operations whose rules are not built yet: empty bodies, so their callers stay wired, and the runner
// and console say "pending: Cls.op" when one is called. Listed once, in the class's own .cpp, before
// its registration; an entry goes when its rule lands.
#define BALLAST_PENDING_OPERATIONS(Cls, ...)                                   \
  BALLAST_FOR_EACH(BALLAST_PENDING_BODY_, Cls, __VA_ARGS__)                    \
  static void registerPendingOf##Cls(::ballast::Registry& fieldRegistry_) {    \
    BALLAST_FOR_EACH(BALLAST_PENDING_REGISTER_, Cls, __VA_ARGS__)              \
  }
// Registers the pending operations listed for a class in this file.
#define BALLAST_REGISTER_PENDING(r, Cls) registerPendingOf##Cls(r)
