#pragma once

// The sums, products and quotients of grades (Note.h) as inline functions, for the loops that
// run them for every grade of every average: the calculator's means and ordinary grades. The
// functions of Note.h are these.

#include <cstdint>

#include "schooldata/notes/Note.h"

namespace calvane::arithmetique_notes {

constexpr TypeLongNote DepuisCentiemes(uint64_t ACentiemes) {
  return static_cast<TypeLongNote>((ACentiemes / 100) * 256 + ACentiemes % 100);
}

// A code keeps its value in the low word.
inline TypeNote LongNoteEnNote(TypeLongNote ANote) {
  return static_cast<TypeNote>(ANote);
}

inline TypeLongNote AjouterLongNotes(TypeLongNote AA, TypeLongNote AB) {
  uint32_t unites = UnitesLongNote(AA) + UnitesLongNote(AB);
  uint32_t centiemes = CentiemesLongNote(AA) + CentiemesLongNote(AB);
  while (centiemes >= 100) {
    centiemes -= 100;
    ++unites;
  }
  return ComposerLongNote(unites, centiemes);
}

inline TypeLongNote MultiplierNotes(TypeLongNote AA, TypeNote AC) {
  const uint64_t a = EnCentiemes(AA);
  return DepuisCentiemes(a * UnitesNote(AC) + a * CentiemesNote(AC) / 100);
}

inline TypeLongNote DiviserNotes(TypeLongNote AA, TypeLongNote AC) {
  const uint64_t a = EnCentiemes(AA);
  const uint64_t c = EnCentiemes(AC);
  if (c == 0) return KLongNoteSansValeur;
  return ComposerLongNote(static_cast<uint32_t>(a / c),
                          static_cast<uint32_t>(((a % c) * 100 + c / 2) / c));
}

inline TypeLongNote DiviserNoteParEntier(TypeLongNote AA, uint32_t AN) {
  if (AN == 0) return KLongNoteSansValeur;
  if (AN == 1) return AA;
  const uint32_t unites = UnitesLongNote(AA);
  return ComposerLongNote(unites / AN, ((unites % AN) * 100 + CentiemesLongNote(AA) + AN / 2) / AN);
}

}  // namespace calvane::arithmetique_notes
