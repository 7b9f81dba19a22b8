/*
 * Turns the tokens of a C source into those left once its #if groups are chosen and its integer
 * macros replaced. next draws tokens from the tokenizer and gathers those of a directive until a
 * token starts another line or the source ends. Only then does endDirective change the macros or
 * the open conditionals, so the directive takes effect before the following token is judged.
 * Expression works out #if conditions and macro bodies against the same macro table. The first
 * problem recorded in m_problem ends the reading.
 */
#include "font/formats/cpreprocessor.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace font {

namespace {

using Kind = CToken::Kind;
using Problem = ImportProblem::Kind;

// Macros within macros, and parentheses and unary operators within each
// other, so deep and no deeper.
constexpr std::size_t MaxExpansionDepth = 64;
constexpr int MaxExpressionDepth = 256;

// All macros may begin with the same character, so a single count can reach MaxMacros.
static_assert(CPreprocessor::MaxMacros <= 0xFFFF, "m_macroStarts counts in 16 bits");

// A higher number binds tighter: in 1 + 2 * 3 the * (10) takes its operands before the + (9).
constexpr std::array<std::pair<std::string_view, int>, 18> binaryOperators {{
    {"||", 1},
    {"&&", 2},
    {"|", 3},
    {"^", 4},
    {"&", 5},
    {"==", 6},
    {"!=", 6},
    {"<", 7},
    {">", 7},
    {"<=", 7},
    {">=", 7},
    {"<<", 8},
    {">>", 8},
    {"+", 9},
    {"-", 9},
    {"*", 10},
    {"/", 10},
    {"%", 10},
}};

// In an #if these give 0 when called with parentheses, even where the source defines a macro of
// the same name.
constexpr std::string_view compilerQueries[] = {
    "__has_include",   "__has_include_next", "__has_embed",
    "__has_attribute", "__has_c_attribute",  "__has_cpp_attribute",
    "__has_builtin",   "__has_feature",      "__has_extension",
};

// Arithmetic of #if in 64 bits, wrapping where C would overflow.
long long wrapped(std::uint64_t value)
{
    return static_cast<long long>(value);
}
// Sums, products and negations are done on the unsigned form, where overflow wraps instead of
// being undefined.
std::uint64_t bits(long long value)
{
    return static_cast<std::uint64_t>(value);
}

} // namespace

// The ranges are spelled out, so no locale can widen them. "defined" is refused here as it is by
// #define, because an #if reads it as an operator.
bool isMacroName(std::string_view text)
{
    const auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (text.empty() || !letter(text.front()) || text == "defined")
        return false;
    return std::ranges::all_of(text,
                               [&letter](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// Runs the text through the tokenizer and accepts one integer literal with at most one minus
// before it: "-0x10" gives -16, while "5+1" has tokens left over and gives none.
std::optional<long long> integerOf(std::string_view text)
{
    // Refused before the tokenizer sees them, so "- 5" is no integer whatever becomes of blanks
    // between tokens.
    if (text.find_first_of(" \t\r\n\v\f\\") != std::string_view::npos)
        return std::nullopt;
    CTokenizer tokens(text.size() + 1);
    tokens.feed(text);
    tokens.finish();
    CToken token;
    if (!tokens.next(token))
        return std::nullopt;
    const bool negative = token.is("-");
    if (negative && !tokens.next(token))
        return std::nullopt;
    // Copied now, because the check for a further token below reads into the same token.
    const std::uint64_t magnitude = token.value;
    const bool integer = token.kind == Kind::Number && token.integer && !token.overflow;
    if (!integer || tokens.next(token))
        return std::nullopt;
    // The negative side reaches one further: a magnitude of 2^63 is allowed after a minus, where 0
    // - 2^63 wraps to the lowest long long, and refused without one.
    const auto largest = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    if (magnitude > largest + (negative ? 1 : 0))
        return std::nullopt;
    return negative ? wrapped(0 - magnitude) : static_cast<long long>(magnitude);
}

CToken CPreprocessor::Kept::token() const
{
    CToken token;
    token.kind = kind;
    token.text = text;
    token.spaceBefore = spaceBefore;
    token.integer = integer;
    token.overflow = overflow;
    token.unclosed = unclosed;
    token.value = value;
    return token;
}

// The tokens of an #if, or of a macro's body in the code, macros expanded in
// them as the compiler expands them, and their value.
class CPreprocessor::Expression
{
public:
    enum class Context {
        Condition, // #if: defined, and any other name is 0
        Code, // a name that is no macro of an integer is none
    };

    Expression(const CPreprocessor &source, Context context) : m_source(source), m_context(context)
    { }

    // Appends the tokens, expanded; false past MaxExpansion, or too deep.
    bool expand(std::span<const Kept> tokens);
    // Its value; none for anything but an integer expression, for a
    // division by zero (dividedByZero) or nesting past MaxExpressionDepth.
    std::optional<long long> value();

    bool dividedByZero() const { return m_dividedByZero; }
    // A macro named within its own expansion, which it does not expand
    // again: its value depends on where it is.
    bool blocked() const { return m_blocked; }
    // Marks a macro as already being expanded. macroValue needs this because it hands expand the
    // body rather than the name, and a body that names its own macro would otherwise be expanded
    // once more.
    void within(const Macro &macro) { m_expanding.push_back(&macro); }

private:
    // An Other item stands for whatever cannot be part of an integer expression; unary fails on
    // it, so one is enough to leave the expression without a value. text is a view into the tokens
    // being expanded, which must stay unchanged as long as the expression is in use.
    struct Item
    {
        enum class Type { Number, Operator, Other };
        Type type = Type::Other;
        long long value = 0;
        std::string_view text;
    };

    bool push(Item item);
    std::optional<long long> characterValue(const Kept &token) const;
    bool isOperator(std::string_view text) const
    {
        return m_at < m_items.size() && m_items[m_at].type == Item::Type::Operator &&
            m_items[m_at].text == text;
    }
    // These three move m_at past what they read and return false where the items form no
    // expression. With evaluate false they still check the form but carry out no division, so a
    // branch not chosen cannot set m_dividedByZero.
    bool conditional(bool evaluate, long long &result);
    bool binary(int lowest, bool evaluate, long long &result);
    bool unary(bool evaluate, long long &result);
    long long apply(std::string_view op, long long left, long long right, bool evaluate);

    const CPreprocessor &m_source;
    Context m_context;
    std::vector<const Macro *> m_expanding;
    std::vector<Item> m_items;
    std::size_t m_at = 0;
    // Raised by conditional and by unary, so a parenthesis costs two levels: a number within 127
    // of them reaches 256 and is read, within 128 it fails. A failure leaves the count raised,
    // which does no harm as it ends the whole evaluation.
    int m_depth = 0;
    bool m_dividedByZero = false;
    bool m_blocked = false;
};

// The bound is on the expanded items, not on the source: a few macros that each name the one
// before twice double the length at every step.
bool CPreprocessor::Expression::push(Item item)
{
    if (m_items.size() >= MaxExpansion)
        return false;
    m_items.push_back(item);
    return true;
}

// The bytes are joined from the left: 'ab' gives 97 * 256 + 98 = 24930. Beyond eight bytes the
// first ones are shifted out.
std::optional<long long> CPreprocessor::Expression::characterValue(const Kept &token) const
{
    const LiteralBytes literal = literalBytes(token.token());
    if (token.unclosed || literal.error != LiteralBytes::Error::None || literal.bytes.empty())
        return std::nullopt;
    // 'ab' is 'a' * 256 + 'b', as GCC reads it.
    std::uint64_t value = 0;
    // Taken as unsigned char, so that a byte of 0xFF adds 255 and does not spread a sign over the
    // higher bits.
    for (const char c : literal.bytes)
        value = value << 8 | static_cast<unsigned char>(c);
    return wrapped(value);
}

// Replaces each macro by calling itself on the body, so the items come out flat and in source
// order. A false from any level is passed straight up, and the items gathered so far are then of
// no use.
bool CPreprocessor::Expression::expand(std::span<const Kept> tokens)
{
    using Type = Item::Type;
    const bool condition = m_context == Context::Condition;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Kept &token = tokens[i];
        switch (token.kind) {
        case Kind::Number:
            // A literal such as 1.5, or one beyond 64 bits, becomes Other and leaves the
            // expression without a value instead of being rounded or cut.
            if (!push({token.integer && !token.overflow ? Type::Number : Type::Other,
                       wrapped(token.value),
                       {}}))
                return false;
            continue;
        case Kind::Character: {
            const std::optional<long long> value = characterValue(token);
            if (!push({value ? Type::Number : Type::Other, value.value_or(0), {}}))
                return false;
            continue;
        }
        case Kind::Punctuator:
            if (!push({Type::Operator, 0, token.text}))
                return false;
            continue;
        case Kind::Name:
            break;
        default:
            if (!push({}))
                return false;
            continue;
        }

        // Tested before any macro lookup, or defined(WIDTH) with WIDTH as 6 would become
        // defined(6). It also holds within a macro's body, since expand calls itself for that.
        if (condition && token.text == "defined") {
            // defined NAME, or defined ( NAME ): the name is not expanded.
            std::size_t at = i + 1;
            const bool parenthesized =
                at < tokens.size() && tokens[at].kind == Kind::Punctuator && tokens[at].text == "(";
            if (parenthesized)
                ++at;
            const bool named = at < tokens.size() && tokens[at].kind == Kind::Name;
            const bool closed = !parenthesized ||
                (at + 1 < tokens.size() && tokens[at + 1].kind == Kind::Punctuator &&
                 tokens[at + 1].text == ")");
            // A malformed defined spoils the expression, which condition then reports as a bad
            // directive.
            if (!named || !closed) {
                if (!push({}))
                    return false;
                continue;
            }
            // Macros that do not expand, such as those of a function, are in the table too and
            // count as defined.
            if (!push({Type::Number, m_source.m_macros.contains(tokens[at].text) ? 1 : 0, {}}))
                return false;
            // Leaves i on the last token used, as the loop steps on from there: in defined(A) && B
            // it becomes 3, the ")", and && comes next.
            i = parenthesized ? at + 1 : at;
            continue;
        }
        // __has_include(<avr/pgmspace.h>) and its kin ask of files and of the
        // compiler, neither of which pixelkiln has: 0, as for a file not found.
        // So is the macro of a function that the file calls and never
        // defines, as LVGL's fonts call LV_VERSION_CHECK(8, 2, 0) from its
        // headers: a name pixelkiln does not know is 0.
        const bool parenthesized = i + 1 < tokens.size() &&
            tokens[i + 1].kind == Kind::Punctuator && tokens[i + 1].text == "(";
        if (condition && parenthesized &&
            (std::ranges::find(compilerQueries, token.text) != std::end(compilerQueries) ||
             !m_source.m_macros.contains(token.text))) {
            // Passes over the arguments up to the matching ")" and puts a single 0 in place of the
            // whole call: CHECK(8, (2), 0) || A becomes 0 || A. If the parenthesis never closes,
            // the item is Other.
            int depth = 0;
            for (++i; i < tokens.size(); ++i) {
                if (tokens[i].kind != Kind::Punctuator)
                    continue;
                depth += tokens[i].text == "(" ? 1 : tokens[i].text == ")" ? -1 : 0;
                if (depth == 0)
                    break;
            }
            if (!push({i < tokens.size() ? Type::Number : Type::Other, 0, {}}))
                return false;
            continue;
        }
        const auto found = m_source.m_macros.find(token.text);
        if (found != m_source.m_macros.end()) {
            const Macro &macro = found->second;
            // Macros are told apart by address, which holds because none is added or removed while
            // an expression is worked out. A blocked name goes on to the last push below: 0 in a
            // condition, Other in code.
            if (std::ranges::find(m_expanding, &macro) != m_expanding.end()) {
                m_blocked = true;
            } else if (macro.expands) {
                if (m_expanding.size() >= MaxExpansionDepth)
                    return false;
                m_expanding.push_back(&macro);
                const bool expanded = expand(macro.body);
                m_expanding.pop_back();
                if (!expanded)
                    return false;
                continue;
            } else {
                // A macro of a function, or one whose body was too long to keep, has a value that
                // is not known here, so it spoils the expression rather than count as 0.
                if (!push({}))
                    return false;
                continue;
            }
        }
        // In #if, true and false are C++'s and C23's; any other name is 0.
        const bool known = condition;
        if (!push({known ? Type::Number : Type::Other, token.text == "true" ? 1 : 0, {}}))
            return false;
    }
    return true;
}

// Call after expand has succeeded. Items left over, as in 1 2, mean no value, and so does a
// division by zero met on the way, which dividedByZero then tells apart.
std::optional<long long> CPreprocessor::Expression::value()
{
    m_at = 0;
    long long result = 0;
    if (!conditional(true, result) || m_at != m_items.size() || m_dividedByZero)
        return std::nullopt;
    return result;
}

// Reads a whole expression, with ?: as its loosest operator. Both branches are parsed, but only
// the chosen one is evaluated: 1 ? 2 : 1 / 0 gives 2.
bool CPreprocessor::Expression::conditional(bool evaluate, long long &result)
{
    if (++m_depth > MaxExpressionDepth)
        return false;
    if (!binary(1, evaluate, result))
        return false;
    if (isOperator("?")) {
        ++m_at;
        const bool chosen = result != 0;
        long long first = 0;
        long long second = 0;
        if (!conditional(evaluate && chosen, first) || !isOperator(":"))
            return false;
        ++m_at;
        // Calling conditional here groups to the right, as C does: a ? b : c ? d : e is a ? b : (c
        // ? d : e).
        if (!conditional(evaluate && !chosen, second))
            return false;
        result = chosen ? first : second;
    }
    --m_depth;
    return true;
}

// Precedence climbing: reads one operand, then takes operators that bind at least as tightly as
// lowest. In 1 + 2 * 3 - 4 the + reads its right side with lowest 10, which takes 2 * 3 and stops
// at the -; the loop then has 7 and subtracts 4, giving 3.
bool CPreprocessor::Expression::binary(int lowest, bool evaluate, long long &result)
{
    if (!unary(evaluate, result))
        return false;
    for (;;) {
        if (m_at >= m_items.size() || m_items[m_at].type != Item::Type::Operator)
            return true;
        const std::string_view op = m_items[m_at].text;
        const auto found =
            std::ranges::find(binaryOperators, op, &std::pair<std::string_view, int>::first);
        // A ")", "?" or ":" has no entry in the table, so it ends the operand and is left for the
        // caller to match.
        if (found == binaryOperators.end() || found->second < lowest)
            return true;
        ++m_at;
        // && and || leave their right side unevaluated, as C does: 0 && 1 / 0
        // divides by nothing.
        const bool decided = (op == "&&" && result == 0) || (op == "||" && result != 0);
        long long right = 0;
        // One level higher than the operator itself, so equal operators group to the left: 8 - 2 -
        // 1 is (8 - 2) - 1 = 5.
        if (!binary(found->second + 1, evaluate && !decided, right))
            return false;
        result = apply(op, result, right, evaluate && !decided);
    }
}

// Reads a number, a parenthesized expression or a sign with its operand. The operand is read by
// unary again, so prefixes pile up and bind tighter than any binary operator: !!7 is 1 and -1 + 2
// is 1.
bool CPreprocessor::Expression::unary(bool evaluate, long long &result)
{
    // An empty #if and a missing operand, as in 1 +, both end here, before the item is read.
    if (++m_depth > MaxExpressionDepth || m_at >= m_items.size())
        return false;
    const Item &item = m_items[m_at++];
    if (item.type == Item::Type::Number) {
        result = item.value;
    } else if (item.type != Item::Type::Operator) {
        return false;
    } else if (item.text == "(") {
        if (!conditional(evaluate, result) || !isOperator(")"))
            return false;
        ++m_at;
    } else if (item.text == "+" || item.text == "-" || item.text == "!" || item.text == "~") {
        long long operand = 0;
        if (!unary(evaluate, operand))
            return false;
        // The minus goes through the unsigned form, so negating the lowest long long wraps back to
        // itself.
        result = item.text == "+" ? operand
            : item.text == "-"    ? wrapped(0 - bits(operand))
            : item.text == "!"    ? (operand == 0 ? 1 : 0)
                                  : ~operand;
    } else {
        return false;
    }
    --m_depth;
    return true;
}

long long CPreprocessor::Expression::apply(std::string_view op, long long left, long long right,
                                           bool evaluate)
{
    constexpr long long lowestValue = std::numeric_limits<long long>::min();
    // These two come before the test of evaluate. Where the left side has decided, evaluate is
    // false, yet 1 || x must still give 1; the unread right side cannot change the result.
    if (op == "||")
        return left != 0 || right != 0;
    if (op == "&&")
        return left != 0 && right != 0;
    if (!evaluate)
        return 0;
    if (op == "|")
        return left | right;
    if (op == "^")
        return left ^ right;
    if (op == "&")
        return left & right;
    if (op == "==")
        return left == right;
    if (op == "!=")
        return left != right;
    if (op == "<")
        return left < right;
    if (op == ">")
        return left > right;
    if (op == "<=")
        return left <= right;
    if (op == ">=")
        return left >= right;
    // C++ leaves shifts outside 0 to 63 undefined, so they are answered here: 0 for a left shift,
    // and for a right shift what is left once only sign bits remain, so -1 >> 64 is -1.
    if (op == "<<")
        return right < 0 || right > 63 ? 0 : wrapped(bits(left) << right);
    if (op == ">>")
        return right < 0 || right > 63 ? (left < 0 ? -1 : 0) : left >> right;
    if (op == "+")
        return wrapped(bits(left) + bits(right));
    if (op == "-")
        return wrapped(bits(left) - bits(right));
    if (op == "*")
        return wrapped(bits(left) * bits(right));
    // Only / and % get this far. The flag makes value give none, so the 0 returned is never taken
    // for a quotient.
    if (right == 0) {
        m_dividedByZero = true;
        return 0;
    }
    // The quotient would be 2^63, one past the largest long long, and the division undefined; it
    // wraps to the lowest value, with remainder 0.
    if (left == lowestValue && right == -1)
        return op == "/" ? lowestValue : 0;
    return op == "/" ? left / right : left % right;
}

// Enters the given macros before any source is read, so a #define of the same name in the source
// replaces one and an #undef removes it. A name given twice keeps its last value.
CPreprocessor::CPreprocessor(std::span<const ReadOptions::Define> defines, std::size_t longestText,
                             bool tolerant)
    : m_tokens(longestText), m_tolerant(tolerant)
{
    for (const ReadOptions::Define &given : defines) {
        if (!isMacroName(given.name))
            continue;
        std::vector<Kept> body;
        // A number token holds a magnitude, so -5 is stored as the two tokens - and 5, as if
        // written that way in a #define.
        if (given.value < 0)
            body.push_back({Kind::Punctuator, "-"});
        Kept number {Kind::Number, given.name};
        number.integer = true;
        number.value = given.value < 0 ? 0 - bits(given.value) : bits(given.value);
        body.push_back(std::move(number));
        define(given.name, std::move(body), true);
    }
}

// Only hands the bytes on; directives are acted on when next draws the tokens.
void CPreprocessor::feed(std::string_view piece)
{
    m_tokens.feed(piece);
}

// Lets the tokenizer reach its end, on which next relies to close the last directive and to report
// a conditional still open.
void CPreprocessor::finish()
{
    m_tokens.finish();
}

// Keeps the first problem and drops later ones. A tolerant reading may record nothing at all, so a
// caller that would go on has to test m_problem afterwards.
void CPreprocessor::fail(Problem kind, long long line, std::string_view word, long long value,
                         long long limit)
{
    // A source cut off anywhere may end in a comment or an #if, or start
    // after an #if; only a bound ends the tolerant reading.
    if (m_problem || (m_tolerant && kind != Problem::TooLarge))
        return;
    ImportProblem problem;
    problem.kind = kind;
    problem.line = line;
    problem.value = value;
    problem.limit = limit;
    problem.word = word;
    m_problem = std::move(problem);
}

// False means a problem, the end, or that the tokenizer needs more bytes. The state of a directive
// is kept in members, so one split between two pieces is taken up again at the next call.
bool CPreprocessor::next(CToken &token)
{
    if (m_problem)
        return false;
    if (m_afterSign) {
        token = *m_afterSign;
        m_afterSign.reset();
        return true;
    }
    CToken &read = token;
    while (m_tokens.next(read)) {
        if (read.kind == Kind::UnclosedComment) {
            fail(Problem::UnclosedComment, read.line, "/*");
            if (m_problem)
                return false;
            continue;
        }
        if (m_inDirective) {
            // A directive has no end token of its own: the first token that starts a line ends it,
            // and that token is then handled below under the new state.
            if (!read.lineStart) {
                takeDirectiveToken(read);
                continue;
            }
            endDirective();
            if (m_problem)
                return false;
        }
        // Looked for before active(), since the #if, #else and #endif lines of a group left out
        // must still be matched.
        if (read.lineStart && read.is("#")) {
            startDirective(read);
            continue;
        }
        if (!active())
            continue;
        // Comes after active(), so a lone apostrophe in text that an #if 0 leaves out is no
        // problem.
        if (read.unclosed) {
            fail(Problem::UnclosedLiteral, read.line,
                 read.kind == Kind::String ? "string" : "character");
            if (m_problem)
                return false;
        }
        if (read.kind == Kind::Name && mayBeMacro(read.text) && !expanded(read))
            continue;
        return true;
    }
    // No token follows a directive on the last line, so it is acted on here. This must precede the
    // check for open conditionals, or a final #endif would leave its #if reported as unclosed.
    if (m_tokens.ended()) {
        if (m_inDirective)
            endDirective();
        if (!m_conditionals.empty()) {
            const Conditional &open = m_conditionals.back();
            fail(Problem::UnclosedConditional, open.line, wordOf(open.directive));
        }
    }
    return false;
}

// The name in the code as its macro makes it; false for a macro of nothing,
// as PROGMEM often is, which is passed over.
bool CPreprocessor::expanded(CToken &token)
{
    const auto found = m_macros.find(token.text);
    if (found == m_macros.end() || !found->second.expands)
        return true;
    Macro &macro = found->second;
    if (macro.body.empty())
        return false;
    // The name becomes one number: (2 + 3) gives 5. A body without an integer value, as in #define
    // BYTE uint8_t, leaves the token the name it was.
    if (const std::optional<long long> value = macroValue(macro)) {
        token.kind = Kind::Number;
        token.text = macro.name;
        token.textCut = false;
        token.integer = true;
        token.overflow = false;
        token.value = bits(*value);
        // A negative value goes out as two tokens: -5 is "-" now and 5 from the next call. The
        // copy is made first, while token is still the number, and takes the magnitude.
        if (*value < 0) {
            m_afterSign = token;
            m_afterSign->value = 0 - bits(*value);
            m_afterSign->spaceBefore = false;
            m_afterSign->lineStart = false;
            token.kind = Kind::Punctuator;
            token.text = "-";
            token.value = 0;
            token.integer = false;
        }
    }
    return true;
}

// Works a body out once and keeps the result, a missing value included, until m_generation moves.
// With W as 5, W * 2 is kept as 10; once W is defined as 6 the generation differs and it is worked
// out again as 12.
std::optional<long long> CPreprocessor::macroValue(Macro &macro)
{
    if (macro.valueGeneration == m_generation)
        return macro.value;
    Expression expression(*this, Expression::Context::Code);
    expression.within(macro);
    std::optional<long long> value;
    if (expression.expand(macro.body))
        value = expression.value();
    if (!expression.blocked()) {
        macro.valueGeneration = m_generation;
        macro.value = value;
    }
    return value;
}

// Clears what the previous directive left. The line is that of the "#", under which problems are
// reported. A "#" alone on its line stays Directive::None and has no effect.
void CPreprocessor::startDirective(const CToken &hash)
{
    m_inDirective = true;
    m_directive = Directive::None;
    m_directiveLine = hash.line;
    m_directiveTokens.clear();
    m_directiveCount = 0;
    m_directiveText = 0;
    m_directiveCut = false;
}

// The first token after the "#" names the directive; later ones are stored where endDirective will
// need them.
void CPreprocessor::takeDirectiveToken(const CToken &token)
{
    if (m_directive == Directive::None) {
        static constexpr std::array<std::pair<std::string_view, Directive>, 10> names {{
            {"if", Directive::If},
            {"ifdef", Directive::Ifdef},
            {"ifndef", Directive::Ifndef},
            {"elif", Directive::Elif},
            {"elifdef", Directive::Elifdef},
            {"elifndef", Directive::Elifndef},
            {"else", Directive::Else},
            {"endif", Directive::Endif},
            {"define", Directive::Define},
            {"undef", Directive::Undef},
        }};
        // Set before the lookup, so that an unknown first token still counts as the name and the
        // next one is not tried as a directive.
        m_directive = Directive::Other;
        if (token.kind == Kind::Name) {
            const auto named = std::ranges::find(names, token.text,
                                                 &std::pair<std::string_view, Directive>::first);
            if (named != names.end())
                m_directive = named->second;
        }
        return;
    }
    // Only an #elif of the group being left out may need its tokens there.
    const bool needed = m_directive == Directive::Elif || m_directive == Directive::Elifdef ||
        m_directive == Directive::Elifndef ||
        (active() &&
         (m_directive == Directive::If || m_directive == Directive::Ifdef ||
          m_directive == Directive::Ifndef || m_directive == Directive::Define ||
          m_directive == Directive::Undef));
    if (!needed)
        return;
    // Counting goes on past the limits while storing stops, so a problem can tell the full size
    // and memory stays bounded.
    ++m_directiveCount;
    m_directiveText += token.text.size();
    if (m_directiveTokens.size() >= MaxDirectiveTokens || m_directiveText > MaxDirectiveText) {
        m_directiveCut = true;
        return;
    }
    Kept kept {token.kind, std::string(token.text)};
    kept.spaceBefore = token.spaceBefore;
    kept.integer = token.integer;
    kept.overflow = token.overflow;
    kept.unclosed = token.unclosed;
    kept.value = token.value;
    m_directiveTokens.push_back(std::move(kept));
}

std::string_view CPreprocessor::wordOf(Directive directive)
{
    switch (directive) {
    case Directive::If:
        return "#if";
    case Directive::Ifdef:
        return "#ifdef";
    case Directive::Ifndef:
        return "#ifndef";
    case Directive::Elif:
        return "#elif";
    case Directive::Elifdef:
        return "#elifdef";
    case Directive::Elifndef:
        return "#elifndef";
    case Directive::Else:
        return "#else";
    case Directive::Endif:
        return "#endif";
    case Directive::Define:
        return "#define";
    case Directive::Undef:
        return "#undef";
    case Directive::None:
    case Directive::Other:
        break;
    }
    return "#";
}

// Conditionals are handled in groups left out as well, to keep the nesting right; #define and
// #undef act in active groups alone.
void CPreprocessor::endDirective()
{
    m_inDirective = false;
    switch (m_directive) {
    case Directive::If:
    case Directive::Ifdef:
    case Directive::Ifndef:
    case Directive::Elif:
    case Directive::Elifdef:
    case Directive::Elifndef:
    case Directive::Else:
    case Directive::Endif:
        conditional();
        return;
    case Directive::Define:
        if (active())
            define();
        return;
    case Directive::Undef:
        if (!active())
            return;
        if (m_directiveTokens.empty() || m_directiveTokens.front().kind != Kind::Name)
            return fail(Problem::BadDirective, m_directiveLine, wordOf(m_directive));
        // An #undef of a name that is no macro does nothing, as in C.
        if (const auto found = m_macros.find(m_directiveTokens.front().text);
            found != m_macros.end()) {
            // Counted down before the erase, which destroys the name it reads.
            --m_macroStarts[static_cast<unsigned char>(found->first.front())];
            m_macros.erase(found);
            ++m_generation;
        }
        return;
    case Directive::None:
    case Directive::Other:
        return;
    }
}

// Keeps the stack of open groups. taken tells that no further branch of the group may be read,
// whether because one was read or because the group lies in one left out.
void CPreprocessor::conditional()
{
    const long long line = m_directiveLine;
    const std::string_view word = wordOf(m_directive);
    if (m_directive == Directive::If || m_directive == Directive::Ifdef ||
        m_directive == Directive::Ifndef) {
        if (m_conditionals.size() >= MaxNesting)
            return fail(Problem::TooLarge, line, word,
                        static_cast<long long>(m_conditionals.size()) + 1,
                        static_cast<long long>(MaxNesting));
        Conditional opened;
        opened.directive = m_directive;
        opened.line = line;
        opened.parentActive = active();
        // In a group left out, no branch is read and no #if is worked out.
        opened.active = opened.parentActive && condition();
        // Within an #if 0, an inner #if 1 gets active false but taken true, so its #else finds the
        // branch taken and stays out too.
        opened.taken = opened.active || !opened.parentActive;
        m_conditionals.push_back(opened);
        return;
    }
    if (m_conditionals.empty())
        return fail(Problem::UnmatchedDirective, line, word);
    Conditional &open = m_conditionals.back();
    if (m_directive == Directive::Endif) {
        m_conditionals.pop_back();
        return;
    }
    // Only #endif may follow an #else; a second #else or an #elif is reported with the line of the
    // first.
    if (open.elseLine != 0)
        return fail(Problem::UnmatchedDirective, line, word, open.elseLine);
    if (m_directive == Directive::Else) {
        open.elseLine = line;
        open.active = !open.taken;
        open.taken = true;
        return;
    }
    // The condition of an #elif after a taken branch is not worked out, so even 1 / 0 there is no
    // problem.
    if (open.taken) {
        open.active = false;
        return;
    }
    open.active = condition();
    open.taken = open.active;
}

// Reports its own problems and returns false with them, so a group whose condition fails is left
// out.
bool CPreprocessor::condition()
{
    const long long line = m_directiveLine;
    const std::string_view word = wordOf(m_directive);
    const bool ifdef = m_directive == Directive::Ifdef || m_directive == Directive::Elifdef;
    if (ifdef || m_directive == Directive::Ifndef || m_directive == Directive::Elifndef) {
        if (m_directiveTokens.empty() || m_directiveTokens.front().kind != Kind::Name) {
            fail(Problem::BadDirective, line, word);
            return false;
        }
        // For #ifndef and #elifndef the flag is false, so the comparison holds when the name is
        // absent.
        return m_macros.contains(m_directiveTokens.front().text) == ifdef;
    }
    if (m_directiveCut) {
        const bool manyTokens = m_directiveCount > MaxDirectiveTokens;
        fail(Problem::TooLarge, line, word,
             static_cast<long long>(manyTokens ? m_directiveCount : m_directiveText),
             static_cast<long long>(manyTokens ? MaxDirectiveTokens : MaxDirectiveText));
        return false;
    }
    Expression expression(*this, Expression::Context::Condition);
    if (!expression.expand(m_directiveTokens)) {
        fail(Problem::TooLarge, line, word, static_cast<long long>(MaxExpansion) + 1,
             static_cast<long long>(MaxExpansion));
        return false;
    }
    const std::optional<long long> value = expression.value();
    // Asked before the missing value, because value gives none in both cases and the more exact
    // problem should be reported.
    if (expression.dividedByZero()) {
        fail(Problem::DivisionByZero, line, word);
        return false;
    }
    if (!value) {
        fail(Problem::BadDirective, line, word);
        return false;
    }
    return *value != 0;
}

void CPreprocessor::define()
{
    if (m_directiveTokens.empty() || m_directiveTokens.front().kind != Kind::Name ||
        m_directiveTokens.front().text == "defined")
        return fail(Problem::BadDirective, m_directiveLine, wordOf(m_directive));
    // NAME( with no blank between them is a macro of a function.
    const bool function = m_directiveTokens.size() > 1 &&
        m_directiveTokens[1].kind == Kind::Punctuator && m_directiveTokens[1].text == "(" &&
        !m_directiveTokens[1].spaceBefore;
    // A macro that does not expand is still entered, without a body, so that #ifdef and defined
    // see it. The count less one leaves out the name itself.
    const bool expands = !function && !m_directiveCut && m_directiveCount - 1 <= MaxBodyTokens;
    std::vector<Kept> body;
    // Moves from the second token on, so the name at the front is still whole for the call below.
    if (expands)
        body.assign(std::make_move_iterator(m_directiveTokens.begin() + 1),
                    std::make_move_iterator(m_directiveTokens.end()));
    define(m_directiveTokens.front().text, std::move(body), expands);
}

// The limit and the count of first characters concern new names alone; defining a known name again
// replaces its body without comparing the two.
void CPreprocessor::define(std::string_view name, std::vector<Kept> body, bool expands)
{
    auto found = m_macros.find(name);
    if (found == m_macros.end()) {
        if (m_macros.size() >= MaxMacros)
            return fail(Problem::TooLarge, m_directiveLine, "#define",
                        static_cast<long long>(m_macros.size()) + 1,
                        static_cast<long long>(MaxMacros));
        found = m_macros.emplace(std::string(name), Macro()).first;
        ++m_macroStarts[static_cast<unsigned char>(name.front())];
        found->second.name = name;
    }
    found->second.body = std::move(body);
    found->second.expands = expands;
    // Values worked out earlier may rest on this macro, so all of them become stale.
    ++m_generation;
}

} // namespace font
