/*
 * Type-independent arithmetic and error raising for the merge sort.
 */
#include "foundation/collections/MergeSort.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

int32_t TMergeSortOutils::MinRunLength(int32_t ALongueur) {
  int32_t decale = 0;
  while (ALongueur >= KMinMerge) {
    // Any 1-bit lost adds one at the end: 100 becomes 50, then 25; 65 becomes 32, then 16, and
    // gives 17.
    decale |= ALongueur & 1;
    ALongueur >>= 1;
  }
  return ALongueur + decale;
}

size_t TMergeSortOutils::TailleTamponFusion(int32_t ABesoin) {
  if (ABesoin <= KTailleTamponInterne) return KTailleTamponInterne;
  size_t taille = 1;
  while (taille <= static_cast<size_t>(ABesoin)) taille <<= 1;
  return taille;
}

void TMergeSortOutils::LeverErreur(const char* AMessage) {
  throw Exception(AMessage);
}

}  // namespace calvane
