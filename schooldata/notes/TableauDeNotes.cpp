/*
 * Sizes and empties a grade table made of seven parallel arrays, and finds the extremes, ranks and
 * coefficient sums of its grades. Positions run from 1 to NombreTotalNotes, and the arrays share
 * the length NombreMaxNotes, so they have to be resized together. As soon as one grade is on
 * another scale, comparisons use the quotient of grade by scale instead of the grade itself.
 */
#include "schooldata/notes/TableauDeNotes.h"

namespace calvane {

// Entries that still fit are kept and new places are 0 or false; the counts of grades are not
// adjusted.
void TypeTableauDeNotes::FixerCapacite(uint16_t ACapacite) {
  NombreMaxNotes = ACapacite;
  FTableNotes.resize(ACapacite);
  FTableCoefficients.resize(ACapacite);
  FTableBaremes.resize(ACapacite);
  FTableFacultatifsBonus.resize(ACapacite);
  FTableFacultatifsNotes.resize(ACapacite);
  FTableSiSuperieuresA10.resize(ACapacite);
  FTableRamenerSur20.resize(ACapacite);
}

void TypeTableauDeNotes::InitialiserTableauDeNotes() {
  *this = TypeTableauDeNotes();
}

namespace {

// Each array filled anew, in the memory it holds: an average empties three tables for every
// pupil and service, and growing an empty array of Booleans takes the general insertion path.
// Inline, so that the five places of an average's tables are a constant.
[[gnu::always_inline]] inline void Vider(TypeTableauDeNotes& ATableau, uint16_t ACapacite) {
  ATableau.NombreNotes = 0;
  ATableau.NombreNotesFacultativesBonus = 0;
  ATableau.NombreNotesFacultativesNotes = 0;
  ATableau.NombreNotesSurBaremeAutreQue20 = 0;
  ATableau.NombreTotalNotes = 0;
  ATableau.NombreMaxNotes = ACapacite;
  // assign overwrites every place, so no earlier grade survives, and it reuses the memory while
  // the capacity suffices.
  ATableau.FTableNotes.assign(ACapacite, 0);
  ATableau.FTableCoefficients.assign(ACapacite, 0);
  ATableau.FTableBaremes.assign(ACapacite, 0);
  ATableau.FTableFacultatifsBonus.assign(ACapacite, false);
  ATableau.FTableFacultatifsNotes.assign(ACapacite, false);
  ATableau.FTableSiSuperieuresA10.assign(ACapacite, false);
  ATableau.FTableRamenerSur20.assign(ACapacite, false);
}

}  // namespace

void TypeTableauDeNotes::ViderTableauDeNotes() {
  Vider(*this, 5);
}

void TypeTableauDeNotes::ViderTableauDeNotes(uint16_t ACapacite) {
  Vider(*this, ACapacite);
}

// A bonus stands as a grade of its own only while both counters are 0; one grade of either other
// kind sets it aside.
bool TypeTableauDeNotes::EstBonusEcarte(int AIndice) const {
  return FacultatifBonus(AIndice) && (NombreNotes > 0 || NombreNotesFacultativesNotes > 0);
}

TypeLongNote TypeTableauDeNotes::SommeCoefficients() const {
  TypeLongNote somme = 0;
  for (int i = 1; i <= NombreTotalNotes; ++i)
    if (EstNoteNumerique(Note(i)) && !EstBonusEcarte(i))
      somme = AjouterLongNotes(somme, Coefficient(i));
  return somme;
}

namespace {

// Returns -1 when nothing qualifies. On equal values the larger coefficient wins, then the earlier
// position. With mixed scales, 15.00 out of 20 gives 0.75 and loses to 8.00 out of 10, which gives
// 0.80.
template <class Meilleur>
int IndiceExtreme(const TypeTableauDeNotes& ATableau, TypeLongNote ADepart, Meilleur AMeilleur) {
  int indice = -1;
  TypeLongNote meilleure = ADepart;
  TypeNote coefficient = 0;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
    TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note) || ATableau.EstBonusEcarte(i)) continue;
    TypeLongNote valeur =
        ATableau.NombreNotesSurBaremeAutreQue20 > 0 ? DiviserNotes(note, ATableau.Bareme(i)) : note;
    if (AMeilleur(valeur, meilleure) ||
        (valeur == meilleure && ATableau.Coefficient(i) > coefficient)) {
      indice = i;
      meilleure = valeur;
      coefficient = ATableau.Coefficient(i);
    }
  }
  return indice;
}

}  // namespace

int TypeTableauDeNotes::IndiceNoteLaPlusHaute() const {
  return IndiceExtreme(*this, 0, [](TypeLongNote AA, TypeLongNote AB) { return AA > AB; });
}

// 65535 lies above every numeric grade word, so on a single scale the first grade that counts
// replaces it.
int TypeTableauDeNotes::IndiceNoteLaPlusBasse() const {
  return IndiceExtreme(*this, 65535, [](TypeLongNote AA, TypeLongNote AB) { return AA < AB; });
}

void TypeTableauDeNotes::AppliquerCoefficientsExtremes(TypeNote ACoefficientPlusHaute,
                                                       TypeNote ACoefficientPlusBasse) {
  // The highest grade is treated first, and the second search sees its changed coefficient when it
  // settles ties. A lone grade is both extremes and takes both factors: 2.00 with 1.50 and 0.50
  // becomes 3.00, then 1.50. A factor of 1.00 skips the search, having nothing to change.
  if (NombreNotes == 0) return;
  constexpr TypeNote un = ComposerNote(1, 0);
  if (ACoefficientPlusHaute != un) {
    int indice = IndiceNoteLaPlusHaute();
    if (indice > 0)
      SetCoefficient(
          indice, LongNoteEnNote(MultiplierNotesReel(Coefficient(indice), ACoefficientPlusHaute)));
  }
  if (ACoefficientPlusBasse != un) {
    int indice = IndiceNoteLaPlusBasse();
    if (indice > 0)
      SetCoefficient(
          indice, LongNoteEnNote(MultiplierNotesReel(Coefficient(indice), ACoefficientPlusBasse)));
  }
}

// One more than the number of strictly higher grades, so equal grades share a rank: among 15, 12,
// 12 and 9, a 12 is second and the 9 fourth. A code has rank 0. The grade asked about need not be
// in the table, and bonuses set aside elsewhere still count here.
int TypeTableauDeNotes::RangNote(TypeNote ANote, TypeNote ABareme) const {
  if (!EstNoteNumerique(ANote)) return 0;
  bool ratio = NombreNotesSurBaremeAutreQue20 > 0;
  TypeLongNote reference = ratio ? DiviserNotes(ANote, ABareme) : ANote;
  int rang = 1;
  for (int i = 1; i <= NombreTotalNotes; ++i) {
    TypeNote note = Note(i);
    if (!EstNoteNumerique(note)) continue;
    TypeLongNote valeur = ratio ? DiviserNotes(note, Bareme(i)) : note;
    if (valeur > reference) ++rang;
  }
  return rang;
}

}  // namespace calvane
