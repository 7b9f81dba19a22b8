#pragma once

#include "platform/files/filewrite.h"
#include "platform/settings/settingsfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace recovery {

// One thing that can be brought back: the font of an editor (running, or of
// an earlier run), the content that a save replaced, with the path it had,
// or the font as it was before a change of the whole font (a Clear, a Load,
// an import). LastFont and EarlierFont are the entries that earlier versions
// of the store wrote, still listed.
struct RecoveryEntry
{
    // CharacterSet: dotwren's eight characters when it ended.
    enum class Kind { EditorFont, Replaced, FontBefore, LastFont, EarlierFont, CharacterSet };
    // An editor's font: whether that editor still runs, ended, or ended
    // without saying so (it crashed, or the machine went down).
    enum class Editor { Running, Ended, DidNotEnd };
    Kind kind = Kind::Replaced;
    QString id; // the entry's name in the store, which stays while it is kept
    QString originalPath; // where a replaced file was
    QString change; // FontBefore: the change, as the history names it
    QDateTime time; // when the store wrote it, as the store's files say
    QDateTime started; // EditorFont: when the editor started
    Editor editor = Editor::Ended;
    qint64 size = -1; // the content's bytes as the note gives them; -1 where it gives none
    QString file; // where the store keeps the content
};

// What a path holds that a save is about to replace.
struct Keepable
{
    enum class What {
        Nothing, // no regular file there: nothing is lost
        Content,
        TooLarge, // a file larger than RecoveryStore::MaxKeptSize
        Unreadable, // reason says why
    };
    What what = What::Nothing;
    QByteArray bytes;
    qint64 size = 0;
    QString reason;
};

// The folder that holds the safety net, made for several programs at once:
// every entry is two files of a name no other process chooses (the time, the
// process and a random part), each written under a temporary name and
// renamed into place, its content first and its note last; an entry is
// listed only once its note is there. Old entries are dropped whole, under a
// lock held only for that. Nothing in the folder is trusted: a file or
// folder that is a symbolic link, or no regular file, is passed over or
// refused, and a content whose size is not its note's is not restored.
class RecoveryStore
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryStore)

public:
    // Replaced files and fonts before a change, the newest kept.
    static constexpr int KeptFiles = 20;
    // Fonts of editors that no longer run.
    static constexpr int KeptEditors = 20;
    // A file larger than this is no font pixelkiln wrote or reads; it is not kept.
    static constexpr qint64 MaxKeptSize = 16 * 1024 * 1024;
    // All that the replaced files and fonts before a change may take; the
    // oldest make room for the newest.
    static constexpr qint64 Capacity = 64 * 1024 * 1024;

    // An off store writes nothing; what is already there is still listed.
    explicit RecoveryStore(QString folder, bool enabled = true, qint64 capacity = Capacity);

    // The user's: the "recovery" folder of pixelkiln's data folder, on unless
    // the settings file says [recovery] enabled=false.
    static RecoveryStore forUser(const settings::SettingsFile &settings);
    static QString userFolder();
    static bool enabledIn(const settings::SettingsFile &settings);

    bool enabled() const { return m_enabled; }
    const QString &folder() const { return m_folder; }
    // Where the editors' fonts are.
    QString editorsFolder() const;

    // What a path holds now, before a save replaces it.
    static Keepable contentToKeep(const QString &path);
    // The content that a save replaced at originalPath.
    files::FileWrite keepReplaced(const QString &originalPath, const QByteArray &content) const;
    // The font before a change of the whole font; nothing is written where
    // it is the content of the newest such entry.
    files::FileWrite keepFontBefore(const QString &change, const QByteArray &content) const;
    // dotwren's set of characters (its file) as it ended; nothing is written
    // where it is the content of the newest such entry.
    files::FileWrite keepCharacterSet(const QByteArray &content) const;

    // Newest first, by when the store wrote them.
    QList<RecoveryEntry> entries() const;
    // The entry of the id, if it is kept.
    std::optional<RecoveryEntry> entry(const QString &id) const;
    // The kept bytes of an entry; none, with the reason, where they cannot be
    // read, are no regular file, or are not as many as the note says.
    static std::optional<QByteArray> content(const RecoveryEntry &entry, QString *reason = nullptr);
    // "the font of the editor started at ..., running", "the font before
    // Clear Font" or the original path, its control characters escaped.
    static QString entryName(const RecoveryEntry &entry);
    static QString timeText(const QDateTime &time);
    // The text with its control characters as \n, \t, \x00.
    static QString escaped(const QString &text);

private:
    friend class EditorSession;

    // Why the folder cannot be written, where it is no folder of its own;
    // empty where it can. Makes it, mode 0700, where missing.
    QString prepare(const QString &folder) const;

    QString replacedFolder() const;
    files::FileWrite keepEntry(const QByteArray &content, const QByteArray &note) const;
    // An entry of the kind, unless the newest of that kind holds the content.
    files::FileWrite keepNewest(RecoveryEntry::Kind kind, const QString &kindName,
                                const QString &change, const QByteArray &content) const;
    // Drops the oldest entries beyond what is kept with room for one more
    // of extra bytes, and one more where oneMore; false where none was
    // dropped.
    bool prune(qint64 extra = 0, bool oneMore = false) const;

    QString m_folder;
    bool m_enabled;
    qint64 m_capacity;
};

// The font of one running editor: its own entry, named by the editor's
// process and start time, which no other editor writes. While the session
// lives, the entry's lock says the editor runs; its end says it ended.
class EditorSession
{
    Q_DECLARE_TR_FUNCTIONS(EditorSession)

public:
    explicit EditorSession(const RecoveryStore &store);
    // Ends the session, where it kept a font.
    ~EditorSession();
    EditorSession(const EditorSession &) = delete;
    EditorSession &operator=(const EditorSession &) = delete;

    const RecoveryStore &store() const { return m_store; }
    QString id() const { return m_id; }
    QString fontFilePath() const;

    // The editor's font, in pixelkiln's own format, replacing the last.
    files::FileWrite keepFont(const QByteArray &bytes);
    // The note says the editor ended, where it kept a font; the lock goes.
    void end();

private:
    files::FileWrite writeNote(bool ended);

    const RecoveryStore &m_store;
    QString m_id;
    QDateTime m_started;
    int m_lock = -1;
};

} // namespace recovery
