// The character entities of HTML 4.0.
#pragma once

#include <cstddef>
#include <string_view>

namespace html2qim {

struct EntityDef {
    std::string_view name;
    int code = 0;
    EntityDef* next = nullptr;
};

void BuildEntityTable();
void DestroyEntityTable();

size_t HashEntityName(std::string_view name);
const EntityDef* LookupEntity(std::string_view name);
const EntityDef& DefineEntity(std::string_view name, int code);

// The code point of a reference, given with its "&" and without its ";". Not above 0 when it names nothing; a number
// too large for the result gives the largest one.
int EntityCodeOf(std::string_view reference);

// Empty when no built-in entity has that code.
std::string_view EntityNameOf(int code);

}  // namespace html2qim
