/*
 * Decodes the display's byte stream one byte at a time. feed() passes each byte to take(), a state
 * machine that either carries a command on or acts on the byte alone, changing the screen, the
 * pages or the settings and telling the listener. What has been read of a command is kept in
 * members, so the stream may be cut anywhere between two calls.
 */
#include "display/displaymodel.h"

#include <algorithm>

namespace display {

namespace {

constexpr std::uint8_t Escape = 27;
constexpr std::uint8_t FormFeed = 12;
constexpr std::uint8_t ShiftOut = 14; // backlight on
constexpr std::uint8_t ShiftIn = 15; // backlight off

} // namespace

const std::optional<DisplayModel::Page> &DisplayModel::storedPage(int lcdPage) const
{
    // A static empty page lets a number out of range return a valid reference too; draw() relies
    // on this for high fonts, such as font 999 with page 499.
    static const std::optional<Page> none;
    if (lcdPage < 0 || lcdPage >= LcdPageCount)
        return none;
    return m_pages[static_cast<std::size_t>(lcdPage)];
}

void DisplayModel::feed(std::span<const std::uint8_t> bytes)
{
    for (std::uint8_t byte : bytes)
        feed(byte);
}

void DisplayModel::feed(std::uint8_t byte)
{
    take(byte);
    // Counted only after take(), so that events see the index of the byte being read.
    ++m_position;
}

void DisplayModel::emitEvent(Event::Kind kind, int number, bool covered)
{
    if (!m_listener)
        return;
    // Outside Idle the event belongs to a command and gets the position of its ESC: for ESC "F"
    // "4" blank from position 10 that is 10, not 13. take() must therefore go back to Idle only
    // after emitting.
    const std::uint64_t position = m_state == State::Idle ? m_position : m_commandPosition;
    m_listener(Event {kind, number, position, covered});
}

void DisplayModel::take(std::uint8_t byte)
{
    switch (m_state) {
    case State::Idle:
        break;
    case State::Escape:
        if (byte == 'D' || byte == 'X' || byte == 'F') {
            m_command[static_cast<std::size_t>(m_commandBytes++)] = byte;
            m_state = byte == 'D' ? State::UploadD
                                  : (byte == 'X' ? State::StoreNumber : State::FontNumber);
            m_number = 0;
            m_digits = 0;
            return;
        }
        // After breaking off, the byte goes on to the code below the switch. In ESC ESC "F" the
        // first ESC is noted as unknown and the second starts a new command.
        breakOff();
        break;
    case State::UploadD:
        // The "G" is not added to m_command: from here on every byte is data, so this command can
        // no longer break off.
        if (byte == 'G') {
            m_state = State::GlyphData;
            m_incomingBytes = 0;
            return;
        }
        breakOff();
        break;
    case State::GlyphData:
        m_incoming[static_cast<std::size_t>(m_incomingBytes++)] = byte;
        if (m_incomingBytes == PageBytes) {
            m_received = m_incoming;
            emitEvent(Event::Kind::GlyphPageReceived);
            m_state = State::Idle;
        }
        return;
    case State::StoreNumber:
    case State::FontNumber:
        // The limit keeps m_command within its array. In ESC "X" "1234" the fourth digit breaks
        // the command off and is then drawn as a character.
        if (byte >= '0' && byte <= '9' && m_digits < MaxDigits) {
            m_command[static_cast<std::size_t>(m_commandBytes++)] = byte;
            m_number = m_number * 10 + (byte - '0');
            ++m_digits;
            return;
        }
        if (byte == ' ' && m_digits > 0) {
            const bool store = m_state == State::StoreNumber;
            if (!store) {
                m_font = m_number;
                emitEvent(Event::Kind::FontSelected, m_number);
            } else if (m_number >= LcdPageCount) {
                emitEvent(Event::Kind::PageOutOfRange, m_number);
            } else if (!m_received) {
                emitEvent(Event::Kind::NothingToStore, m_number);
            } else {
                // A copy: m_received stays, so one received page can be stored under several
                // numbers.
                m_pages[static_cast<std::size_t>(m_number)] = m_received;
                emitEvent(Event::Kind::PageStored, m_number);
            }
            m_state = State::Idle;
            return;
        }
        breakOff();
        break;
    }

    // A byte on its own.
    if (byte == Escape) {
        m_commandPosition = m_position;
        m_command[0] = byte;
        m_commandBytes = 1;
        m_state = State::Escape;
    } else if (byte == FormFeed) {
        clearScreen();
        emitEvent(Event::Kind::ScreenCleared);
    } else if (byte == ShiftOut || byte == ShiftIn) {
        m_backlight = byte == ShiftOut;
        emitEvent(m_backlight ? Event::Kind::BacklightOn : Event::Kind::BacklightOff);
    } else if (byte >= FirstCode && byte <= LastCode) {
        draw(byte);
    } else {
        emitEvent(Event::Kind::UnknownByte, byte);
    }
}

void DisplayModel::breakOff()
{
    m_state = State::Idle;
    if (m_listener) {
        // Calls the listener directly, as each byte needs its own position; emitEvent() would give
        // them all that of the byte that broke the command off.
        for (int i = 0; i < m_commandBytes; ++i)
            m_listener(Event {Event::Kind::UnknownByte, m_command[static_cast<std::size_t>(i)],
                              m_commandPosition + static_cast<std::uint64_t>(i)});
    }
    m_commandBytes = 0;
}

void DisplayModel::clearScreen()
{
    m_screen.fill(false);
    m_cursor = 0;
}

void DisplayModel::draw(int code)
{
    const bool firstHalf = code <= SharedCode;
    // With font 4, code 112 is glyph 80 of page 2 and code 113 is glyph 1 of page 3. The division
    // drops the remainder, so font 5 uses the same pages as font 4.
    const int lcdPage = m_font / 2 + (firstHalf ? 0 : 1);
    const int glyph = firstHalf ? code - FirstCode : code - SharedCode;
    const std::optional<Page> &page = storedPage(lcdPage);
    const int left = m_cursor % CellsPerLine * CellWidth;
    const int top = m_cursor / CellsPerLine * CellHeight;
    // Stays zero without a stored page, so the loop below blanks the cell rather than leaving old
    // dots.
    std::array<std::uint8_t, CellWidth> columns {};
    if (page)
        std::copy_n(page->begin() + glyph * CellWidth, CellWidth, columns.begin());
    for (int y = 0; y < CellHeight; ++y) {
        bool *row = m_screen.data() + (top + y) * Width + left;
        // Bit 0 of a column byte is the cell's top row.
        for (int x = 0; x < CellWidth; ++x)
            row[x] = ((columns[static_cast<std::size_t>(x)] >> y) & 1) != 0;
    }
    emitEvent(Event::Kind::Character, code, page.has_value());
    m_cursor = (m_cursor + 1) % CellCount;
}

} // namespace display
