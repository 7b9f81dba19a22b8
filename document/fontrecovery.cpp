#include "document/fontrecovery.h"

#include "fontio/fontfileaccess.h"

#include <QBuffer>
#include <QFileInfo>

namespace document {

FontRecovery::FontRecovery(FontDocument &document, recovery::RecoveryStore &store, QObject *parent)
    : QObject(parent), m_document(document), m_store(store)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &FontRecovery::flush);
    connect(&m_document, &FontDocument::glyphChanged, this, &FontRecovery::changed);
    connect(&m_document, &FontDocument::fontReplaced, this, &FontRecovery::changed);
}

FontRecovery::~FontRecovery()
{
    flush();
}

void FontRecovery::changed()
{
    if (!m_store.enabled())
        return;
    m_pending = true;
    // The first change starts the wait; later ones join it.
    if (!m_timer.isActive())
        m_timer.start();
}

void FontRecovery::forgetPending()
{
    m_timer.stop();
    m_pending = false;
}

void FontRecovery::flush()
{
    m_timer.stop();
    if (!m_pending)
        return;
    m_pending = false;
    const QString path = m_store.fontFilePath();
    if (!m_keptThisRun) {
        m_keptThisRun = true;
        if (const std::optional<QByteArray> earlier =
                recovery::RecoveryStore::contentToKeep(path)) {
            const files::FileWrite kept =
                m_store.keepReplaced(path, *earlier, recovery::RecoveryEntry::Kind::EarlierFont,
                                     QFileInfo(path).lastModified());
            if (!kept)
                emit keepFailed(keepFailedMessage(m_store.folder(), kept));
        }
    }
    const QByteArray bytes =
        fontio::encodeFont(m_document.glyphs(), font::formatForExtension({}), m_store.fontFilePath());
    if (const files::FileWrite written = m_store.keepFont(bytes); !written)
        emit keepFailed(keepFailedMessage(m_store.fontFilePath(), written));
    else
        emit fontKept();
}

FileOutcome FontRecovery::restore(const recovery::RecoveryEntry &entry)
{
    QString reason;
    std::optional<QByteArray> bytes = recovery::RecoveryStore::content(entry, &reason);
    const QString name = recovery::RecoveryStore::entryName(entry);
    if (!bytes)
        return {false,
                FontDocument::tr("Could not load %1: %2; the font was not changed.")
                    .arg(entry.file, reason)};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    return m_document.load(buffer, name);
}

QString keepFailedMessage(const QString &path, const files::FileWrite &write)
{
    return FontRecovery::tr("Could not keep a copy in %1: %2")
        .arg(path,
             write.reason.isEmpty() ? FontRecovery::tr("it is no regular file") : write.reason);
}

namespace {

FileOutcome keeping(const QString &path, const recovery::RecoveryStore &store, auto save)
{
    const std::optional<QByteArray> before =
        store.enabled() ? recovery::RecoveryStore::contentToKeep(path) : std::nullopt;
    FileOutcome saved = save();
    if (saved && before) {
        if (const files::FileWrite kept = store.keepReplaced(path, *before); !kept)
            saved.message = keepFailedMessage(store.folder(), kept);
    }
    return saved;
}

} // namespace

FileOutcome saveKeepingReplaced(const FontDocument &document, const QString &path,
                                const recovery::RecoveryStore &store)
{
    return keeping(path, store, [&] { return document.save(path); });
}

FileOutcome saveKeepingReplaced(const FontDocument &document, const QString &path,
                                const font::FontFormat &format, const fontio::FontWriteOptions &options,
                                const recovery::RecoveryStore &store)
{
    return keeping(path, store, [&] { return document.save(path, format, options); });
}

} // namespace document
