/*
 * Computes pupils' grade means and the figures drawn from them: bonus or malus, mean gaps, best
 * and worst grade, share of grades in an interval, and a linear rescaling around a reference. A
 * mean from a grade table first goes through MoyenneSansTravail, which reads the simple cases off
 * the table; the others fill a work table borrowed from FTableaux, apply the extreme coefficients
 * to it and take a ratio. A second path starts from sums already accumulated and follows the same
 * first cases without any table. Codes travel in the same type as numbers, so nearly every step
 * tests for a numeric grade before doing arithmetic. Table indexes run from 1 to NombreTotalNotes.
 */
#include "schooldata/moyennes/RequetesCPCalculMoyenne.h"

#include <cmath>
#include <optional>
#include <utility>

#include "schooldata/notes/ArithmetiqueNotes.h"

namespace calvane {

namespace {

// The means below run the grade arithmetic for every grade: inline (arithmetique_notes).
namespace en_ligne = arithmetique_notes;

// Splits a count of hundredths into whole units and remaining hundredths: 1234 gives 12 and 34.
// The range is not checked, so the caller must pass a value that a grade can hold.
TypeNote NoteDepuisCentiemes(uint64_t ACentiemes) {
  return ComposerNote(static_cast<uint32_t>(ACentiemes / 100),
                      static_cast<uint32_t>(ACentiemes % 100));
}

// The calculator's rules below, written over any holder of grades read through a grade table's
// face.
template <class Notes>
bool EstOrdinaire(const Notes& ATableau, int AIndice) {
  // Looks at the two flags and not at the value, so a code can be ordinary too.
  return !ATableau.FacultatifNote(AIndice) && !ATableau.FacultatifBonus(AIndice);
}

// No grade of the table optional (as a grade or as a bonus) or counted only above half the
// scale, whether a number or a code.
template <class Notes>
bool SansOptionNiSeuil(const Notes& ATableau) {
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i)
    if (!EstOrdinaire(ATableau, i) || ATableau.SiSuperieureA10(i)) return false;
  return true;
}

// Numerator of the means. Unweighted, it adds the numeric grades as they stand, whatever their
// flags, scale or coefficient. Weighted, each grade is reduced if it is a bonus set aside, brought
// to the calculator's scale if it asks for it, and multiplied by its coefficient.
template <class Notes>
TypeLongNote SommeNotesPondereesDe(const TRequetesCPCalculMoyenne& ACalcul, const Notes& ATableau,
                                   bool APondere) {
  TypeLongNote somme = 0;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
    TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note)) continue;
    if (!APondere) {
      somme = en_ligne::AjouterLongNotes(somme, note);
      continue;
    }
    TypeNote bareme = ATableau.Bareme(i);
    // A bonus set aside brings in just what exceeds half its own scale: 14 on 20 counts as 4
    // before its coefficient, and 10 or less adds nothing.
    if (ATableau.EstBonusEcarte(i)) {
      TypeNote moitie = ACalcul.DemiBaremeDe(bareme);
      if (note <= moitie) continue;
      note = EcartNotes(note, moitie);
    }
    TypeLongNote valeur = note;
    TypeNote coefficient = ATableau.Coefficient(i);
    // One of the two coefficient multiplications runs, not both: from one up it comes before the
    // change of scale, below one after it. On a scale of 20, 8 on 10 with coefficient 2 goes 16,
    // 320, 32; with coefficient 0.5 it goes 160, 16, 8. The order can affect the precision of the
    // intermediate values, so keep both branches.
    if (coefficient >= KNoteUn) valeur = en_ligne::MultiplierNotes(valeur, coefficient);
    if (ATableau.RamenerSur20(i))
      valeur =
          en_ligne::DiviserNotes(en_ligne::MultiplierNotes(valeur, ACalcul.BaremeCalcul()), bareme);
    if (coefficient < KNoteUn) valeur = en_ligne::MultiplierNotes(valeur, coefficient);
    // A product or quotient that is no longer numeric is left out, so that it does not spoil the
    // whole sum.
    if (EstLongNoteNumerique(valeur)) somme = en_ligne::AjouterLongNotes(somme, valeur);
  }
  return somme;
}

// Denominator that matches SommeNotesPondereesDe when scales are mixed. The two must keep the same
// choices: a grade rescaled there counts here for the calculator's scale times its coefficient. A
// bonus set aside adds nothing here when weighted, so its points raise the mean without widening
// the base.
template <class Notes>
TypeLongNote SommeBaremesPonderesDe(const TRequetesCPCalculMoyenne& ACalcul, const Notes& ATableau,
                                    bool APondere) {
  TypeLongNote somme = 0;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
    // Codes are skipped as in the numerator; counting the scale of an ungraded piece of work would
    // pull the mean down.
    if (!EstNoteNumerique(ATableau.Note(i))) continue;
    if (!APondere) {
      somme = en_ligne::AjouterLongNotes(somme, ATableau.Bareme(i));
    } else if (!ATableau.EstBonusEcarte(i)) {
      TypeNote bareme = ATableau.RamenerSur20(i) ? ACalcul.BaremeCalcul() : ATableau.Bareme(i);
      somme =
          en_ligne::AjouterLongNotes(somme, MultiplierNotesReel(bareme, ATableau.Coefficient(i)));
    }
  }
  return somme;
}

// Grades on scales other than the calculator's, brought to it, when the mean is on its scale.
template <class Notes>
bool EstMelange(const Notes& ATableau, TypeNote ABaremeCalcul, TypeNote ABareme) {
  // When the mean is asked on a scale other than the calculator's, this is false even if the table
  // mixes scales, and the ratio then uses the coefficients.
  return ABareme == ABaremeCalcul && ATableau.NombreNotesSurBaremeAutreQue20 > 0;
}

// Brings one grade to the calculator's scale in the mixed case: 8 on 10 becomes 8 × 20 / 10 = 16
// for a scale of 20. Otherwise the grade comes back as it is, and ABaremeNote is not read.
TypeLongNote SurBareme(const TRequetesCPCalculMoyenne& ACalcul, bool AMelange, TypeNote ANote,
                       TypeNote ABaremeNote) {
  return AMelange ? en_ligne::DiviserNotes(MultiplierNotesReel(ANote, ACalcul.BaremeCalcul()),
                                           ABaremeNote)
                  : ANote;
}

// The weighted ratio of the grades' sum to their coefficients' (or their scales').
template <class Notes>
TypeLongNote RapportDe(const TRequetesCPCalculMoyenne& ACalcul, const Notes& ANotes,
                       bool AMelange) {
  // With mixed scales the points are divided by the weighted scales and put back on the
  // calculator's: 8 on 10 rescaled with coefficient 2 gives 32 × 20 / 40 = 16. On a single scale
  // the coefficients suffice: 12 with coefficient 1 and 16 with coefficient 3 give 60 / 4 = 15.
  if (AMelange)
    return en_ligne::DiviserNotes(
        en_ligne::MultiplierNotes(SommeNotesPondereesDe(ACalcul, ANotes, true),
                                  ACalcul.BaremeCalcul()),
        SommeBaremesPonderesDe(ACalcul, ANotes, true));
  return en_ligne::DiviserNotes(SommeNotesPondereesDe(ACalcul, ANotes, true),
                                ANotes.SommeCoefficients());
}

// What a mean reads off its grades alone: none where optional grades, grades kept only above
// half the scale or extreme coefficients ask for a work table.
template <class Notes>
std::optional<TypeNote> MoyenneSansTravail(const TRequetesCPCalculMoyenne& ACalcul,
                                           const Notes& ATableau, bool APondere,
                                           TypeNote ACoefficientPlusHaute,
                                           TypeNote ACoefficientPlusBasse, TypeArrondiNote AArrondi,
                                           TypeNote ABareme) {
  // An empty optional tells the caller to build the work table, whereas KNoteSansValeur is a
  // finished answer. The order of the cases matters: the empty table, the single grade and codes
  // alone are settled before any division by a count or a sum.
  const TypeNote bareme = ACalcul.BaremeCalcul();
  const bool melange = EstMelange(ATableau, bareme, ABareme);
  const int total = ATableau.NombreTotalNotes;
  if (total == 0) return KNoteSansValeur;
  // A single grade is its own mean: its coefficient and its optional or bonus flags are not
  // consulted. Rounding and the above-half condition apply to the weighted mean alone.
  if (total == 1) {
    TypeNote note = ATableau.Note(1);
    TypeNote resultat = note;
    if (APondere) {
      TypeNote moitie = melange ? ACalcul.DemiBaremeDe(ATableau.Bareme(1)) : ACalcul.DemiBareme();
      // The comparison is strict: on a scale of 20, a lone grade of 10 that counts only above half
      // leaves no mean.
      if (ATableau.SiSuperieureA10(1) && !(note > moitie)) return KNoteSansValeur;
      if (EstNoteNumerique(note))
        resultat = en_ligne::LongNoteEnNote(SurBareme(ACalcul, melange, note, ATableau.Bareme(1)));
      ACalcul.Arrondir(resultat, AArrondi);
    } else if (EstNoteNumerique(note)) {
      resultat = en_ligne::LongNoteEnNote(SurBareme(ACalcul, melange, note, ATableau.Bareme(1)));
    }
    return resultat;
  }
  // The three counters hold numeric grades only, so all at zero in a table that is not empty means
  // codes alone. The loop then looks for one code that stands for them all.
  if (ATableau.NombreNotes == 0 && ATableau.NombreNotesFacultativesBonus == 0 &&
      ATableau.NombreNotesFacultativesNotes == 0) {
    TypeNote resultat = KNoteSansValeur;
    for (int i = 1; i <= total; ++i) {
      TypeNote note = ATableau.Note(i);
      if (note == KNoteSansValeur || note == resultat) continue;
      // KNoteNonRenseignee gives way to any more telling code, and repeats of the same code were
      // skipped just above.
      if (resultat == KNoteNonRenseignee || resultat == KNoteSansValeur) {
        resultat = note;
      } else if (note != KNoteNonRenseignee) {
        // Two different codes have no common meaning, so the result is KNoteSansValeur. The break
        // is needed: by the test above, a third code would otherwise replace that value.
        resultat = KNoteSansValeur;
        break;
      }
    }
    return resultat;
  }
  if (!APondere) {
    // With mixed scales the points are pooled, which is not the mean of the converted grades: 8 on
    // 10 and 15 on 20 give 23 × 20 / 30 = 15.33, not 15.5. Without them the sum is divided by the
    // number of numeric grades. Neither result is rounded.
    if (melange)
      return en_ligne::LongNoteEnNote(en_ligne::DiviserNotes(
          en_ligne::MultiplierNotes(SommeNotesPondereesDe(ACalcul, ATableau, false), bareme),
          SommeBaremesPonderesDe(ACalcul, ATableau, false)));
    return en_ligne::LongNoteEnNote(en_ligne::DiviserNoteParEntier(
        SommeNotesPondereesDe(ACalcul, ATableau, false),
        ATableau.NombreNotes + ATableau.NombreNotesFacultativesBonus +
            ATableau.NombreNotesFacultativesNotes));
  }
  // Ordinary grades alone, none of them kept only above half the scale, and no extreme
  // coefficient: the work table would hold the table's grades as they are, in their order, so
  // the ratio is read off the table itself.
  if (ATableau.NombreNotes > 0 && ATableau.NombreNotesFacultativesBonus == 0 &&
      ATableau.NombreNotesFacultativesNotes == 0 && ACoefficientPlusHaute == KNoteUn &&
      ACoefficientPlusBasse == KNoteUn && SansOptionNiSeuil(ATableau)) {
    TypeNote moyenne = en_ligne::LongNoteEnNote(RapportDe(ACalcul, ATableau, melange));
    ACalcul.Arrondir(moyenne, AArrondi);
    return moyenne;
  }
  return std::nullopt;
}

}  // namespace

TypeNote TRequetesCPCalculMoyenne::DemiBareme() const {
  return LongNoteEnNote(DiviserNoteParEntier(BaremeCalcul(), 2));
}
// Works in whole hundredths, and the integer division drops any remainder: a scale of 20 gives
// 2000 × 2 / 5 = 800, that is 8.
TypeNote TRequetesCPCalculMoyenne::DeuxCinquiemesBareme() const {
  return NoteDepuisCentiemes(EnCentiemes(BaremeCalcul()) * 2 / 5);
}
// Same computation with three fifths: a scale of 20 gives 12.
TypeNote TRequetesCPCalculMoyenne::TroisCinquiemesBareme() const {
  return NoteDepuisCentiemes(EnCentiemes(BaremeCalcul()) * 3 / 5);
}
uint32_t TRequetesCPCalculMoyenne::UnitesBareme() const {
  return UnitesNote(BaremeCalcul());
}

TypeNote TRequetesCPCalculMoyenne::DemiBaremeDe(TypeNote ABareme) const {
  if (ABareme == BaremeCalcul()) return DemiBareme();
  return LongNoteEnNote(DiviserNoteParEntier(ABareme, 2));
}

TypeNote TRequetesCPCalculMoyenne::Plafonner(TypeLongNote ANote) const {
  return PlafonnerSur(ANote, BaremeCalcul());
}

// Codes are passed through before the comparison; measured against the scale as numbers, they
// could be turned into a full mark.
TypeNote TRequetesCPCalculMoyenne::PlafonnerSur(TypeLongNote ANote, TypeNote ABareme) {
  if (!EstLongNoteNumerique(ANote)) return LongNoteEnNote(ANote);
  return ANote > ABareme ? ABareme : LongNoteEnNote(ANote);
}

// Appends one grade and keeps the table's counters in step with it. The extraction and the mean
// rely on these counters to choose their path, so grades should be added through here rather than
// written directly.
void TRequetesCPCalculMoyenne::AjouterNote(TypeTableauDeNotes& ATableau, TypeNote ANote,
                                           TypeNote ACoefficient, bool AFacultatifNote,
                                           bool AFacultatifBonus, bool ASiSuperieureA10,
                                           TypeNote ABareme, bool ARamenerSur20) const {
  // Room must be made before the total is incremented and the new slot written. Capacity grows by
  // five, which spares a reallocation at each addition.
  if (ATableau.NombreMaxNotes == ATableau.NombreTotalNotes)
    ATableau.FixerCapacite(static_cast<uint16_t>(ATableau.NombreMaxNotes + 5));
  int indice = ++ATableau.NombreTotalNotes;
  ATableau.SetNote(indice, ANote);
  if (EstNoteNumerique(ANote)) {
    // A numeric grade flagged both as a bonus and as optional adds to both counters, so the three
    // counters can total more than the number of numeric grades.
    if (AFacultatifBonus) ++ATableau.NombreNotesFacultativesBonus;
    if (AFacultatifNote) ++ATableau.NombreNotesFacultativesNotes;
    if (!AFacultatifBonus && !AFacultatifNote) ++ATableau.NombreNotes;
  } else {
    // A code keeps its place in the table but carries no weight.
    ACoefficient = 0;
  }
  ATableau.SetCoefficient(indice, ACoefficient);
  ATableau.SetFacultatifNote(indice, AFacultatifNote);
  ATableau.SetFacultatifBonus(indice, AFacultatifBonus);
  ATableau.SetSiSuperieureA10(indice, ASiSuperieureA10);
  ATableau.SetBareme(indice, ABareme);
  ATableau.SetRamenerSur20(indice, ARamenerSur20);
  // The comparison is with the calculator's scale, whatever it is, and codes are counted as well
  // as numbers.
  if (ABareme != BaremeCalcul()) ++ATableau.NombreNotesSurBaremeAutreQue20;
}

// Appends the chosen grades of ASource to ACible without emptying it, so successive calls build up
// one table from several kinds of grade. ATous takes everything and makes the other switches
// irrelevant.
void TRequetesCPCalculMoyenne::ExtraireNotes(const TypeTableauDeNotes& ASource,
                                             TypeTableauDeNotes& ACible, bool ATous,
                                             bool AOrdinaires, bool AFacultativesNotes, bool ABonus,
                                             bool AFiltreSuperieureA10) const {
  // The whole-table copy is possible only while the target has no storage; a target already
  // allocated may hold grades that the assignment would wipe out.
  if (!ACible.EstAlloue() && ATous) {
    ACible = ASource;
    return;
  }
  if (!ACible.EstAlloue()) ACible.ViderTableauDeNotes();
  for (int i = 1; i <= ASource.NombreTotalNotes; ++i) {
    TypeNote note = ASource.Note(i);
    bool choisie = ATous;
    if (!ATous) {
      // Each kind of grade has its own switch. A bonus must also be numeric and above half its own
      // scale, even when the filter is off.
      choisie = (EstOrdinaire(ASource, i) && AOrdinaires) ||
                (ASource.FacultatifNote(i) && AFacultativesNotes) ||
                (ASource.FacultatifBonus(i) && EstNoteNumerique(note) &&
                 AuDessusDeLaMoitie(note, ASource.Bareme(i)) && ABonus);
      // The filter concerns only grades flagged to count above half the scale; the others pass
      // whatever their value.
      if (choisie && AFiltreSuperieureA10 && ASource.SiSuperieureA10(i))
        choisie = AuDessusDeLaMoitie(note, ASource.Bareme(i));
    }
    if (choisie)
      AjouterNote(ACible, note, ASource.Coefficient(i), ASource.FacultatifNote(i),
                  ASource.FacultatifBonus(i), ASource.SiSuperieureA10(i), ASource.Bareme(i),
                  ASource.RamenerSur20(i));
  }
}

TypeLongNote TRequetesCPCalculMoyenne::SommeNotesPonderees(const TypeTableauDeNotes& ATableau,
                                                           bool APondere) const {
  return SommeNotesPondereesDe(*this, ATableau, APondere);
}

TypeLongNote TRequetesCPCalculMoyenne::SommeBaremesPonderes(const TypeTableauDeNotes& ATableau,
                                                            bool APondere) const {
  return SommeBaremesPonderesDe(*this, ATableau, APondere);
}

void TRequetesCPCalculMoyenne::Arrondir(TypeNote& ANote, TypeArrondiNote AArrondi) const {
  ArrondirSur(ANote, AArrondi, BaremeCalcul());
}

// Values from 65505 up come back untouched, neither rounded nor capped. The cap follows the
// rounding because rounding can go past the scale: if 19.5 on a scale of 19.5 becomes 20, it is
// brought back to 19.5.
void TRequetesCPCalculMoyenne::ArrondirSur(TypeNote& ANote, TypeArrondiNote AArrondi,
                                           TypeNote ABareme) {
  if (ANote >= 65505) return;
  TypeNote arrondie = ArrondirNote(ANote, AArrondi);
  ANote = arrondie > ABareme ? ABareme : arrondie;
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ATableau,
                                                   bool APondere, TypeNote ACoefficientPlusHaute,
                                                   TypeNote ACoefficientPlusBasse,
                                                   TypeArrondiNote AArrondi) const {
  // Passing the calculator's own scale is what lets EstMelange be true and grades on other scales
  // be converted.
  return CalculerMoyenneSurBareme(ATableau, APondere, ACoefficientPlusHaute, ACoefficientPlusBasse,
                                  AArrondi, BaremeCalcul());
}

void TRequetesCPCalculMoyenne::CalculerMoyennesBruteEtPonderee(
    const TSommesNotesOrdinaires& ASommes, TypeNote& ABrute, TypeNote& APonderee,
    TypeArrondiNote AArrondi) const {
  MoyennesBruteEtPondereeSur(ASommes, ABrute, APonderee, AArrondi, BaremeCalcul());
}

// The mean is left unrounded until the bonus or malus is applied, so rounding happens once, at the
// end. To the nearest unit, 12.4 plus 0.2 gives 13; rounding first would give 12, then 12.2. The
// raw mean receives neither bonus nor rounding.
void TRequetesCPCalculMoyenne::ConclureMoyennesOrdinaires(const TSommesNotesOrdinaires& ASommes,
                                                          TypeNote ABonus, TypeArrondiNote AArrondi,
                                                          TypeNote& ABrute,
                                                          TypeNote& ANette) const {
  const TypeNote bareme = BaremeCalcul();
  MoyennesBruteEtPondereeSur(ASommes, ABrute, ANette, TypeArrondiNote::PasDArrondi, bareme);
  ANette = BonusMalusSur(ANette, ABonus, bareme);
  ArrondirSur(ANette, AArrondi, bareme);
}

// Gets both means from sums gathered beforehand. Nothing here tests for optional grades,
// above-half conditions or extreme coefficients, so the sums must come from grades that have none
// of them.
void TRequetesCPCalculMoyenne::MoyennesBruteEtPondereeSur(const TSommesNotesOrdinaires& ASommes,
                                                          TypeNote& ABrute, TypeNote& APonderee,
                                                          TypeArrondiNote AArrondi,
                                                          TypeNote ABareme) const {
  // Grades on other scales brought to the calculator's (EstMelange).
  const bool melange = ASommes.FAutresBaremes > 0;
  // MoyenneSansTravail's first cases: no grade, one grade, codes alone.
  if (ASommes.FTotal == 0) {
    ABrute = APonderee = KNoteSansValeur;
    return;
  }
  if (ASommes.FTotal == 1) {
    const TypeNote note = ASommes.FPremiere;
    // As in the table path, a lone grade is converted if needed and its coefficient ignored. A
    // code goes through as it is, since the conversion is for numbers.
    ABrute =
        EstNoteNumerique(note)
            ? en_ligne::LongNoteEnNote(SurBareme(*this, melange, note, ASommes.FBaremePremiere))
            : note;
    APonderee = ABrute;
    ArrondirSur(APonderee, AArrondi, ABareme);
    return;
  }
  // FCodes is taken as the code already settled for the whole set. Returning here also keeps the
  // division by FNumeriques below from meeting zero.
  if (ASommes.FNumeriques == 0) {
    ABrute = APonderee = ASommes.FCodes;
    return;
  }
  // The sums are held in hundredths. For 12 with coefficient 1 and 16 with coefficient 3, FNotes
  // is 2800, FNotesPonderees 6000 and FCoefficients 400: the raw mean is 28 / 2 = 14 and the
  // weighted one 60 / 4 = 15.
  const TypeLongNote notes = en_ligne::DepuisCentiemes(ASommes.FNotes),
                     notesPonderees = en_ligne::DepuisCentiemes(ASommes.FNotesPonderees);
  if (melange) {
    ABrute = en_ligne::LongNoteEnNote(en_ligne::DiviserNotes(
        en_ligne::MultiplierNotes(notes, ABareme), en_ligne::DepuisCentiemes(ASommes.FBaremes)));
    APonderee = en_ligne::LongNoteEnNote(
        en_ligne::DiviserNotes(en_ligne::MultiplierNotes(notesPonderees, ABareme),
                               en_ligne::DepuisCentiemes(ASommes.FBaremesPonderes)));
  } else {
    ABrute = en_ligne::LongNoteEnNote(en_ligne::DiviserNoteParEntier(notes, ASommes.FNumeriques));
    APonderee = en_ligne::LongNoteEnNote(
        en_ligne::DiviserNotes(notesPonderees, en_ligne::DepuisCentiemes(ASommes.FCoefficients)));
  }
  // Only the weighted mean is rounded and capped; ABrute keeps its full precision.
  ArrondirSur(APonderee, AArrondi, ABareme);
}

// Handles what MoyenneSansTravail declines: optional grades, bonuses, above-half conditions and
// extreme coefficients. Extreme coefficients are applied before bonuses are added to ordinary or
// optional grades, so that a bonus does not take the place of the highest or lowest grade.
TypeNote TRequetesCPCalculMoyenne::CalculerMoyenneSurBareme(
    const TypeTableauDeNotes& ATableau, bool APondere, TypeNote ACoefficientPlusHaute,
    TypeNote ACoefficientPlusBasse, TypeArrondiNote AArrondi, TypeNote ABareme) const {
  if (const std::optional<TypeNote> moyenne =
          MoyenneSansTravail(*this, ATableau, APondere, ACoefficientPlusHaute,
                             ACoefficientPlusBasse, AArrondi, ABareme))
    return *moyenne;
  const TypeNote bareme = BaremeCalcul();
  const bool melange = EstMelange(ATableau, bareme, ABareme);
  const int total = ATableau.NombreTotalNotes;
  TypeTableauDeNotes travail = FTableaux.Prendre();
  // The table is captured by reference, so each call computes the ratio of what the work table
  // holds at that moment.
  auto rapport = [&] { return RapportDe(*this, travail, melange); };
  TypeLongNote resultat = 0;
  // Bonuses are the only numeric grades here, so the whole table is taken and they receive the
  // extreme coefficients themselves.
  if (ATableau.NombreNotes == 0 && ATableau.NombreNotesFacultativesNotes == 0) {
    ExtraireNotes(ATableau, travail, true, false, false, false, false);
    travail.AppliquerCoefficientsExtremes(ACoefficientPlusHaute, ACoefficientPlusBasse);
    resultat = rapport();
  } else if (ATableau.NombreNotes == 0) {
    // Without ordinary grades, the optional ones serve as the base of the mean and are not
    // compared with anything first.
    ExtraireNotes(ATableau, travail, false, false, true, false, true);
    travail.AppliquerCoefficientsExtremes(ACoefficientPlusHaute, ACoefficientPlusBasse);
    ExtraireNotes(ATableau, travail, false, false, false, true, true);
    resultat = rapport();
  } else {
    // A first mean is computed without the optional grades; it is the mark each of them must beat
    // to be kept.
    ExtraireNotes(ATableau, travail, false, true, false, false, true);
    travail.AppliquerCoefficientsExtremes(ACoefficientPlusHaute, ACoefficientPlusBasse);
    if (ATableau.NombreNotesFacultativesBonus > 0)
      ExtraireNotes(ATableau, travail, false, false, false, true, true);
    resultat = rapport();
    if (ATableau.NombreNotesFacultativesNotes > 0) {
      TypeLongNote premier = resultat;
      // The table is rebuilt from the ordinary grades because the first pass has already altered
      // coefficients and added bonuses. The extreme coefficients must be set again with the
      // retained optional grades in the running.
      travail.ViderTableauDeNotes();
      ExtraireNotes(ATableau, travail, false, true, false, false, true);
      for (int i = 1; i <= total; ++i) {
        if (!ATableau.FacultatifNote(i)) continue;
        TypeNote note = ATableau.Note(i);
        TypeNote baremeNote = ATableau.Bareme(i);
        if (ATableau.SiSuperieureA10(i) && !AuDessusDeLaMoitie(note, baremeNote)) continue;
        // An optional grade must be strictly above the first mean, compared on the same scale.
        // With 10 and 12 giving 11, a 13 of equal weight is kept and gives 35 / 3 = 11.67, while
        // an 11 is dropped. If the first mean is not numeric, this test excludes nothing.
        if (EstLongNoteNumerique(premier) &&
            !(SurBareme(*this, melange, note, baremeNote) > premier))
          continue;
        AjouterNote(travail, note, ATableau.Coefficient(i), true, ATableau.FacultatifBonus(i),
                    ATableau.SiSuperieureA10(i), melange ? baremeNote : bareme,
                    melange && ATableau.RamenerSur20(i));
      }
      travail.AppliquerCoefficientsExtremes(ACoefficientPlusHaute, ACoefficientPlusBasse);
      ExtraireNotes(ATableau, travail, false, false, false, true, true);
      resultat = rapport();
    }
  }
  // Each table taken must be given back to FTableaux. The result is already a plain value, so the
  // work table is no longer needed, and it must not be used after the move.
  FTableaux.Rendre(std::move(travail));
  TypeNote moyenne = LongNoteEnNote(resultat);
  Arrondir(moyenne, AArrondi);
  return moyenne;
}

TypeNote TRequetesCPCalculMoyenne::AppliquerBonusMalus(TypeNote ANote, TypeNote ADelta) const {
  return BonusMalusSur(ANote, ADelta, BaremeCalcul());
}

// Adds or subtracts a delta and keeps the result between 0 and the scale. If the grade or the
// delta is a code, the grade comes back unchanged.
TypeNote TRequetesCPCalculMoyenne::BonusMalusSur(TypeNote ANote, TypeNote ADelta,
                                                 TypeNote ABareme) {
  if (!EstNoteNumerique(ANote) || !EstNoteNumerique(ADelta)) return ANote;
  // This bit marks a delta to subtract. The malus is compared with the grade first, because the
  // result cannot go below zero: 12 less 2 gives 10, 12 less 13 gives 0.
  if (ADelta & 0x8000) {
    TypeNote ecart = ValeurAbsolueNote(ADelta);
    if (ecart > ANote) return 0;
    return PlafonnerSur(EcartNotes(ANote, ecart), ABareme);
  }
  return PlafonnerSur(AjouterLongNotes(ANote, ADelta), ABareme);
}

// Averages separately the distances of the grades above and below the reference: around 10, the
// grades 8, 14 and 16 give (4 + 6) / 2 = 5 above and 2 below. A grade equal to the reference
// enters neither average. Grades are compared as they stand, without coefficient or change of
// scale.
void TRequetesCPCalculMoyenne::CalculerEcartsMoyens(const TypeTableauDeNotes& ATableau,
                                                    TypeNote AReference, TypeArrondiNote AArrondi,
                                                    TypeNote& AEcartSuperieur,
                                                    TypeNote& AEcartInferieur) const {
  // Set before any exit, so an unusable reference or a table without ordinary numeric grades
  // yields two zero gaps.
  AEcartSuperieur = 0;
  AEcartInferieur = 0;
  if (!EstNoteNumerique(AReference) || ATableau.NombreTotalNotes == 0 || ATableau.NombreNotes == 0)
    return;
  TypeLongNote dessus = 0, dessous = 0;
  uint32_t nombreDessus = 0, nombreDessous = 0;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
    TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note)) continue;
    if (note > AReference) {
      dessus = AjouterLongNotes(dessus, EcartNotes(note, AReference));
      ++nombreDessus;
    } else if (note < AReference) {
      dessous = AjouterLongNotes(dessous, EcartNotes(AReference, note));
      ++nombreDessous;
    }
  }
  // A side with no grade keeps its zero, which also avoids dividing by zero.
  if (nombreDessus) AEcartSuperieur = LongNoteEnNote(DiviserNoteParEntier(dessus, nombreDessus));
  if (nombreDessous) AEcartInferieur = LongNoteEnNote(DiviserNoteParEntier(dessous, nombreDessous));
  AEcartSuperieur = ArrondirNote(AEcartSuperieur, AArrondi);
  AEcartInferieur = ArrondirNote(AEcartInferieur, AArrondi);
}

namespace {

bool AUneNoteNumerique(const TypeTableauDeNotes& ATableau) {
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i)
    if (EstNoteNumerique(ATableau.Note(i))) return true;
  return false;
}

}  // namespace

TypeNote TRequetesCPCalculMoyenne::NoteLaPlusHaute(const TypeTableauDeNotes& ATableau) const {
  // With codes alone the search below would return its starting value as if it were a grade.
  if (!AUneNoteNumerique(ATableau)) return KNoteSansValeur;
  // As soon as one scale differs, grades are ranked by their share of their own scale: 9 on 10
  // beats 16 on 20. The grade returned is still the 9, on its own scale.
  bool ratio = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
  TypeNote meilleure = 0;
  TypeLongNote reference = 0;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
    TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note) || ATableau.EstBonusEcarte(i)) continue;
    TypeLongNote valeur = ratio ? DiviserNotes(note, ATableau.Bareme(i)) : note;
    // The strict comparison keeps the first of equal grades.
    if (valeur > reference) {
      meilleure = note;
      reference = valeur;
    }
  }
  return meilleure;
}

TypeNote TRequetesCPCalculMoyenne::NoteLaPlusBasse(const TypeTableauDeNotes& ATableau) const {
  if (!AUneNoteNumerique(ATableau)) return KNoteSansValeur;
  bool ratio = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
  // The starting point must compare above the grades sought: the numeric value of a code when they
  // are compared directly, a ratio of one when they are compared by share of their scale.
  TypeNote meilleure = ratio ? BaremeCalcul() : KNoteNonRenseignee;
  TypeLongNote reference = ratio ? DiviserNotes(BaremeCalcul(), BaremeCalcul()) : meilleure;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
    TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note) || ATableau.EstBonusEcarte(i)) continue;
    TypeLongNote valeur = ratio ? DiviserNotes(note, ATableau.Bareme(i)) : note;
    if (valeur < reference) {
      meilleure = note;
      reference = valeur;
    }
  }
  return meilleure;
}

// Both bounds are included and are expressed on the calculator's scale. Grades on another scale
// are converted before the test, so with a scale of 20, 7 on 10 is tested as 14.
int TRequetesCPCalculMoyenne::CompterNotesDansIntervalle(const TypeTableauDeNotes& ATableau,
                                                         TypeNote ABorneInferieure,
                                                         TypeNote ABorneSuperieure) const {
  int nombre = 0;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
    TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note) || ATableau.EstBonusEcarte(i)) continue;
    TypeNote bareme = ATableau.Bareme(i);
    TypeLongNote valeur = bareme == BaremeCalcul()
                              ? note
                              : DiviserNotes(MultiplierNotesReel(note, BaremeCalcul()), bareme);
    if (valeur >= ABorneInferieure && valeur <= ABorneSuperieure) ++nombre;
  }
  return nombre;
}

double TRequetesCPCalculMoyenne::PourcentageNotesDansIntervalle(const TypeTableauDeNotes& ATableau,
                                                                TypeNote ABorneInferieure,
                                                                TypeNote ABorneSuperieure,
                                                                int ADecimales) const {
  if (ATableau.NombreNotes == 0) return 0;
  uint64_t puissance = 1;
  for (int i = 0; i < ADecimales; ++i) puissance *= 10;
  uint64_t nombre = static_cast<uint64_t>(
      CompterNotesDansIntervalle(ATableau, ABorneInferieure, ABorneSuperieure));
  // The percentage is truncated, not rounded, to ADecimales places, and multiplying before the
  // integer division preserves those places: 2 grades out of 3 with two decimals give 100 × 2 ×
  // 100 / 3 = 6666, then 66.66.
  uint64_t tronque = puissance * nombre * 100 / ATableau.NombreNotes;
  return static_cast<double>(tronque) / static_cast<double>(puissance);
}

// Moves a grade so that its distance to the reference, measured in mean gaps, becomes the same
// number of target gaps around ABase. With reference 10, mean gap above 5, target gap 3 and base
// 12, a 14 becomes 12 + 4 × 3 / 5 = 14.4. Each side uses its own pair of gaps.
TypeNote TRequetesCPCalculMoyenne::CalculerHyperNote(TypeNote ANote, TypeNote AReference,
                                                     TypeNote AEcartMoyenSuperieur,
                                                     TypeNote AEcartMoyenInferieur, TypeNote ABase,
                                                     TypeNote AEcartCibleSuperieur,
                                                     TypeNote AEcartCibleInferieur) const {
  if (!EstNoteNumerique(ANote)) return ANote;
  if (ANote == AReference) return ABase;
  if (ANote > AReference) {
    // A zero mean gap gives no unit of measure and cannot be a divisor, so the grade falls on the
    // base.
    if (AEcartMoyenSuperieur == 0) return ABase;
    TypeLongNote ajout =
        DiviserNotes(MultiplierNotesReel(EcartNotes(ANote, AReference), AEcartCibleSuperieur),
                     AEcartMoyenSuperieur);
    return Plafonner(AjouterLongNotes(ABase, ajout));
  }
  if (AEcartMoyenInferieur == 0) return ABase;
  TypeLongNote retrait =
      DiviserNotes(MultiplierNotesReel(EcartNotes(AReference, ANote), AEcartCibleInferieur),
                   AEcartMoyenInferieur);
  // Tested before subtracting, as the result stops at zero; on the upper side Plafonner does the
  // same at the scale.
  if (retrait > ABase) return 0;
  return LongNoteEnNote(EcartLongNotes(ABase, retrait));
}

void TRequetesCPCalculMoyenne::CalculerHyperNoteEtEcarts(
    TypeNote ANote, TypeNote AEcartSuperieur, TypeNote AEcartInferieur, TypeNote AReference,
    TypeNote AEcartMoyenSuperieur, TypeNote AEcartMoyenInferieur, TypeNote ABase,
    TypeNote AEcartCibleSuperieur, TypeNote AEcartCibleInferieur, TypeNote& AHyperNote,
    TypeNote& AEcartSuperieurConverti, TypeNote& AEcartInferieurConverti) const {
  AHyperNote = CalculerHyperNote(ANote, AReference, AEcartMoyenSuperieur, AEcartMoyenInferieur,
                                 ABase, AEcartCibleSuperieur, AEcartCibleInferieur);
  // Gaps are lengths, not positions: they take the same proportion as the grade but neither the
  // base nor a cap. A gap of 4 with target 3 and mean 5 becomes 2.4, and a zero mean gap gives 0.
  const auto convertir = [](TypeNote AEcart, TypeNote ACible, TypeNote AMoyen) -> TypeNote {
    if (AMoyen == 0) return 0;
    return LongNoteEnNote(DiviserNotes(MultiplierNotesReel(AEcart, ACible), AMoyen));
  };
  AEcartSuperieurConverti = convertir(AEcartSuperieur, AEcartCibleSuperieur, AEcartMoyenSuperieur);
  AEcartInferieurConverti = convertir(AEcartInferieur, AEcartCibleInferieur, AEcartMoyenInferieur);
}

}  // namespace calvane
