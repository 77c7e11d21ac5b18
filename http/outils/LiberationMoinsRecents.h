#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// The bound of a cache whose entries note when they were last used (a field Usage): the least
// recently used entries of ATable are let go while ATailleTenue + ATailleVoulue passes
// ATailleMax or the table holds ANombreMax entries or more; ATailleDe gives an entry's size,
// taken off ATailleTenue. A linear walk per entry let go: for caches of a few thousand
// entries, bounded rarely.
template <class Table, class TailleDe>
void LibererMoinsRecents(Table& ATable, uint64_t& ATailleTenue, uint64_t ATailleVoulue,
                         uint64_t ATailleMax, size_t ANombreMax, TailleDe ATailleDe) {
  while (!ATable.empty() &&
         (ATailleTenue + ATailleVoulue > ATailleMax || ATable.size() >= ANombreMax)) {
    auto ancien = ATable.begin();
    for (auto it = ATable.begin(); it != ATable.end(); ++it)
      if (it->second.Usage < ancien->second.Usage) ancien = it;
    ATailleTenue -= ATailleDe(ancien->second);
    ATable.erase(ancien);
  }
}

}  // namespace calvane
