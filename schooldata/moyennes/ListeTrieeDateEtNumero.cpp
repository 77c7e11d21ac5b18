/*
 * Sorts date and number pairs through Comparer, whose negative answer serves as the strict
 * ordering std::sort requires.
 */
#include "schooldata/moyennes/ListeTrieeDateEtNumero.h"

#include <algorithm>

namespace calvane {

int32_t TListeTrieeDateEtNumero::Comparer(const TypeDateEtNumero& APremier,
                                          const TypeDateEtNumero& ASecond) const {
  if (APremier.LaDate == ASecond.LaDate) return 0;
  const bool avant = APremier.LaDate < ASecond.LaDate;
  // With the flag false, an earlier first date compares true with false and gives 1, so later
  // dates lead.
  return avant == FParOrdreChronologique ? -1 : 1;
}

void TListeTrieeDateEtNumero::Sort() {
  std::sort(FItems.begin(), FItems.end(),
            [this](const TypeDateEtNumero& APremier, const TypeDateEtNumero& ASecond) {
              return Comparer(APremier, ASecond) < 0;
            });
}

}  // namespace calvane
