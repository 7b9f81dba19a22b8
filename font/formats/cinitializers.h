#pragma once

#include "font/formats/cpreprocessor.h"

#include <optional>
#include <string>
#include <string_view>

namespace font {

// Past any field's range: a literal too large for one reads as this, so that
// no sum of them can overflow.
inline constexpr long long PastAnyField = 1LL << 40;

// One value of an initializer, up to the "," or "}" that ends it: its first
// number, signed, and its first name past any cast ((uint8_t *)fontBitmaps,
// &lv_font_fmt_txt_glyph_dsc, NULL).
struct CValue
{
    long long line = 0;
    std::optional<long long> number;
    std::string name;
    bool malformed = false; // a literal that is no integer, or a brace list
};

// The preprocessor's tokens one at a time, as the readers of C declarations
// walk them: the token at hand, a brace list passed over whole, a value read.
class CTokenCursor
{
public:
    explicit CTokenCursor(CPreprocessor &tokens) : m_tokens(tokens) { advance(); }

protected:
    void advance()
    {
        if (!m_tokens.next(m_token))
            m_token = CToken();
    }
    bool atEnd() const { return m_token.kind == CToken::Kind::End; }
    bool isPunct(std::string_view text) const { return m_token.is(text); }

    // At a "{": past its "}", lists within it and all.
    void skipList();
    // Reads into a value of no number, name or list, so that a table's values
    // can share one.
    void readValue(CValue &value);

    CPreprocessor &m_tokens;
    CToken m_token;
};

} // namespace font
