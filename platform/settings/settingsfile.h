#pragma once

#include <QString>
#include <QVariant>

namespace settings {

// A folder of the XDG base rules: the variable's value where it is an
// absolute path, else the folder under the home folder; a relative value is
// ignored, as the rules say.
QString xdgFolder(const char *variable, const QString &underHome);

// The one settings file of pixelkiln, read and written group by group
// ("export/folder"): what the windows remember, the character set, the
// safety net's switch and the devices set for COM1 to COM4. Built once at
// start and handed to what uses it; a test hands its own.
class SettingsFile
{
public:
    explicit SettingsFile(QString path);
    // The user's: pixelkiln/pixelkiln.ini in the user's configuration
    // folder (~/.config on Linux).
    static SettingsFile forUser();

    const QString &path() const { return m_path; }

    // The value of the key, or the fallback where the file has none or
    // cannot be read.
    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool contains(const QString &key) const;
    // Written to the file at once.
    void setValue(const QString &key, const QVariant &value) const;

    // Why what the file holds is not read; None where it reads, or where
    // there is no file at all.
    enum class Problem { None, NotAFile, CannotRead, NotSettings };
    Problem problem() const;

private:
    QString m_path;
};

} // namespace settings
