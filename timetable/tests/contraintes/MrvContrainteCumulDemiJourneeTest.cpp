#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "timetable/contraintes/MrvContrainteCumulDemiJournee.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/contraintes/MrvContraintePoidsPedagogiques.h"
#include "timetable/poids/UtilitaireMrv_PoidsCours.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using TypePlaces = std::vector<uint32_t>;

// Five sequences of two places a day, mornings of six places; a teacher of
// at most four hours a morning whose Monday morning already holds three.
class MaxHeures : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  MaxHeures() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 5;
    grille.PlacesParSequence = 2;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    Grille().InitialiserDepuis(grille);
    Grille().SetDebutDemiPension(6);
    Grille().SetFinDemiPension(6);
    FInfo = Grille().GetInfoGrilleCalcul();
    FProf = NouveauProfesseur("Martin");
    ContraintesProfesseur(FProf, [](TypeContraintesProfesseur& ALigne) {
      ALigne.MaxMatinsTravailles = 8;
      ALigne.MaxApresMidisTravailles = 8;
      ALigne.MaxHeuresMatin = 4;
    });
    Lien(Cours(3, Pose, 0), Professeur, FProf);
  }
  void Preparer(bool APourSubstitut) {
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContrainteMaxHeureRessource>(FEssai.Base.get(), false));
    cousins.push_back(std::make_unique<TContrainteMaxHeureRessource>(FEssai.Base.get(), true));
    Jeu(ncContrainteDeCousin, std::move(cousins), APourSubstitut);
    std::vector<std::unique_ptr<TContrainte>> initialisation;
    initialisation.push_back(std::make_unique<TContrainteInitialisationInfosDJ>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDInitialisation, std::move(initialisation));
  }
  uint32_t FProf = 0;
};

struct TypeCasMaxHeures {
  std::string Nom;
  bool PourSubstitut;
  uint32_t Duree;
  TypePlaces Lundi;
};

class MaxHeuresParCas : public MaxHeures, public ::testing::WithParamInterface<TypeCasMaxHeures> {};

TEST_P(MaxHeuresParCas, LeMatinNeDepassePasSonMaximum) {
  const TypeCasMaxHeures& cas = GetParam();
  Preparer(cas.PourSubstitut);
  const uint32_t cours = Cours(cas.Duree);
  Lien(cours, Professeur, FProf);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(cours, DomaineDe({1}), &diagnostics);
  EXPECT_EQ(Refusees(0), cas.Lundi);
  // Tuesday's morning holds nothing.
  EXPECT_EQ(Refusees(1).size(), cas.Duree - 1);
  if (cas.Lundi.size() > cas.Duree - 1)
    EXPECT_TRUE(
        diagnostics.GetDiagnostics(DomaineDe({1}), cas.Lundi.front(), TDiagnostics::kEntreeTout)
            .Contient(DiagMaximumHoraireRessourceMatinQ));
}

INSTANTIATE_TEST_SUITE_P(Cas, MaxHeuresParCas,
                         ::testing::Values(
                             // Half a sequence of tolerance: five places. The starts that meet the
                             // cousin itself are left to the occupation constraint.
                             TypeCasMaxHeures{"DeuxPlacesTiennent", false, 2, {9}},
                             TypeCasMaxHeures{"TroisPlacesDepassent", false, 3, {3, 8, 9}},
                             // No tolerance for a substitute: four places.
                             TypeCasMaxHeures{"SubstitutSansTolerance", true, 2, {3, 4, 9}}),
                         [](const auto& AInfo) { return AInfo.param.Nom; });

// Mornings of six places and a limit of five weight points a morning; the
// class's Monday morning holds two places of maths, of weight 2.
class PoidsPedagogiques : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  PoidsPedagogiques() {
    Grille().SetDebutDemiPension(6);
    Grille().SetFinDemiPension(6);
    ParametresDeBase<TParametresCalculateur>(*FEssai.Base).SetInfosPoidsLimiteMatin(5);
    TCachePoidsCours::Installer(*FEssai.Base).OuvrirCachePoidsCours();
    FClasse = NouvelleClasse("6A");
    FMaths = FEssai.Matiere("Maths");
    FDessin = FEssai.Matiere("Dessin");
    FEssai.Poids(FClasse, FMaths, 2);
    FEssai.Poids(FClasse, FDessin, 1);
    Lien(Cours(2, Pose, 0, SemaineAB, FMaths), Classe, FClasse, FMaths);
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContraintePoidsPedagogiques>(FEssai.Base.get()));
    Jeu(ncContrainteDeCousin, std::move(cousins));
    std::vector<std::unique_ptr<TContrainte>> initialisation;
    initialisation.push_back(std::make_unique<TContrainteInitialisationInfosDJ>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDInitialisation, std::move(initialisation));
  }
  uint32_t FClasse = 0;
  uint32_t FMaths = 0;
  uint32_t FDessin = 0;
};

TEST_F(PoidsPedagogiques, UnMatinNePesePasPlusQueSaLimite) {
  const uint32_t maths = Cours(1, APoser, 0, SemaineAB, FMaths);
  Lien(maths, Classe, FClasse, FMaths);
  Evaluer(maths);
  // The cousin's own places are the occupation constraint's to refuse.
  TypePlaces lundi = Refusees(0);
  std::erase_if(lundi, [](uint32_t APlace) { return APlace < 2; });
  EXPECT_EQ(lundi, (TypePlaces{2, 3, 4, 5}));
  EXPECT_EQ(Refusees(1), TypePlaces{});
  // Drawing weighs 1: the morning reaches its limit without going beyond.
  const uint32_t dessin = Cours(1, APoser, 0, SemaineAB, FDessin);
  Lien(dessin, Classe, FClasse, FDessin);
  Evaluer(dessin);
  EXPECT_EQ(Refusees(0), TypePlaces{});
}

}  // namespace
}  // namespace calvane
