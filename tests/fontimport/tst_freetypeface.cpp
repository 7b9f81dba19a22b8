#include "fontimport/cell/cellimport.h"
#include "fontimport/fontconfig/installedfonts.h"
#include "fontimport/freetype/freetypeface.h"

#include "font/formats/bdf.h"
#include "font/glyph.h"
#include "tests/support/readwhole.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using fontimport::FaceProblem;
using fontimport::FreeTypeFace;

namespace {

const QString Misc = QStringLiteral("/usr/share/fonts/X11/misc/");
const QString DejaVuSansMono =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
const QString TerminusOtb =
    QStringLiteral("/usr/share/fonts/opentype/terminus/terminus-normal.otb");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool run(const QString &program, const QStringList &arguments, const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
}

// An X11 font as the BDF that pcf2bdf makes of it; empty where that failed.
QString bdfOfPcf(const QString &packed, const QTemporaryDir &scratch)
{
    const QString pcf = scratch.filePath(QStringLiteral("font.pcf"));
    const QString bdf = scratch.filePath(QStringLiteral("font.bdf"));
    if (!run(QStringLiteral("gzip"), {QStringLiteral("-dc"), packed}, pcf) ||
        !run(QStringLiteral("pcf2bdf"), {QStringLiteral("-o"), bdf, pcf}))
        return {};
    return bdf;
}

font::ReadResult loadBdf(const QString &path, int shiftRows = 0)
{
    font::BdfReader reader(shiftRows);
    reader.feed(readFile(path).toStdString());
    return reader.finish();
}

std::unique_ptr<FreeTypeFace> openFace(const QString &path)
{
    FreeTypeFace::Opened opened = FreeTypeFace::open(path.toStdString());
    if (auto *face = std::get_if<std::unique_ptr<FreeTypeFace>>(&opened))
        return std::move(*face);
    return nullptr;
}

// The glyphs of the codes an import fills, but those passed over.
bool sameImportedGlyphs(const font::GlyphTable &a, const font::GlyphTable &b,
                        const std::vector<int> &passedOver = {})
{
    for (const int code : fontimport::importedCodes()) {
        if (std::ranges::find(passedOver, code) != passedOver.end())
            continue;
        if (font::glyphOf(a, code) != font::glyphOf(b, code))
            return false;
    }
    return true;
}

std::vector<int> importedOnly(const std::vector<int> &codes)
{
    std::vector<int> kept;
    for (const int code : codes) {
        if (fontimport::characterOf(code))
            kept.push_back(code);
    }
    return kept;
}

} // namespace

class FreeTypeFaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bitmapFontsImportAsTheirBdf_data();
    void bitmapFontsImportAsTheirBdf();
    void outlinesRenderAsOtf2bdfDoes_data();
    void outlinesRenderAsOtf2bdfDoes();
    void fittedSizes_data();
    void fittedSizes();
    void glyphsThatReadPoorly_data();
    void glyphsThatReadPoorly();
    void filesThatAreNoFont_data();
    void filesThatAreNoFont();
    void installedFontsByName();

private:
    QTemporaryDir m_scratch;
};

void FreeTypeFaceTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // make test installs them all.
    for (const QString &path :
         {Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz"),
          Misc + QStringLiteral("ter-u12n_iso-8859-1.pcf.gz"), TerminusOtb, DejaVuSansMono})
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not installed")));
    for (const QString &tool : {QStringLiteral("pcf2bdf"), QStringLiteral("otf2bdf")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + QStringLiteral(" is not installed")));
}

void FreeTypeFaceTest::bitmapFontsImportAsTheirBdf_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("pcf"); // whose BDF the import is to give
    QTest::addColumn<int>("size");

    for (const char *name : {"5x8", "5x7", "6x9", "6x10", "6x13B"}) {
        const QString pcf = Misc + QLatin1String(name) + QStringLiteral("-ISO8859-1.pcf.gz");
        const int size =
            QByteArray(name).mid(2).chopped(QByteArray(name).endsWith('B') ? 1 : 0).toInt();
        QTest::newRow(qPrintable(QStringLiteral("%1 PCF").arg(QLatin1String(name))))
            << pcf << pcf << size;
    }
    // 4 columns wide, kept at the left as the BDF reader keeps it.
    QTest::newRow("4x6 PCF") << Misc + QStringLiteral("4x6-ISO8859-1.pcf.gz")
                             << Misc + QStringLiteral("4x6-ISO8859-1.pcf.gz") << 6;
    // ISO 646 with a glyph for DEL, which the BDF reader takes as code 127.
    QTest::newRow("clR6x8 PCF, DEL drawn") << Misc + QStringLiteral("clR6x8.pcf.gz")
                                           << Misc + QStringLiteral("clR6x8.pcf.gz") << 8;
    const QString terminus = Misc + QStringLiteral("ter-u12n_iso-8859-1.pcf.gz");
    QTest::newRow("Terminus 12 PCF") << terminus << terminus << 12;
    QTest::newRow("Terminus 12 of the OTB's strikes") << TerminusOtb << terminus << 12;
    QTest::newRow("5x8 BDF") << QStringLiteral("bdf")
                             << Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz") << 8;
}

void FreeTypeFaceTest::bitmapFontsImportAsTheirBdf()
{
    QFETCH(QString, font);
    QFETCH(QString, pcf);
    QFETCH(int, size);

    QTemporaryDir scratch;
    const QString bdf = bdfOfPcf(pcf, scratch);
    QVERIFY(!bdf.isEmpty());
    const font::ReadResult loaded = loadBdf(bdf);
    QVERIFY(loaded.ok());

    const std::unique_ptr<FreeTypeFace> face = openFace(font == u"bdf" ? bdf : font);
    QVERIFY(face);
    QVERIFY(!face->isScalable());
    const std::vector<int> strikes = face->strikeSizes();
    QVERIFY(std::ranges::find(strikes, size) != strikes.end());
    fontimport::ImportSettings settings;
    settings.render.pixelSize = size;
    const fontimport::CellImport imported = fontimport::importGlyphs(*face, {}, settings);
    QVERIFY(imported.ok);
    // What the font lacks its BDF lacks too; DEL is never said to be missing.
    for (const int code : imported.report.missingCodes) {
        QVERIFY(code != fontimport::DeleteCode);
        QCOMPARE(font::glyphOf(loaded.glyphs, code), font::Glyph {});
    }
    QCOMPARE(imported.report.columnOffset, 0);
    QCOMPARE(imported.report.split.ascent, loaded.split.ascent);
    QVERIFY(sameImportedGlyphs(imported.glyphs, loaded.glyphs));
    QCOMPARE(imported.report.clippedCodes, importedOnly(loaded.clippedCodes));
}

void FreeTypeFaceTest::outlinesRenderAsOtf2bdfDoes_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("8 pixels") << 8;
    QTest::newRow("9 pixels") << 9;
    QTest::newRow("11 pixels") << 11;
}

void FreeTypeFaceTest::outlinesRenderAsOtf2bdfDoes()
{
    QFETCH(int, size);

    const QString bdf = m_scratch.filePath(QStringLiteral("dejavu-%1.bdf").arg(size));
    // otf2bdf's exit status is not 0 even when it wrote the font.
    run(QStringLiteral("otf2bdf"),
        {QStringLiteral("-p"), QString::number(size), QStringLiteral("-r"), QStringLiteral("72"),
         QStringLiteral("-o"), bdf, DejaVuSansMono});
    QVERIFY(readFile(bdf).trimmed().endsWith("ENDFONT"));
    const std::unique_ptr<FreeTypeFace> face = openFace(DejaVuSansMono);
    QVERIFY(face);
    fontimport::ImportSettings settings;
    settings.render.pixelSize = size;
    settings.render.hinting = fontimport::Hinting::Normal;
    const fontimport::CellImport imported = fontimport::importGlyphs(*face, {}, settings);
    QVERIFY(imported.ok);

    // otf2bdf crops a glyph's blank rows, and where FreeType's bitmap begins
    // with one it puts the glyph that many rows too high (the cedilla at 8
    // pixels, a dot 2 rows below the baseline, it puts 1 below): such glyphs
    // are passed over.
    std::vector<int> blankTopRow;
    for (const int code : fontimport::importedCodes()) {
        const std::optional<fontimport::GlyphBitmap> glyph =
            face->render(*fontimport::characterOf(code), settings.render);
        QVERIFY(glyph);
        if (glyph->height > 0 &&
            std::all_of(glyph->dots.begin(), glyph->dots.begin() + glyph->width,
                        [](std::uint8_t dot) { return dot == 0; }))
            blankTopRow.push_back(code);
    }
    QVERIFY(blankTopRow.size() < 5);
    // otf2bdf gives the font's ascent and descent from its glyphs' boxes,
    // where the import takes FreeType's from the font's header: the split
    // around the baseline may then fall a row or two elsewhere, and the
    // whole font stand that much higher or lower. Glyph for glyph, the dots
    // are the same.
    bool same = false;
    for (int shift = -font::GlyphRows + 1; shift < font::GlyphRows && !same; ++shift) {
        const font::ReadResult loaded = loadBdf(bdf, shift);
        QVERIFY(loaded.ok());
        same = sameImportedGlyphs(imported.glyphs, loaded.glyphs, blankTopRow);
    }
    QVERIFY(same);
}

void FreeTypeFaceTest::fittedSizes_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fits");

    QTest::newRow("5x8") << Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz") << 8 << true;
    // At 8 pixels its descenders reach a row too far; at 7 all fits.
    QTest::newRow("DejaVu Sans Mono") << DejaVuSansMono << 7 << true;
    // At 7 pixels its % and @ are 7 columns wide.
    QTest::newRow("DejaVu Sans") << QStringLiteral(
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
                                 << 6 << true;
    // Its smallest strike, 12 pixels, loses dots at the top or bottom.
    QTest::newRow("Terminus") << TerminusOtb << 12 << false;
}

void FreeTypeFaceTest::fittedSizes()
{
    QFETCH(QString, font);
    QFETCH(int, size);
    QFETCH(bool, fits);

    const std::unique_ptr<FreeTypeFace> face = openFace(font);
    QVERIFY(face);
    const std::optional<fontimport::FittedSize> fitted = fontimport::fittedSize(*face, {});
    QVERIFY(fitted);
    QCOMPARE(fitted->pixelSize, size);
    QCOMPARE(fitted->lostDots == 0, fits);
}

void FreeTypeFaceTest::glyphsThatReadPoorly_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("merged"); // each of these is
    QTest::addColumn<QString>("apart"); // none of these is merged or alike
    QTest::addColumn<QString>("alike"); // these are one group, or none

    const QString mono = DejaVuSansMono;
    // At 7 pixels m is a solid block and M W w blobs; the straight letters
    // and the round ones keep their strokes and their holes.
    QTest::newRow("DejaVu Sans Mono at 7") << mono << 7 << "mMWw" << "ilHIoOdbE" << "";
    // At 5 the comma and the full stop are one dot.
    QTest::newRow("DejaVu Sans Mono at 5") << mono << 5 << "mMWw" << "il" << ",.";
    // A bitmap font reads as it was drawn; its g and q differ.
    QTest::newRow("5x8") << Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz") << 8 << ""
                         << "mMWwgq,.e" << "";
}

void FreeTypeFaceTest::glyphsThatReadPoorly()
{
    QFETCH(QString, font);
    QFETCH(int, size);
    QFETCH(QString, merged);
    QFETCH(QString, apart);
    QFETCH(QString, alike);

    const std::unique_ptr<FreeTypeFace> face = openFace(font);
    QVERIFY(face);
    fontimport::ImportSettings settings;
    settings.render.pixelSize = size;
    const fontimport::CellImport imported = fontimport::importGlyphs(*face, {}, settings);
    QVERIFY(imported.ok);
    const std::vector<int> &mergedCodes = imported.report.mergedCodes;
    const auto isAlike = [&](int code) {
        return std::ranges::any_of(imported.report.alikeCodes, [code](const std::vector<int> &group) {
            return std::ranges::find(group, code) != group.end();
        });
    };
    for (const QChar c : merged)
        QVERIFY2(std::ranges::find(mergedCodes, c.unicode()) != mergedCodes.end(), qPrintable(QString(c)));
    for (const QChar c : apart) {
        QVERIFY2(std::ranges::find(mergedCodes, c.unicode()) == mergedCodes.end(), qPrintable(QString(c)));
        QVERIFY2(!isAlike(c.unicode()), qPrintable(QString(c)));
    }
    if (!alike.isEmpty()) {
        std::vector<int> group;
        for (const QChar c : alike)
            group.push_back(c.unicode());
        std::ranges::sort(group);
        QVERIFY(std::ranges::find(imported.report.alikeCodes, group) != imported.report.alikeCodes.end());
    }
    if (merged.isEmpty() && alike.isEmpty()) {
        QVERIFY(mergedCodes.empty());
        QVERIFY(imported.report.alikeCodes.empty());
    }
}

void FreeTypeFaceTest::filesThatAreNoFont_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is missing
    QTest::addColumn<int>("kind");

    QTest::newRow("missing") << QByteArray() << int(FaceProblem::Kind::CannotRead);
    QTest::newRow("text") << QByteArray("not a font at all\n") << int(FaceProblem::Kind::NotAFont);
    QTest::newRow("a TrueType font cut short")
        << readFile(DejaVuSansMono).left(2000) << int(FaceProblem::Kind::NotAFont);
    // FreeType opens these, without the table cut off: DejaVu's hinting
    // program, Terminus's strikes.
    QTest::newRow("a TrueType font short of its last 1000 bytes")
        << readFile(DejaVuSansMono).chopped(1000) << int(FaceProblem::Kind::CutShort);
    QTest::newRow("an OTB font short of its last 100 bytes")
        << readFile(TerminusOtb).chopped(100) << int(FaceProblem::Kind::CutShort);
    // Its characters are ISO 8859-2's, which FreeType maps to no Unicode.
    QTest::newRow("no Unicode charmap") << readFile(Misc + QStringLiteral("5x8-ISO8859-2.pcf.gz"))
                                        << int(FaceProblem::Kind::NoUnicodeCharmap);
}

void FreeTypeFaceTest::filesThatAreNoFont()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);

    const QString path = m_scratch.filePath(QStringLiteral("%1.font").arg(QTest::currentDataTag()));
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const FreeTypeFace::Opened opened = FreeTypeFace::open(path.toStdString());
    QVERIFY(std::holds_alternative<FaceProblem>(opened));
    QCOMPARE(int(std::get<FaceProblem>(opened).kind), kind);
    if (!bytes.isEmpty()) {
        const FreeTypeFace::Opened fromBytes = FreeTypeFace::fromBytes(bytes.toStdString());
        QVERIFY(std::holds_alternative<FaceProblem>(fromBytes));
        QCOMPARE(int(std::get<FaceProblem>(fromBytes).kind), kind);
    }
}

void FreeTypeFaceTest::installedFontsByName()
{
    const std::vector<fontimport::InstalledFont> mono =
        fontimport::fontsNamed("DejaVu Sans Mono", {});
    QVERIFY(!mono.empty());
    QCOMPARE(QString::fromStdString(mono.front().file), DejaVuSansMono);
    QVERIFY(mono.front().scalable);

    const std::vector<fontimport::InstalledFont> bold = fontimport::fontsNamed("terminus:bold", 14);
    QVERIFY(!bold.empty());
    QVERIFY(QString::fromStdString(bold.front().file).endsWith(u"terminus-bold.otb"));
    QVERIFY(!bold.front().scalable);
    QVERIFY(std::ranges::find(bold.front().pixelSizes, 14) != bold.front().pixelSizes.end());

    // fontconfig would give its nearest match of another family.
    QVERIFY(fontimport::fontsNamed("No Such Family Anywhere", {}).empty());

    const std::vector<fontimport::InstalledFont> listed = fontimport::installedFonts("Terminus");
    QVERIFY(!listed.empty());
    for (const fontimport::InstalledFont &font : listed)
        QCOMPARE(QString::fromStdString(font.family), QStringLiteral("Terminus"));
}

QTEST_MAIN(FreeTypeFaceTest)
#include "tst_freetypeface.moc"
