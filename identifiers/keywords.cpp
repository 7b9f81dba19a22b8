/*
 * Answers whether a word is reserved in C, C++ or Python, or taken by <stdint.h>. Keywords are
 * looked up in fixed lists, with C and C++ sharing one list and adding their own. The names of
 * <stdint.h> are matched mostly by their beginnings and endings. Every comparison is exact in
 * case.
 */
#include "identifiers/keywords.h"

#include <algorithm>
#include <span>

namespace identifiers {

namespace {

// The keywords C and C++ share.
constexpr std::string_view commonKeywords[] = {
    "auto",  "break",     "case",   "char",     "const",         "continue",     "default",
    "do",    "double",    "else",   "enum",     "extern",        "float",        "for",
    "goto",  "if",        "inline", "int",      "long",          "register",     "return",
    "short", "signed",    "sizeof", "static",   "struct",        "switch",       "typedef",
    "union", "unsigned",  "void",   "volatile", "while",         "alignas",      "alignof",
    "bool",  "constexpr", "false",  "nullptr",  "static_assert", "thread_local", "true"};

// Refused for C but not for C++, so restrict is free as a C++ name. The older spellings stand
// beside the newer ones of the shared list: both _Bool and bool are refused for C.
constexpr std::string_view cOnlyKeywords[] = {
    "restrict",   "typeof",    "typeof_unqual",  "_Alignas",     "_Alignof",
    "_Atomic",    "_BitInt",   "_Bool",          "_Complex",     "_Generic",
    "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local"};

// Words such as and, or and xor are operators in C++ itself, whereas C has them only as macros of
// <iso646.h>. In the same way wchar_t and char16_t are keywords here but type names from headers
// in C.
constexpr std::string_view cppOnlyKeywords[] = {"and",
                                                "and_eq",
                                                "asm",
                                                "bitand",
                                                "bitor",
                                                "catch",
                                                "char8_t",
                                                "char16_t",
                                                "char32_t",
                                                "class",
                                                "compl",
                                                "concept",
                                                "consteval",
                                                "constinit",
                                                "const_cast",
                                                "co_await",
                                                "co_return",
                                                "co_yield",
                                                "decltype",
                                                "delete",
                                                "dynamic_cast",
                                                "explicit",
                                                "export",
                                                "friend",
                                                "mutable",
                                                "namespace",
                                                "new",
                                                "noexcept",
                                                "not",
                                                "not_eq",
                                                "operator",
                                                "or",
                                                "or_eq",
                                                "private",
                                                "protected",
                                                "public",
                                                "reinterpret_cast",
                                                "requires",
                                                "static_cast",
                                                "template",
                                                "this",
                                                "throw",
                                                "try",
                                                "typeid",
                                                "typename",
                                                "using",
                                                "virtual",
                                                "wchar_t",
                                                "xor",
                                                "xor_eq"};

// False, None and True are keywords only with their capital. Words that Python reserves only in
// certain places, such as match and case, are not listed, since they can still name a variable.
constexpr std::string_view pythonKeywords[] = {
    "False", "None",     "True",  "and",    "as",   "assert", "async",  "await",    "break",
    "class", "continue", "def",   "del",    "elif", "else",   "except", "finally",  "for",
    "from",  "global",   "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise", "return", "try",  "while",  "with",   "yield"};

// These limits begin with neither INT nor UINT, so the pattern in isStdintName() would miss them
// and they have to be listed one by one.
constexpr std::string_view stdintLimits[] = {
    "SIZE_MAX",       "SIZE_WIDTH",     "PTRDIFF_MIN",      "PTRDIFF_MAX", "PTRDIFF_WIDTH",
    "SIG_ATOMIC_MIN", "SIG_ATOMIC_MAX", "SIG_ATOMIC_WIDTH", "WCHAR_MIN",   "WCHAR_MAX",
    "WCHAR_WIDTH",    "WINT_MIN",       "WINT_MAX",         "WINT_WIDTH"};

// Taking a span lets the lists, which differ in length, share one search. It needs no sorted
// order.
bool isIn(std::span<const std::string_view> words, std::string_view word)
{
    return std::ranges::find(words, word) != words.end();
}

} // namespace

bool isKeyword(Language language, std::string_view word)
{
    // Each language has its own case and there is no default; a new Language needs a case here, or
    // its words fall through to the false below and none counts as a keyword.
    switch (language) {
    case Language::C:
        return isIn(commonKeywords, word) || isIn(cOnlyKeywords, word);
    case Language::Cpp:
        return isIn(commonKeywords, word) || isIn(cppOnlyKeywords, word);
    case Language::Python:
        return isIn(pythonKeywords, word);
    }
    return false;
}

bool isStdintName(std::string_view word)
{
    // Any word ending in _t counts, so uint8_t is caught without a list, and so is a name like
    // my_t.
    if (isIn(stdintLimits, word) || word.ends_with("_t"))
        return true;
    // UINT needs a test of its own because such a word does not start with INT.
    if (!word.starts_with("INT") && !word.starts_with("UINT"))
        return false;
    // Both ends have to fit: INT8_MAX, UINT64_C and INTPTR_MIN match, while INT8 alone does not.
    // What lies between is not looked at, so INTRO_MAX counts as well; the cost is a suffix on a
    // name that could have stayed as it was.
    return word.ends_with("_MAX") || word.ends_with("_MIN") || word.ends_with("_WIDTH") ||
        word.ends_with("_C");
}

} // namespace identifiers
