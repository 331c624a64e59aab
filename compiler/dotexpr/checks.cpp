// The widths of the operands of a #-expression, and the statements that set the result's widths
// and, where operands must agree in size, raise an index trap at run time when they do not.
//
// A width is the upper bound minus the lower bound of a row or column range: the number of
// elements minus one. Two widths whose trees are alike are the same, and need no check.
#include <utility>

#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"

namespace korc::dot {
namespace {

// The run-time messages of the checks.
enum Message {
  // These numbers go into the generated code as the last argument of e_trap, so changing one
  // changes what the compiled program passes to the run-time.
  VectorAgainstResult = 400,
  ScalarProductLengths = 401,
  ArgumentLengths = 402,
  MatrixColumnsAgainstVector = 403,
  MatrixRowsAgainstResult = 404,
  MatrixColumnsAgainstResult = 405,
  ArgumentRows = 406,
  ArgumentColumns = 407,
  IdentityInnerDimensions = 408,
  ProductInnerDimensions = 409,
};

// The widths of one operand, as trees. Null rows mean that nothing is left to compare: the operand
// is a scalar or a constant, or the walk has already made its checks. Rows without columns mean a
// vector.
struct Widths {
  binnode* rows = nullptr;
  binnode* columns = nullptr;
};

const worknode* first_argument(const worknode* function) {
  const worknode* list = function->right;
  return is_op(list, Code::Comma) ? list->left : list;
}

// For rows 1 to 5 this builds the tree 5 - 1; nothing is evaluated here. The bounds are copied, so
// that the new tree shares no nodes with the variable's description. The result is null for a
// dimension that the variable does not have.
binnode* variable_width(const VarInfo& info, int dimension) {
  if (dimension == 1 && info.numdim >= 1)
    return d_mkminus(bincopy(info.rowub), bincopy(info.rowlb));
  if (dimension == 2 && info.numdim == 2)
    return d_mkminus(bincopy(info.colub), bincopy(info.collb));
  return nullptr;
}

bool same(const binnode* a, const binnode* b) { return binsametree(a, b); }

// The walks over the tree, with the result widths that their checks refer to.
class Checker {
 public:
  // The reference trees are only compared inside the compiler. The names are the auxiliaries that
  // hold the same widths at run time, and they are what the generated checks mention. A columns
  // name of Name::None marks a result that is not a matrix, which arguments() relies on.
  Checker(binnode* rows_reference, Name rows, binnode* columns_reference, Name columns)
      : rows_reference_(rows_reference),
        columns_reference_(columns_reference),
        rows_(rows),
        columns_(columns) {}

  binnode* take() { return std::exchange(checks_, nullptr); }

  // Returns the width of a vector operand to the node above, where Times or Comma compares it with
  // the other side. Null means that there is nothing to compare.
  binnode* scalar_walk(const worknode* node) {
    if (!node) return nullptr;
    check_stack();
    const AtPosition there(workpos(node));
    switch (node->kind) {
      case Kind::Const: return nullptr;
      case Kind::Var:
        return node->structure == Structure::Vector ? variable_width(node->info, 1) : nullptr;
      case Kind::Func: return scalar_walk(node->right);
      case Kind::Op: break;
      default:
        d_check("'d_gsclchk()'  ->   implement. error (No 2)", node, "DP_CHECK");
        return nullptr;
    }
    switch (node->code) {
      case Code::Plus:
        scalar_walk(node->left);
        scalar_walk(node->right);
        return nullptr;
      case Code::Times:
      case Code::Comma: {
        binnode* left = scalar_walk(node->left);
        binnode* right = scalar_walk(node->right);
        if (left && !same(left, right))
          check(left, right, node->code == Code::Times ? ScalarProductLengths : ArgumentLengths);
        // The first argument stands for both, since the check above ties the second to it. A
        // product is a scalar here, so it hands no width up.
        return node->code == Code::Comma ? left : nullptr;
      }
      default:
        // This test depends on the order of the Code values: whatever sorts before Sharp is
        // rejected as an operator. An operator that passes is taken to have its operand on the
        // right.
        if (node->code < Code::Sharp || node->code == Code::Minus ||
            node->code == Code::UnaryPlus || node->code == Code::Assign) {
          d_check("'d_gsclchk()'  ->   implement. error (No 1)", node, "DP_CHECK");
          return nullptr;
        }
        return scalar_walk(node->right);
    }
  }

  // Vector results (matrix = false) and matrix results.
  Widths walk(const worknode* node, bool matrix) {
    if (!node) return {};
    check_stack();
    const AtPosition there(workpos(node));
    switch (node->kind) {
      case Kind::Const: return {};
      case Kind::Var:
        if (matrix && node->structure != Structure::Matrix) return {};
        return {variable_width(node->info, 1), variable_width(node->info, 2)};
      case Kind::Func: {
        Widths widths = walk(node->right, matrix);
        // A transposed operand with widths 2 and 4 takes part in the checks as 4 and 2.
        if (node->code == Code::Transp || node->code == Code::Herm)
          std::swap(widths.rows, widths.columns);
        return widths;
      }
      case Kind::Op: break;
      default: d_check("'d_gvecchk()'   ->   implement. error (No3)", node, "DP_CHECK"); return {};
    }
    switch (node->code) {
      case Code::Plus:
        // Each term is held against the result, not against the other term. Empty widths then go
        // up, so that no term is checked twice: in a + b*c the product checks itself and returns
        // nothing, which leaves only a to check here.
        for (const worknode* son : {node->left, node->right})
          against_result(walk(son, matrix), matrix, VectorAgainstResult);
        return {};
      case Code::Times: return product(walk(node->left, matrix), walk(node->right, matrix), matrix);
      case Code::Comma: return arguments(node, walk(node->left, matrix), walk(node->right, matrix));
      default:
        if (node->code < Code::Sharp || node->code == Code::Minus ||
            node->code == Code::UnaryPlus || node->code == Code::Assign) {
          d_check("'d_gvecchk()'   ->   implement. error (No2)", node, "DP_CHECK");
          return {};
        }
        against_result(walk(node->right, matrix), matrix, VectorAgainstResult);
        return {};
    }
  }

 private:
  void check(binnode* a, binnode* b, int message) {
    if (a && b && !same(a, b)) d_appendstm(checks_, d_mkcheck(a, b, message));
  }

  void against_rows(binnode* width, int message) {
    // The trees decide whether a check is needed, but the check itself reads the auxiliary. If the
    // reference is m-1 and this operand has n-1, the statement becomes IF n-1 <> Nn THEN
    // e_trap(...), with Nn standing for the auxiliary's name. The operand that gave the reference
    // matches it and gets no check.
    if (width && !same(width, rows_reference_)) check(width, d_sym(rows_), message);
  }
  void against_columns(binnode* width, int message) {
    if (width && !same(width, columns_reference_)) check(width, d_sym(columns_), message);
  }

  // A term, or the whole operand: its widths must be the result's.
  void against_result(const Widths& widths, bool matrix, int vector_message) {
    if (!widths.rows) return;
    if (!matrix) return against_rows(widths.rows, vector_message);
    against_rows(widths.rows, MatrixRowsAgainstResult);
    against_columns(widths.columns, MatrixColumnsAgainstResult);
  }

  Widths product(const Widths& left, const Widths& right, bool matrix) {
    if (!matrix) {
      // Which widths are present tells the form of the product, as a scalar factor has none. For
      // matrix * vector the outer width must be the result's, while the inner one is compared
      // between the two factors.
      if (left.columns) {  // matrix * vector
        against_rows(left.rows, VectorAgainstResult);
        check(left.columns, right.rows, MatrixColumnsAgainstVector);
      } else if (left.rows) {  // vector * scalar
        against_rows(left.rows, VectorAgainstResult);
      } else {  // scalar * vector: the vector is checked like any other operand
        against_rows(right.rows, VectorAgainstResult);
      }
      return {};
    }
    // With factors of widths 2 by 4 and 4 by 1, the result must be 2 by 1 and the two inner 4s
    // must agree. With a scalar factor, both widths of the other factor must be the result's.
    if (left.columns && right.rows) {
      against_rows(left.rows, MatrixRowsAgainstResult);
      against_columns(right.columns, MatrixColumnsAgainstResult);
      check(left.columns, right.rows, ProductInnerDimensions);
    } else if (left.columns) {
      against_rows(left.rows, MatrixRowsAgainstResult);
      against_columns(left.columns, MatrixColumnsAgainstResult);
    } else if (right.rows) {
      against_rows(right.rows, MatrixRowsAgainstResult);
      against_columns(right.columns, MatrixColumnsAgainstResult);
    }
    return {};
  }

  // The two arguments of ID, INTVAL or COMPL.
  Widths arguments(const worknode* list, const Widths& first, const Widths& second) {
    const worknode* function = list->father;
    if (function && function->code == Code::Id) {
      // ID multiplies its arguments, so the inner widths must agree and the outer ones go up.
      // These need no copies, because the check uses only the other two.
      check(first.columns, second.rows, IdentityInnerDimensions);
      return {first.rows, second.columns};
    }
    const bool matrices = first.columns != nullptr;
    const bool matrix_result = columns_ != Name::None;
    if (matrices) {
      // The same comparison carries a different message number when the matrices are arguments
      // within a vector result.
      check(first.rows, second.rows, matrix_result ? ArgumentRows : MatrixRowsAgainstResult);
      check(first.columns, second.columns,
            matrix_result ? ArgumentColumns : MatrixColumnsAgainstResult);
      // The check may have taken the first argument's widths into its statement, so copies go up
      // for the comparisons made higher in the tree.
      return {bincopy(first.rows), bincopy(first.columns)};
    }
    check(first.rows, second.rows, VectorAgainstResult);
    return {bincopy(first.rows), nullptr};
  }

  binnode* rows_reference_;
  binnode* columns_reference_;
  Name rows_, columns_;
  binnode* checks_ = nullptr;
};

Name integer_auxiliary(std::string_view prefix) {
  return binlocalvar(prefix, stdtype(Sym::Integer));
}

}  // namespace

// Finds the width of the result by following one operand down to a variable, without checking the
// others. In a sum that is the right term, so it is the left one that may need a check against the
// result.
binnode* d_width(const worknode* node, int dimension) {
  if (!node || node->structure == Structure::Scalar) return nullptr;
  if (dimension == 2 && node->structure == Structure::Vector) return nullptr;
  switch (node->kind) {
    case Kind::Var: return variable_width(node->info, dimension);
    case Kind::Func:
      // 3 - dimension exchanges 1 and 2: the rows of a transposed matrix are the columns of its
      // argument.
      if (node->code == Code::Transp || node->code == Code::Herm)
        return d_width(first_argument(node), 3 - dimension);
      if (node->code == Code::Id && is_op(node->right, Code::Comma))
        return d_width(dimension == 1 ? node->right->left : node->right->right, dimension);
      return d_width(first_argument(node), dimension);
    case Kind::Op:
      if (node->code == Code::Times) {
        const worknode *left = node->left, *right = node->right;
        // A scalar factor is passed over. Otherwise the rows come from the left factor and the
        // columns from the right one, so 2 by 4 times 4 by 1 gives 2 for dimension 1 and 1 for
        // dimension 2.
        if (left->structure == Structure::Scalar) return d_width(right, dimension);
        if (right->structure == Structure::Scalar || dimension == 1)
          return d_width(left, dimension);
        return d_width(right, dimension);
      }
      return d_width(node->right, dimension);
    default: return nullptr;
  }
}

// A scalar result has no widths to refer to, so only operands are compared with each other.
// Returns null if no check is needed. The index check option is not consulted here, unlike in the
// two functions below.
binnode* d_chkscalar(worknode* root) {
  Checker checker(nullptr, Name::None, nullptr, Name::None);
  checker.scalar_walk(root);
  return checker.take();
}

binnode* d_chkvector(worknode* root, ResultWidths& widths) {
  widths.rows = integer_auxiliary("Nn");
  binnode* reference = d_width(root, 1);
  // The assignment must come first in the list, since the checks appended after it read the
  // auxiliary. It is made even with index checks off.
  binnode* list = d_mkassign(d_sym(widths.rows), reference);
  if (option.index_checks.on) {
    Checker checker(reference, widths.rows, nullptr, Name::None);
    checker.walk(root, false);
    d_appendstm(list, checker.take());
  }
  return list;
}

binnode* d_chkmatrix(worknode* root, ResultWidths& widths) {
  widths.rows = integer_auxiliary("Nn");
  binnode* rows = d_width(root, 1);
  widths.columns = integer_auxiliary("Nm");
  binnode* columns = d_width(root, 2);
  binnode* list =
      d_stmlist({d_mkassign(d_sym(widths.rows), rows), d_mkassign(d_sym(widths.columns), columns)});
  if (option.index_checks.on) {
    Checker checker(rows, widths.rows, columns, widths.columns);
    checker.walk(root, true);
    d_appendstm(list, checker.take());
  }
  return list;
}

}  // namespace korc::dot
