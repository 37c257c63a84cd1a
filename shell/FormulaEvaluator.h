#pragma once
// Evaluates a formula text in the variables X and Y: numbers, + - * /, a
// right-associative ^, a unary minus, parentheses and eighteen functions, with
// a table-driven shift-reduce parser over a 20-entry stack.
//
// The evaluator keeps its state and its result in globals: one evaluation at a
// time, on one thread.

#include <cstddef>
#include <cstdint>

// Longest formula text, in characters; the working copy holds it and its terminator.
constexpr std::size_t kFormulaTextMax = 179;

// Evaluates `text` (zero-terminated). `status` is 1 on success, 0 on a syntax
// error, a formula too deep for the stack, or a text longer than
// kFormulaTextMax (refused, not cut). On success the upper-cased working text
// is copied back over `text`; on failure `text` is left as it was. The result
// (0.0 after a failure) stays valid until the next call.
double* FormulaEvaluator(char* text, int16_t* status, double x, double y);
