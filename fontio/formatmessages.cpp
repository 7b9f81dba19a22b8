/*
 * Puts into translated sentences what the font code reports as kinds, numbers and names.
 * importProblem() chooses a phrase by the problem's kind, which also decides what its value, limit
 * and word stand for. The notes on a font that was read come back empty where there is nothing to
 * tell, as from clippedGlyphs() or otherFonts(), so a caller can add them first and drop the empty
 * ones later. The lists of formats are built from font::fontFormats() at each call and so follow
 * that table. Nothing is kept between calls.
 */
#include "fontio/formatmessages.h"

#include "font/formats/picturesheet.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <string_view>

namespace fontio {

namespace {

// A string_view need not end in a null byte, so the length goes along with the pointer.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "37 glyphs of 8 bytes (--layout columns8, rows-msb or rows-lsb) or 74 of 4
// bytes (--layout columns4)": the shapes a table's values fit.
// Rows are read 8 a glyph where the values divide by 8, else 7.
QString tableFits(const std::vector<font::ImportProblem::TableFit> &fits, long long count)
{
    QStringList shapes;
    for (const font::ImportProblem::TableFit &fit : fits) {
        const QString glyphs = QString::number(fit.glyphs);
        const QString bytes = QString::number(fit.bytes);
        // 441 values make 63 glyphs of 7 bytes and do not divide by 8, so rows are offered for
        // them. 448 values make 64 glyphs of 7 bytes, but also 56 of 8, so there the 7 is offered
        // as columns only.
        const bool rows = fit.bytes == 8 || (fit.bytes == 7 && count % 8 != 0);
        // A free function has no tr() of its own; calling the class's keeps these texts in the
        // same translation context as the rest.
        const QString layouts = rows
            ? FormatMessages::tr("--layout columns%1, rows-msb or rows-lsb").arg(bytes)
            : FormatMessages::tr("--layout columns%1").arg(bytes);
        // Only the first shape says "glyphs"; those after it are shortened to "74 of 4 bytes".
        shapes << (shapes.isEmpty() ? FormatMessages::tr("%1 glyphs of %2 bytes (%3)")
                                    : FormatMessages::tr("%1 of %2 bytes (%3)"))
                      .arg(glyphs, bytes, layouts);
    }
    // value(0) gives an empty string for an empty list, so no fits at all are harmless here, while
    // takeLast() below needs an entry.
    if (shapes.size() < 2)
        return shapes.value(0);
    // Three shapes A, B and C become "A, B or C".
    const QString last = shapes.takeLast();
    return FormatMessages::tr("%1 or %2").arg(shapes.join(QStringLiteral(", ")), last);
}

} // namespace

// The result is a phrase without a full stop, to be set into a longer sentence. When a kind is
// added or its numbers change, the code that fills the problem and the case here must agree on
// what value, limit and word hold, as no type checks it.
QString FormatMessages::importProblem(const font::ImportProblem &problem)
{
    using Kind = font::ImportProblem::Kind;
    // A number past what can be counted stands as the largest long long.
    const QString value = problem.value == std::numeric_limits<long long>::max()
        ? tr("a number too large to count")
        : QString::number(problem.value);
    switch (problem.kind) {
    case Kind::NoArray:
        return tr("no array of column bytes");
    // A limit above 0 is the one glyph size that the count was held against: 12 values with a
    // limit of 5 are said to be no whole number of glyphs of 5 bytes. Without it the sentence
    // speaks of every size from 1 to 8.
    case Kind::WrongCount:
        if (problem.limit > 0)
            return tr("the array holds %1 values, which are no whole number of glyphs of %2 "
                      "bytes, at most 256 of them")
                .arg(value, QString::number(problem.limit));
        return tr("the array holds %1 values, which are no whole number of glyphs of 1 to 8 "
                  "bytes, 10 to 256 of them")
            .arg(value);
    case Kind::GlyphSize:
        return tr("its declaration gives each glyph %1 bytes, but pixelkiln reads 1 to 8 bytes a "
                  "glyph")
            .arg(value);
    case Kind::UnknownLayout:
        return tr("the array holds %1 values, 8 a glyph, which may be rows or columns; give "
                  "--layout rows-msb, rows-lsb or columns8 on the command line, or declare the "
                  "array with its glyphs' bytes ([96][8])")
            .arg(value);
    // tableFits() gets the number itself and not its text, since it tests whether the count
    // divides by 8.
    case Kind::UnusualCount:
        return tr("the array holds %1 values, which are a whole number of glyphs only as %2, "
                  "none of them a usual number for a font (95, 96, 128, 160 or 256); to read it "
                  "as one of them, give that --layout and --first CODE, the code of its first "
                  "glyph")
            .arg(value, tableFits(problem.fits, problem.value));
    case Kind::FirstCodeNeeded: {
        // Falls back to an empty fit, as front() on an empty vector is undefined.
        const font::ImportProblem::TableFit fit =
            problem.fits.empty() ? font::ImportProblem::TableFit() : problem.fits.front();
        // Here limit is the code the glyphs would start from: 64 glyphs from code 32 would end at
        // 32 + 64 - 1 = 95.
        const QString last = QString::number(problem.limit + fit.glyphs - 1);
        // Two whole sentences rather than one with the word put in, so that each can be translated
        // by itself. %2 and %4 stand twice, and arg() fills each place.
        return (problem.word == "rows"
                    ? tr("the array holds %1 values, %2 glyphs of %3 rows, which from code %4 "
                         "would be codes %4 to %5; a font of %2 glyphs needs --first to say "
                         "where it starts")
                    : tr("the array holds %1 values, %2 glyphs of %3 columns, which from code %4 "
                         "would be codes %4 to %5; a font of %2 glyphs needs --first to say "
                         "where it starts"))
            .arg(value, QString::number(fit.glyphs), QString::number(fit.bytes),
                 QString::number(problem.limit), last);
    }
    // Here limit holds the number of glyphs and value the first code, so they go in the other way
    // round: 200 glyphs from code 100 would end at 299.
    case Kind::PastLastCode:
        return tr("the array's %1 glyphs from code %2 would run past code 255")
            .arg(QString::number(problem.limit), value);
    case Kind::TooFewGlyphs:
        return tr("the array holds %1 values, too few for a font of 10 glyphs or more").arg(value);
    // value is the number given to --skip and limit the number of values in the array.
    case Kind::SkipPastEnd:
        return tr("--skip %1 passes over all %2 values of the array")
            .arg(value, QString::number(problem.limit));
    case Kind::ValueTooLarge:
        return tr("%1 is more than a column byte holds (0 to 255)").arg(value);
    case Kind::NotInteger:
        return tr("%1 is no whole number, but a column byte is 0 to 255")
            .arg(QString::fromStdString(problem.word));
    // With a word, the value belongs to a named field and limit is the least it takes; without
    // one, it is a plain column byte and limit is not used.
    case Kind::NegativeValue:
        if (!problem.word.empty()) // a field of its own range
            return tr("%1 is less than %2, the least that %3 takes")
                .arg(value, QString::number(problem.limit), QString::fromStdString(problem.word));
        return tr("%1 is negative, but a column byte is 0 to 255").arg(value);
    case Kind::TallGlyphs:
        return tr("the font's header gives its glyphs %1 rows, but pixelkiln reads at most %2, "
                  "two pages of column bytes")
            .arg(value, QString::number(problem.limit));
    case Kind::NotHex:
        return tr("a bitmap row is not hexadecimal, or too short for the glyph's width");
    case Kind::RowCount:
        return tr("the bitmap has %1 rows where its BBX says %2")
            .arg(value, QString::number(problem.limit));
    case Kind::MissingEndChar:
        return tr("a glyph ends without ENDCHAR");
    case Kind::MissingEndFont:
        return tr("the file ends without ENDFONT");
    case Kind::TooLarge:
        return tr("%1 is more than a font can hold here (at most %2)")
            .arg(value, QString::number(problem.limit));
    case Kind::NoGlyphs:
        return tr("the font has no glyph with a code from 32 to 191");
    case Kind::BitmapPastEnd:
        return tr("a glyph's bitmap runs to byte %1, past the bitmap's %2 bytes")
            .arg(value, QString::number(problem.limit));
    case Kind::GlyphCountMismatch:
        return tr("the glyph table has %1 rows where the font's first and last code ask for %2")
            .arg(value, QString::number(problem.limit));
    case Kind::ArrayTruncated:
        return tr("the font's array ends after %1 bytes, where %2 are needed")
            .arg(value, QString::number(problem.limit));
    // limit holds the glyph's code and value the bytes it gives, hence the swapped arguments.
    case Kind::BadJump:
        return tr("the glyph of code %1 gives %2 bytes to the next glyph, fewer than its own two")
            .arg(QString::number(problem.limit), value);
    // With a word, the part it names overruns the glyph's own bytes; without one, the glyph
    // overruns the whole array, and value and limit say where and how long that is.
    case Kind::GlyphPastEnd:
        if (!problem.word.empty())
            return tr("a glyph's %1 runs past the bytes its jump gives it")
                .arg(QString::fromStdString(problem.word));
        return tr("a glyph runs to byte %1, past the array's %2 bytes")
            .arg(value, QString::number(problem.limit));
    case Kind::DotsPastBox:
        return tr("the glyph of code %1 has dots past its box").arg(value);
    // The word "bitcntH" stands for the heights; any other word, or none, is taken to mean the
    // widths.
    case Kind::ZeroBoxBits:
        if (problem.word == "bitcntH")
            return tr("the font's header gives the glyphs' heights no bits, so that every glyph "
                      "is 0 rows high, yet the glyph of code %1 holds dots")
                .arg(value);
        return tr("the font's header gives the glyphs' widths no bits, so that every glyph is 0 "
                  "dots wide, yet the glyph of code %1 holds dots")
            .arg(value);
    // value and limit are the width and height of the picture here, not a value and its bound. The
    // largest size is worked out from the sheet constants, while the 96 x 80 and its multiples are
    // written in the sentence and have to be kept in step by hand.
    case Kind::SheetSize:
        return tr("the picture is %1 x %2 pixels, where a picture sheet is 96 x 80 pixels, or "
                  "a whole multiple of that up to %3 x %4 (192 x 160, 288 x 240, ...)")
            .arg(value, QString::number(problem.limit),
                 QString::number(font::SheetDotsAcross * font::SheetMaxScale),
                 QString::number(font::SheetDotsDown * font::SheetMaxScale));
    case Kind::PictureTruncated:
        return tr("the file ends before the picture does (at its IEND chunk)");
    // The word carries libpng's own message, which stays untranslated.
    case Kind::PictureDamaged:
        return tr("libpng cannot read the picture: %1").arg(QString::fromStdString(problem.word));
    // The word names the kind of font whose bound was passed, and limit is that bound in bytes.
    case Kind::FileTooLarge:
        return tr("the file is %1 bytes, more than any %2 font takes (at most %3 bytes)")
            .arg(value, QString::fromStdString(problem.word), QString::number(problem.limit));
    case Kind::UnclosedComment:
        return tr("a /* comment begins here and is never closed");
    // Any word but "character" is reported as a string literal.
    case Kind::UnclosedLiteral:
        if (problem.word == "character")
            return tr("a character literal is not closed on its line");
        return tr("a string literal is not closed on its line");
    case Kind::UnclosedConditional:
        return tr("the file ends before the #endif of this %1")
            .arg(QString::fromStdString(problem.word));
    // A value above 0 is the line of the #else that came before; 0 or less means that no #if was
    // open at all.
    case Kind::UnmatchedDirective:
        if (problem.value > 0)
            return tr("%1 comes after the #else of line %2")
                .arg(QString::fromStdString(problem.word), value);
        return tr("%1 has no open #if before it").arg(QString::fromStdString(problem.word));
    // #if and #elif take an expression, while the other directives reported here take a macro
    // name, so the two lacks are worded apart.
    case Kind::BadDirective:
        if (problem.word == "#if" || problem.word == "#elif")
            return tr("%1 is followed by no integer expression that pixelkiln can work out")
                .arg(QString::fromStdString(problem.word));
        return tr("%1 is followed by no macro name").arg(QString::fromStdString(problem.word));
    case Kind::DivisionByZero:
        return tr("%1 divides by zero").arg(QString::fromStdString(problem.word));
    case Kind::UnknownSetting:
        return tr("the font's %1 is %2, which LVGL's fonts do not take")
            .arg(QString::fromStdString(problem.word), value);
    case Kind::BadGlyphId:
        return tr("the character map gives code %1 glyph %2, which the font's glyph table does "
                  "not hold")
            .arg(value, QString::number(problem.limit));
    // The word is the field's name, value what it gives and limit what the table really holds.
    case Kind::FieldCount:
        return tr("%1 gives %2, but its table holds %3")
            .arg(QString::fromStdString(problem.word), value, QString::number(problem.limit));
    case Kind::MissingPart:
        return tr("%1 is missing, or is not what the font needs there")
            .arg(QString::fromStdString(problem.word));
    case Kind::CompressedPastEnd:
        return tr("the compressed bitmap of the glyph of code %1 runs past the bytes it has")
            .arg(value);
    case Kind::TablePastEnd:
        return tr("the %1 table runs to byte %2, past the file's %3 bytes")
            .arg(QString::fromStdString(problem.word), value, QString::number(problem.limit));
    case Kind::MissingTable:
        return tr("the file has no %1 table at byte %2, where it comes")
            .arg(QString::fromStdString(problem.word), value);
    // The names are those of the fonts that could have been asked for, so the user can pick one;
    // an empty list gets a sentence of its own instead of an empty enumeration.
    case Kind::NoSuchArray: {
        QStringList names;
        for (const std::string &name : problem.names)
            names << QString::fromStdString(name);
        if (names.isEmpty())
            return tr("no array named %1 holds a font that pixelkiln reads, and no other array "
                      "does")
                .arg(QString::fromStdString(problem.word));
        return tr("no array named %1 holds a font that pixelkiln reads; the fonts of the file "
                  "are %2")
            .arg(QString::fromStdString(problem.word), names.join(QStringLiteral(", ")));
    }
    case Kind::MissingName:
        return tr("the module has no %1").arg(QString::fromStdString(problem.word));
    case Kind::BadValue:
        return tr("%1 is not what a font module has there").arg(QString::fromStdString(problem.word));
    // "unclosed" and "character" are markers, tested first; any other word is the escape itself
    // and is quoted in the message.
    case Kind::BadBytesLiteral:
        if (problem.word == "unclosed")
            return tr("a bytes literal is not closed on its line");
        if (problem.word == "character")
            return tr("a bytes literal holds a character that is not ASCII");
        return tr("a bytes literal holds the escape %1, which gives no byte")
            .arg(QString::fromStdString(problem.word));
    case Kind::IndexPastFont:
        return tr("the index gives a glyph at byte %1, where _font's %2 bytes hold no width")
            .arg(value, QString::number(problem.limit));
    case Kind::BaselineOutside:
        return tr("baseline() is %1, outside the %2 rows that height() gives")
            .arg(value, QString::number(problem.limit));
    case Kind::MissingField:
        return tr("the MonoFont's %1 is missing, or not written as embedded-graphics writes it")
            .arg(QString::fromStdString(problem.word));
    case Kind::RawNameRefused:
        return tr("the raw image %1 is not in the font's folder or below it (an absolute name, "
                  "or one with ..), and pixelkiln reads no file from elsewhere")
            .arg(QString::fromStdString(problem.word));
    // An empty detail means the font was not read from a file, so there is no folder to look in
    // for the raw image. Otherwise detail holds the reason why reading failed.
    case Kind::RawUnreadable:
        if (problem.detail.empty())
            return tr("the raw image %1 is a file beside the font's, and a font not read from "
                      "a file has none")
                .arg(QString::fromStdString(problem.word));
        return tr("the raw image %1 cannot be read: %2")
            .arg(QString::fromStdString(problem.word), QString::fromStdString(problem.detail));
    case Kind::RawSize:
        return tr("the raw image's %1 bytes are no whole number of its rows of %2 bytes")
            .arg(value, QString::number(problem.limit));
    case Kind::ImageWidth:
        return tr("the image is %1 pixels wide, which is no whole number of glyphs %2 pixels "
                  "wide")
            .arg(value, QString::number(problem.limit));
    // For "replacement", value is a glyph's number counted from 0, so with 96 glyphs a value of 96
    // is already one too many. Otherwise value is how many glyphs the mapping names.
    case Kind::MappingPastImage:
        if (problem.word == "replacement")
            return tr("the replacement glyph is number %1, but the raw image holds %2 glyphs "
                      "(from 0)")
                .arg(value, QString::number(problem.limit));
        return tr("the glyph mapping names %1 glyphs, but the raw image holds %2")
            .arg(value, QString::number(problem.limit));
    case Kind::UnknownMapping:
        return tr("the glyph mapping %1 is no StrGlyphMapping::new of the file, nor ASCII")
            .arg(QString::fromStdString(problem.word));
    case Kind::BadLine:
        // ENCODING, ENDCHAR: the article goes by the keyword's sound.
        if (!problem.word.empty() &&
            std::string_view("AEIOU").find(problem.word[0]) != std::string_view::npos)
            return tr("an %1 line is missing, out of place or incomplete")
                .arg(QString::fromStdString(problem.word));
        // STARTCHAR and other words with a consonant first come here, and so does an empty word.
        return tr("a %1 line is missing, out of place or incomplete")
            .arg(QString::fromStdString(problem.word));
    }
    // Reached only by a kind that has no case above, as each case returns. Leaving out a default
    // lets a compiler warn of such a kind.
    return tr("the file cannot be read as a font");
}

// No codes give an empty string, one code a sentence in the singular, and more a count with the
// full list. The codes are listed one by one and not as ranges.
QString FormatMessages::clippedGlyphs(const QString &path, const std::vector<int> &codes)
{
    if (codes.empty())
        return {};
    if (codes.size() == 1)
        return tr("1 glyph of %1 had dots outside the 6 x 8 cell, which were left out: code %2.")
            .arg(path, QString::number(codes.front()));
    QStringList numbers;
    for (const int code : codes)
        numbers << QString::number(code);
    return tr("%1 glyphs of %2 had dots outside the 6 x 8 cell, which were left out: codes %3.")
        .arg(QString::number(numbers.size()), path, numbers.join(QStringLiteral(", ")));
}

QString FormatMessages::baselineSplit(const QString &path, const font::BaselineSplit &split)
{
    // Without a chosen split there was nothing to decide about the baseline, so there is nothing
    // to tell.
    if (!split.chosen)
        return {};
    // After a shift the baseline may lie outside the cell, so the rows are held between 0 and
    // GlyphRows. In a cell of 8 rows an ascent of 9 counts as 8 above and 0 below, and one of -1
    // as 0 above and 8 below; the two always add up to the cell.
    const int above = std::clamp(split.ascent, 0, font::GlyphRows);
    if (split.shiftedBy != 0)
        return tr("%1 is %2 rows high, more than the 8 of the cell: moved by --shift-y, it keeps "
                  "%3 rows above the baseline and %4 below (dots lost of the glyphs of codes 33 "
                  "to 126: %5).")
            .arg(path, QString::number(split.fontHeight), QString::number(above),
                 QString::number(font::GlyphRows - above), QString::number(split.lostDots));
    // Not shifted, the split's own ascent and descent are given as they are, and only this
    // sentence claims that it loses the fewest dots; a split moved by hand may lose more.
    return tr("%1 is %2 rows high, more than the 8 of the cell: it keeps %3 rows above the "
              "baseline and %4 below, the split that loses the fewest dots of the glyphs of "
              "codes 33 to 126 (dots lost: %5).")
        .arg(path, QString::number(split.fontHeight), QString::number(split.ascent),
             QString::number(split.descent()), QString::number(split.lostDots));
}

// Has no empty result, so it must be called only once ENDFONT is known to be missing.
QString FormatMessages::endFontMissing(const QString &path)
{
    return tr("%1 ends without ENDFONT; its glyphs up to the last complete one were read.")
        .arg(path);
}

// All warnings go into one note, in the order given, parted by semicolons because a warning may
// hold commas of its own.
QString FormatMessages::pngWarnings(const QString &path, const std::vector<std::string> &warnings)
{
    if (warnings.empty())
        return {};
    QStringList texts;
    for (const std::string &warning : warnings)
        texts << QString::fromStdString(warning);
    return tr("libpng passed over what it could not use in %1: %2.")
        .arg(path, texts.join(QStringLiteral("; ")));
}

// Tells what was guessed about a bare table and which codes it left blank, as up to four sentences
// joined into one note. The result is empty only if nothing was guessed and the glyphs reach every
// code of the cell.
QString FormatMessages::tableReading(const QString &path, const font::TableReading &reading)
{
    using Bits = font::TableReading::Bits;
    QStringList notes;
    if (reading.shapeGuessed) {
        const QString glyphs = QString::number(reading.glyphs);
        const QString bytes = QString::number(reading.bytesPerGlyph);
        const QString first = QString::number(reading.firstCode);
        // Both bit orders count as rows here; which of them was taken is the matter of the next
        // note.
        notes << (reading.bits == Bits::Columns
                      ? tr("%1 was read as %2 glyphs of %3 columns from code %4; on the command "
                           "line, --layout and --first read it otherwise.")
                            .arg(path, glyphs, bytes, first)
                      : tr("%1 was read as %2 glyphs of %3 rows from code %4; on the command "
                           "line, --layout and --first read it otherwise.")
                            .arg(path, glyphs, bytes, first));
    }
    // The note names the layout that was not taken, so that the user can ask for it: after a
    // reading as RowsLsb it offers rows-msb, and the other way round.
    if (reading.bitOrderGuessed) {
        notes << (reading.bits == Bits::RowsLsb
                      ? tr("The rows of %1 were read with bit 0 as the left column, as its glyphs "
                           "suggest; on the command line, --layout rows-msb reads them the other "
                           "way.")
                            .arg(path)
                      : tr("The rows of %1 were read with the highest bit as the left column, as "
                           "its glyphs suggest; on the command line, --layout rows-lsb reads them "
                           "the other way.")
                            .arg(path));
    }
    // Columns are offered only for 8 bytes a glyph, the size columns8 reads, and only after a
    // guess: a user who gave both the shape and the bit order needs no hint.
    if (reading.bits != Bits::Columns && reading.bytesPerGlyph == 8 &&
        (reading.shapeGuessed || reading.bitOrderGuessed))
        notes << tr("On the command line, --layout columns8 reads its 8 bytes a glyph as columns "
                    "instead.");
    // The codes of the cell that the table's glyphs do not reach, as ranges.
    QStringList blank;
    int blankCount = 0;
    const long long firstGiven = reading.firstCode;
    // The last code covered: 95 glyphs from code 33 reach 33 + 95 - 1 = 127, so the cell's codes
    // below 33 and above 127 are blank. With 0 glyphs it falls one below firstGiven, no code
    // counts as given, and the whole cell becomes one range.
    const long long lastGiven = firstGiven + reading.glyphs - 1;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        if (code >= firstGiven && code <= lastGiven)
            continue;
        int last = code;
        // Stretches the run while the next code is still in the cell and not covered by the table,
        // so it stops just before firstGiven or at LastCode.
        while (last < font::LastCode && (last + 1 < firstGiven || last + 1 > lastGiven))
            ++last;
        blank << (last == code ? QString::number(code)
                               : tr("%1 to %2").arg(QString::number(code), QString::number(last)));
        // Codes are counted apart from the ranges: "128 to 191" is one entry in blank but 64
        // codes, and the wording goes by the codes.
        blankCount += last - code + 1;
        // The loop's own step then moves on to the code after the run.
        code = last;
    }
    // Alone, the note names the file it is about.
    const bool named = !notes.isEmpty();
    // A count of 1 means that blank holds exactly one entry, a single code, so front() is the
    // whole list.
    if (blankCount == 1)
        notes << (named ? tr("The table has no glyph for code %1, which was left blank.")
                              .arg(blank.front())
                        : tr("%1 has no glyph for code %2, which was left blank.")
                              .arg(path, blank.front()));
    else if (blankCount > 1)
        notes << (named ? tr("The table has no glyphs for codes %1, which were left blank.")
                              .arg(blank.join(QStringLiteral(", ")))
                        : tr("%1 has no glyphs for codes %2, which were left blank.")
                              .arg(path, blank.join(QStringLiteral(", "))));
    return notes.join(u' ');
}

// Names the fonts of the file that were not read, and how to reach them.
QString FormatMessages::otherFonts(const QString &path, const font::ReadResult &read)
{
    if (read.otherFontCount <= 0)
        return {};
    QStringList names;
    for (const std::string &name : read.otherFonts)
        names << QString::fromStdString(name);
    // The count may be larger than the list of names: 5 fonts with 3 names leave 2, and the list
    // ends in "2 more".
    const long long unnamed = read.otherFontCount - names.size();
    if (unnamed > 0)
        names << tr("%1 more").arg(unnamed);
    const QString read_ = QString::fromStdString(read.arrayName);
    // %2 stands twice in this sentence, so the one name fills both the text and the --array
    // example.
    if (read.otherFontCount == 1)
        return tr("%1 holds another font, %2, besides %3, which was read; on the command line, "
                  "--array %2 reads it.")
            .arg(path, names.front(), read_);
    return tr("%1 holds %2 other fonts besides %3, which was read: %4; on the command line, "
              "--array NAME reads one of them.")
        .arg(path, QString::number(read.otherFontCount), read_, names.join(QStringLiteral(", ")));
}

// Ends without a full stop, as the phrases of importProblem() do, unlike the notes above.
QString FormatMessages::notRecognised(const QString &path)
{
    return tr("%1 is not a font file that pixelkiln reads (%2)").arg(path, readFormatTitles());
}

QString FormatMessages::readFormatTitles()
{
    QStringList titles;
    for (const font::FontFormat &format : font::fontFormats()) {
        if (format.reads())
            titles << fromView(format.title);
    }
    return titles.join(QStringLiteral(", "));
}

// Needs at least one format that can be written, since takeLast() may not be called on an empty
// list. With one format its name stands alone; with three the result reads "a, b or c".
QString FormatMessages::writtenFormatNames()
{
    QStringList names;
    for (const font::FontFormat &format : font::fontFormats()) {
        if (format.writes())
            names << fromView(format.name);
    }
    const QString last = names.takeLast();
    return names.isEmpty() ? last : tr("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

QString FormatMessages::writtenExtensions()
{
    QStringList choices;
    for (const font::FontFormat &format : font::fontFormats()) {
        // A format that is written but has no extension cannot be chosen by a file's name, so it
        // is left out here, though writtenFormatNames() still lists it.
        if (!format.writes() || format.extensions.empty())
            continue;
        QStringList extensions;
        for (std::string_view extension : format.extensions)
            extensions << u'.' + fromView(extension);
        // Extensions are kept without their dot: "c" and "h" of a format titled T become ".c, .h
        // T". Semicolons then part the formats, as commas are already used within one.
        choices << extensions.join(QStringLiteral(", ")) + u' ' + fromView(format.title);
    }
    return choices.join(QStringLiteral("; "));
}

// Uses the title, the text shown to people, where writtenFormatNames() gives the format's name.
QString FormatMessages::notWritten(const font::FontFormat &format)
{
    return tr("pixelkiln does not write %1 files").arg(fromView(format.title));
}

} // namespace fontio
