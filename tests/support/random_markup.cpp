/*
 * Draws random markup and configurations from word lists. One generator feeds every draw of a
 * RandomMarkup, so its output depends on the seed, the lists and the order of the calls made
 * before.
 */
#include "tests/support/random_markup.h"

#include <cstdlib>
#include <iterator>
#include <sstream>

namespace html2qim {
namespace {

using namespace std::string_literals;

constexpr int kDefaultDocuments = 2000;
constexpr uint32_t kDefaultSeed = 1;

// Only an unset variable gives the fallback; a value that does not begin with a number gives 0.
long NumberFromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

}  // namespace

// The space at the end keeps "unknown" and "title" apart when kOtherTags is appended.
const std::string kHarmlessTags =
    "html head body base link meta p header h1 h2 h3 h4 h5 h6 ul ol dl dir menu pre listing xmp plaintext address "
    "blockquote form isindex fieldset hr div multicol nosave layer ilayer nolayer align center ins del li dt dd q a "
    "br img applet servlet param embed noembed iframe noframes noscript b i u tt s strike big small sub sup em strong "
    "dfn code samp kbd var cite abbr acronym span blink nobr wbr marquee bgsound comment spacer keygen map area input "
    "option textarea label legend button basefont font bdo unknown ";

const std::string kOtherTags =
    "title style script server frameset frame table caption colgroup col thead tfoot tbody tr td th object select "
    "optgroup";

Words Split(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

int RandomDocuments() {
    return static_cast<int>(NumberFromEnvironment("HTML2QIM_RANDOM_DOCUMENTS", kDefaultDocuments));
}

uint32_t RandomSeed() { return static_cast<uint32_t>(NumberFromEnvironment("HTML2QIM_RANDOM_SEED", kDefaultSeed)); }

RandomMarkup::RandomMarkup(Words tags, Words fillers)
    : random_(RandomSeed()), tags_(std::move(tags)), fillers_(std::move(fillers)) {}

// The list must not be empty, since its size is the divisor.
const std::string& RandomMarkup::Pick(const Words& words) { return words[random_() % words.size()]; }

std::string RandomMarkup::Next() {
    // One to eight draws, which may repeat a tag.
    Words tags(1 + random_() % 8);
    for (std::string& tag : tags) tag = Pick(tags_);
    std::string markup;
    // Up to 39 pieces, so a document can be empty. About a quarter are fillers, a quarter end tags
    // and half start tags. End tags are drawn without regard to what is open, so elements are
    // often misnested or never closed.
    for (size_t pieces = random_() % 40; pieces > 0; --pieces) {
        switch (random_() % 4) {
            case 0: markup += Pick(fillers_); break;
            case 1: markup += "</" + Pick(tags) + ">"; break;
            default: markup += "<" + Pick(tags) + Pick(tagEnds_); break;
        }
    }
    return markup;
}

std::string RandomMarkup::NextConfiguration() {
    std::string lines;
    for (const char* option : {"new-inline-tags", "new-blocklevel-tags", "new-empty-tags", "new-pre-tags"}) {
        // Leaves the option out about half the time; otherwise it gets one to three tags.
        if (random_() % 2) continue;
        lines += option + ": "s + Pick(tags_);
        for (size_t more = random_() % 3; more > 0; --more) lines += " " + Pick(tags_);
        lines += "\n";
    }
    for (const char* option : {"clean", "enclose-text", "enclose-block-text", "input-xml"}) {
        // About one draw in three says yes.
        lines += option + (random_() % 3 ? ": no\n"s : ": yes\n"s);
    }
    return lines;
}

}  // namespace html2qim
