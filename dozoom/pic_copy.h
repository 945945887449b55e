// Moves blocks of rows and whole pictures.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "dozoom/pic.h"

namespace html2qim {

// The buffer holds the block's rows one after another, the lowest first.
void pic_read_block(const Pic& pic, const Window_box& block, std::span<uint8_t> buffer);
void pic_read_block_rgba(const Pic& pic, const Window_box& block, std::span<uint8_t> buffer);
void pic_write_block(const Pic& pic, const Window_box& block, std::span<const uint8_t> buffer);
void pic_write_block_rgba(const Pic& pic, const Window_box& block, std::span<const uint8_t> buffer);

// Gives the target the source's channel count, window and pixels.
void pic_copy(const Pic& source, const Pic& target);

// Copies one file's picture into a new file, which stays open.
std::optional<Pic> pic_load(const std::string& sourceName, const std::string& targetName);

// True when the new file is complete.
bool pic_save(const Pic& pic, const std::string& name);

}  // namespace html2qim
