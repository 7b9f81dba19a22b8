#pragma once

#include <string_view>

namespace identifiers {

enum class Language { C, Cpp, Python };

// Whether the word is a keyword of the language, case and all: C to C23 with
// the keywords that begin with an underscore; C++20 with its alternative
// tokens ("and", "not_eq"); Python 3's keywords and constants ("None"), but
// not its soft keywords, which still name a variable.
bool isKeyword(Language language, std::string_view word);

// Whether <stdint.h> declares the name or may declare it: a type ending in
// "_t", INT... or UINT... ending in _MAX, _MIN, _WIDTH or _C, and the limits
// of size_t, ptrdiff_t, sig_atomic_t, wchar_t and wint_t.
bool isStdintName(std::string_view word);

} // namespace identifiers
