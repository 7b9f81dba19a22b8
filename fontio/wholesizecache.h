#pragma once

#include "fontimport/fontconfig/installedfonts.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fontio {

// FontImporter::wholeSizes() kept from one run to the next in a file, as
// fontconfig keeps what it read of each font folder: judging opens and
// renders every small bitmap font, several times the work of listing them
// all. An answer is taken from the file only while the font's file is the
// one judged (the same path, size, inode, modification and change times)
// and the judge is the one that wrote it (the same program file and
// FreeType); otherwise the font is judged again. A file that cannot be read,
// or holds anything but what save() writes, counts as empty.
class WholeSizeCache
{
public:
    using Judge = std::function<std::vector<int>(const fontimport::InstalledFont &)>;

    // The user's: pixelkiln/wholesizes in XDG_CACHE_HOME (~/.cache).
    static QString userPath();
    // What the answers depend on beside the fonts' files: the program
    // running, and the FreeType it runs with.
    static std::string thisJudge();

    explicit WholeSizeCache(QString path);
    // judgeName stands for the judge in the file: answers of another are
    // not taken.
    WholeSizeCache(QString path, std::string judgeName, Judge judge);

    std::vector<int> wholeSizes(const fontimport::InstalledFont &font);

    // Writes the file again, whole or not at all, where a font was judged
    // afresh; the answers for fonts not asked about are kept while their
    // files are unchanged. False where it could not be written, which costs
    // the next run only the time of judging again.
    bool save();

private:
    // What tells one state of a file from another without reading it.
    struct Stamp
    {
        std::int64_t size = 0;
        std::int64_t inode = 0;
        std::int64_t modified = 0; // nanoseconds
        std::int64_t changed = 0;
        bool operator==(const Stamp &) const = default;
    };
    struct Answer
    {
        Stamp stamp;
        std::vector<int> sizes;
    };
    using Key = std::pair<std::string, int>; // the file and the face in it

    static bool stampOf(const std::string &path, Stamp &stamp);
    void read();

    QString m_path;
    std::string m_judgeName;
    Judge m_judge;
    std::map<Key, Answer> m_answers;
    bool m_changed = false;
};

} // namespace fontio
