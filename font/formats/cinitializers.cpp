/*
 * Walks the tokens of a C initializer through the shared cursor m_token. skipList passes over one
 * brace list, and readValue gathers one value, calling skipList for a list within it. readValue
 * stops on the "," or "}" that ends the value and leaves it for the caller.
 */
#include "font/formats/cinitializers.h"

#include <algorithm>

namespace font {

void CTokenCursor::skipList()
{
    int depth = 0;
    while (!atEnd()) {
        if (isPunct("{")) {
            ++depth;
        } else if (isPunct("}") && --depth <= 0) {
            advance();
            return;
        }
        advance();
    }
}

void CTokenCursor::readValue(CValue &value)
{
    value.line = m_token.line;
    bool negative = false;
    int parens = 0;
    bool inCast = false;
    while (!atEnd()) {
        // A comma within parentheses, as in F(1, 2), does not end the value.
        if (parens == 0 && (isPunct(",") || isPunct("}")))
            break;
        if (isPunct("{")) {
            skipList();
            value.malformed = true;
            continue;
        }
        if (isPunct("(")) {
            ++parens;
            inCast = true;
        } else if (isPunct(")")) {
            parens = std::max(parens - 1, 0);
            inCast = false;
        } else if (isPunct("-")) {
            // Two signs cancel: - -5 gives 5. A sign after the number changes nothing.
            negative = !negative;
        } else if (m_token.kind == CToken::Kind::Name && !inCast && value.name.empty()) {
            value.name = m_token.text;
        } else if (m_token.kind == CToken::Kind::Number && !value.number) {
            if (m_token.integer) {
                const long long number = m_token.valueUpTo(PastAnyField);
                value.number = negative ? -number : number;
            } else {
                value.malformed = true;
            }
        }
        advance();
    }
}

} // namespace font
