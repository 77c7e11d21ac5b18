/*
 * Checks the texts and times that name the slots of a day. One half takes the static conversions
 * between a text such as "08h30" and a fraction of a day, with no grid at all. The other half
 * queries the label table of a full fixture: the label at each end of a slot, what a missing label
 * gives, the refusal of a second label at the same end, and the arrays indexed by slot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"

namespace calvane {
namespace {

using essai::TGrilleEssai;

struct TCasHeure {
  const char* Nom;
  const char* Texte;
  int32_t Minutes;  // of the day; 1440 for a whole day
};

class HeureDeStrHoraire : public ::testing::TestWithParam<TCasHeure> {};

TEST_P(HeureDeStrHoraire, ReadsHoursAndMinutes) {
  const TDateTime heure = TXiLibelleHoraire::HeureDeStrHoraire(GetParam().Texte);
  // The time is a fraction of a day, so 08h30 is 510 / 1440. The product is rounded because such
  // fractions are rarely exact in binary.
  EXPECT_EQ(std::lround(heure * 1440), GetParam().Minutes);
}

// A text whose letter or digits cannot be read gives 0, the same result as midnight, so a caller
// cannot tell the two apart from the value. Hours past 24 are brought down to a whole day, and
// blanks around the digits are skipped.
INSTANTIATE_TEST_SUITE_P(Textes, HeureDeStrHoraire,
                         ::testing::Values(TCasHeure{"HeuresEtMinutes", "08h30", 8 * 60 + 30},
                                           TCasHeure{"HeuresSeules", "9h", 9 * 60},
                                           TCasHeure{"SansLettre", "10", 10 * 60},
                                           TCasHeure{"JourEntier", "24h00", 1440},
                                           TCasHeure{"AuDelaDe24", "99999999999h", 1440},
                                           TCasHeure{"DeuxPoints", "8:30", 0},
                                           TCasHeure{"Vide", "", 0},
                                           TCasHeure{"Blancs", " 7 h 05 ", 7 * 60 + 5},
                                           TCasHeure{"MinutesIllisibles", "11hxx", 0},
                                           TCasHeure{"HMajuscule", "11H30", 0},
                                           TCasHeure{"Negatif", "-3h", 0}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(HeureDeStrHoraireErreurs, MinutesOfAnHourOrMoreAreRefused) {
  // Minutes of 60 or more raise, unlike hours that are too large, which are capped.
  EXPECT_THROW(TXiLibelleHoraire::HeureDeStrHoraire("12h60"), EConvertError);
  EXPECT_THROW(TXiLibelleHoraire::HeureDeStrHoraire("12h99999999999"), EConvertError);
}

TEST(StrHoraireDeHeure, WritesTwoDigitsEachSideOfTheHoursLetterAndReadsBack) {
  EXPECT_EQ(TXiLibelleHoraire::StrHoraireDeHeure(TCustomTime::EncoderHeures(8, 30)), "08h30");
  EXPECT_EQ(TXiLibelleHoraire::StrHoraireDeHeure(TCustomTime::EncoderHeures(17, 5)), "17h05");
  // A step of 7 shares no factor with 60, so the walk meets each minute from 0 to 59 while
  // covering the whole day, up to 23h55.
  for (int32_t minutes = 0; minutes < 1440; minutes += 7) {
    const TDateTime heure = TCustomTime::EncoderHeures(static_cast<uint16_t>(minutes / 60),
                                                       static_cast<uint16_t>(minutes % 60));
    EXPECT_EQ(TCustomTime::DateTimeEnMinutes(TXiLibelleHoraire::HeureDeStrHoraire(
                  TXiLibelleHoraire::StrHoraireDeHeure(heure))),
              minutes);
  }
}

class LibellesHoraires : public ::testing::Test {
 protected:
  TGrilleEssai FGrille;
};

TEST_F(LibellesHoraires, TheEndOfASlotIsTheStartOfTheNextButForTheLast) {
  // Slot 3 has its own end label of 11h55, yet its end reads as 12h00, the start of slot 4. Slot 9
  // has no next slot and falls back on its own 17h55.
  EXPECT_EQ(FGrille.FLibelles->StrHeureFinDePlace(3), "12h00");
  EXPECT_EQ(FGrille.FLibelles->StrHeureFinDePlace(9), "17h55");
  EXPECT_EQ(FGrille.FLibelles->StrHeureFinDePlace(10), "17h55");
  EXPECT_EQ(FGrille.FLibelles->StrHeureDebutDePlace(3), "11h00");
  // Slot 10 is just past the day and has no label here, so its start is the end of the last slot.
  EXPECT_EQ(FGrille.FLibelles->StrHeureDebutDePlace(10), "17h55");
}

TEST_F(LibellesHoraires, AMissingLabelGivesZeroEmptyAndFalse) {
  FGrille.FLibelles->Supprimer(FGrille.FLibelles->ArticleDePlace(4, TypePositionPlage::H_Debut));
  EXPECT_EQ(FGrille.FLibelles->GetHeure(TypePositionPlage::H_Debut, 4), 0);
  EXPECT_EQ(FGrille.FLibelles->GetStrHeure(TypePositionPlage::H_Debut, 4), "");
  EXPECT_FALSE(FGrille.FLibelles->GetAffichageEcran(TypePositionPlage::H_Debut, 4));
  EXPECT_TRUE(FGrille.FLibelles->GetAffichageEcran(TypePositionPlage::H_Fin, 4));
  // The end label exists but the fixture sets only its screen flag, so the print flag keeps its
  // default of false.
  EXPECT_FALSE(FGrille.FLibelles->GetAffichageImpression(TypePositionPlage::H_Fin, 4));
  TypeLibelleHoraire libelle;
  // The record is filled beforehand to show that a failed read clears it instead of leaving the
  // old text.
  libelle.StrHoraire = "x";
  EXPECT_FALSE(FGrille.FLibelles->LireLibelle(4, TypePositionPlage::H_Debut, libelle));
  EXPECT_EQ(libelle.StrHoraire, "");
  EXPECT_TRUE(FGrille.FLibelles->LireLibelle(4, TypePositionPlage::H_Fin, libelle));
  EXPECT_EQ(libelle.StrHoraire, "12h55");
}

TEST_F(LibellesHoraires, ASlotHasOneLabelAtEachEnd) {
  // Slot 2 already ends at 10h55. The slot and the end make the key, so a different time does not
  // let a second label in.
  EXPECT_THROW(FGrille.AjouterLibelle(2, TypePositionPlage::H_Fin, 10, 50),
               EExceptionCreationImpossible);
}

TEST_F(LibellesHoraires, ArraysHoldEveryLabelByItsSlotAndLeaveOutThoseBeyondTheDay) {
  FGrille.AjouterLibelle(10, TypePositionPlage::H_Debut, 18, 0);  // just after the day: has a place
  FGrille.AjouterLibelle(11, TypePositionPlage::H_Debut, 19, 0);
  FGrille.AjouterLibelle(4000, TypePositionPlage::H_Fin, 20, 0);
  std::vector<TypeLibelleHoraire> debuts, fins;
  // The count returned is that of the labels left out, here those of slots 11 and 4000.
  EXPECT_EQ(FGrille.FLibelles->TableauxLibelles(debuts, fins), 2);
  // Ten slots plus the one just after the day make eleven entries in both arrays, including those
  // that have no label.
  ASSERT_EQ(debuts.size(), 11u);
  ASSERT_EQ(fins.size(), 11u);
  EXPECT_EQ(debuts[0].StrHoraire, "08h00");
  EXPECT_EQ(fins[9].StrHoraire, "17h55");
  EXPECT_EQ(debuts[10].StrHoraire, "18h00");
  EXPECT_EQ(fins[10].StrHoraire, "");
}

}  // namespace
}  // namespace calvane
