#pragma once

// The suffix that frees a two-field unique key: empty, else "_1", "_2"…;
// past the hundredth probe the last suffix is kept unprobed.

#include <cstdint>
#include <string>

namespace calvane {

template <class FCleExiste>
std::string SuffixeCleLibre(const std::string& APremier, const std::string& ASecond,
                            FCleExiste&& ACleExiste) {
  std::string suffixe;
  for (int32_t essai = 1; essai <= 100; ++essai) {
    if (!ACleExiste(APremier + suffixe, ASecond + suffixe)) break;
    suffixe = "_" + std::to_string(essai);
  }
  return suffixe;
}

}  // namespace calvane
