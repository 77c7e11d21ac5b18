/*
 * Compares strings byte by byte, folding only A to Z, so no locale plays a part.
 */
#include "foundation/texte/CasseAscii.h"

namespace calvane {

namespace {

char MinusculeAscii(char ACaractere) {
  return ACaractere >= 'A' && ACaractere <= 'Z' ? static_cast<char>(ACaractere - 'A' + 'a')
                                                : ACaractere;
}

}  // namespace

bool EgalesSansCasseAscii(std::string_view AChaine1, std::string_view AChaine2) {
  // Equal sizes keep index i within both strings in the loop below.
  if (AChaine1.size() != AChaine2.size()) return false;
  for (size_t i = 0; i < AChaine1.size(); ++i)
    if (MinusculeAscii(AChaine1[i]) != MinusculeAscii(AChaine2[i])) return false;
  return true;
}

}  // namespace calvane
