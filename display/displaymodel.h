#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace display {

// A model of the G12032 display: it takes the byte stream that the program
// sends, in pieces of any size, and keeps the 120 x 32 screen and the
// controller's state.
//
//   ESC "D" "G" + 486 bytes   a glyph page received (81 glyphs, 6 column bytes each)
//   ESC "X" n blank           the last received page stored as LCD page n
//   form feed                 screen cleared, cursor in the first cell
//   ESC "F" n blank           font n: codes 32 to 112 from LCD page n / 2,
//                             codes 113 to 192 from LCD page n / 2 + 1
//   codes 32 to 192           the glyph drawn at the cursor, which moves on
//   14, 15                    backlight on, off
//
// Where the real display's behaviour is not known, the model assumes:
// - it starts with a clear screen, the cursor in the first cell, font 0, the
//   backlight off and no LCD page stored;
// - a glyph page received but not stored (a preview) changes nothing on the
//   screen;
// - a code whose LCD page was never stored, or lies past page 17, takes its
//   cell blank;
// - past the 80th cell the cursor goes back to the first cell and the text
//   goes on over what is there;
// - any other byte is noted and otherwise ignored; so are a store before
//   any glyph page was received and a page number past 17;
// - a command broken off by a byte that does not belong to it (ESC "Q", a
//   number of four digits, a number without its blank) is noted byte by byte
//   as unknown, and the byte that broke it off is read afresh.
// Its state is bounded whatever it is fed: the screen, 18 pages, one page
// being received and a command of a few bytes.
class DisplayModel
{
public:
    static constexpr int Width = 120;
    static constexpr int Height = 32;
    static constexpr int CellWidth = 6;
    static constexpr int CellHeight = 8;
    static constexpr int CellsPerLine = Width / CellWidth; // 20
    static constexpr int LineCount = Height / CellHeight; // 4
    static constexpr int CellCount = CellsPerLine * LineCount; // 80
    static constexpr int PageGlyphs = 81;
    static constexpr int PageBytes = PageGlyphs * CellWidth; // 486
    static constexpr int LcdPageCount = 18; // 0 to 17: page pairs 0 to 8
    static constexpr int FirstCode = 32;
    static constexpr int SharedCode = 112; // the last glyph of one page, the first of the next
    static constexpr int LastCode = 192;

    struct Event
    {
        enum class Kind {
            GlyphPageReceived, // position: where its header began
            PageStored, // number: the LCD page
            NothingToStore, // number: the LCD page; no glyph page was received
            PageOutOfRange, // number: the LCD page asked for
            ScreenCleared,
            FontSelected, // number: the font
            Character, // number: the code; covered: its glyph was stored
            BacklightOn,
            BacklightOff,
            UnknownByte, // number: the byte
        };
        Kind kind;
        int number = 0;
        std::uint64_t position = 0; // of the event's first byte in the stream
        bool covered = true;
    };
    using Listener = std::function<void(const Event &)>;

    using Page = std::array<std::uint8_t, PageBytes>;

    // Called for every event as the bytes are read.
    void setListener(Listener listener) { m_listener = std::move(listener); }

    void feed(std::span<const std::uint8_t> bytes);
    void feed(std::uint8_t byte);

    bool dot(int x, int y) const { return m_screen[static_cast<std::size_t>(y * Width + x)]; }
    // The cell the next character takes: 0 to 79, line by line.
    int cursor() const { return m_cursor; }
    int font() const { return m_font; }
    bool backlight() const { return m_backlight; }
    const std::optional<Page> &storedPage(int lcdPage) const;
    // The bytes read so far.
    std::uint64_t position() const { return m_position; }
    // How many of a glyph page's 486 bytes have come while one is being
    // received; none otherwise. Every byte until the last is taken as its
    // data, so a sender that stops short garbles the next one.
    std::optional<int> pendingPageBytes() const
    {
        return m_state == State::GlyphData ? std::optional<int>(m_incomingBytes) : std::nullopt;
    }

private:
    enum class State { Idle, Escape, UploadD, GlyphData, StoreNumber, FontNumber };
    // A number is at most three digits and a blank.
    static constexpr int MaxDigits = 3;

    void take(std::uint8_t byte);
    void breakOff();
    void emitEvent(Event::Kind kind, int number = 0, bool covered = true);
    void draw(int code);
    void clearScreen();

    // A byte a dot, not a bit: a character writes 48 of them, and byte
    // stores are what keeps the decoder fast.
    std::array<bool, static_cast<std::size_t>(Width *Height)> m_screen {};
    std::array<std::optional<Page>, LcdPageCount> m_pages;
    std::optional<Page> m_received;
    Page m_incoming {};
    int m_incomingBytes = 0;

    State m_state = State::Idle;
    // The bytes of the command being read, from its ESC, for the notes when
    // it breaks off.
    std::array<std::uint8_t, 3 + MaxDigits + 1> m_command {};
    int m_commandBytes = 0;
    std::uint64_t m_commandPosition = 0;
    int m_number = 0;
    int m_digits = 0;

    int m_cursor = 0;
    int m_font = 0;
    bool m_backlight = false;
    std::uint64_t m_position = 0;
    Listener m_listener;
};

} // namespace display
