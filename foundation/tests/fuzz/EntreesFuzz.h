#pragma once

// The entry points of the fuzz targets (fuzz/): one per decoder of outside bytes.
// Each takes any bytes, decodes them as a peer's or a file's, and returns; a
// refusal (an Exception) is an answer, anything else (a crash, a sanitizer
// report, another exception) is a fault. The tests replay the committed corpus
// through the same functions (CorpusFuzzTest.cpp).

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane::fuzz {

struct TEntreeFuzz {
  std::string_view Nom;  // also the corpus folder: fuzz/corpus/<Nom>
  void (*Executer)(std::span<const uint8_t> AOctets);
};

// Every entry, in a fixed order.
std::span<const TEntreeFuzz> EntreesFuzz();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzz(std::string_view ANom);

// Helpers of every layer's entries.

// The entry of that name in a layer's list; null when none.
inline const TEntreeFuzz* TrouverEntreeFuzz(std::span<const TEntreeFuzz> AEntrees,
                                            std::string_view ANom) {
  for (const TEntreeFuzz& entree : AEntrees)
    if (entree.Nom == ANom) return &entree;
  return nullptr;
}

// The bytes as a string view, for the readers that take one.
inline std::string_view Vue(std::span<const uint8_t> AOctets) {
  return {reinterpret_cast<const char*>(AOctets.data()), AOctets.size()};
}

// Runs a decoder: a refusal is an Exception, nothing else.
template <class F>
void Essayer(F&& ADecoder) {
  try {
    ADecoder();
  } catch (const Exception&) {
  }
}

}  // namespace calvane::fuzz
