// Until the #-expression compiler is written, every #-expression is an error, and no program that
// holds one is translated.
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/sema/dot_expressions.h"
#include "compiler/frontend/tree/node.h"

namespace korc {

Typed dotseman(binnode* node) {
  report(Diag::DotExpressionsMissing, binpos(node), "dotseman");
  return {node, standard.fallback, ValueClass::Computed};
}

}  // namespace korc
