/*
 * Converts, combines, rounds and prints grades packed as whole units above a low byte of
 * hundredths. Sums, gaps and quotients stay in integers; MultiplierNotesReel and ArrondirNote go
 * through double and come back through Decomposer, which the three ReelEn functions share before
 * each applies its own range limit. The special codes have bit 15 set and a high byte of 255, so
 * they look like large negative grades: the predicates have to be asked before the arithmetic,
 * which does not test for them. No state is kept between calls.
 */
#include "schooldata/notes/Note.h"

#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/notes/ArithmetiqueNotes.h"

namespace calvane {

namespace {

// Whole units and hundredths of a real that is not negative, the hundredths taken with an
// offset of 0.01 that absorbs the floating-point error (0.29 stays 0.29).
void Decomposer(double AReel, uint64_t& AUnites, uint32_t& ACentiemes) {
  // 4.99995 gives 99.995 + 0.01, floored to 100 hundredths, so the carry below turns it into 5.00;
  // without it the low byte would leave the range 0..99.
  double entier = std::floor(AReel);
  AUnites = static_cast<uint64_t>(entier);
  ACentiemes = static_cast<uint32_t>(std::floor((AReel - entier) * 100 + 0.01));
  if (ACentiemes > 99) {
    ACentiemes -= 100;
    ++AUnites;
  }
}

// Takes 0..99 only, since each digit is a single character: 7 gives "07".
std::string Centiemes2(uint32_t ACentiemes) {
  return std::string(1, static_cast<char>('0' + ACentiemes / 10)) +
         static_cast<char>('0' + ACentiemes % 10);
}

}  // namespace

// Wider than EstNoteNumerique: the codes -3 to -7 (absent, exempt and so on) count as given
// although they have no numeric value.
bool EstNoteRenseignee(TypeNote ANote) {
  return ANote != KNoteNonRenseignee && ANote != KNoteSansValeur;
}
TypeLongNote NoteEnLongNote(TypeNote ANote) {
  // Filling the high word with ones keeps a code a code on 32 bits: 65534 becomes 0xFFFFFFFE,
  // which is KLongNoteSansValeur. A numeric grade loses its sign flag here, so that the flag is
  // not read as 128 more units.
  if (!EstNoteNumerique(ANote)) return 0xFFFF0000u | ANote;
  return ANote & 0x7FFF;
}

TypeNote LongNoteEnNote(TypeLongNote ANote) {
  return arithmetique_notes::LongNoteEnNote(ANote);
}

// The codes are tested first because bit 15 is set in them too.
int SigneNote(TypeNote ANote) {
  if (!EstNoteNumerique(ANote)) return 0;
  return (ANote & 0x8000) ? -1 : 1;
}

// Sets the flag rather than flipping it: a grade that is already negative stays so, and a code is
// unchanged.
TypeNote NegationNote(TypeNote ANote) {
  return static_cast<TypeNote>(ANote | 0x8000);
}
TypeNote ValeurAbsolueNote(TypeNote ANote) {
  return static_cast<TypeNote>(ANote & 0x7FFF);
}

TypeLongNote AjouterLongNotes(TypeLongNote AA, TypeLongNote AB) {
  return arithmetique_notes::AjouterLongNotes(AA, AB);
}

// The result is cut to 16 bits, so the total has to stay below 256 units.
TypeNote AjouterNotes(TypeNote AA, TypeNote AB) {
  return static_cast<TypeNote>(AjouterLongNotes(AA, AB));
}

// The packed words sort like the values, so the larger one is found without unpacking, and the
// result is never negative. The borrow works as on paper: 12.30 and 9.80 give 3 units and -50
// hundredths, then 2.50.
TypeLongNote EcartLongNotes(TypeLongNote AA, TypeLongNote AB) {
  TypeLongNote grande = std::max(AA, AB);
  TypeLongNote petite = std::min(AA, AB);
  int64_t unites = static_cast<int64_t>(UnitesLongNote(grande)) - UnitesLongNote(petite);
  int64_t centiemes = static_cast<int64_t>(CentiemesLongNote(grande)) - CentiemesLongNote(petite);
  if (centiemes < 0) {
    centiemes += 100;
    --unites;
  }
  return ComposerLongNote(static_cast<uint32_t>(unites), static_cast<uint32_t>(centiemes));
}

TypeNote EcartNotes(TypeNote AA, TypeNote AB) {
  return static_cast<TypeNote>(EcartLongNotes(AA, AB));
}

// Works in hundredths and drops what lies beyond them: 12.55 by 1.50 is 1255 + 627 = 1882, hence
// 18.82.
TypeLongNote MultiplierNotes(TypeLongNote AA, TypeNote AC) {
  return arithmetique_notes::MultiplierNotes(AA, AC);
}

TypeLongNote MultiplierNotesReel(TypeNote AA, TypeNote AC) {
  return ReelEnLongNote(NoteEnReelNonSigne(AA) * NoteEnReelNonSigne(AC));
}

// The hundredths are rounded to the nearest without a carry: 1.99 by 2.00 gives 0 units and (19900
// + 100) / 200 = 100 hundredths. Readers of a quotient have to accept that 100.
TypeLongNote DiviserNotes(TypeLongNote AA, TypeLongNote AC) {
  return arithmetique_notes::DiviserNotes(AA, AC);
}

// 25.50 by 4 gives 6 units, then (100 + 50 + 2) / 4 = 38 hundredths, hence 6.38.
TypeLongNote DiviserNoteParEntier(TypeLongNote AA, uint32_t AN) {
  return arithmetique_notes::DiviserNoteParEntier(AA, AN);
}

// A code gives 0, because SigneNote is 0 for it.
double NoteEnReel(TypeNote ANote) {
  return (UnitesNote(ANote) + CentiemesNote(ANote) / 100.0) * SigneNote(ANote);
}

// Bit 15 counts as 128 units here, which lets scales and coefficients reach 255.
double NoteEnReelNonSigne(TypeNote ANote) {
  return (ANote >> 8) + (ANote & 0xFF) / 100.0;
}

double LongNoteEnReel(TypeLongNote ANote) {
  return UnitesLongNote(ANote) + CentiemesLongNote(ANote) / 100.0;
}

TypeNote ReelEnNote(double AReel) {
  uint64_t unites = 0;
  uint32_t centiemes = 0;
  Decomposer(std::fabs(AReel), unites, centiemes);
  // Tested after Decomposer's carry, so 127.99995, which becomes 128.00, is refused as well.
  if (unites >= 128) throw ERangeError("Note hors limites");
  TypeNote note = ComposerNote(static_cast<uint32_t>(unites), centiemes);
  return AReel < 0 ? NegationNote(note) : note;
}

TypeNote ReelEnNoteNonSigne(double AReel) {
  uint64_t unites = 0;
  uint32_t centiemes = 0;
  Decomposer(std::fabs(AReel), unites, centiemes);
  if (unites >= 256) throw ERangeError("Note hors limites");
  return ComposerNote(static_cast<uint32_t>(unites), centiemes);
}

TypeLongNote ReelEnLongNote(double AReel) {
  uint64_t unites = 0;
  uint32_t centiemes = 0;
  Decomposer(std::fabs(AReel), unites, centiemes);
  // The units have 24 bits above the hundredths; a larger count would be cut off by the packing.
  if (unites >= (1u << 24)) throw ERangeError("Note hors limites");
  return ComposerLongNote(static_cast<uint32_t>(unites), centiemes);
}

TypeNote ArrondirNote(TypeNote ANote, TypeArrondiNote AArrondi) {
  using A = TypeArrondiNote;
  // Most averages are not rounded: they pay no conversion.
  if (AArrondi == A::PasDArrondi) return ANote;
  double x = NoteEnReel(ANote);
  double resultat = x;
  switch (AArrondi) {
    case A::PasDArrondi:
      return ANote;
    case A::DemiPointSuperieur:
      // The three upward modes add just under one step, in hundredths, then cut to the step: 12.01
      // gives 1250.9, 25 halves, 12.50, while 12.00 gives 1249.9 and stays 12.00.
      resultat = static_cast<double>(static_cast<int64_t>(std::floor(x * 100 + 49.9)) / 50) / 2;
      break;
    case A::PointSuperieur:
      resultat = static_cast<double>(static_cast<int64_t>(std::floor(x * 100 + 99.9)) / 100);
      break;
    case A::DixiemePointSuperieur:
      resultat = static_cast<double>(static_cast<int64_t>(std::floor(x * 100 + 9.9)) / 10) / 10;
      break;
    case A::DemiPointLePlusProche:
      // nearbyint sends ties to the even number in the default rounding mode; the 0.0001 lifts
      // them, so that 12.25 gives 24.5001, 25 halves, 12.50 instead of 12.00.
      resultat = std::nearbyint(x * 2 + 0.0001) / 2;
      break;
    case A::PointLePlusProche:
      resultat = std::nearbyint(x + 0.0001);
      break;
    case A::DixiemePointLePlusProche:
      resultat = std::nearbyint(x * 10 + 0.0001) / 10;
      break;
  }
  // Rounding up can leave the range: 127.60 to the next point is 128, for which ReelEnNote raises.
  return ReelEnNote(resultat);
}

std::string NoteEnTexte(TypeNote ANote, bool ADeuxChiffres, std::string_view ASeparateur) {
  if (!EstNoteRenseignee(ANote)) return {};
  uint32_t unites = ANote >> 8;
  uint32_t centiemes = ANote & 0xFF;
  // A quotient may hold 100 hundredths: 0 units and 100 print as "1.00".
  if (centiemes >= 100) {
    unites += centiemes / 100;
    centiemes %= 100;
  }
  std::string texte = std::to_string(unites);
  if (ADeuxChiffres && texte.size() < 2) texte.insert(0, "0");
  return texte + std::string(ASeparateur) + Centiemes2(centiemes);
}

std::string NoteEnTexteEntier(TypeNote ANote, bool AAvecDecimales, std::string_view ASeparateur) {
  if (!EstNoteRenseignee(ANote)) return {};
  if (AAvecDecimales) return NoteEnTexte(ANote, false, ASeparateur);
  // The 100 hundredths of a rounded quotient already count as a unit here, and the remainder taken
  // below keeps them from rounding up a second time.
  uint32_t unites = (ANote >> 8) + (ANote & 0xFF) / 100;
  // "0" rounds the number half away from zero.
  if ((ANote & 0xFF) % 100 >= 50) ++unites;
  return std::to_string(unites);
}

}  // namespace calvane
