// Random markup for the property tests. HTML2QIM_RANDOM_DOCUMENTS sets how many documents a test draws, and
// HTML2QIM_RANDOM_SEED where the draws start, so that a long run can be shared out among processes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace html2qim {

using Words = std::vector<std::string>;

// The elements that can stand anywhere without costing the body any text.
extern const std::string kHarmlessTags;

// Those that can, such as a table or a title.
extern const std::string kOtherTags;

Words Split(const std::string& text);

int RandomDocuments();
uint32_t RandomSeed();

class RandomMarkup {
public:
    RandomMarkup(Words tags, Words fillers);

    const std::string& Pick(const Words& words);

    // A document uses only a few of the tags, so that they meet each other often.
    std::string Next();

    // Each option that declares tags names a few of the table's own, and each repair is on or off.
    std::string NextConfiguration();

private:
    std::mt19937 random_;
    Words tags_;
    Words fillers_;
    Words tagEnds_ = {">", ">", ">", " id=i>", " src=s>\n", "/>"};
};

}  // namespace html2qim
