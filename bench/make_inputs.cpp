// Writes the benchmark's inputs into the current directory, the same ones every time.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "image/free_image.h"

namespace html2qim {
namespace {

constexpr size_t kBookSize = 2'000'000;
constexpr size_t kVocabularySize = 8000;
constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;

// Made-up words with the lengths, letters and repetition of real ones, so that they compress like prose.
class Author {
public:
    Author() {
        constexpr std::string_view kLetters = "eeeeeetttttaaaaoooiiinnnssshhhrrrddllcumwfgypbvk";
        for (size_t rank = 0; rank < kVocabularySize; ++rank) {
            // The first 50 words get 2 to 4 letters, the rest 2 to 10. `Word` favours low ranks,
            // so the frequent words are short.
            std::string& word = words_.emplace_back(2 + Below(rank < 50 ? 3 : 9), ' ');
            for (char& letter : word) letter = kLetters[Below(kLetters.size())];
        }
    }

    // The standard fixes the sequence of `std::mt19937` but not the results of its distributions,
    // so a plain remainder gives the same numbers with any library. The bound must not be 0.
    size_t Below(size_t bound) { return random_() % bound; }

    // The count must be at least 1: the first word comes before the loop, and `--count` would wrap
    // around from 0.
    std::string Words(size_t count) {
        std::string text = Word();
        while (--count > 0) text.append(Below(12) == 0 ? "\n" : " ").append(Word());
        return text;
    }

    // One in three has an inline element.
    std::string Sentence() {
        constexpr std::array kTags = {"b", "i", "em", "span"};
        std::string text = Words(3 + Below(8));
        if (Below(3) == 0) {
            const std::string tag = kTags[Below(kTags.size())];
            text += " <" + tag + '>' + Words(1 + Below(3)) + "</" + tag + '>';
        }
        text += Below(10) == 0 ? " &amp; " : ", ";
        return text + Words(3 + Below(8)) + ". ";
    }

private:
    const std::string& Word() {
        // Raising 8000 to an even share from 0 to 0.999 makes low ranks far likelier: 0 gives
        // index 0, 0.5 gives 89.4 and so index 88, and 0.999 gives index 7927. About half of the
        // draws thus fall on the first 89 words.
        const double share = static_cast<double>(Below(1000)) / 1000;
        return words_[static_cast<size_t>(std::pow(kVocabularySize, share)) - 1];
    }

    std::mt19937 random_{1};
    std::vector<std::string> words_;
};

// A book of that many sections, each with an anchor and a link to another.
void WriteBook(const char* name, size_t size, size_t sections) {
    Author author;
    std::string html = "<!DOCTYPE html>\n<html><head><title>Benchmark</title></head><body>\n";
    for (size_t section = 0; section < sections; ++section) {
        if (section % 50 == 0) html.append("<h2>").append(author.Words(3)).append("</h2>\n");
        html.append("<p><a name=\"s").append(std::to_string(section)).append("\"></a>");
        // The goal counts from the start of the book, so a section that overshoots shortens the
        // next one and the excess does not add up. The 100 bytes leave room for the closing link:
        // with 1000 sections of 2000 bytes, the first takes no new sentence once it has reached
        // 1900.
        while (html.size() + 100 < size * (section + 1) / sections) {
            html += author.Sentence();
            if (author.Below(6) == 0) html += "</p>\n<p>";
        }
        html.append("<a href=\"#s").append(std::to_string(author.Below(sections))).append("\">");
        html.append(author.Words(2)).append("</a></p>\n");
    }
    std::ofstream(name) << html << "</body></html>\n";
}

// Soft shapes with grain, which take a few megabytes as a camera's picture does.
bool WritePhoto(const char* name) {
    const FreeImageSession session;
    const Bitmap photo(FreeImage_Allocate(kPhotoWidth, kPhotoHeight, 24));
    std::mt19937 random(1);
    for (int y = 0; photo && y < kPhotoHeight; ++y) {
        BYTE* byte = FreeImage_GetScanLine(photo.get(), y);
        for (int x = 0; x < kPhotoWidth; ++x) {
            // Light lies between 60 and 195 and a tint moves it by at most 40, so the sum stays
            // within 20 to 235 and fits a byte.
            const double light =
                120 + 60 * std::sin(x / 310.0 + 2 * std::sin(y / 420.0)) + static_cast<double>(random() % 16);
            for (const double tint : {std::sin(y / 500.0), 0.0, std::cos(x / 700.0)}) {
                *byte++ = static_cast<BYTE>(light + 40 * tint);
            }
        }
    }
    return photo && FreeImage_Save(FIF_JPEG, photo.get(), name, 90);
}

}  // namespace
}  // namespace html2qim

int main() {
    using namespace html2qim;
    // A quarter book has a quarter of the sections too, so a section keeps its size: about 2000
    // bytes in the prose, 200 in the links.
    WriteBook("prose.htm", kBookSize, 1000);
    WriteBook("prose-quarter.htm", kBookSize / 4, 250);
    WriteBook("links.htm", kBookSize, 10'000);
    WriteBook("links-quarter.htm", kBookSize / 4, 2500);
    std::ofstream("photo.htm") << "<p>A photograph<img src=\"photo.jpg\">\n";
    return WritePhoto("photo.jpg") ? 0 : 1;
}
