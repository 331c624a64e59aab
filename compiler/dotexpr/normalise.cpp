// Normalisation: three passes that leave a rounding root over a left-deep chain of additions whose
// right sons are terms, and a term an operand, a product of two operands, a SUM or a negated term.
// The accumulator adds exactly, so moving terms and signs about does not change the result.
#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/base/diagnostics.h"

namespace korc::dot {
namespace {

constexpr std::string_view this_file = "DP_NORM";

char side_of(const worknode* node) { return node->father->left == node ? 'l' : 'r'; }

// The summand of a SUM: the right son of its TO or DOWNTO node.
worknode* summand(worknode* sum) { return sum->right ? sum->right->right : nullptr; }

void implementation_error(std::string_view routine, int case_number, const worknode* node) {
  d_check(std::string(routine) + "  ->   implement. error: case " + std::to_string(case_number),
          node, this_file);
}

// Removes the monadic plus signs above a factor, and those below its monadic minus signs.
void drop_plus_signs(worknode* product, char side) {
  worknode* node = side == 'l' ? product->left : product->right;
  while (node && node->kind == Kind::Op &&
         (node->code == Code::UnaryPlus || node->code == Code::UnaryMinus)) {
    node = node->code == Code::UnaryPlus ? d_extrnode(node) : node->right;
  }
}

}  // namespace

void d_del_dymin(worknode* node) {
  check_stack();
  if (!node || node->kind != Kind::Op) return;
  const AtPosition there(workpos(node));
  switch (node->code) {
    case Code::Plus:
      d_del_dymin(node->left);
      d_del_dymin(node->right);
      return;
    case Code::Minus:
      node->code = Code::Plus;
      d_del_dymin(node->left);
      d_insminus(node, 'r');
      d_del_dymin(node->right);
      return;
    case Code::Times:
      // A monadic plus on a factor is as good as none.
      drop_plus_signs(node, 'l');
      drop_plus_signs(node, 'r');
      return;
    case Code::UnaryPlus: return d_del_dymin(d_extrnode(node));
    case Code::Sum: return d_del_dymin(summand(node));
    default:
      if (node->code < Code::Sharp || node->code > Code::Sum)
        return implementation_error("'d_del_dymin()'", 1, node);
      return d_del_dymin(node->right);
  }
}

void d_push_mminus(worknode* node) {
  check_stack();
  if (!node || node->kind != Kind::Op) return;
  const AtPosition there(workpos(node));
  switch (node->code) {
    case Code::Plus:
      d_push_mminus(node->left);
      d_push_mminus(node->right);
      return;
    case Code::Times: {
      d_push_mminus(node->left);
      d_push_mminus(node->right);
      const bool left_minus = is_op(node->left, Code::UnaryMinus);
      const bool right_minus = is_op(node->right, Code::UnaryMinus);
      if (left_minus) d_extrnode(node->left);
      if (right_minus) d_extrnode(node->right);
      if (left_minus == right_minus) return;
      // One sign flips the product's.
      if (is_op(node->father, Code::UnaryMinus)) {
        d_extrnode(node->father);
      } else {
        d_insminus(node->father, side_of(node));
      }
      return;
    }
    case Code::UnaryMinus: {
      worknode* operand = node->right;
      if (!operand || operand->kind != Kind::Op) return;
      switch (operand->code) {
        case Code::Plus:
          d_extrnode(node);
          d_insminus(operand, 'l');
          d_insminus(operand, 'r');
          return d_push_mminus(operand);
        case Code::Times: return d_push_mminus(operand);
        case Code::UnaryMinus: {
          worknode* inner = operand->right;
          d_extrnode(operand);
          d_extrnode(node);
          return d_push_mminus(inner);
        }
        case Code::Sum:
          d_extrnode(node);
          if (operand->right && operand->right->right) d_insminus(operand->right, 'r');
          return d_push_mminus(summand(operand));
        default: return implementation_error("'d_push_mminus()'", 1, node);
      }
    }
    case Code::Sum: return d_push_mminus(summand(node));
    default:
      if (is_rounding(node)) return d_push_mminus(node->right);
      return implementation_error("'push_mminus()'", 2, node);
  }
}

void d_make_linear_tree(worknode* node) {
  check_stack();
  if (!node || node->kind != Kind::Op) return;
  const AtPosition there(workpos(node));
  switch (node->code) {
    case Code::UnaryMinus: return d_make_linear_tree(node->right);
    case Code::Sum: return d_make_linear_tree(summand(node));
    case Code::Plus:
      // a + (b + c) becomes (a + b) + c, until the right son is a term.
      while (is_op(node->right, Code::Plus)) {
        worknode* inner = node->right;
        worknode* a = node->left;
        worknode* b = inner->left;
        worknode* c = inner->right;
        inner->left = a;
        inner->right = b;
        a->father = inner;
        b->father = inner;
        node->left = inner;
        node->right = c;
        c->father = node;
      }
      d_make_linear_tree(node->right);
      d_make_linear_tree(node->left);
      return;
    case Code::Times: return;
    default:
      if (is_rounding(node)) return d_make_linear_tree(node->right);
      return implementation_error("'d_make_linear_tree()'", 1, node);
  }
}

}  // namespace korc::dot
