// The grid conversion's arithmetic on a base of ten one-hour places a day, Monday to Friday:
// durations, places of the week and of the day, time labels, cut durations and the ranges
// of unavailabilities on the target grid.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/NotifieurCSGrille.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/conversion/AuxServiceMrv_GestionConversionBase.h"

namespace calvane {
namespace {

TypeParametresGrilleConversion Cible(uint32_t APlacesParSequence, int32_t ASequencesDebut = 0) {
  TypeParametresGrilleConversion cible;
  cible.JoursOuvres = {true, true, true, true, true, false, false};
  cible.PremierJourSemaine = 2;
  cible.PlacesParSequence = APlacesParSequence;
  cible.SequencesDebut = ASequencesDebut;
  cible.DureeSequence = TypeDuree::Heures(1);
  return cible;
}

class AuxServiceGestionConversionBase : public testing::Test {
 protected:
  // The old grid saved, then the live grid rewritten for the target.
  void Convertir(const TypeParametresGrilleConversion& ACible) {
    FSauvegarde = std::make_unique<TParametresSauvegardeConversion>(*FEssai.FBase);
    FAux = std::make_unique<TAuxServiceGestionConversionBase>(*FSauvegarde, ACible, *FEssai.FBase);
    FAux->ConvertirParametresBase();
  }
  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FEssai.FBase); }

  essai::TBaseXiMrvEssai FEssai;
  std::unique_ptr<TParametresSauvegardeConversion> FSauvegarde;
  std::unique_ptr<TAuxServiceGestionConversionBase> FAux;
};

TEST_F(AuxServiceGestionConversionBase, DurationsAndPlacesOnTwoPlacesASequence) {
  Convertir(Cible(2));
  ASSERT_EQ(Grille().GetPlacesParJour(), 20u);
  EXPECT_EQ(FAux->DureeCorrespondante(0), 0);
  EXPECT_EQ(FAux->DureeCorrespondante(3), 6);
  struct TCas {
    uint32_t Ancienne;
    int32_t SequencesDebut;
    uint32_t Nouvelle;
  };
  for (const TCas& cas : {TCas{2, 0, 4}, TCas{12, 0, 24}, TCas{49, 0, 98}, TCas{2, 1, 6},
                          TCas{0, -1, 100}, TCas{50, 0, 100}})
    EXPECT_EQ(FAux->PlaceCorrespondante(cas.Ancienne, cas.SequencesDebut), cas.Nouvelle)
        << cas.Ancienne << " " << cas.SequencesDebut;
}

TEST_F(AuxServiceGestionConversionBase, WithTheSameStepADurationIsItself) {
  Convertir(Cible(1));
  for (const int32_t duree : {0, 1, 7}) EXPECT_EQ(FAux->DureeCorrespondante(duree), duree);
}

TEST_F(AuxServiceGestionConversionBase, ADurationIsCutToWholeQuarterHours) {
  Convertir(Cible(4));
  ASSERT_EQ(Grille().GetDureePlaceEnMinutes(), 15u);
  struct TCas {
    double Minutes;
    double Attendues;
    bool Coupee;
  };
  for (const TCas& cas : {TCas{10, 15, true}, TCas{20, 15, true}, TCas{30, 30, false},
                          TCas{0, 0, false}, TCas{50, 45, true}}) {
    TypeDuree duree = TypeDuree::Minutes(cas.Minutes);
    EXPECT_EQ(FAux->TronquerLaDureeSuivantPasHoraire(duree), cas.Coupee) << cas.Minutes;
    EXPECT_NEAR(duree.EnUnites(1440), cas.Attendues, 1e-6) << cas.Minutes;
  }
}

// From four places a sequence to two: a sequence's first label goes to the new sequence's
// first place, its last to the new sequence's last; the labels inside a sequence go.
TEST_F(AuxServiceGestionConversionBase, TimeLabelsOfASequenceKeepItsBounds) {
  TypeGrilleParDefaut quatre;
  quatre.SequencesParJour = 10;
  quatre.PlacesParSequence = 4;
  quatre.JoursOuvres = {true, true, true, true, true, false, false};
  Grille().InitialiserDepuis(quatre);
  Convertir(Cible(2));
  struct TCas {
    uint32_t Place;
    TypePositionPlage Position;
    bool Porte;
    uint32_t Nouvelle;
  };
  const auto debut = TypePositionPlage::H_Debut;
  const auto fin = TypePositionPlage::H_Fin;
  for (const TCas& cas : {TCas{4, debut, true, 2}, TCas{7, fin, true, 3}, TCas{0, debut, true, 0},
                          TCas{3, fin, true, 1}, TCas{39, fin, true, 19}, TCas{5, debut, false, 0},
                          TCas{4, fin, false, 0}}) {
    uint32_t nouvelle = 0;
    EXPECT_EQ(FAux->PlaceCorrespondanteLibelle(cas.Place, cas.Position, nouvelle), cas.Porte)
        << cas.Place;
    if (cas.Porte) EXPECT_EQ(nouvelle, cas.Nouvelle) << cas.Place;
  }
}

TEST_F(AuxServiceGestionConversionBase, TimeLabelsSpreadOverMorePlacesASequence) {
  Convertir(Cible(2, 1));
  uint32_t nouvelle = 0;
  ASSERT_TRUE(FAux->PlaceCorrespondanteLibelle(3, TypePositionPlage::H_Debut, nouvelle));
  EXPECT_EQ(nouvelle, 6u + 2u);
  ASSERT_TRUE(FAux->PlaceCorrespondanteLibelle(3, TypePositionPlage::H_Fin, nouvelle));
  EXPECT_EQ(nouvelle, 7u + 2u);
}

TEST_F(AuxServiceGestionConversionBase, RemovedFirstSequencesCarryNoLabel) {
  Convertir(Cible(1, -2));
  uint32_t nouvelle = 0;
  EXPECT_FALSE(FAux->PlaceCorrespondanteLibelle(1, TypePositionPlage::H_Debut, nouvelle));
  ASSERT_TRUE(FAux->PlaceCorrespondanteLibelle(2, TypePositionPlage::H_Debut, nouvelle));
  EXPECT_EQ(nouvelle, 0u);
}

// The week now starts on Tuesday, the same five days worked: Monday is the week's last day.
TEST_F(AuxServiceGestionConversionBase, AnUnavailabilityOverTheNewWeeksEndRunsIntoTheNextWeek) {
  TypeParametresGrilleConversion cible = Cible(1);
  cible.PremierJourSemaine = 3;
  cible.JoursOuvres = {true, true, true, true, false, false, true};
  Convertir(cible);
  ASSERT_EQ(Grille().GetPremierJourSemaine(), 3u);
  ASSERT_EQ(Grille().GetPlacesParSemaine(), 50u);
  struct TCas {
    uint32_t Debut;
    uint32_t Fin;
    bool Reste;
    bool Cheval;
    uint32_t NouveauDebut;
    uint32_t NouvelleFin;
  };
  for (const TCas& cas : {TCas{0, 49, true, true, 40, 39}, TCas{10, 19, true, false, 0, 9},
                          TCas{13, 45, true, false, 3, 35}, TCas{2, 5, true, false, 42, 45},
                          TCas{9, 3, false, false, 0, 0}}) {
    uint32_t debut = cas.Debut;
    uint32_t fin = cas.Fin;
    bool cheval = false;
    EXPECT_EQ(FAux->ConvertirPlacesIndisponibilite(debut, fin, cheval), cas.Reste) << cas.Debut;
    if (!cas.Reste) continue;
    EXPECT_EQ(cheval, cas.Cheval) << cas.Debut;
    EXPECT_EQ(debut, cas.NouveauDebut) << cas.Debut;
    EXPECT_EQ(fin, cas.NouvelleFin) << cas.Debut;
  }
}

TEST_F(AuxServiceGestionConversionBase, AnUnavailabilityOnADayNoLongerWorkedGoes) {
  TypeParametresGrilleConversion cible = Cible(1);
  cible.JoursOuvres = {true, true, false, true, true, false, false};
  Convertir(cible);
  uint32_t debut = 20;
  uint32_t fin = 29;
  bool cheval = false;
  EXPECT_FALSE(FAux->ConvertirPlacesIndisponibilite(debut, fin, cheval));
  // Tuesday to Thursday keeps Tuesday and Thursday, Thursday now the third working day.
  debut = 12;
  fin = 35;
  ASSERT_TRUE(FAux->ConvertirPlacesIndisponibilite(debut, fin, cheval));
  EXPECT_EQ(debut, 12u);
  EXPECT_EQ(fin, 25u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Lunch from place 4 to 6 of ten, one service 4..5: on two places a sequence with one sequence
// added at the start, everything moves by two places and doubles.
TEST_F(AuxServiceGestionConversionBase, TheLunchWindowAndItsServicesFollowTheGrid) {
  Grille().SetDebutDemiPension(4);
  Grille().SetFinDemiPension(6);
  Grille().SetDebutServiceDemiPension(0, 4);
  Grille().SetFinServiceDemiPension(0, 5);
  Grille().SetEffectifServiceDemiPension(0, 30);
  Convertir(Cible(2, 1));
  ASSERT_EQ(Grille().GetPlacesParJour(), 22u);
  EXPECT_EQ(Grille().GetDebutDemiPension(), 10u);
  EXPECT_EQ(Grille().GetFinDemiPension(), 14u);
  EXPECT_EQ(Grille().GetDebutServiceDemiPension(0), 10u);
  EXPECT_EQ(Grille().GetFinServiceDemiPension(0), 12u);
  EXPECT_EQ(Grille().GetEffectifServiceDemiPension(0), 30u);
}

TEST_F(AuxServiceGestionConversionBase, MaximaAndShortenedDaysOfAResource) {
  Grille().SetDebutDemiPension(4);
  Grille().SetFinDemiPension(6);
  Convertir(Cible(2));
  struct TCas {
    uint32_t Jour, Matin, ApresMidi;
    uint32_t NouveauJour, NouveauMatin, NouvelApresMidi;
  };
  // Lunch now 8..12: ten places each side; a half-day bound lowered to the daily maximum.
  for (const TCas& cas : {TCas{6, 4, 5, 12, 8, 10}, TCas{0, 7, 0, 0, 10, 0}, TCas{3, 5, 5, 6, 6, 6},
                          TCas{20, 0, 0, 20, 0, 0}}) {
    uint32_t jour = cas.Jour;
    uint32_t matin = cas.Matin;
    uint32_t apresMidi = cas.ApresMidi;
    FAux->ConvertirMaxHoraires(jour, matin, apresMidi);
    EXPECT_EQ(jour, cas.NouveauJour) << cas.Jour;
    EXPECT_EQ(matin, cas.NouveauMatin) << cas.Jour;
    EXPECT_EQ(apresMidi, cas.NouvelApresMidi) << cas.Jour;
  }
  uint32_t joursTot = 9;
  uint32_t heuresTot = 2;
  uint32_t heuresTard = 0;
  uint32_t joursTard = 3;
  FAux->ConvertirJoursEcourtesGarantis(joursTot, heuresTot, heuresTard, joursTard);
  EXPECT_EQ(joursTot, 5u);
  EXPECT_EQ(heuresTot, 4u);
  EXPECT_EQ(heuresTard, 0u);
  EXPECT_EQ(joursTard, 3u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Ranges of absences, as year places of the old grid (day from 1 September 2025 × 10 + slot),
// on the new grid: clock times kept, closed days skipped, nothing left outside the year.
TEST_F(AuxServiceGestionConversionBase, AbsenceRangesKeepTheirHoursOnOpenDaysOfTheYear) {
  struct TCas {
    const char* Nom;
    uint32_t PlacesParSequence;
    int32_t SequencesDebut;
    uint32_t Debut;
    uint32_t Fin;
    bool Reste;
    uint32_t NouveauDebut;
    uint32_t NouvelleFin;
  };
  const TCas cas[] = {
      {"same day, 11:00 to 14:00", 2, 0, 3, 5, true, 6, 11},
      {"whole day", 2, 0, 10, 19, true, 20, 39},
      {"from Saturday to Monday 10:00", 2, 0, 52, 71, true, 140, 143},
      {"Saturday only", 2, 0, 50, 59, false, 0, 0},
      {"after the year", 2, 0, 4000, 4005, false, 0, 0},
      {"one sequence added before the day", 2, 1, 3, 5, true, 8, 13},
      {"ended in the sequences removed", 1, -2, 10, 11, false, 0, 0},
      {"started in them", 1, -2, 11, 14, true, 8, 10},
  };
  for (const TCas& un : cas) {
    FSauvegarde.reset();
    FAux.reset();
    essai::TBaseXiMrvEssai essai;
    FSauvegarde = std::make_unique<TParametresSauvegardeConversion>(*essai.FBase);
    FAux = std::make_unique<TAuxServiceGestionConversionBase>(
        *FSauvegarde, Cible(un.PlacesParSequence, un.SequencesDebut), *essai.FBase);
    FAux->ConvertirParametresBase();
    uint32_t debut = un.Debut;
    uint32_t fin = un.Fin;
    ASSERT_EQ(FAux->ConvertirPlacesAbsence(debut, fin), un.Reste) << un.Nom;
    if (!un.Reste) continue;
    EXPECT_EQ(debut, un.NouveauDebut) << un.Nom;
    EXPECT_EQ(fin, un.NouvelleFin) << un.Nom;
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// One sequence of two places added before the day: each pause keeps its hour, and stays
// between two places of the new day.
TEST_F(AuxServiceGestionConversionBase, SitePausesKeepTheirHourInsideTheDay) {
  auto* site = ParametresDeBaseSiPresent<TParametresSite>(*FEssai.FBase);
  ASSERT_NE(site, nullptr);
  site->SetPositionPause(gpsPause1, 4);
  site->SetPositionPause(gpsPause2, 9);
  site->SetPositionPause(gpsPause3, 1);
  Convertir(Cible(2, 1));
  ASSERT_EQ(Grille().GetPlacesParJour(), 22u);
  EXPECT_EQ(site->GetPositionPause(gpsPause1), 10);
  EXPECT_EQ(site->GetPositionPause(gpsPause2), 20);
  EXPECT_EQ(site->GetPositionPause(gpsPause3), 4);
}

// Two sequences gone from the start of the day and three from its end: a pause before the new
// day goes to its first place boundary, one after it to its last.
TEST_F(AuxServiceGestionConversionBase, APauseOutOfTheNewDayStaysInsideIt) {
  auto* site = ParametresDeBaseSiPresent<TParametresSite>(*FEssai.FBase);
  ASSERT_NE(site, nullptr);
  site->SetPositionPause(gpsPause1, 1);
  site->SetPositionPause(gpsPause2, 9);
  site->SetPositionPause(gpsPause3, 3);
  TypeParametresGrilleConversion cible = Cible(1, -2);
  cible.SequencesFin = -3;
  Convertir(cible);
  ASSERT_EQ(Grille().GetPlacesParJour(), 5u);
  EXPECT_EQ(site->GetPositionPause(gpsPause1), 1);
  EXPECT_EQ(site->GetPositionPause(gpsPause2), 4);
  EXPECT_EQ(site->GetPositionPause(gpsPause3), 1);
}

// A week whose five working days are all bank holidays is closed; once the week starts on
// Tuesday it keeps the next Monday and teaches again: it rejoins the weekly frequency.
TEST_F(AuxServiceGestionConversionBase, AWeekNoLongerClosedRejoinsTheFrequencies) {
  FEssai.Table<TXiJourFerie>().Creer(
      TypeJourFerie{0, essai::LundiBaseXiMrv(10), essai::LundiBaseXiMrv(10) + 4, "Vacances"});
  auto& domaines = FEssai.Requetes<TRequetesDomaines>();
  domaines.ConsommerRecalcul();
  TypeDomaine fermees;
  domaines.DomaineSemainesFermees(fermees);
  ASSERT_TRUE(fermees.Contient(10));
  // The conversion reads them itself.
  domaines.ConsommerRecalcul();
  auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
  TypeDomaine sansDix = annee.GetDomaineFrequence(H);
  sansDix.EnleverSemaine(10);
  annee.SetDomaineFrequence(H, sansDix);
  TypeParametresGrilleConversion cible = Cible(1);
  cible.PremierJourSemaine = 3;
  cible.JoursOuvres = {true, true, true, true, false, false, true};
  Convertir(cible);
  ASSERT_EQ(Grille().GetPremierJourSemaine(), 3u);
  EXPECT_TRUE(annee.GetDomaineFrequence(H).Contient(10));
  EXPECT_NE(annee.GetDomaineFrequence(QZ1).Contient(10),
            annee.GetDomaineFrequence(QZ2).Contient(10));
}

// The grid's listeners hear of the conversion once the new grid is in place.
class TEcouteConversionGrille : public TObjetInterfacable, public virtual INotifieurCSGrille {
  CALVANE_CLASSE(TEcouteConversionGrille, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSGrille)

 public:
  explicit TEcouteConversionGrille(const TParametresGrille& AGrille) : FGrille(AGrille) {}
  void ApresChangementDefinitionGrille() override {
    FPlacesParSequenceEntendues.push_back(FGrille.GetPlacesParSequence());
  }
  void ApresChangementPlaceDemiJourneeAbsence() override {}
  const TParametresGrille& FGrille;
  std::vector<uint32_t> FPlacesParSequenceEntendues;
};

TEST_F(AuxServiceGestionConversionBase, TheGridListenersHearOfTheNewGrid) {
  const TRef<TEcouteConversionGrille> ecoute = Creer<TEcouteConversionGrille>(Grille());
  const TRef<IInterface> abonne(static_cast<INotifieurCSGrille*>(ecoute.get()));
  const TRef<IInvocateurMultipleInterface> invocateur =
      FEssai.FBase->Invocateurs().InvocateurDe<INotifieurCSGrille>();
  invocateur->Abonner(abonne);
  Convertir(Cible(3));
  invocateur->Desabonner(abonne);
  ASSERT_FALSE(ecoute->FPlacesParSequenceEntendues.empty());
  EXPECT_EQ(ecoute->FPlacesParSequenceEntendues.back(), 3u);
}

}  // namespace
}  // namespace calvane
