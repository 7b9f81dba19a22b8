// The import of one font from each format pixelkiln reads, next to its
// import from BDF: the same 160 glyphs written by pixelkiln in every format,
// each file fed to its format's reader in pieces of 64 KiB, as the program
// reads it. Round by round, a batch of BDF imports and then a batch of the
// format's, so that a machine busy at one moment slows both sides; the
// figure is the ratio of the two batches' times, as the median of the rounds
// with their least and greatest. Two fonts: random dots (the worst case for
// u8g2's run lengths) and the X11 font 5x8 as pcf2bdf makes it, where
// installed.

#include "font/formats/fontformats.h"

#include "tests/support/randomfont.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Piece = 64 * 1024;

[[noreturn]] void giveUp(const QString &reason)
{
    std::fprintf(stderr, "bench_formatimport: %s\n", qPrintable(reason));
    std::exit(1);
}

font::ReadResult import(const font::FontFormat &format, const std::string &file)
{
    const auto reader = format.newReader({});
    for (std::size_t at = 0; at < file.size() && reader->needsMore(); at += Piece)
        reader->feed(std::string_view(file).substr(at, Piece));
    return reader->finish();
}

// The nanoseconds of a batch of imports of the file.
double batchNs(const font::FontFormat &format, const std::string &file, int imports)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < imports; ++i) {
        if (!import(format, file).ok())
            giveUp(QStringLiteral("%1 did not read back").arg(format.name.data()));
    }
    return double(timer.nsecsElapsed());
}

const font::FontFormat &formatNamed(const char *name)
{
    const font::FontFormat *format = font::formatNamed(name);
    if (format == nullptr)
        giveUp(QStringLiteral("no format %1").arg(QLatin1String(name)));
    return *format;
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
        import(formatNamed("bdf"), convert.readAllStandardOutput().toStdString());
    if (!read.ok())
        return std::nullopt;
    return read.glyphs;
}

void compare(const char *fontName, const font::GlyphTable &glyphs, int rounds)
{
    const font::FontFormat &bdf = formatNamed("bdf");
    const std::string bdfFile = bdf.write(glyphs, {"bench", "bdf"});
    // As many imports a batch as take about 20 ms of BDF.
    const double oneBdf = std::max(1.0, batchNs(bdf, bdfFile, 50) / 50);
    const int imports = std::max(1, int(20e6 / oneBdf));

    std::printf("%s: the import's time next to BDF's (%d imports a batch, %d rounds; BDF %.1f "
                "us an import, %zu bytes)\n",
                fontName, imports, rounds, oneBdf / 1e3, bdfFile.size());
    for (const font::FontFormat &format : font::fontFormats()) {
        if (!format.reads() || !format.writes() || &format == &bdf)
            continue;
        const std::string file = format.write(
            glyphs,
            {"bench",
             format.extensions.empty() ? std::string_view("h") : format.extensions.front()});
        if (import(format, file).glyphs != glyphs)
            giveUp(QStringLiteral("%1 did not read back the same font").arg(format.name.data()));
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            const double bdfNs = batchNs(bdf, bdfFile, imports);
            ratios.push_back(batchNs(format, file, imports) / bdfNs);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf("  %-13.*s %7zu bytes  ratio %5.2f  (%.2f to %.2f)\n", int(format.name.size()),
                    format.name.data(), file.size(), ratios[ratios.size() / 2], ratios.front(),
                    ratios.back());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir scratch;
    compare("random dots", randomFont(1), rounds);
    if (const std::optional<font::GlyphTable> x11 = x11Font5x8(scratch))
        compare("X11 5x8", *x11, rounds);
    else
        std::printf("X11 5x8: not measured (xfonts-base or pcf2bdf is not installed)\n");
    return 0;
}
