// The hash table behind the tags, attributes, entities and options.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <span>
#include <string>
#include <string_view>

namespace html2qim {

// `fold` is given each byte as a signed value.
template <typename Fold>
size_t HashName(std::string_view name, size_t buckets, Fold fold) {
    constexpr uint32_t kMultiplier = 31;
    uint32_t hash = 0;
    for (const char c : name) hash = static_cast<uint32_t>(fold(static_cast<signed char>(c))) + kMultiplier * hash;
    return hash % buckets;
}

inline size_t HashName(std::string_view name, size_t buckets) {
    return HashName(name, buckets, [](int c) { return c; });
}

// `Record` has the fields `name` and `next`. The built-in records take no memory from the heap and never move, so
// pointers to them hold for the whole process; an added record lasts until the next `Install` or `Clear`.
template <typename Record, size_t kRows, size_t kBuckets, size_t (*Hash)(std::string_view)>
class NameTable {
public:
    void Install(std::span<const Record, kRows> rows) {
        Clear();
        for (size_t row = 0; row < kRows; ++row) Link(builtIn_[row] = rows[row]);
    }

    void Clear() {
        buckets_.fill(nullptr);
        added_.clear();
    }

    Record* Find(std::string_view name) {
        Record* record = buckets_[Hash(name)];
        while (record && record->name != name) record = record->next;
        return record;
    }

    Record& FindOrAdd(std::string_view name) {
        if (Record* record = Find(name)) return *record;
        Added& added = added_.emplace_front(Added{std::string(name), Record{}});
        added.record.name = added.name;
        return Link(added.record);
    }

    // Where the built-in row of that name is installed. There must be one.
    const Record* Handle(std::span<const Record, kRows> rows, std::string_view name) const {
        size_t row = 0;
        while (rows[row].name != name) ++row;
        return &builtIn_[row];
    }

private:
    struct Added {
        std::string name;
        Record record;
    };

    Record& Link(Record& record) {
        Record*& head = buckets_[Hash(record.name)];
        record.next = head;
        head = &record;
        return record;
    }

    std::array<Record*, kBuckets> buckets_{};
    std::array<Record, kRows> builtIn_{};
    std::forward_list<Added> added_;
};

}  // namespace html2qim
