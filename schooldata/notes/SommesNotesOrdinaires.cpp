/*
 * Holds the less frequent steps of the running sums: folding codes, weighing a grade brought back
 * to the calculator's scale, and filling the one-entry cache of weighted scales. Ajouter reads
 * that cache through TPeseeEnCache, while Peser takes the same value out once for AjouterPese.
 */
#include "schooldata/notes/SommesNotesOrdinaires.h"

#include "schooldata/notes/ArithmetiqueNotes.h"

namespace calvane {

namespace en_ligne = arithmetique_notes;

void TSommesNotesOrdinaires::AjouterCode(TypeNote ANote) {
  // MoyenneSansTravail's fold of codes, one code at a time.
  if (FCodesFaits || ANote == KNoteSansValeur || ANote == FCodes) return;
  // -1 gives way to any other code, and two different ones come to -2: -1, -3, -3 give -3, then -4
  // gives -2. FCodesFaits is needed because -2 is also the starting value, which the next code
  // would replace.
  if (FCodes == KNoteNonRenseignee || FCodes == KNoteSansValeur) {
    FCodes = ANote;
  } else if (ANote != KNoteNonRenseignee) {
    FCodes = KNoteSansValeur;
    FCodesFaits = true;
  }
}

uint64_t TSommesNotesOrdinaires::PondereeRameneeSur20(TypeNote ANote, TypeNote ACoefficient,
                                                      TypeNote ABareme, TypeNote ABaremeCalcul) {
  TypeLongNote valeur = ANote;
  // A coefficient of 1.00 or more is applied before the division, so that it does not enlarge the
  // rounding: 7.00 out of 30 with coefficient 3.00 gives 420 / 30 = 14.00, where dividing first
  // gives 4.67 and then 14.01.
  if (ACoefficient >= KNoteUn) valeur = en_ligne::MultiplierNotes(valeur, ACoefficient);
  valeur = en_ligne::DiviserNotes(en_ligne::MultiplierNotes(valeur, ABaremeCalcul), ABareme);
  if (ACoefficient < KNoteUn) valeur = en_ligne::MultiplierNotes(valeur, ACoefficient);
  return EstLongNoteNumerique(valeur) ? EnCentiemes(valeur) : 0;
}

void TSommesNotesOrdinaires::PeserBareme(TypeNote ABareme, TypeNote ACoefficient) {
  FDernierConnu = true;
  FDernierBareme = ABareme;
  FDernierCoefficient = ACoefficient;
  FDernierBaremePondere = EnCentiemes(MultiplierNotesReel(ABareme, ACoefficient));
}

TSommesNotesOrdinaires::TDevoirPese TSommesNotesOrdinaires::Peser(TypeNote ACoefficient,
                                                                  TypeNote ABareme,
                                                                  bool ARamenerSur20,
                                                                  TypeNote ABaremeCalcul) {
  // A temporary object does the weighing, so no running sum or cache is touched.
  TSommesNotesOrdinaires pesee;
  pesee.PeserBareme(ARamenerSur20 ? ABaremeCalcul : ABareme, ACoefficient);
  return {ACoefficient, ABareme, ARamenerSur20, ABaremeCalcul, pesee.FDernierBaremePondere};
}

void TSommesNotesOrdinaires::Vider() {
  // The cached product depends only on its scale and coefficient, so it stays valid for the next
  // pupil.
  const TSommesNotesOrdinaires garde = *this;
  *this = TSommesNotesOrdinaires();
  FDernierConnu = garde.FDernierConnu;
  FDernierBareme = garde.FDernierBareme;
  FDernierCoefficient = garde.FDernierCoefficient;
  FDernierBaremePondere = garde.FDernierBaremePondere;
}

}  // namespace calvane
