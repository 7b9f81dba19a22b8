#pragma once

#include "font/formats/fontformats.h"
#include "font/formats/readresult.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

namespace fontio {

// The texts about the font formats and what their readers found, for the
// windows and the command line alike. The format titles and names come
// from the table of formats.
class FormatMessages
{
    Q_DECLARE_TR_FUNCTIONS(FormatMessages)

public:
    // What is wrong with a font that a reader refused: "the file ends
    // without ENDFONT".
    static QString importProblem(const font::ImportProblem &problem);

    // The note after a load that left out the dots outside the 6 x 8 cell
    // of the glyphs of these codes; empty where there were none.
    static QString clippedGlyphs(const QString &path, const std::vector<int> &codes);

    // The note after a load of a font taller than the cell, which says how
    // its rows were shared out around the baseline and what that cost; empty
    // where the split was not chosen.
    static QString baselineSplit(const QString &path, const font::BaselineSplit &split);

    // The note after a load of a BDF file that ends without ENDFONT.
    static QString endFontMissing(const QString &path);

    // The note after a load of a picture sheet in which libpng passed over
    // damage, with its warnings; empty where it gave none.
    static QString pngWarnings(const QString &path, const std::vector<std::string> &warnings);

    // The note after a load of a C table: how it was read where that was a
    // guess, and the codes it left blank; empty where there is nothing to say.
    static QString tableReading(const QString &path, const font::TableReading &reading);

    // The note after a load of a file that holds other fonts than the one
    // read, which names them; empty where it holds one.
    static QString otherFonts(const QString &path, const font::ReadResult &read);

    // "lcd.png is not a font file that pixelkiln reads (pixelkiln, BDF, C
    // source)": for a file that no format's reader recognised.
    static QString notRecognised(const QString &path);

    // "pixelkiln, BDF, C source": the formats read.
    static QString readFormatTitles();
    // "pixelkiln, bdf or c": the names a format may be asked for by, of every
    // format written.
    static QString writtenFormatNames();
    // ".bdf BDF; .h, .hpp, .c, .cpp C source": the extensions that choose
    // what Save writes.
    static QString writtenExtensions();

    // Why the format cannot be written: it has no writer.
    static QString notWritten(const font::FontFormat &format);
};

} // namespace fontio
