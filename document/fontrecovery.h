#pragma once

#include "document/fontdocument.h"
#include "fontio/loadresult.h"
#include "recovery/recoverystore.h"

#include <QObject>
#include <QTimer>

namespace document {

// The safety net of the editor's font: after a change, at most once a
// second, the font is kept in the editor's own entry of the store, and once
// more when the editor ends with a change not yet kept, a signal that ends
// the session too. Before a change of
// the whole font (a Clear, a Load, an import, a restore) the font as it was
// is kept as an entry of its own. A failure to keep it never stops the user;
// it is only signalled. Bringing an entry back is one step of the
// document's history.
class FontRecovery : public QObject
{
    Q_OBJECT

public:
    // Changes are kept no sooner than this after the first of them.
    static constexpr int DelayMs = 1000;

    FontRecovery(FontDocument &document, recovery::RecoveryStore &store, QObject *parent = nullptr);
    // Keeps a change still waiting.
    ~FontRecovery() override;

    const recovery::RecoveryStore &store() const { return m_store; }
    // Where this editor's font is kept.
    QString fontFilePath() const { return m_session.fontFilePath(); }
    bool pending() const { return m_pending; }
    // Keeps the font now, if a change waits.
    void flush();
    // Keeps a waiting change and says the editor ended, for an end that
    // destroys nothing (a signal in the middle of a box).
    void end();
    // The font as it is needs no keeping: it was just loaded from a file.
    void forgetPending();

    QList<recovery::RecoveryEntry> entries() const { return m_store.entries(); }
    // The entry's font becomes the document's, as one step.
    fontio::LoadResult restore(const recovery::RecoveryEntry &entry);

signals:
    // The font was written to the store.
    void fontKept();
    // The font could not be kept: the message says where and why.
    void keepFailed(const QString &message);

private:
    void changed();
    void keepBefore(const QString &change);
    // The document's font in pixelkiln's own format, as the store keeps it.
    QByteArray fontBytes() const;

    FontDocument &m_document;
    recovery::RecoveryStore &m_store;
    recovery::EditorSession m_session;
    QTimer m_timer;
    bool m_pending = false;
};

} // namespace document
