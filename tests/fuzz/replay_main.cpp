// Runs the fuzz target without libFuzzer: every file of the corpus folders
// given, then a fixed number of seeded mutations of each, so the ordinary
// test run gives the reader a short fuzzing too.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The result is not looked at by the caller below. A target that finds a fault calls abort, which
// ends the whole replay at that input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void run(const std::string &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.data()), input.size());
}

// Takes the input by value, so each mutation starts from the file's own bytes and edits do not
// pile up from one call to the next.
std::string mutate(std::string input, std::mt19937 &random)
{
    // An array of single characters, not a string literal: sizeof is 8, with the NUL among the
    // choices and no terminator added.
    static const char interesting[] = {'0', '1', '\r', '\n', ' ', '\0', 'P', '\xff'};
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        // The end counts as a place too: for 3 bytes, at runs from 0 to 3, so an insertion can
        // append. Overwriting and erasing therefore check at first.
        const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        const char c = interesting[random() % sizeof interesting];
        switch (random() % 4) {
        case 0:
            input.insert(at, 1, c);
            break;
        case 1:
            if (at < input.size())
                input[at] = c;
            break;
        case 2:
            if (at < input.size())
                input.erase(at, 1 + random() % 60);
            break;
        default:
            // Since at is never above the size, this only shortens, down to nothing at 0.
            input.resize(at);
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char *argv[])
{
    constexpr int mutationsPerInput = 300;
    // One generator with a fixed seed serves the whole run, so a file's mutations depend on the
    // files before it.
    std::mt19937 random(20261222);
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> files;
        for (const auto &entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        // Directory order is unspecified; sorted paths keep the mutations repeatable.
        std::sort(files.begin(), files.end());
        for (const auto &file : files) {
            std::ifstream stream(file, std::ios::binary);
            const std::string input((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
            run(input);
            for (int m = 0; m < mutationsPerInput; ++m)
                run(mutate(input, random));
            ++inputs;
        }
    }
    std::printf("%s: %d inputs, %d runs\n", std::filesystem::path(argv[0]).filename().c_str(),
                inputs, inputs * (1 + mutationsPerInput));
    // Folders without a file fail the run instead of passing with nothing tested.
    return inputs > 0 ? 0 : 1;
}
