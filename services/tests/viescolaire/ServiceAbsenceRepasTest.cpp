// Canteen absences: the state rules of a meal, the meals a pupil absence plans, and the
// half-board counts a deletion moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"

namespace calvane {
namespace {

using Etats = TypeSetEtatAbsenceRepas;
using Ecole = essai::TEcoleVieScolaireEssai;

struct TCasEtat {
  Etats Avant;
  TypeEtatAbsenceRepas Etat;
  TypeGenreActionEtatAbsenceRepas Action;
  bool AVenir;
  // Bears on removing the validated state: for a meal to come, true takes the planned state with
  // it and false keeps it. A past meal keeps its planned state even with true.
  bool EnleverPrevu;
  Etats Apres;
};

// tGEAR_Change adds the state if it is missing and removes it if it is there. Adding the planned
// state brings the effective one, and adding the validated state does too. Removing the planned
// state also drops the effective one unless the meal is validated; removing the effective state
// from a validated meal drops both. Adding a state already there changes nothing, so {EAR_Prevue}
// does not gain EAR_Effective.
const TCasEtat kCasEtats[] = {
    {{}, EAR_Prevue, tGEAR_Change, true, true, {EAR_Prevue, EAR_Effective}},
    {{EAR_Prevue, EAR_Effective}, EAR_Prevue, tGEAR_Change, true, true, {}},
    {{EAR_Prevue, EAR_Effective, EAR_Validee},
     EAR_Prevue,
     tGEAR_Change,
     true,
     true,
     {EAR_Effective, EAR_Validee}},
    {{EAR_Effective, EAR_Validee}, EAR_Effective, tGEAR_Change, true, true, {}},
    // Validating a past meal keeps the planned state as it was; a meal to come gets both.
    {{}, EAR_Validee, tGEAR_Change, false, true, {EAR_Effective, EAR_Validee}},
    {{}, EAR_Validee, tGEAR_Change, true, true, {EAR_Prevue, EAR_Effective, EAR_Validee}},
    {{EAR_Prevue, EAR_Effective, EAR_Validee},
     EAR_Validee,
     tGEAR_Change,
     false,
     true,
     {EAR_Prevue}},
    {{EAR_Prevue}, EAR_Prevue, tGEAR_Ajoute, true, true, {EAR_Prevue}},
    {{}, EAR_Prevue, tGEAR_Ajoute, true, true, {EAR_Prevue, EAR_Effective}},
    {{EAR_Prevue, EAR_Effective}, EAR_Prevue, tGEAR_Enleve, true, true, {}},
    {{EAR_Prevue, EAR_Effective, EAR_Validee},
     EAR_Validee,
     tGEAR_Enleve,
     true,
     false,
     {EAR_Prevue}},
    {{EAR_Prevue, EAR_Effective, EAR_Validee}, EAR_Validee, tGEAR_Enleve, true, true, {}},
    {{EAR_Effective}, EAR_Validee, tGEAR_Ajoute, false, true, {EAR_Effective, EAR_Validee}},
};

TEST(EtatAbsenceRepas, EachActionFollowsTheCanteenRules) {
  for (size_t rang = 0; rang < std::size(kCasEtats); ++rang) {
    const TCasEtat& cas = kCasEtats[rang];
    Etats apres;
    ASSERT_TRUE(TServiceAbsenceRepas::NouvelEtat(cas.Avant, cas.Etat, cas.Action, cas.AVenir,
                                                 cas.EnleverPrevu, apres));
    EXPECT_EQ(apres, cas.Apres) << "case " << rang;
  }
  Etats apres;
  // 7 is none of the three actions, so the call must return false; a caller has to test the return
  // before it uses apres.
  EXPECT_FALSE(TServiceAbsenceRepas::NouvelEtat(
      {}, EAR_Prevue, static_cast<TypeGenreActionEtatAbsenceRepas>(7), true, true, apres));
}

class ServiceAbsenceRepas : public testing::Test {
 protected:
  // Makes the pupil a boarder who takes lunch and dinner every day and turns on meal management
  // for both, which gives the tests ten meals from Monday to Friday to plan.
  ServiceAbsenceRepas() {
    auto& regimes = FEcole.FEssai.Table<TXiRegimeEleve>();
    TypeRegimeEleve regime = regimes.NouvelArticle();
    regime.LibelleLong = "Interne";
    // RepasDe turns a meal into a flag that can be combined; RepasMidi and RepasSoir on their own
    // are indexes, as in GenreAbsenceRepas[RepasMidi].
    regime.GenreRegime = RepasDe(RepasMidi) | RepasDe(RepasSoir);
    const uint32_t interne = regimes.Creer(regime);
    auto& eleves = FEcole.FEssai.Table<TXiEleve>();
    TypeEleve eleve = eleves.Donnees(FLea);
    eleve.ScolariteActive.NumeroRegimeEleve = interne;
    for (auto& jour : eleve.RegimeHebdomadaire) jour = regime.GenreRegime;
    eleves.Modifier(FLea, eleve);
    auto& configuration = ParametresDeBase<TParametresConfiguration>(FEcole.Base());
    configuration.SetActivationGestionDemiPension(RepasMidi, true);
    configuration.SetActivationGestionDemiPension(RepasSoir, true);
    // Before the week: every meal of it is still to come.
    FEcole.FMaintenant = Ecole::Jour(6, essai::Lundi) - 2;
  }
  // The pupil's meal states by day of week 6, lunch then dinner.
  std::vector<std::pair<Etats, Etats>> Repas() {
    // Gives five pairs whatever the table holds. A day without a row reads as two empty sets, the
    // same as a row with no state, so a test that cares about the row itself must look it up, as
    // the toggling test does.
    std::vector<std::pair<Etats, Etats>> repas;
    auto& absences = FEcole.FEssai.Table<TXiAbsenceRepas>();
    for (int32_t jour = essai::Lundi; jour <= essai::Vendredi; ++jour) {
      const uint32_t ligne = absences.AbsenceRepasDEleveALaDate(
          FLea, Ecole::Jour(6, static_cast<essai::TypeJourEssai>(jour)));
      repas.emplace_back(ligne ? absences.Donnees(ligne).GenreAbsenceRepas[RepasMidi] : Etats{},
                         ligne ? absences.Donnees(ligne).GenreAbsenceRepas[RepasSoir] : Etats{});
    }
    return repas;
  }

  Ecole FEcole;
  // Must stay after FEcole, whose Eleve it calls while the members are being initialised.
  uint32_t FLea = FEcole.Eleve("Léa");
};

TEST_F(ServiceAbsenceRepas, AnAbsenceFromMondayToWednesdayPlansEveryMealToCome) {
  // Place takes the week, the day and a slot. From slot 0 on Monday to slot 7 on Wednesday, lunch
  // and dinner of three days fall inside, six meals; Thursday and Friday stay empty.
  const uint32_t absence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 0),
                                          FEcole.Place(6, essai::Mercredi, 7), FEcole.FMaladie);
  const Etats prevu{EAR_Prevue, EAR_Effective};
  EXPECT_EQ(Repas(), (std::vector<std::pair<Etats, Etats>>{
                         {prevu, prevu}, {prevu, prevu}, {prevu, prevu}, {}, {}}));
  auto& absences = FEcole.FEssai.Table<TXiAbsenceRepas>();
  EXPECT_EQ(absences.Donnees(absences.AbsenceRepasDEleveALaDate(FLea, Ecole::Jour(6, essai::Lundi)))
                .NumeroMotif,
            FEcole.FMaladie)
      << "the pupil absence's motive";
  // Deleting the absence gives the meals back.
  FEcole.FAbsences->Supprimer(absence);
  EXPECT_EQ(Repas(), (std::vector<std::pair<Etats, Etats>>(5)));
}

// Each move of an end tells the canteen what it adds or gives back; opening the absence tells
// it nothing, since no end is known yet.
TEST_F(ServiceAbsenceRepas, MovingAnAbsencesEndsTellsTheCanteenAndOpeningItDoesNot) {
  const uint32_t absence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 0),
                                          FEcole.Place(6, essai::Mercredi, 7), FEcole.FMaladie);
  const Etats prevu{EAR_Prevue, EAR_Effective};
  using Semaine = std::vector<std::pair<Etats, Etats>>;
  // The steps follow on from one another, each starting from the ends left by the one before.
  // Ending on Tuesday gives back Wednesday, starting on Tuesday gives back Monday, ending on
  // Thursday adds Wednesday and Thursday, and starting on Monday adds Monday. The meals of the
  // days that stay covered must not change.
  FEcole.FAbsences->ModifierPlaceFin(absence, FEcole.Place(6, essai::Mardi, 7));
  EXPECT_EQ(Repas(), (Semaine{{prevu, prevu}, {prevu, prevu}, {}, {}, {}}));
  FEcole.FAbsences->ModifierPlaceDebut(absence, FEcole.Place(6, essai::Mardi, 0));
  EXPECT_EQ(Repas(), (Semaine{{}, {prevu, prevu}, {}, {}, {}}));
  FEcole.FAbsences->ModifierPlaceFin(absence, FEcole.Place(6, essai::Jeudi, 7));
  EXPECT_EQ(Repas(), (Semaine{{}, {prevu, prevu}, {prevu, prevu}, {prevu, prevu}, {}}));
  FEcole.FAbsences->ModifierPlaceDebut(absence, FEcole.Place(6, essai::Lundi, 0));
  EXPECT_EQ(Repas(), (Semaine{{prevu, prevu}, {prevu, prevu}, {prevu, prevu}, {prevu, prevu}, {}}));
  FEcole.FAbsences->Ouvrir(absence);
  EXPECT_EQ(Repas(), (Semaine{{prevu, prevu}, {prevu, prevu}, {prevu, prevu}, {prevu, prevu}, {}}));
}

TEST_F(ServiceAbsenceRepas, AMorningAbsenceEndingBeforeLunchPlansNoMeal) {
  // The absence covers slots 0 to 2 of Tuesday, which end before lunch: the meals planned go by
  // slots, not by whole days.
  FEcole.Absence(FLea, FEcole.Place(6, essai::Mardi, 0), FEcole.Place(6, essai::Mardi, 2),
                 FEcole.FMaladie);
  EXPECT_EQ(Repas(), (std::vector<std::pair<Etats, Etats>>(5)));
}

TEST_F(ServiceAbsenceRepas, ALockedLunchKeepsItsCountToPrepareButNotItsCountServed) {
  auto& controles = FEcole.FEssai.Table<TXiControleDemiPension>();
  TypeControleDemiPension controle = controles.NouvelArticle();
  controle.Date = Ecole::Jour(6, essai::Jeudi);
  controle.NombreInscrits[RepasMidi] = 100;
  controle.NombreRepasAPreparer[RepasMidi] = 90;
  controle.NombreRepasServis[RepasMidi] = 0;
  const uint32_t jeudi = controles.Creer(controle);
  uint32_t absence = 0;
  FEcole.FRepas->Creer(FLea, Ecole::Jour(6, essai::Jeudi), RepasMidi, {EAR_Prevue, EAR_Effective},
                       absence);
  // Read the row again before locking it: writing back the earlier copy would undo any count
  // changed since.
  controle = controles.Donnees(jeudi);
  controle.Verrouille[RepasMidi] = true;
  controles.Modifier(jeudi, controle);
  // The lunch was locked only after the absence was created, so the deletion alone meets the lock.
  // It would add one to both counts; the lock holds the count to prepare at 90 instead of 91,
  // while the count served goes from 0 to 1.
  FEcole.FRepas->Supprimer(absence);
  EXPECT_EQ(controles.Donnees(jeudi).NombreRepasAPreparer[RepasMidi], 90u) << "locked";
  EXPECT_EQ(controles.Donnees(jeudi).NombreRepasServis[RepasMidi], 1u);
  EXPECT_EQ(controles.Donnees(jeudi).NombreRepasServis[RepasSoir], 0u) << "never below 0";
}

TEST_F(ServiceAbsenceRepas, TogglingThePlannedLunchMakesTheDaysRowThenDropsIt) {
  const TDateTime jeudi = Ecole::Jour(6, essai::Jeudi);
  auto& absences = FEcole.FEssai.Table<TXiAbsenceRepas>();
  FEcole.FRepas->CreerSupprimerOuModifierPourEleveNumeroALaDate(FLea, jeudi, RepasMidi, EAR_Prevue,
                                                                tGEAR_Change, true);
  const uint32_t ligne = absences.AbsenceRepasDEleveALaDate(FLea, jeudi);
  ASSERT_NE(ligne, 0u);
  EXPECT_EQ(absences.Donnees(ligne).GenreAbsenceRepas[RepasMidi],
            (Etats{EAR_Prevue, EAR_Effective}));
  EXPECT_TRUE(absences.Donnees(ligne).GenreAbsenceRepas[RepasSoir].Vide());
  // The same call a second time takes both states off lunch. Dinner was empty already, so no state
  // is left on the day and its row goes too, rather than staying empty.
  FEcole.FRepas->CreerSupprimerOuModifierPourEleveNumeroALaDate(FLea, jeudi, RepasMidi, EAR_Prevue,
                                                                tGEAR_Change, true);
  EXPECT_EQ(absences.AbsenceRepasDEleveALaDate(FLea, jeudi), 0u);
}

// A locked lunch takes no planned state any more, but the staff still record and validate it:
// the validated meal, past for the canteen once locked, is effective and gets its follow-up.
TEST_F(ServiceAbsenceRepas, ALockedLunchRefusesOnlyThePlannedState) {
  const TDateTime jeudi = Ecole::Jour(6, essai::Jeudi);
  auto& controles = FEcole.FEssai.Table<TXiControleDemiPension>();
  TypeControleDemiPension controle = controles.NouvelArticle();
  controle.Date = jeudi;
  controle.Verrouille[RepasMidi] = true;
  controles.Creer(controle);
  auto& absences = FEcole.FEssai.Table<TXiAbsenceRepas>();
  FEcole.FRepas->CreerSupprimerOuModifierPourEleveNumeroALaDate(FLea, jeudi, RepasMidi, EAR_Prevue,
                                                                tGEAR_Change, true);
  EXPECT_EQ(absences.AbsenceRepasDEleveALaDate(FLea, jeudi), 0u);
  // Thursday is still ahead of the fixture's clock, so without the lock validating would give all
  // three states, with EAR_Prevue among them.
  FEcole.FRepas->CreerSupprimerOuModifierPourEleveNumeroALaDate(FLea, jeudi, RepasMidi, EAR_Validee,
                                                                tGEAR_Ajoute, true);
  const uint32_t ligne = absences.AbsenceRepasDEleveALaDate(FLea, jeudi);
  ASSERT_NE(ligne, 0u);
  EXPECT_EQ(absences.Donnees(ligne).GenreAbsenceRepas[RepasMidi],
            (Etats{EAR_Effective, EAR_Validee}));
  EXPECT_EQ(FEcole.Suivis().NumerosDeSuivi(ligne, GAR_AbsenceRepas).size(), 1u);
}

// One pupil of the array already has the day's row: the others get theirs, and the result names
// the one that failed by the pupils' table, which is what a peer reads its Ident from.
TEST_F(ServiceAbsenceRepas, AnArrayOfPupilsReportsItsFailedPupilByThePupilsTable) {
  const TDateTime jeudi = Ecole::Jour(6, essai::Jeudi);
  const uint32_t tom = FEcole.Eleve("Tom");
  uint32_t deja = 0;
  // A row is for one pupil and one day, not one meal: this lunch row is enough to make the dinner
  // creation below fail for Léa.
  FEcole.FRepas->Creer(FLea, jeudi, RepasMidi, {EAR_Prevue, EAR_Effective}, deja);
  const TRef<IResultat> resultat = FEcole.FRepas->CreerPourTableauEleves(
      {FLea, tom}, jeudi, RepasSoir, {EAR_Prevue, EAR_Effective}, OOT_ContinuerSiErreur);
  auto& absences = FEcole.FEssai.Table<TXiAbsenceRepas>();
  EXPECT_NE(absences.AbsenceRepasDEleveALaDate(tom, jeudi), 0u);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{FLea});
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  // Compares addresses: it must be the pupils' table itself, since the numbers in error are pupils
  // and would name other rows if read in the table of meal absences.
  EXPECT_EQ(tableau->Table(), &FEcole.FEssai.Table<TXiEleve>());
}

TEST(ServiceAbsenceRepasSlots, TheRowTravelsWithItsTwoMealSets) {
  const TTableServiceInvocable& table = IServiceAbsenceRepas::Table();
  // An ASSERT because the next check indexes slot 26. That check pins the order too: a method put
  // in before it would shift the name and fail here.
  ASSERT_EQ(table.Methodes.size(), 3u + 27u);
  EXPECT_EQ(table.Methodes[3 + 23].Nom,
            "CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision");
  EXPECT_EQ(TypeParametre<TypeGenreAbsenceRepas>().Taille, 2);
  EXPECT_EQ(TypeParametre<TypeGenreAbsenceRepas>().NombreElements, 2);
}

}  // namespace
}  // namespace calvane
