/*
 * Stores the document's font in the recovery store shortly after it changes, and brings stored
 * entries back. A change signal leads to changed(), which marks the font as pending and starts a
 * one-shot timer that ends in flush(). The signal before a whole-font change goes to keepBefore()
 * instead, which stores the outgoing font at once.
 */
#include "document/fontrecovery.h"

#include "fontio/fontfiles.h"

#include <QBuffer>

namespace document {

FontRecovery::FontRecovery(FontDocument &document, recovery::RecoveryStore &store, QObject *parent)
    : QObject(parent), m_document(document), m_store(store), m_session(store)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &FontRecovery::flush);
    connect(&m_document, &FontDocument::glyphChanged, this, &FontRecovery::changed);
    connect(&m_document, &FontDocument::fontReplaced, this, &FontRecovery::changed);
    connect(&m_document, &FontDocument::aboutToReplaceFont, this, &FontRecovery::keepBefore);
}

// The flush still uses the document and the store, which are held by reference, so both must
// outlive this object.
FontRecovery::~FontRecovery()
{
    flush();
}

void FontRecovery::changed()
{
    if (!m_store.enabled())
        return;
    // Changes at 0, 400 and 900 ms are written together at about 1000 ms. Restarting the timer at
    // each change would put off the write for as long as the user keeps drawing.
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
    // Cleared before the write, so after a failure the next attempt comes with the next change.
    m_pending = false;
    const QByteArray bytes = fontBytes();
    if (const files::FileWrite written = m_session.keepFont(bytes); !written)
        emit keepFailed(fontio::keepFailedMessage(fontFilePath(), written));
    else
        emit fontKept();
}

QByteArray FontRecovery::fontBytes() const
{
    return fontio::encode(m_document.glyphs(), font::formatForExtension({}), fontFilePath());
}

void FontRecovery::end()
{
    flush();
    m_session.end();
}

// A blank font loses nothing.
void FontRecovery::keepBefore(const QString &change)
{
    if (!m_store.enabled() || m_document.glyphs() == font::GlyphTable())
        return;
    const QByteArray bytes = fontBytes();
    if (const files::FileWrite kept = m_store.keepFontBefore(change, bytes); !kept)
        emit keepFailed(fontio::keepFailedMessage(m_store.folder(), kept));
}

fontio::LoadResult FontRecovery::restore(const recovery::RecoveryEntry &entry)
{
    QString reason;
    std::optional<QByteArray> bytes = recovery::RecoveryStore::content(entry, &reason);
    if (!bytes)
        return fontio::LoadResult::unchanged(fontio::LoadFailure::Kind::CannotRead,
                                             tr("Could not load %1: %2").arg(entry.file, reason));
    // The buffer reads the bytes in place, so they must outlive it.
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    fontio::LoadResult restored = fontio::load(buffer, recovery::RecoveryStore::entryName(entry));
    // An entry that does not load leaves the document alone. Otherwise replaceFont() announces the
    // change first, so the current font passes through keepBefore() before it is replaced.
    if (restored)
        m_document.replaceFont(restored.loaded->glyphs);
    return restored;
}

} // namespace document
