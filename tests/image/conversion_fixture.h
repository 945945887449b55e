#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/captured_output.h"
#include "tests/support/scratch.h"

namespace html2qim {

// Runs a step that turns one picture file into another on bytes, and keeps its messages.
class ConversionFixture : public testing::Test {
protected:
    // The target's bytes; none when the step reports failure.
    template <typename Step>
    std::optional<std::string> Convert(Step step, std::string_view bytes) {
        const std::string source = scratch.Write("source", bytes);
        const CapturedOutput errors(stderr);
        const bool converted = static_cast<bool>(step(source, target));
        messages = errors.Text();
        return converted ? std::optional(ReadFile(target)) : std::nullopt;
    }

    const Scratch scratch;
    const std::string target = scratch.PathOf("target.bmp");
    std::string messages;
};

}  // namespace html2qim
