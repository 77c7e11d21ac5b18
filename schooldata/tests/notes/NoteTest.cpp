/*
 * Checks grades packed into one integer, their conversion, arithmetic, rounding and text, then the
 * table that gathers grades with their coefficients and scales. A grade holds units times 256 plus
 * hundredths, with a sign bit above them, and special codes share the same type. Products and
 * quotients come back as a separate long type. The table is indexed from 1, and its counters are
 * public fields that the caller keeps in step with the rows.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/notes/Note.h"
#include "schooldata/notes/TableauDeNotes.h"
#include "schooldata/tests/notes/NoteEssai.h"

namespace calvane {
namespace {

TEST(Note, EncodingAndSpecialCodes) {
  // 12 * 256 + 50 = 3122. For -1.5 the sign bit is added: 32768 + 256 + 50 = 33074.
  EXPECT_EQ(N(12, 50), 3122);
  EXPECT_EQ(N(20), 5120);
  EXPECT_EQ(ReelEnNote(-1.5), 33074);
  // In binary floating point 0.29 * 100 falls just under 29, so truncating instead of rounding
  // would give 28 hundredths.
  EXPECT_EQ(ReelEnNote(0.29), N(0, 29));
  EXPECT_TRUE(EstNoteNumerique(N(127, 99)));
  // The codes run from KNoteNonRendu to the top of the type; the loop ends when the increment
  // wraps round to 0.
  for (TypeNote code = KNoteNonRendu; code != 0; ++code) EXPECT_FALSE(EstNoteNumerique(code));
  EXPECT_FALSE(EstNoteRenseignee(KNoteNonRenseignee));
  EXPECT_FALSE(EstNoteRenseignee(KNoteSansValeur));
  EXPECT_TRUE(EstNoteRenseignee(KNoteAbsent));
  EXPECT_EQ(SigneNote(KNoteAbsent), 0);
  EXPECT_EQ(SigneNote(ReelEnNote(-2)), -1);
}

TEST(Note, ReelEnNoteRefusesWhatTheSignBitWouldTurnNegative) {
  // 127.99 packs to 32611, the largest magnitude. 128 * 256 would be 32768, exactly the sign bit,
  // so the conversion throws.
  EXPECT_EQ(ReelEnNote(127.99), N(127, 99));
  EXPECT_THROW(ReelEnNote(128), ERangeError);
  EXPECT_THROW(ReelEnNote(-200.5), ERangeError);
}

TEST(Note, Arithmetic) {
  // The hundredths carry at 100 and not at 256: 37 + 85 = 122 gives one more unit and 22.
  EXPECT_EQ(AjouterNotes(N(12, 37), N(7, 85)), N(20, 22));
  EXPECT_EQ(EcartNotes(N(7, 85), N(12, 37)), N(4, 52));
  // The exact product is 6.725 and the expected result 6.72, whereas 2 / 3 below comes to 0.67.
  EXPECT_EQ(MultiplierNotes(N(13, 45), N(0, 50)), ComposerLongNote(6, 72));
  EXPECT_EQ(MultiplierNotes(N(13, 45), N(2)), ComposerLongNote(26, 90));
  EXPECT_EQ(DiviserNotes(N(2), N(3)), ComposerLongNote(0, 67));
  // Dividing by zero yields the value-less long grade and does not throw, so callers have to test
  // for it.
  EXPECT_EQ(DiviserNotes(N(2), 0), KLongNoteSansValeur);
  TypeLongNote moitie = DiviserNoteParEntier(N(1, 99), 2);
  // 1.99 / 2 = 0.995 rounds to 100 hundredths with no carry into the units. Such a long grade is
  // worth 1.00 but differs in its parts from one unit and 0 hundredths.
  EXPECT_EQ(moitie, ComposerLongNote(0, 100));
  EXPECT_DOUBLE_EQ(LongNoteEnReel(moitie), 1.0);
  EXPECT_EQ(DiviserNoteParEntier(N(5), 0), KLongNoteSansValeur);
}

TEST(Note, RoundingModes) {
  using A = TypeArrondiNote;
  struct Cas {
    TypeNote Note;
    A Arrondi;
    TypeNote Attendu;
  };
  // Ties go up: 12.50 becomes 13 and 12.25 becomes 12.30. The "Superieur" modes lift any excess,
  // so 12.01 becomes 12.50 or 13, but leave an exact 12 alone. 12.74 lies just under the 12.75
  // midpoint and falls back to 12.50.
  const Cas cas[] = {
      {N(12, 1), A::DemiPointSuperieur, N(12, 50)},
      {N(12), A::DemiPointSuperieur, N(12)},
      {N(12, 50), A::PointLePlusProche, N(13)},
      {N(12, 25), A::DixiemePointLePlusProche, N(12, 30)},
      {N(12, 31), A::DixiemePointSuperieur, N(12, 40)},
      {N(12, 1), A::PointSuperieur, N(13)},
      {N(12, 74), A::DemiPointLePlusProche, N(12, 50)},
      {N(12, 33), A::PasDArrondi, N(12, 33)},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ArrondirNote(c.Note, c.Arrondi), c.Attendu)
        << c.Note << " mode " << static_cast<int>(c.Arrondi);
}

TEST(Note, Texts) {
  EXPECT_EQ(NoteEnTexte(KNoteSansValeur, true), "");
  // The flag pads the units to two digits. The separator is a point unless the caller passes
  // another.
  EXPECT_EQ(NoteEnTexte(N(5, 50), true), "05.50");
  EXPECT_EQ(NoteEnTexte(N(5, 50), false), "5.50");
  EXPECT_EQ(NoteEnTexte(N(5, 50), false, ","), "5,50");
  // The uncarried 0 units and 100 hundredths must come out as 1.00.
  EXPECT_EQ(NoteEnTexte(LongNoteEnNote(ComposerLongNote(0, 100)), false), "1.00");
  EXPECT_EQ(NoteEnTexteEntier(N(20), false), "20");
}

TEST(TableauDeNotes, HighestAndLowestTieToTheLargerCoefficient) {
  TypeTableauDeNotes tableau;
  tableau.ViderTableauDeNotes();
  auto ajouter = [&](TypeNote ANote, TypeNote ACoefficient) {
    // The increment comes first because rows are numbered from 1. NombreTotalNotes counts each
    // row, NombreNotes the numeric ones.
    int i = ++tableau.NombreTotalNotes;
    tableau.SetNote(i, ANote);
    tableau.SetCoefficient(i, ACoefficient);
    tableau.SetBareme(i, N(20));
    if (EstNoteNumerique(ANote)) ++tableau.NombreNotes;
  };
  ajouter(N(15), N(1));
  ajouter(N(15), N(2));
  ajouter(N(8), N(1));
  // Rows 1 and 2 both hold 15; row 2 wins with coefficient 2 against 1.
  EXPECT_EQ(tableau.IndiceNoteLaPlusHaute(), 2);
  EXPECT_EQ(tableau.IndiceNoteLaPlusBasse(), 3);
  // 10 out of 20 ranks third, behind the two grades of 15.
  EXPECT_EQ(tableau.RangNote(N(10), N(20)), 3);
  tableau.AppliquerCoefficientsExtremes(0, N(1));
  // The first argument is the new coefficient of the highest grade, here row 2.
  EXPECT_EQ(tableau.Coefficient(2), 0);

  TypeTableauDeNotes codes;
  codes.ViderTableauDeNotes();
  codes.NombreTotalNotes = 2;
  codes.SetNote(1, KNoteAbsent);
  codes.SetNote(2, KNoteDispense);
  // With nothing but special codes there is no highest grade, and -1 says so. Applying extreme
  // coefficients must then change no row.
  EXPECT_EQ(codes.IndiceNoteLaPlusHaute(), -1);
  TypeTableauDeNotes copie = codes;
  copie.AppliquerCoefficientsExtremes(0, 0);
  EXPECT_EQ(copie.FTableCoefficients, codes.FTableCoefficients);
}

// A table emptied after it grew and held grades of every kind is a fresh table emptied: every
// counter at 0, five places, every grade, coefficient, scale and option cleared.
TEST(TableauDeNotes, EmptiedAfterUseIsAFreshEmptiedTable) {
  TypeTableauDeNotes vide;
  vide.ViderTableauDeNotes();
  TypeTableauDeNotes servi;
  servi.ViderTableauDeNotes();
  // An emptied table has five places, so the capacity has to grow before rows 6 to 12 are written.
  servi.FixerCapacite(12);
  for (int i = 1; i <= 12; ++i) {
    servi.SetNote(i, N(i));
    servi.SetCoefficient(i, N(2));
    servi.SetBareme(i, N(10));
    servi.SetFacultatifBonus(i, true);
    servi.SetFacultatifNote(i, true);
    servi.SetSiSuperieureA10(i, true);
    servi.SetRamenerSur20(i, true);
  }
  // The values need not match the rows; being non-zero, they show whether emptying resets each
  // counter.
  servi.NombreNotes = 4;
  servi.NombreNotesFacultativesBonus = 3;
  servi.NombreNotesFacultativesNotes = 2;
  servi.NombreNotesSurBaremeAutreQue20 = 12;
  servi.NombreTotalNotes = 12;
  servi.ViderTableauDeNotes();
  EXPECT_EQ(servi.NombreMaxNotes, 5);
  EXPECT_EQ(servi.NombreMaxNotes, vide.NombreMaxNotes);
  EXPECT_EQ(servi.NombreNotes, vide.NombreNotes);
  EXPECT_EQ(servi.NombreNotesFacultativesBonus, vide.NombreNotesFacultativesBonus);
  EXPECT_EQ(servi.NombreNotesFacultativesNotes, vide.NombreNotesFacultativesNotes);
  EXPECT_EQ(servi.NombreNotesSurBaremeAutreQue20, vide.NombreNotesSurBaremeAutreQue20);
  EXPECT_EQ(servi.NombreTotalNotes, vide.NombreTotalNotes);
  // Comparing with a literal as well as with vide also fixes the size at 5, so the table must have
  // shrunk back from 12.
  EXPECT_EQ(servi.FTableNotes, std::vector<TypeNote>(5, 0));
  EXPECT_EQ(servi.FTableNotes, vide.FTableNotes);
  EXPECT_EQ(servi.FTableCoefficients, vide.FTableCoefficients);
  EXPECT_EQ(servi.FTableBaremes, vide.FTableBaremes);
  EXPECT_EQ(servi.FTableFacultatifsBonus, std::vector<bool>(5, false));
  EXPECT_EQ(servi.FTableFacultatifsBonus, vide.FTableFacultatifsBonus);
  EXPECT_EQ(servi.FTableFacultatifsNotes, vide.FTableFacultatifsNotes);
  EXPECT_EQ(servi.FTableSiSuperieuresA10, vide.FTableSiSuperieuresA10);
  EXPECT_EQ(servi.FTableRamenerSur20, vide.FTableRamenerSur20);
}

}  // namespace
}  // namespace calvane
