/*
 * Remembers which whole sizes each font face was judged to have, so that a later run can look the
 * answer up. The constructor reads the file into m_answers, wholeSizes() answers from that map or
 * calls the judge and updates it, and save() writes the map back. A stamp of the font's file ties
 * each answer to the state that was judged. m_changed records that the map differs from the file,
 * and new answers reach the disk only when save() is called.
 */
#include "fontio/wholesizecache.h"

#include "fontio/fontimporter.h"
#include "platform/files/filewrite.h"
#include "platform/settings/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <string_view>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace fontio {

namespace {

// The first line of the file: what it is, and the judge.
constexpr std::string_view Heading = "pixelkiln whole sizes 1\t";

// The whole text has to be the number: "12" passes, while "12x", "+12" and " 12" fail. After a
// failure value may still have been set, as "12x" leaves 12 in it.
bool numberOf(std::string_view text, std::int64_t &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Empty pieces are kept, so "7,,8" gives three pieces and an empty text gives one empty piece. The
// pieces are views into text and last only as long as its buffer.
std::vector<std::string_view> piecesOf(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return pieces;
        text.remove_prefix(at + 1);
    }
}

} // namespace

QString WholeSizeCache::userPath()
{
    return settings::xdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache")) +
        QStringLiteral("/pixelkiln/wholesizes");
}

std::string WholeSizeCache::thisJudge()
{
    // A program built again may judge otherwise; so may another FreeType.
    std::string name = "FreeType " + fontimport::FreeTypeFace::libraryVersion();
    Stamp program;
    // applicationFilePath() needs the application object; without one the name holds the FreeType
    // version alone.
    if (QCoreApplication::instance() != nullptr &&
        stampOf(files::pathBytes(QCoreApplication::applicationFilePath()).toStdString(), program))
        name += ", program " + std::to_string(program.size) + ' ' + std::to_string(program.inode) +
            ' ' + std::to_string(program.modified) + ' ' + std::to_string(program.changed);
    return name;
}

WholeSizeCache::WholeSizeCache(QString path)
    : WholeSizeCache(std::move(path), thisJudge(), &FontImporter::wholeSizes)
{ }

WholeSizeCache::WholeSizeCache(QString path, std::string judgeName, Judge judge)
    : m_path(std::move(path)), m_judgeName(std::move(judgeName)), m_judge(std::move(judge))
{
    // read() compares the heading with m_judgeName, so it runs once the members are set.
    read();
}

bool WholeSizeCache::stampOf(const std::string &path, Stamp &stamp)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return false;
    stamp.size = status.st_size;
    stamp.inode = static_cast<std::int64_t>(status.st_ino);
    // Seconds and nanoseconds make one number: 2 s and 5 ns give 2000000005.
    stamp.modified = std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changed = std::int64_t(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
#else
    const QFileInfo info(files::pathFromBytes(QByteArray::fromStdString(path)));
    if (!info.exists())
        return false;
    // inode keeps its 0 here, so size and the two times, exact to the millisecond, tell the states
    // apart.
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return true;
}

void WholeSizeCache::read()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The views parsed below point into bytes, which therefore has to outlive the loop.
    const QByteArray bytes = file.readAll();
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::string heading = std::string(Heading) + m_judgeName + '\n';
    // The heading ends in a newline, so a judge name that is only the beginning of the stored one
    // does not match.
    if (!text.starts_with(heading))
        return;
    text.remove_prefix(heading.size());
    // path, face, size, inode, modified, changed, sizes ("7,8", or "-")
    std::map<Key, Answer> answers;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return; // cut short: none of it counts
        const std::vector<std::string_view> fields = piecesOf(text.substr(0, end), '\t');
        text.remove_prefix(end + 1);
        std::int64_t face = 0;
        Answer answer;
        if (fields.size() != 7 || fields[0].empty() || !numberOf(fields[1], face) ||
            !numberOf(fields[2], answer.stamp.size) || !numberOf(fields[3], answer.stamp.inode) ||
            !numberOf(fields[4], answer.stamp.modified) ||
            !numberOf(fields[5], answer.stamp.changed))
            return;
        // "-" stands for a font judged to have no whole size. An empty field could not, since
        // piecesOf() would give one empty piece and numberOf() refuses that.
        if (fields[6] != "-") {
            for (const std::string_view size : piecesOf(fields[6], ',')) {
                std::int64_t value = 0;
                if (!numberOf(size, value) || value <= 0 || value > 1000)
                    return;
                answer.sizes.push_back(static_cast<int>(value));
            }
        }
        answers[{std::string(fields[0]), static_cast<int>(face)}] = std::move(answer);
    }
    // Reached only when every line was good; each return above leaves m_answers empty rather than
    // half filled.
    m_answers = std::move(answers);
}

std::vector<int> WholeSizeCache::wholeSizes(const fontimport::InstalledFont &font)
{
    if (!FontImporter::mayFitWhole(font))
        return {};
    // A name the file's lines cannot hold is judged every time.
    if (font.file.empty() || font.file.find_first_of("\t\n") != std::string::npos)
        return m_judge(font);
    const Key key {font.file, font.faceIndex};
    const auto known = m_answers.find(key);
    Stamp stamp;
    // Without a stamp nothing could tie an answer to the file, so the old one is dropped and the
    // new one is not kept.
    if (!stampOf(font.file, stamp)) {
        if (known != m_answers.end()) {
            m_answers.erase(known);
            m_changed = true;
        }
        return m_judge(font);
    }
    // An empty list is an answer too, and saves the judging as well.
    if (known != m_answers.end() && known->second.stamp == stamp)
        return known->second.sizes;
    std::vector<int> sizes = m_judge(font);
    // The file may have changed while it was judged; then the answer is of
    // neither state and is not kept.
    Stamp after;
    if (stampOf(font.file, after) && after == stamp) {
        m_answers[key] = Answer {stamp, sizes};
        m_changed = true;
    } else if (known != m_answers.end()) {
        m_answers.erase(known);
        m_changed = true;
    }
    return sizes;
}

bool WholeSizeCache::save()
{
    if (!m_changed)
        return true;
    std::string text = std::string(Heading) + m_judgeName + '\n';
    for (const auto &[key, answer] : m_answers) {
        Stamp now;
        // Answers whose file has gone or changed are left out of the text, though they stay in the
        // map.
        if (!stampOf(key.first, now) || now != answer.stamp)
            continue;
        std::string sizes;
        for (const int size : answer.sizes) {
            if (!sizes.empty())
                sizes += ',';
            sizes += std::to_string(size);
        }
        // The order of the fields is the one read() expects. No path here holds a tab or a
        // newline, because wholeSizes() never stores such a font.
        text += key.first + '\t' + std::to_string(key.second) + '\t' +
            std::to_string(answer.stamp.size) + '\t' + std::to_string(answer.stamp.inode) + '\t' +
            std::to_string(answer.stamp.modified) + '\t' + std::to_string(answer.stamp.changed) +
            '\t' + (sizes.empty() ? std::string("-") : sizes) + '\n';
    }
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    const bool written = bool(files::writeFile(m_path, QByteArray::fromStdString(text)));
    // After a failed write m_changed stays true, so another save() tries again.
    m_changed = !written;
    return written;
}

} // namespace fontio
