#pragma once

#include <array>
#include <span>
#include <string_view>

namespace cli::words {

// pixelkiln's commands, as the help lists them.
inline constexpr std::array<std::string_view, 7> CommandNames {
    "send", "backlight", "convert", "fonts", "render", "show", "ports"};

inline constexpr std::string_view RestoreOption = "--restore";

// A word that may be a command's name misspelt rather than a font file's
// name: a letter, then letters, digits, '_' or '-', and no file of that name
// here.
bool looksLikeCommandWord(const char *word);

// Whether the program's words (its name first) run a command, ask for the
// help or the version, list or write out the safety net's entries, or are
// a wrong call; otherwise they open the editor, with at most one FILE or
// with --restore N. It needs nothing but the C library, so the launcher
// can ask before any other library is loaded.
bool needsNoWindow(std::span<const char *const> arguments);

} // namespace cli::words
