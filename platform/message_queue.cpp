// A ring with many writers and one reader. It takes no lock and no memory, so that a signal handler may post.

#include <array>
#include <atomic>
#include <cstddef>

#include "html2qim_platform.h"

namespace {

constexpr size_t kCapacity = 256;

struct Slot {
    std::atomic<bool> filled;
    WindowMessage message;
};

static_assert(std::atomic<size_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

std::array<Slot, kCapacity> Slots;
std::atomic<size_t> PostedCount;
std::atomic<size_t> TakenCount;

Slot* ClaimSlot() {
    for (;;) {
        const size_t taken = TakenCount;  // Read first: it can then never be ahead of `posted`.
        size_t posted = PostedCount;
        if (posted - taken >= kCapacity) return nullptr;
        if (PostedCount.compare_exchange_weak(posted, posted + 1)) return &Slots[posted % kCapacity];
    }
}

}  // namespace

int PostMessageA(WindowHandle window, uint32_t number, uintptr_t first, intptr_t second) {
    Slot* slot = ClaimSlot();
    if (!slot) return 0;
    slot->message = {window, number, first, second};
    slot->filled = true;
    return 1;
}

int PeekMessageA(WindowMessage* message, uint32_t removal) {
    Slot& slot = Slots[TakenCount % kCapacity];
    if (!slot.filled) return 0;
    *message = slot.message;
    if (removal == PEEK_REMOVE) {
        slot.filled = false;
        ++TakenCount;
    }
    return 1;
}
