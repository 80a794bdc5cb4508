#pragma once

#include "platform/registry.h"

// Registration shorthands: the field or operation is named exactly as it is spelt in the class.
#define BALLAST_STATIC(r, Cls, f) (r).addStatic(#Cls, #f, &Cls::f)
#define BALLAST_STATIC_REF(r, Cls, f) (r).addStaticRef(#Cls, #f, &Cls::f)
#define BALLAST_FIELD(r, Cls, f) (r).addField(#Cls, #f, &Cls::f)
#define BALLAST_OP(r, Cls, f) (r).addOperation(#Cls, #f, &Cls::f)
