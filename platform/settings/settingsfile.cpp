/*
 * Reads and writes an INI file through QSettings. The object holds only the path, and each call
 * opens its own QSettings on it, so no values are cached in the object. An empty path stands for
 * no file: reads give the fallback, writes are dropped and problem reports None.
 */
#include "platform/settings/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace settings {

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) { }

QString xdgFolder(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + underHome;
}

SettingsFile SettingsFile::forUser()
{
    // With XDG_CONFIG_HOME set to /tmp/cfg this gives /tmp/cfg/pixelkiln/pixelkiln.ini; unset, it
    // falls back to .config under the home folder.
    return SettingsFile(xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) +
                        QStringLiteral("/pixelkiln/pixelkiln.ini"));
}

QVariant SettingsFile::value(const QString &key, const QVariant &fallback) const
{
    if (m_path.isEmpty())
        return fallback;
    return QSettings(m_path, QSettings::IniFormat).value(key, fallback);
}

bool SettingsFile::contains(const QString &key) const
{
    return !m_path.isEmpty() && QSettings(m_path, QSettings::IniFormat).contains(key);
}

void SettingsFile::setValue(const QString &key, const QVariant &value) const
{
    if (m_path.isEmpty())
        return;
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

SettingsFile::Problem SettingsFile::problem() const
{
    const QFileInfo file(m_path);
    // A file not yet written is no problem, so this comes before the isFile test, which would also
    // fail for it.
    if (m_path.isEmpty() || !file.exists())
        return Problem::None;
    if (!file.isFile())
        return Problem::NotAFile;
    // Constructing it reads the file, which sets the status tested below.
    const QSettings settings(m_path, QSettings::IniFormat);
    if (!file.isReadable() || settings.status() == QSettings::AccessError)
        return Problem::CannotRead;
    if (settings.status() == QSettings::FormatError)
        return Problem::NotSettings;
    return Problem::None;
}

} // namespace settings
