/*
 * Evaluates an arithmetic formula in X and Y with a table-driven shift-reduce parser.
 * FormulaEvaluator copies the text in capitals, pushes a bottom entry in state 0, reads the first
 * token and repeats Step until the formula is accepted or an error is set. Step looks at the state
 * on top of the stack and the current token, then either shifts the token or reduces finished
 * entries to one value, with Goto naming the next state. Everything works on one global state, so
 * calls must not overlap.
 */
#include "FormulaEvaluator.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

enum Token : int16_t {
    TOK_PLUS = 0,
    TOK_MINUS = 1,
    TOK_TIMES = 2,
    TOK_DIVIDE = 3,
    TOK_POWER = 4,
    TOK_COLON = 5,  // scanned, accepted by no state
    TOK_OPEN = 6,
    TOK_CLOSE = 7,
    TOK_VALUE = 8,
    TOK_FUNCTION = 10,
    TOK_END = 11,
    TOK_OTHER = 12,
};

// The bottom entry uses one place, and operators and parentheses take places too. A single number
// can stand inside 17 pairs of parentheses: 1 + 17 + 1, and the last for the first closing one. An
// 18th pair is refused.
constexpr int kStackSize = 20;
constexpr int kNameRoom = 8;  // a function name (at most 5 letters) in the value's 8 bytes
constexpr uint8_t kErrorState = 30;

// One symbol on the parse stack, with the state reached after it. A number or a reduced expression
// uses value, a function token uses name, and in operator entries neither is read.
struct ParseEntry {
    uint8_t state = 0;
    double value = 0.0;
    char name[kNameRoom] = {};
};

// The evaluator's state: one set for the process.
struct EvaluatorState {
    double x = 0.0;
    double y = 0.0;
    int16_t error = 0;
    const char* pos = nullptr;
    int16_t token = TOK_END;
    ParseEntry work;
    ParseEntry stack[kStackSize];
    int16_t top = -1;
};

EvaluatorState g_eval;
double g_result = 0.0;

// Longer names come before the shorter names that begin them.
const char* const kFunctionNames[] = {"ABS",  "ACOS",  "ASIN", "ATAN", "COSH", "COS",  "EXP", "LOG10", "LOG",
                                      "POW10", "ROUND", "SINH", "SIN",  "SQRT", "SQR", "TANH", "TAN",  "TRUNC"};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void ReadToken()
{
    ParseEntry& w = g_eval.work;
    // Clears the value and name of the previous token, so Shift must push the work entry before it
    // calls for the next one.
    w = ParseEntry();
    const char*& p = g_eval.pos;
    while (*p == ' ')
        ++p;
    char c = *p;
    // The position does not move past the terminator, so further reads give the end token again.
    if (c == '\0') {
        g_eval.token = TOK_END;
        return;
    }
    // X and Y become plain values during scanning. There is no implied multiplication: "2X" is two
    // values in a row, which the parser refuses.
    if (c == 'X' || c == 'Y') {
        w.value = c == 'X' ? g_eval.x : g_eval.y;
        ++p;
        g_eval.token = TOK_VALUE;
        return;
    }
    if (IsDigit(c) || c == '.') {
        const char* start = p;
        bool dot = false;
        bool digit = false;
        while (IsDigit(*p) || (*p == '.' && !dot)) {
            if (*p == '.')
                dot = true;
            else
                digit = true;
            ++p;
        }
        // A lone dot is not a number. A second dot ends the number, so "1.2.3" scans as 1.2 and .3
        // and is refused.
        if (!digit) {
            g_eval.token = TOK_OTHER;
            return;
        }
        // At most three exponent digits are taken, so "1E1234" leaves 4 as a separate value and
        // fails. An E without digits is skipped: "2E" scans as 2.
        if (*p == 'E') {
            ++p;
            if (*p == '+' || *p == '-')
                ++p;
            for (int n = 0; n < 3 && IsDigit(*p); ++n)
                ++p;
        }
        char number[kFormulaTextMax + 1];
        std::size_t length = static_cast<std::size_t>(p - start);
        std::memcpy(number, start, length);
        number[length] = '\0';
        w.value = std::strtod(number, nullptr);
        g_eval.token = TOK_VALUE;
        return;
    }
    if (c >= 'A' && c <= 'Z') {
        for (const char* name : kFunctionNames) {
            std::size_t length = std::strlen(name);
            // Only the beginning is compared, hence the order of the table: if COS came before
            // COSH, "COSH(1)" would scan as COS and a stray H.
            if (std::strncmp(p, name, length) == 0) {
                // The length plus one copies the terminator, which ApplyFunction's strcmp needs.
                std::memcpy(w.name, name, length + 1);
                p += length;
                g_eval.token = TOK_FUNCTION;
                return;
            }
        }
        g_eval.token = TOK_OTHER;
        return;
    }
    ++p;
    switch (c) {
    case '(': g_eval.token = TOK_OPEN; break;
    case ')': g_eval.token = TOK_CLOSE; break;
    case '*': g_eval.token = TOK_TIMES; break;
    case '+': g_eval.token = TOK_PLUS; break;
    case '-': g_eval.token = TOK_MINUS; break;
    case '/': g_eval.token = TOK_DIVIDE; break;
    case ':': g_eval.token = TOK_COLON; break;
    case '^': g_eval.token = TOK_POWER; break;
    default: g_eval.token = TOK_OTHER; break;
    }
}

void Push(const ParseEntry& entry)
{
    // An overflow only sets the error and leaves the stack as it is; the evaluator's loop then
    // ends.
    if (g_eval.top + 1 >= kStackSize) {
        g_eval.error = 1;
        return;
    }
    g_eval.stack[++g_eval.top] = entry;
}

void Shift(uint8_t state)
{
    g_eval.work.state = state;
    Push(g_eval.work);
    ReadToken();
}

// The low 16 bits, as a signed number, of x truncated toward zero to 32 bits.
// Values outside 32 bits give the processor's "indefinite" integer (low 16 bits 0).
double LowWord(double x)
{
    double t = std::trunc(x);
    // The range test comes before the cast because converting a double outside the range is
    // undefined in C++. An in-range 40000 comes out as -25536 once cut to 16 bits, and a NaN as 0.
    int32_t whole = (std::isfinite(t) && t >= -2147483648.0 && t <= 2147483647.0) ? static_cast<int32_t>(t)
                                                                                    : INT32_MIN;
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(whole) & 0xFFFFu));
}

double ApplyFunction(const char* name, double v)
{
    struct Function {
        const char* name;
        double (*apply)(double);
    };
    // The names must match kFunctionNames, or a function that scans would evaluate to 0. The order
    // does not matter here, as whole names are compared.
    static const Function kFunctions[] = {
        {"ABS", [](double a) { return std::fabs(a); }},
        {"ACOS", [](double a) { return std::acos(a); }},
        {"ASIN", [](double a) { return std::asin(a); }},
        {"ATAN", [](double a) { return std::atan(a); }},
        {"COSH", [](double a) { return std::cosh(a); }},
        {"COS", [](double a) { return std::cos(a); }},
        {"EXP", [](double a) { return std::exp(a); }},
        {"LOG10", [](double a) { return std::log10(a); }},
        {"LOG", [](double a) { return std::log(a); }},
        {"POW10", [](double a) { return std::pow(10.0, a); }},
        {"ROUND", [](double a) { return LowWord(a + 0.5); }},
        {"SINH", [](double a) { return std::sinh(a); }},
        {"SIN", [](double a) { return std::sin(a); }},
        {"SQRT", [](double a) { return std::sqrt(a); }},
        {"SQR", [](double a) { return a * a; }},
        {"TANH", [](double a) { return std::tanh(a); }},
        {"TAN", [](double a) { return std::tan(a); }},
        {"TRUNC", [](double a) { return LowWord(a); }},
    };
    for (const Function& f : kFunctions)
        if (std::strcmp(f.name, name) == 0)
            return f.apply(v);
    return 0.0;  // the scanner makes no other names
}

// Gives the state after a reduction, from the production and the state uncovered by the pop.
// Productions with the same left side share a branch: 1 to 3 form sums, 4 to 6 products, 7 and 8
// powers, 9 and 10 signed operands, 12 a bare operand, and 14 to 16 a parenthesis, a value or a
// function call. A pair not listed gives the error state, which Step turns into an error.
uint8_t Goto(int production, uint8_t uncovered)
{
    auto in = [uncovered](std::initializer_list<uint8_t> states) {
        for (uint8_t s : states)
            if (s == uncovered)
                return true;
        return false;
    };
    if (production <= 3) {
        if (uncovered == 0) return 1;
        if (uncovered == 9) return 19;
        if (uncovered == 20) return 28;
    } else if (production <= 6) {
        if (in({0, 9, 20})) return 2;
        if (uncovered == 12) return 21;
        if (uncovered == 13) return 22;
    } else if (production <= 8) {
        if (in({0, 9, 12, 13, 20})) return 3;
        if (uncovered == 14) return 23;
        if (uncovered == 15) return 24;
        if (uncovered == 16) return 25;
    } else if (production <= 10) {
        if (in({0, 9, 12, 13, 14, 15, 16, 20})) return 4;
    } else if (production == 12) {
        if (in({0, 9, 12, 13, 14, 15, 16, 20})) return 6;
        if (uncovered == 5) return 17;
    } else if (production >= 14 && production <= 16) {
        if (in({0, 5, 9, 12, 13, 14, 15, 16, 20})) return 8;
    }
    return kErrorState;
}

void Reduce(int production)
{
    // The count is the number of symbols on the production's right side: 4 for a function call
    // (name, open, expression, close), 2 for a minus and its operand. A wrong count would uncover
    // the wrong state.
    int count = 1;
    switch (production) {
    case 1: case 2: case 4: case 5: case 7: case 14: count = 3; break;
    case 9: count = 2; break;
    case 16: count = 4; break;
    default: break;
    }
    const ParseEntry* rhs = &g_eval.stack[g_eval.top - count + 1];
    double value = 0.0;
    switch (production) {
    case 1: value = rhs[0].value + rhs[2].value; break;
    case 2: value = rhs[0].value - rhs[2].value; break;
    case 4: value = rhs[0].value * rhs[2].value; break;
    // Division by zero gives DBL_MAX and does not set the error, so "1/0" still counts as a valid
    // formula.
    case 5: value = rhs[2].value == 0.0 ? DBL_MAX : rhs[0].value / rhs[2].value; break;
    case 7: value = std::pow(rhs[0].value, rhs[2].value); break;
    case 9: value = -rhs[1].value; break;
    case 14: value = rhs[1].value; break;
    case 16: value = ApplyFunction(rhs[0].name, rhs[2].value); break;
    default: value = rhs[0].value; break;
    }
    // The value has been worked out by now, which matters because the push below overwrites the
    // first of the popped entries. At least one entry goes before one is added, so this push
    // cannot overflow.
    g_eval.top = static_cast<int16_t>(g_eval.top - count);
    // This also wipes what the waiting token had put in work. Nothing is lost: after a finished
    // operand a valid formula has an operator, a closing parenthesis or the end, and their values
    // are not used.
    g_eval.work = ParseEntry();
    g_eval.work.value = value;
    g_eval.work.state = Goto(production, g_eval.stack[g_eval.top].state);
    Push(g_eval.work);
}

bool IsOperandStart(int16_t t, bool minusAllowed)
{
    // Must accept the same tokens as the operand lambda in Step. A token accepted here but not
    // shifted there would leave the state unchanged and the loop would never end.
    return t == TOK_VALUE || t == TOK_FUNCTION || t == TOK_OPEN || (minusAllowed && t == TOK_MINUS);
}

// One step of the action table; true when the formula is accepted.
bool Step()
{
    uint8_t state = g_eval.stack[g_eval.top].state;
    int16_t t = g_eval.token;
    auto operand = [t](bool minusAllowed) {
        switch (t) {
        case TOK_VALUE: Shift(10); break;
        case TOK_FUNCTION: Shift(11); break;
        case TOK_OPEN: Shift(9); break;
        case TOK_MINUS: if (minusAllowed) Shift(5); break;
        default: break;
        }
    };
    switch (state) {
    // These states await an operand: at the start, after an opening parenthesis or after a binary
    // operator. A minus is allowed here, so "2*-3" is valid.
    case 0: case 9: case 12: case 13: case 14: case 15: case 16: case 20:
        if (!IsOperandStart(t, true))
            break;
        operand(true);
        return false;
    case 1:
        if (t == TOK_END) return true;
        if (t == TOK_PLUS) { Shift(12); return false; }
        if (t == TOK_MINUS) { Shift(13); return false; }
        break;
    case 2: case 21: case 22:
        // Multiplication and division are shifted before a waiting sum is reduced, which gives
        // them precedence. In "1+2*3" the 2 reaches state 21, the * is shifted, 2*3 reduces to 6
        // back in state 21, and only then is 1+6 reduced to 7.
        if (t == TOK_TIMES) { Shift(14); return false; }
        if (t == TOK_DIVIDE) { Shift(15); return false; }
        Reduce(state == 2 ? 3 : state == 21 ? 1 : 2);
        return false;
    case 3: Reduce(6); return false;
    case 4:
        // Shifting here makes powers group from the right: "2^3^2" is 2^9, or 512.
        if (t == TOK_POWER) { Shift(16); return false; }
        Reduce(8);
        return false;
    case 5:
        // After a unary minus a second minus is refused, so "--2" fails. The minus binds tighter
        // than the power: "-2^2" is (-2)^2, or 4.
        if (!IsOperandStart(t, false))
            break;
        operand(false);
        return false;
    case 6: Reduce(10); return false;
    case 8: Reduce(12); return false;
    case 10: Reduce(15); return false;
    case 11:
        if (t == TOK_OPEN) { Shift(20); return false; }
        break;
    case 17: Reduce(9); return false;
    case 19: case 28:
        if (t == TOK_PLUS) { Shift(12); return false; }
        if (t == TOK_MINUS) { Shift(13); return false; }
        // State 19 lies inside plain parentheses and 28 inside a function call. Their separate
        // closing states lead to production 14 or 16, which pop three or four entries.
        if (t == TOK_CLOSE) { Shift(state == 19 ? 27 : 29); return false; }
        break;
    case 23: Reduce(4); return false;
    case 24: Reduce(5); return false;
    case 25: Reduce(7); return false;
    case 27: Reduce(14); return false;
    case 29: Reduce(16); return false;
    default: break;
    }
    g_eval.error = 1;
    return false;
}

}  // namespace

// The result pointer refers to one static value that the next call overwrites. Status 1 means the
// formula was accepted; 0 means refused, with a result of 0. The text must be writable, because an
// accepted formula is handed back in capitals.
double* FormulaEvaluator(char* text, int16_t* status, double x, double y)
{
    g_result = 0.0;
    *status = 0;
    // Mend: a text the working copy cannot hold is refused rather than copied past it.
    std::size_t length = text ? std::strlen(text) : kFormulaTextMax + 1;
    // A null text was given a length one over the limit, so it takes this same exit.
    if (length > kFormulaTextMax)
        return &g_result;

    // Clears the stack, the error and the old position, which pointed into the previous call's
    // local buffer.
    g_eval = EvaluatorState();
    g_eval.x = x;
    g_eval.y = y;
    char working[kFormulaTextMax + 1];
    // The loop runs through index length so that the terminator, where the scanner stops, is
    // copied too.
    for (std::size_t i = 0; i <= length; ++i) {
        char c = text[i];
        working[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    g_eval.pos = working;
    // The blank entry in state 0 must be there before the first step; every Goto lookup after a
    // reduction finds a state beneath.
    Push(ParseEntry());
    ReadToken();

    bool accepted = false;
    while (!accepted && !g_eval.error)
        accepted = Step();

    if (g_eval.error)
        return &g_result;
    *status = 1;
    std::memcpy(text, working, length + 1);
    // On acceptance the stack holds just the bottom entry and the whole expression, so the top
    // value is the answer.
    g_result = g_eval.stack[g_eval.top].value;
    return &g_result;
}
