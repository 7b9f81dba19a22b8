#pragma once

#include "font/glyphtable.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/ptypair.h"
#include "tests/support/scriptedconsole.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Fonts that make test installs, read through FreeType.
inline const QString X11Misc = QStringLiteral("/usr/share/fonts/X11/misc/");
inline const QString DejaVuSansMono =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

bool writeFile(const QString &path, const QByteArray &bytes);
// Empty where the file cannot be read.
QByteArray readFile(const QString &path);

// pixelkiln's commands as the command line's tests run them: in a scratch
// folder, over a scripted console, with a pseudo-terminal the one serial
// port the system lists.
class CommandRun
{
public:
    // What each test starts from: a new line, a console that has seen
    // nothing, no port set by the user, the font of randomFont(3) in
    // font.fnt, an own character set in own.txt, and a settings file of the
    // test's own that sets nothing yet. False where any of it could not be
    // made.
    [[nodiscard]] bool start();

    // The exit status of pixelkiln with the arguments, where $FONT stands
    // for the font's file, $LINE for the line's device and $DIR for the
    // folder.
    int run(const QStringList &arguments);

    QString folder() const { return m_folder.path(); }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    ScriptedConsole console;
    lcdlink::PortOverrides overrides;
    std::unique_ptr<PtyPair> line;
    QString fontFile;
    font::GlyphTable glyphs; // what the font's file holds at the start

private:
    QTemporaryDir m_folder;
};
