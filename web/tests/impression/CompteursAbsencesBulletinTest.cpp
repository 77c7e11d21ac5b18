/*
 * Checks how the report card counts a pupil's or a class's half-days of absence. Tests write
 * absences straight into the table with Absence, giving their ends as places (slots numbered
 * through the year by Place), then ask FCompteurs for totals over a range. Half-days are stored in
 * hundredths, as DemiJourneesAbsence returns them, while the totals for a pupil or class are in
 * whole units.
 */
#include <gtest/gtest.h>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/CompteursAbsencesBulletin.h"

namespace calvane {
namespace {

// Martin (3A) and Durand (3B) in the year from Monday 1 September 2025, ten slots a day.
class CompteursAbsencesBulletinTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  CompteursAbsencesBulletinTest() {
    FMaladie = Motif("Maladie", false);
    FDispense = Motif("Dispense de sport", true);
  }
  uint32_t Motif(const std::string& ALibelle, bool ADispense) {
    auto& motifs = Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = ALibelle;
    motif.Dispense = ADispense;
    return motifs.Creer(motif);
  }
  // Slots run from 0 to 9 within a day, so Place(jour, 9) is the last place of that day.
  uint32_t Place(TDateTime AJour, uint32_t ASlot) {
    return static_cast<uint32_t>(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(AJour)) +
           ASlot;
  }
  // The tests fill this by position, so the order of the fields matters. A Motif or Eleve left at
  // 0 means FMaladie and Martin, as Absence replaces them.
  struct TAbsenceEssai {
    uint32_t Debut;
    uint32_t Fin;
    int32_t DemiJournees = 100;
    TypeModeCalculDJBulletin Mode = TypeModeCalculDJBulletin::DJCalculee;
    uint32_t Motif = 0;
    bool Recevable = false;
    bool Reglee = false;
    uint32_t Eleve = 0;
  };
  uint32_t Absence(const TAbsenceEssai& AEssai) {
    TypeAbsenceEleve absence;
    absence.Ident = ++FIdent;
    absence.NumeroEleve = AEssai.Eleve != 0 ? AEssai.Eleve : FEleve3A;
    absence.PlaceDebut = AEssai.Debut;
    absence.PlaceFin = AEssai.Fin;
    absence.NumeroMotif = AEssai.Motif != 0 ? AEssai.Motif : FMaladie;
    absence.DemiJourneesBulletin = AEssai.DemiJournees;
    absence.ModeCalculDJBulletin = AEssai.Mode;
    absence.MotifRecevable = AEssai.Recevable;
    absence.Reglee = AEssai.Reglee;
    // The qualified call picks the Creer of TCustomXi itself, bypassing any override or overload
    // of the table's own class.
    return Table<TXiAbsenceEleve>().TCustomXi::Creer(&absence);
  }

  TCompteursAbsencesBulletin FCompteurs{*FBase};
  const TDateTime FLundi = EncoderDate(2025, 9, 29);
  uint32_t FMaladie = 0;
  uint32_t FDispense = 0;
  uint32_t FIdent = 0;
};

TEST_F(CompteursAbsencesBulletinTest, LesDemiJourneesDUneAbsenceSelonSonModeEtLaPlage) {
  const uint32_t debutAnnee = Place(EncoderDate(2025, 9, 1), 0);
  const uint32_t finAnnee = Place(EncoderDate(2026, 7, 3), 9);
  // Monday morning: a first absence, then a 4 half-day one from the same half-day.
  Absence({Place(FLundi, 0), Place(FLundi, 0)});
  // Monday slot 1 to Tuesday slot 9 touches four half-days, but Monday morning is already counted
  // by the absence at slot 0: 400 - 100 = 300.
  const uint32_t brute =
      Absence({Place(FLundi, 1), Place(FLundi + 1, 9), 400, TypeModeCalculDJBulletin::DJBrute});
  // The same a week later after an exemption's absence.
  Absence({Place(FLundi + 7, 0), Place(FLundi + 7, 0), 100, TypeModeCalculDJBulletin::DJCalculee,
           FDispense});
  const uint32_t apresDispense =
      Absence({Place(FLundi + 7, 1), Place(FLundi + 8, 9), 400, TypeModeCalculDJBulletin::DJBrute});
  // Four open places on Thursday, the range keeps two.
  const uint32_t personnalise = Absence(
      {Place(FLundi + 3, 0), Place(FLundi + 3, 3), 500, TypeModeCalculDJBulletin::Personnalise});
  // Over a weekend: Friday 8 to Monday 1, four open places.
  const uint32_t weekEnd = Absence(
      {Place(FLundi + 11, 8), Place(FLundi + 14, 1), 300, TypeModeCalculDJBulletin::Personnalise});
  const uint32_t dispenseCoupee = Absence({Place(FLundi + 17, 0), Place(FLundi + 17, 5), 200,
                                           TypeModeCalculDJBulletin::DJBrute, FDispense});
  // Custom absences are shared out by places: 500 over 4 places with 2 in the range gives 500 × 2
  // / 4 = 250, and 300 over the weekend, with only Monday's 2 places kept, gives 150. After an
  // exemption nothing is taken off, so 400 stays. An absence outside the range or an unknown
  // number gives 0.
  const struct {
    const char* Nom;
    uint32_t Absence;
    uint32_t Premiere;
    uint32_t Derniere;
    int32_t Centiemes;
  } cas[] = {
      {"brute after an absence of the same half-day", brute, debutAnnee, finAnnee, 300},
      {"brute after an exemption", apresDispense, debutAnnee, finAnnee, 400},
      {"custom cut by the range", personnalise, debutAnnee, Place(FLundi + 3, 1), 250},
      {"custom over a weekend", weekEnd, Place(FLundi + 14, 0), finAnnee, 150},
      {"exemption cut by the range", dispenseCoupee, Place(FLundi + 17, 2), finAnnee, 0},
      {"outside the range", brute, Place(FLundi + 2, 0), finAnnee, 0},
      {"missing absence", 9999, debutAnnee, finAnnee, 0},
  };
  for (const auto& un : cas)
    EXPECT_EQ(FCompteurs.DemiJourneesAbsence(un.Absence, un.Premiere, un.Derniere), un.Centiemes)
        << un.Nom;
  EXPECT_TRUE(FCompteurs.DemiJourneePartageeAvecPrecedente(brute));
  EXPECT_FALSE(FCompteurs.DemiJourneePartageeAvecPrecedente(apresDispense));
  // Friday slots 8 and 9 and Monday slots 0 and 1 make 4; Saturday and Sunday add none. A last
  // place before the first gives 0 rather than a negative count.
  EXPECT_EQ(FCompteurs.NombrePlacesComptees(Place(FLundi + 11, 8), Place(FLundi + 14, 1)), 4);
  EXPECT_EQ(FCompteurs.NombrePlacesComptees(Place(FLundi, 5), Place(FLundi, 4)), 0);
}

TEST_F(CompteursAbsencesBulletinTest, LesFiltresDeJustificationEtDeReglement) {
  Absence({Place(FLundi, 0), Place(FLundi, 4), 100, TypeModeCalculDJBulletin::DJCalculee, 0, true,
           false});
  Absence({Place(FLundi + 1, 0), Place(FLundi + 1, 4), 200, TypeModeCalculDJBulletin::DJCalculee, 0,
           true, true});
  Absence({Place(FLundi + 2, 0), Place(FLundi + 2, 4), 400, TypeModeCalculDJBulletin::DJCalculee, 0,
           false, true});
  const TDateTime debut = EncoderDate(2025, 9, 1);
  const TDateTime fin = EncoderDate(2026, 7, 3);
  // The amounts 1, 2 and 4 make each total tell which absences were kept. Both filters are bit
  // masks: for Justification 2 keeps receivable reasons and 1 the others; for Reglee 2 keeps
  // regularised absences and 1 the others; 3 keeps both and 0 nothing. So {2, 1} keeps only the
  // first absence, 1 half-day.
  const struct {
    uint8_t Justification;
    uint8_t Reglee;
    float DemiJournees;
  } cas[] = {{2, 3, 3}, {3, 3, 7}, {1, 3, 4}, {3, 2, 6}, {2, 1, 1}, {0, 3, 0}};
  for (const auto& un : cas)
    EXPECT_FLOAT_EQ(
        FCompteurs.DemiJourneesAbsenceEleve(FEleve3A, un.Justification, un.Reglee, debut, fin),
        un.DemiJournees)
        << int(un.Justification) << " " << int(un.Reglee);
  // An end before the start.
  EXPECT_FLOAT_EQ(FCompteurs.DemiJourneesAbsenceEleve(FEleve3A, 3, 3, FLundi + 2, FLundi), 0);
  // Only the days of the range.
  EXPECT_FLOAT_EQ(FCompteurs.DemiJourneesAbsenceEleve(FEleve3A, 3, 3, FLundi + 1, FLundi + 1), 2);
}

TEST_F(CompteursAbsencesBulletinTest, UneClasseSommeSesElevesPresentsSurLesDates) {
  // Durand now belongs to 3A as well as 3B, so his 2 half-days count in both classes.
  Membre(FEleve3B, TypeGenreRessource::Classe, F3A);
  Absence({Place(FLundi, 0), Place(FLundi, 4), 100, TypeModeCalculDJBulletin::DJCalculee, 0, true,
           true});
  Absence({Place(FLundi, 0), Place(FLundi, 4), 200, TypeModeCalculDJBulletin::DJCalculee, 0, false,
           false, FEleve3B});
  const TDateTime debut = EncoderDate(2025, 9, 1);
  const TDateTime fin = EncoderDate(2026, 7, 3);
  // Martin's 1 and Durand's 2 make 3. With the flag set, Durand's absence, neither receivable nor
  // regularised, drops out and 1 remains.
  EXPECT_FLOAT_EQ(FCompteurs.DemiJourneesAbsenceClasse(F3A, false, debut, fin), 3);
  // Justified and regularised, as the parameters measure it by default.
  EXPECT_FLOAT_EQ(FCompteurs.DemiJourneesAbsenceClasse(F3A, true, debut, fin), 1);
  EXPECT_FLOAT_EQ(FCompteurs.DemiJourneesAbsenceClasse(F3B, false, debut, fin), 2);
  EXPECT_EQ(FCompteurs.NombreRetardsClasse(F3A, debut, fin), 0);
}

}  // namespace
}  // namespace calvane
