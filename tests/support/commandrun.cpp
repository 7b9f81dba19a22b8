/*
 * Sets up a scratch folder, a pseudo-terminal and a scripted console, then runs the command line
 * over them within the test's process. start has to succeed before run, which uses the line and
 * the font file it makes.
 */
#include "tests/support/commandrun.h"

#include "cli/commandline.h"
#include "font/formats/fontfile.h"
#include "tests/support/randomfont.h"

#include <QFile>

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CommandRun::start()
{
    if (!m_folder.isValid())
        return false;
    line = std::make_unique<PtyPair>();
    if (!line->isValid())
        return false;
    console = ScriptedConsole();
    overrides.clear();
    glyphs = randomFont(3);
    fontFile = m_folder.filePath(QStringLiteral("font.fnt"));
    if (!writeFile(fontFile, QByteArray::fromStdString(font::encodeFontFile(glyphs))))
        return false;
    // The variables are set before forUser is asked for its path below, or the removal could hit
    // the user's own settings file.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("cache"))));
    QFile::remove(settings::SettingsFile::forUser().path());
    return writeFile(m_folder.filePath(QStringLiteral("own.txt")), "0x81 ü\nß\n");
}

int CommandRun::run(const QStringList &arguments)
{
    const QString device = line->slavePath();
    // The lambda holds its own copy of the device's name, and reports that port alone.
    cli::CommandLine commandLine(
        console, settings::SettingsFile::forUser(),
        [device] {
            return QList<lcdlink::PortDevice> {
                {device, QStringLiteral("USB adapter, Maker"), true, {}}};
        },
        overrides, lcdlink::userPortOverrideProblems(settings::SettingsFile::forUser()));
    QStringList all {QStringLiteral("pixelkiln")};
    // replace changes a string in place, so each argument is copied first. "$DIR/out.fnt" becomes
    // a path in the scratch folder.
    for (const QString &argument : arguments)
        all << QString(argument)
                   .replace(QStringLiteral("$FONT"), fontFile)
                   .replace(QStringLiteral("$LINE"), device)
                   .replace(QStringLiteral("$DIR"), m_folder.path());
    return commandLine.run(all);
}
