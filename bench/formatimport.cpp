// The import of one font from each format pixelkiln reads, next to its
// import from BDF: the same 160 glyphs written by pixelkiln in every format,
// each file fed to its format's reader in pieces of 64 KiB, as the program
// reads it. Round by round, a batch of BDF imports and then a batch of the
// format's, so that a machine busy at one moment slows both sides; the
// figure is the ratio of the two batches' processor times (wall time jumps
// between two levels on a shared machine), as the median of the rounds with
// their least and greatest. Two fonts: random dots (the worst case for
// u8g2's run lengths) and the X11 font 5x8 as pcf2bdf makes it, where
// installed.
//
// Then how each reader's time grows with its file: the same font in a file
// 10 and 100 times as large, paired round by round with the file of 1 time,
// the figure being the time per byte at 100 (or 10) times over that at 1
// time, and at 100 times over that at 10 times, which the cost of the
// font's glyphs does not blur. Each format grows the way its real files do:
//   C sources (c, adafruit-gfx, u8g2, lvgl, and glcd, which C source reads
//     by its header): a header's licence text, notes in line comments, a
//     guarded #define and other tables (a palette, a name list of strings)
//     before the font, as a firmware's fonts header holds;
//   micropython: '#' comment lines before the module's code;
//   embedded-graphics: '//' comment lines before the Rust source;
//   bdf: COMMENT lines after STARTFONT, as converters write a font's notes;
//   png: tEXt chunks before the picture's data, as drawing programs write;
//   lvgl-bin: a kerning table after the glyphs, which the reader passes over;
//   pixelkiln: bytes after the last glyph line, which no reader reads.
//
// Usage: bench_formatimport [rounds [format...]]

#include "font/formats/fontformats.h"

#include "tests/support/randomfont.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zlib.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Piece = 64 * 1024;
constexpr double BatchNs = 20e6;

[[noreturn]] void giveUp(const QString &reason)
{
    std::fprintf(stderr, "bench_formatimport: %s\n", qPrintable(reason));
    std::exit(1);
}

// One format's file, the one it names beside it, and the format that reads
// it: its own, or for a format written only, the one its content tells.
struct Written
{
    std::string file;
    std::string companion;
    const font::FontFormat *reader = nullptr;
};

font::ReadResult import(const font::FontFormat &format, const Written &written)
{
    font::ReadOptions options;
    if (format.writeCompanions) {
        options.companion = [&written](std::string_view, std::size_t) {
            font::ReadOptions::Companion companion;
            companion.status = font::ReadOptions::Companion::Status::Read;
            companion.bytes = written.companion;
            return companion;
        };
    }
    const auto reader = (written.reader ? *written.reader : format).newReader(options);
    const std::string_view file = written.file;
    for (std::size_t at = 0; at < file.size() && reader->needsMore(); at += Piece)
        reader->feed(file.substr(at, Piece));
    return reader->finish();
}

double processNs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The processor nanoseconds of a batch of imports of the file.
double batchNs(const font::FontFormat &format, const Written &written, int imports)
{
    const double start = processNs();
    for (int i = 0; i < imports; ++i) {
        if (!import(format, written).ok())
            giveUp(QStringLiteral("%1 did not read back").arg(format.name.data()));
    }
    return processNs() - start;
}

// As many imports as take about BatchNs.
int batchFor(const font::FontFormat &format, const Written &written)
{
    const double one = std::max(1.0, batchNs(format, written, 5) / 5);
    return std::max(1, int(BatchNs / one));
}

const font::FontFormat &formatNamed(const char *name)
{
    const font::FontFormat *format = font::formatNamed(name);
    if (format == nullptr)
        giveUp(QStringLiteral("no format %1").arg(QLatin1String(name)));
    return *format;
}

Written write(const font::FontFormat &format, const font::GlyphTable &glyphs)
{
    const font::WriteOptions options {
        "bench", format.extensions.empty() ? std::string_view("h") : format.extensions.front()};
    Written written {format.write(glyphs, options), {}, &format};
    if (!format.reads())
        written.reader =
            &font::formatOfContent(std::string_view(written.file).substr(0, font::SniffLength));
    if (format.writeCompanions) {
        const std::vector<font::CompanionFile> companions = format.writeCompanions(glyphs, options);
        if (!companions.empty())
            written.companion = companions.front().bytes;
    }
    return written;
}

// The X11 5x8 font as pcf2bdf makes it, read as BDF; none where the font or
// the tool is missing.
std::optional<font::GlyphTable> x11Font5x8(const QTemporaryDir &scratch)
{
    const QString packed = QStringLiteral("/usr/share/fonts/X11/misc/5x8.pcf.gz");
    if (!QFile::exists(packed) ||
        QStandardPaths::findExecutable(QStringLiteral("pcf2bdf")).isEmpty())
        return std::nullopt;
    const QString pcf = scratch.filePath(QStringLiteral("5x8.pcf"));
    QProcess gunzip;
    gunzip.setStandardOutputFile(pcf);
    gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), packed});
    QProcess convert;
    if (!gunzip.waitForFinished() || gunzip.exitCode() != 0)
        return std::nullopt;
    convert.start(QStringLiteral("pcf2bdf"), {pcf});
    if (!convert.waitForFinished() || convert.exitCode() != 0)
        return std::nullopt;
    const font::ReadResult read =
        import(formatNamed("bdf"), {convert.readAllStandardOutput().toStdString(), {}});
    if (!read.ok())
        return std::nullopt;
    return read.glyphs;
}

bool measured(const font::FontFormat &format, const std::vector<std::string> &only)
{
    return format.writes() &&
        (only.empty() || std::ranges::find(only, std::string(format.name)) != only.end());
}

bool isCSource(std::string_view name)
{
    return name == "c" || name == "adafruit-gfx" || name == "u8g2" || name == "lvgl" ||
        name == "glcd";
}

// The goal of a format's import next to BDF's: the C table reader's is
// fixed, the other C source readers' is the same, as near as they come.
const char *importGoal(std::string_view name)
{
    if (name == "c" || name == "glcd")
        return "goal: at most 1.2";
    if (isCSource(name) || name == "micropython" || name == "embedded-graphics")
        return "goal: near 1.2";
    return "";
}

void printSpread(const char *label, std::vector<double> values, const char *unit, const char *goal)
{
    std::sort(values.begin(), values.end());
    std::printf("  %-34s %6.2f%s (%.2f to %.2f)  %s\n", label, values[values.size() / 2], unit,
                values.front(), values.back(), goal);
}

void compare(const char *fontName, const font::GlyphTable &glyphs, int rounds,
             const std::vector<std::string> &only)
{
    const font::FontFormat &bdf = formatNamed("bdf");
    const Written bdfFile = write(bdf, glyphs);
    const int imports = batchFor(bdf, bdfFile);
    std::printf("%s: the import's processor time next to BDF's (%d imports a batch, %d rounds; "
                "BDF %.1f us an import, %zu bytes)\n",
                fontName, imports, rounds, BatchNs / imports / 1e3, bdfFile.file.size());
    for (const font::FontFormat &format : font::fontFormats()) {
        if (!measured(format, only) || &format == &bdf)
            continue;
        const Written file = write(format, glyphs);
        if (import(format, file).glyphs != glyphs)
            giveUp(QStringLiteral("%1 did not read back the same font").arg(format.name.data()));
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            const double bdfNs = batchNs(bdf, bdfFile, imports);
            ratios.push_back(batchNs(format, file, imports) / bdfNs);
        }
        const std::string label = std::string(format.name) +
            (format.reads() ? "" : " read as " + std::string(file.reader->name)) + " (" +
            std::to_string(file.file.size()) + " bytes) ratio";
        printSpread(label.c_str(), ratios, "", importGoal(format.name));
    }
}

// What a file grows by: a unit repeated until the bytes are there, and
// where it goes.
std::string repeated(std::string_view unit, std::size_t bytes)
{
    std::string filler;
    filler.reserve(bytes + unit.size());
    for (int n = 0; filler.size() < bytes; ++n) {
        std::string piece(unit);
        // Each table its own name, as a header's tables have.
        for (std::size_t at = piece.find('@'); at != std::string::npos; at = piece.find('@'))
            piece.replace(at, 1, std::to_string(n));
        filler += piece;
    }
    return filler;
}

constexpr std::string_view CUnit =
    "/* Copyright (c) the font's makers. Permission is hereby granted, free of charge, to any\n"
    " * person obtaining a copy of this software, to deal in it without restriction. */\n"
    "// Palette @: black, white, red, green, the colours the panel shows.\n"
    "#ifndef PALETTE_SIZE\n"
    "#define PALETTE_SIZE 4\n"
    "#endif\n"
    "static const unsigned short palette_@[PALETTE_SIZE] = {0x0000, 0xFFFF, 0xF800, 0x07E0};\n"
    "static const char *const names_@[] = {\"space\", \"exclam\", \"quotedbl\", \"numbersign\"};\n";

void putBigEndian(std::string &bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}
void putLittleEndian(std::string &bytes, std::uint32_t value)
{
    for (int shift = 0; shift <= 24; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

std::string pngText(std::size_t bytes)
{
    std::string chunks;
    const std::string text = std::string("Comment") + '\0' + std::string(4000, 'x');
    while (chunks.size() < bytes) {
        std::string chunk = "tEXt" + text;
        putBigEndian(chunks, static_cast<std::uint32_t>(text.size()));
        chunks += chunk;
        putBigEndian(
            chunks,
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(chunk.data()),
                                             static_cast<uInt>(chunk.size()))));
    }
    return chunks;
}

// The file of the format, its bytes grown to times as many; empty for a
// format of no way to grow.
std::string grown(const font::FontFormat &format, const std::string &file, int times)
{
    const std::size_t more = file.size() * static_cast<std::size_t>(times - 1);
    if (times == 1)
        return file;
    const std::string_view name = format.name;
    if (isCSource(name))
        return repeated(CUnit, more) + file;
    if (name == "micropython")
        return repeated("# Generated by font_to_py. Licence and notes of the font, kept.\n", more) +
            file;
    if (name == "embedded-graphics")
        return repeated("// Generated by pixelkiln. Licence and notes of the font, kept.\n", more) +
            file;
    if (name == "bdf") {
        const std::size_t lineEnd = file.find('\n') + 1;
        return file.substr(0, lineEnd) +
            repeated("COMMENT Licence and notes of the font, kept by the converter.\n", more) +
            file.substr(lineEnd);
    }
    if (name == "pixelkiln")
        return file + repeated("Notes after the font.\r\n", more);
    if (name == "png") {
        // After the signature and IHDR, of 8 and 25 bytes.
        constexpr std::size_t afterHeader = 8 + 25;
        return file.substr(0, afterHeader) + pngText(more) + file.substr(afterHeader);
    }
    if (name == "lvgl-bin") {
        std::string kern;
        putLittleEndian(kern, static_cast<std::uint32_t>(more));
        kern += "kern";
        kern.resize(more, '\0');
        return file + kern;
    }
    return {};
}

void growth(const font::GlyphTable &glyphs, int rounds, const std::vector<std::string> &only)
{
    std::printf("growth: the time per byte of a file 10 and 100 times as large over that of the "
                "font's own file (%d rounds, batches of about %.0f ms)\n",
                rounds, BatchNs / 1e6);
    for (const font::FontFormat &format : font::fontFormats()) {
        if (!measured(format, only))
            continue;
        const Written one = write(format, glyphs);
        std::vector<Written> sizes;
        for (const int times : {1, 10, 100})
            sizes.push_back({grown(format, one.file, times), one.companion, one.reader});
        if (sizes.back().file.empty()) {
            std::printf("  %s: not measured (no way to grow its file)\n", format.name.data());
            continue;
        }
        for (const Written &size : sizes) {
            if (import(format, size).glyphs != glyphs)
                giveUp(QStringLiteral("%1 did not read back the same font from %2 bytes")
                           .arg(format.name.data())
                           .arg(size.file.size()));
        }
        std::vector<int> imports;
        for (const Written &size : sizes)
            imports.push_back(batchFor(format, size));
        std::vector<std::vector<double>> perByte(sizes.size());
        std::vector<std::vector<double>> growths(sizes.size());
        // A font's own file costs more a byte than a grown one, its glyphs
        // being read; 100 times over 10 times shows a cost that grows faster
        // than the bytes where that hides it.
        std::vector<double> lateGrowths;
        for (int round = 0; round < rounds; ++round) {
            std::vector<double> ns(sizes.size());
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                ns[i] = batchNs(format, sizes[i], imports[i]) / imports[i] /
                    double(sizes[i].file.size());
                perByte[i].push_back(ns[i]);
                growths[i].push_back(ns[i] / ns[0]);
            }
            lateGrowths.push_back(ns[2] / ns[1]);
        }
        std::printf("  %s%s%s: %zu, %zu and %zu bytes\n", format.name.data(),
                    format.reads() ? "" : " read as ",
                    format.reads() ? "" : one.reader->name.data(), sizes[0].file.size(),
                    sizes[1].file.size(), sizes[2].file.size());
        printSpread("ns a byte at 1 time", perByte[0], "", "");
        printSpread("ns a byte at 10 times", perByte[1], "", "");
        printSpread("ns a byte at 100 times", perByte[2], "", "");
        printSpread("growth a byte 10x/1x", growths[1], "", "goal: at most 1.25");
        printSpread("growth a byte 100x/1x", growths[2], "", "goal: at most 1.25");
        printSpread("growth a byte 100x/10x", lateGrowths, "", "goal: at most 1.25");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    QTemporaryDir scratch;
    compare("random dots", randomFont(1), rounds, only);
    if (const std::optional<font::GlyphTable> x11 = x11Font5x8(scratch))
        compare("X11 5x8", *x11, rounds, only);
    else
        std::printf("X11 5x8: not measured (xfonts-base or pcf2bdf is not installed)\n");
    growth(randomFont(1), rounds, only);
    return 0;
}
