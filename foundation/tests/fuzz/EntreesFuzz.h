#pragma once

// The entry points of the fuzz targets (fuzz/): one per decoder of outside bytes.
// Each takes any bytes, decodes them as a peer's or a file's, and returns; a
// refusal (an Exception) is an answer, anything else (a crash, a sanitizer
// report, another exception) is a fault. The tests replay the committed corpus
// through the same functions (CorpusFuzzTest.cpp).

#include <cstdint>
#include <span>
#include <string_view>

namespace calvane::fuzz {

struct TEntreeFuzz {
  std::string_view Nom;  // also the corpus folder: fuzz/corpus/<Nom>
  void (*Executer)(std::span<const uint8_t> AOctets);
};

// Every entry, in a fixed order.
std::span<const TEntreeFuzz> EntreesFuzz();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzz(std::string_view ANom);

}  // namespace calvane::fuzz
