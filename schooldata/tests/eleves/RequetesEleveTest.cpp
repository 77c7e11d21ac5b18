#include <gtest/gtest.h>

#include <vector>

#include "schooldata/tests/eleves/RequetesEleveEssai.h"

namespace calvane {
namespace {

using essai::JourRequetesEleve;
using Jour = TDateTime;

class RequetesEleve : public ::testing::Test, public essai::TRequetesEleveEssai {
 protected:
  TRequetesEleve& R() { return *FRequetes; }
};

std::vector<uint32_t> ElementsRequetesEleve(const TypeEnsembleCardinal& AEnsemble) {
  return AEnsemble.Items();
}

TEST_F(RequetesEleve, MembershipsAreReadThroughTheirIndexes) {
  const Jour septembre = JourRequetesEleve(9, 1);
  Membre(1, TypeGenreRessource::Classe, FClasseA, septembre);
  Membre(2, TypeGenreRessource::Classe, FClasseA, JourRequetesEleve(10, 1),
         JourRequetesEleve(10, 31));
  Membre(1, PartieDivision, FA1, septembre);
  // An open-ended relation covers every later period.
  EXPECT_TRUE(FRelations
                  .ElevesDeRessource(FClasseA, TypeGenreRessource::Classe, JourRequetesEleve(6, 30),
                                     JourRequetesEleve(6, 30))
                  .IsEqual({1}));
  EXPECT_TRUE(FRelations.ElevesDeRessource(FClasseA, TypeGenreRessource::Classe, 0, DateInfinie)
                  .IsEqual({1, 2}));
  EXPECT_TRUE(FRelations.RessourcesDEleve(PartieDivision, 1, septembre, septembre).IsEqual({FA1}));
  EXPECT_EQ(FRelations.RelationsDeRessource(FClasseA, TypeGenreRessource::Classe).size(), 2u);
  // A second period of one pupil in one class may not end on the same day.
  EXPECT_ANY_THROW(Membre(2, TypeGenreRessource::Classe, FClasseA, JourRequetesEleve(10, 20),
                          JourRequetesEleve(10, 31)));
  Membre(2, TypeGenreRessource::Classe, FClasseA, JourRequetesEleve(10, 20),
         JourRequetesEleve(11, 30));
  // A relation that starts after it ends covers no day between its two dates and is listed.
  const uint32_t inversee = Membre(3, TypeGenreRessource::Classe, FClasseB,
                                   JourRequetesEleve(12, 1), JourRequetesEleve(11, 1));
  const Jour entre = JourRequetesEleve(11, 15);
  EXPECT_EQ(
      FRelations.ElevesDeRessource(FClasseB, TypeGenreRessource::Classe, entre, entre).Count(), 0);
  std::vector<uint32_t> inversees;
  FRelations.RelationsInversees(TypeGenreRessource::Classe, inversees);
  EXPECT_EQ(inversees, std::vector<uint32_t>{inversee});
  EXPECT_EQ(FRelations.NouvelArticle().DateFin, DateInfinie);
  EXPECT_EQ(FRelations.NouvelArticle().GenreRessource, TypeGenreRessource::Classe);
}

// One pupil per case; each case sets memberships and checks one answer.
TEST_F(RequetesEleve, PupilsAndTheirClassesOverPeriods) {
  const Jour d = JourRequetesEleve(11, 15);
  // Pupil 1 leaves A and enters B on the same day.
  Membre(1, TypeGenreRessource::Classe, FClasseA, JourRequetesEleve(9, 1), d);
  Membre(1, TypeGenreRessource::Classe, FClasseB, d);
  EXPECT_TRUE(R().ClassesDEleveALaDate(1, d).IsEqual({FClasseA, FClasseB}));
  EXPECT_EQ(R().ClasseDEleve(1, JourRequetesEleve(11, 1), JourRequetesEleve(11, 30)), FClasseB);
  EXPECT_EQ(R().ClasseDEleveALaDate(1, d), FClasseA);
  EXPECT_EQ(R().PremiereClasseDEleve(1, JourRequetesEleve(11, 1), JourRequetesEleve(11, 30)),
            FClasseA);
  EXPECT_EQ(R().ClassesDEleveParFinDecroissante(1, 0, DateInfinie),
            (std::vector<uint32_t>{FClasseB, FClasseA}));

  // Pupil 2's relation ends the day before the period; pupil 3's starts on its last day.
  const Jour debut = JourRequetesEleve(10, 1), fin = JourRequetesEleve(10, 31);
  Membre(2, TypeGenreRessource::Classe, FClasseA, JourRequetesEleve(9, 1), debut - 1);
  Membre(3, TypeGenreRessource::Classe, FClasseA, fin);
  EXPECT_TRUE(R().ElevesDeClasse(FClasseA, false, debut, fin).IsEqual({1, 3}));
  EXPECT_FALSE(R().EleveDansClasse(2, FClasseA, 0, debut, fin));
  // Only pupils whose class over the period is A.
  EXPECT_TRUE(R().ElevesDontClasse(FClasseA, d, JourRequetesEleve(11, 30)).IsEqual({3}));
  EXPECT_TRUE(R().ElevesDontClasse(FClasseB, d, JourRequetesEleve(11, 30)).IsEqual({1}));
}

TEST_F(RequetesEleve, TheWholePeriodFlagJoinsConsecutiveDaysButNotAGap) {
  const Jour premier = JourRequetesEleve(9, 1), trente = JourRequetesEleve(9, 30);
  struct {
    Jour FinPremiere, DebutSeconde;
    bool SurToutePeriode;
  } cas[] = {
      {JourRequetesEleve(9, 10), JourRequetesEleve(9, 11), true},
      {JourRequetesEleve(9, 10), JourRequetesEleve(9, 12), false},
      {JourRequetesEleve(9, 29), trente, true},
  };
  uint32_t eleve = 0;
  for (const auto& c : cas) {
    ++eleve;
    Membre(eleve, TypeGenreRessource::Classe, FClasseA, premier, c.FinPremiere);
    Membre(eleve, TypeGenreRessource::Classe, FClasseA, c.DebutSeconde, trente);
    EXPECT_EQ(R().EleveDansClasse(eleve, FClasseA, 1, premier, trente), c.SurToutePeriode) << eleve;
    EXPECT_TRUE(R().EleveDansClasse(eleve, FClasseA, 0, premier, trente));
  }
  // A pupil arriving after the first day is left out with the flag.
  Membre(10, TypeGenreRessource::Classe, FClasseA, JourRequetesEleve(9, 2));
  EXPECT_TRUE(R().ElevesDeClasse(FClasseA, true, premier, trente).IsEqual({1, 3}));
  EXPECT_TRUE(R().ElevesDeClasse(FClasseA, false, premier, trente).IsEqual({1, 2, 3, 10}));
}

TEST_F(RequetesEleve, GaevModesOfPartsAndGroups) {
  const Jour debut = JourRequetesEleve(9, 1);
  for (uint32_t eleve = 1; eleve <= 4; ++eleve)
    Membre(eleve, TypeGenreRessource::Classe, FClasseA, debut);
  Membre(5, TypeGenreRessource::Classe, FClasseB, debut);
  Membre(1, PartieDivision, FA1, debut);
  Membre(2, PartieDivision, FAGaev, debut);
  Membre(5, PartieDivision, FB1, debut);
  const Jour d = JourRequetesEleve(10, 1);
  struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeModeGAEV Mode;
    std::vector<uint32_t> Eleves;
  } cas[] = {
      {PartieDivision, FAGaev, 0, {2}},
      {PartieDivision, FAGaev, 1, {}},
      {PartieDivision, FAGaev, 2, {1, 2, 3, 4}},
      {PartieDivision, FAGaev, 3, {}},
      {PartieDivision, FA1, 2, {1}},
      {PartieDivision, FA1, 3, {}},
      {Groupe, FGroupe, 0, {1, 5}},
      {Groupe, FGroupe, 3, {}},
      {Groupe, FGroupeGaev, 0, {2}},
      {Groupe, FGroupeGaev, 1, {}},
      {Groupe, FGroupeGaev, 2, {1, 2, 3, 4, 5}},
      {Groupe, FGroupeGaev, 3, {}},
      {TypeGenreRessource::Classe, FClasseA, 3, {1, 2, 3, 4}},
      {Salle, 1, 0, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ElementsRequetesEleve(R().ElevesDeRessource(c.Genre, c.Numero, d, d, c.Mode)),
              c.Eleves)
        << static_cast<int>(c.Genre) << " " << c.Numero << " mode " << static_cast<int>(c.Mode);
  EXPECT_TRUE(R().EstGroupeGAEV(FGroupeGaev));
  EXPECT_FALSE(R().EstGroupeGAEV(FGroupe));
  EXPECT_FALSE(R().EstGroupeGAEV(999));
  // Mode 2 lists every GAEV part of the pupil's classes without a part relation.
  EXPECT_TRUE(R().PartiesDEleveALaDate(1, 2, d).IsEqual({FA1, FAGaev}));
  EXPECT_TRUE(R().PartiesDEleveALaDate(2, 1, d).Count() == 0);
  EXPECT_TRUE(R().GroupesDEleveALaDate(2, 0, d).IsEqual({FGroupeGaev}));
  EXPECT_TRUE(R().GroupesDEleveALaDate(2, 1, d).Count() == 0);
  EXPECT_TRUE(R().EleveDansGroupeALaDate(5, FGroupe, d));
  EXPECT_FALSE(R().TousElevesDansRessourceALaDate({}, d, TypeGenreRessource::Classe, FClasseA));
  EXPECT_TRUE(R().TousElevesDansRessourceALaDate({1, 2}, d, TypeGenreRessource::Classe, FClasseA));
  EXPECT_FALSE(R().TousElevesDansRessourceALaDate({1, 5}, d, TypeGenreRessource::Classe, FClasseA));
  EXPECT_FALSE(R().PartieSansEleve(FA1));
  EXPECT_TRUE(R().PartieSansEleve(FA2));
}

TEST_F(RequetesEleve, WeekSetsGiveAReferenceDate) {
  const Jour changement = JourRequetesEleve(10, 6);
  Membre(1, TypeGenreRessource::Classe, FClasseA, JourRequetesEleve(9, 1), changement - 1);
  Membre(1, TypeGenreRessource::Classe, FClasseB, changement);
  bool valide = false;
  const int32_t semaineChangement = FAnnee.NumeroSemaineDeDate(changement, valide);
  TypeDomaine avant;
  avant.AjouterIntervalle(1, semaineChangement - 1);
  TypeDomaine apres;
  apres.AjouterIntervalle(semaineChangement, semaineChangement + 2);
  EXPECT_EQ(R().ClasseDEleveSurDomaineALaDate(1, TypeDomaine::Vide(), changement), 0u);
  EXPECT_EQ(R().PartiesDEleveSurDomaineALaDate(1, TypeDomaine::Vide(), 0, changement).Count(), 0);
  // Inside the set, the date itself; after it, the set's last day; before it, its first day.
  EXPECT_EQ(R().ClasseDEleveSurDomaineALaDate(1, avant, JourRequetesEleve(9, 10)), FClasseA);
  EXPECT_EQ(R().ClasseDEleveSurDomaineALaDate(1, avant, JourRequetesEleve(12, 1)), FClasseA);
  EXPECT_EQ(R().ClasseDEleveSurDomaineALaDate(1, apres, JourRequetesEleve(9, 10)), FClasseB);
  EXPECT_TRUE(R().ElevesDeClasseSurDomaine(FClasseB, avant).Count() == 0);
  EXPECT_TRUE(R().ClassesDEleveSurDomaine(1, avant + apres).IsEqual({FClasseA, FClasseB}));
  EXPECT_TRUE(
      R().ElevesDontClasseSurDomaine(FClasseB, apres, JourRequetesEleve(10, 8)).IsEqual({1}));
}

TEST_F(RequetesEleve, IntervalsOfAGroupComeFromItsComponents) {
  Membre(1, PartieDivision, FA1, JourRequetesEleve(9, 1), JourRequetesEleve(9, 30));
  Membre(1, PartieDivision, FB1, JourRequetesEleve(10, 1), JourRequetesEleve(10, 31));
  const TTableauIntervalDateTime borne = R().IntervallesDEleveDansGroupe(
      1, FGroupe, true, JourRequetesEleve(9, 15), JourRequetesEleve(12, 31));
  ASSERT_EQ(borne.size(), 1u);
  EXPECT_EQ(borne[0], CreerIntervalle(JourRequetesEleve(9, 15), JourRequetesEleve(10, 31)));
  const TTableauIntervalDateTime entier = R().IntervallesDEleveDansGroupe(
      1, FGroupe, false, JourRequetesEleve(9, 15), JourRequetesEleve(9, 16));
  ASSERT_EQ(entier.size(), 1u);
  EXPECT_EQ(entier[0], CreerIntervalle(JourRequetesEleve(9, 1), JourRequetesEleve(10, 31)));
  Jour debut = 0, fin = 0;
  EXPECT_TRUE(R().BornesDEleveDansPartie(1, FA1, 0, DateInfinie, false, debut, fin));
  EXPECT_EQ(debut, JourRequetesEleve(9, 1));
  EXPECT_EQ(fin, JourRequetesEleve(9, 30));
  EXPECT_FALSE(R().BornesDEleveDansPartie(1, FA2, 0, DateInfinie, false, debut, fin));
  EXPECT_EQ(debut, DateInfinie);
  EXPECT_EQ(fin, 0);
}

TEST_F(RequetesEleve, TheClassOfAYearComesFromMembershipsOrHistory) {
  Membre(1, TypeGenreRessource::Classe, FClasseB, JourRequetesEleve(9, 1));
  auto& historiques = FBase->Table<TXiHistorique>();
  TypeHistorique historique = historiques.NouvelArticle();
  historique.NumeroEleve = 1;
  historique.Annee = 2025;
  historique.NumeroClasse = FClasseA;
  historiques.Creer(historique);
  historique.Annee = 2024;
  historiques.Creer(historique);
  TypeGenreClasseHistorique genre = CH_ClasseHistorique;
  // The current year (that of the first date) reads the memberships.
  EXPECT_EQ(R().ClasseDEleveDAnnee(1, 2025, genre), FClasseB);
  EXPECT_EQ(genre, CH_Classe);
  EXPECT_EQ(R().ClasseDEleveDAnnee(1, 2024, genre), FClasseA);
  EXPECT_EQ(R().ClasseDEleveDAnnee(1, 2023, genre), 0u);
  EXPECT_EQ(R().ClasseDEleveDAnnee(2, 2024, genre), 0u);
}

}  // namespace
}  // namespace calvane
