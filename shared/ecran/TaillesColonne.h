#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// The screen sizes (and the export and print forms) a list column keeps a width for: the
// printed lists and the stored list layouts read the same slots.
enum TypeGenreTailleColonne : uint8_t {
  TailleCol640X480,
  TailleCol800X600,
  TailleCol1024X768,
  TailleCol1152X864,
  TailleCol1280X1024,
  TailleCol1600X1200,
  TailleColAutre1,
  TailleColAutre2,
  TailleColExp,
  TailleColImp
};
inline constexpr size_t kNombreTaillesColonne = TailleColImp + 1;

}  // namespace calvane
