#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteRecreation.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Five days of ten places; a class's course that keeps its breaks. The
// last starts of a day are refused anyway: the course would run past it.
class Recreation : public ::testing::Test {
 protected:
  Recreation() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    auto& parametres = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    parametres.InitialiserDepuis(grille);
    FInfo = parametres.GetInfoGrilleCalcul();
    FClasse = FEssai.Classe("6A");
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    contexte->InfoBase = FInfo;
    FJeu = std::make_unique<TJeuDeContraintesCours>(*FEssai.Base, nullptr, std::move(contexte),
                                                    TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteRecreation>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  }
  void Pause(uint32_t APlace, bool AActive = true) {
    TypeRecreation recreation;
    recreation.Libelle = "R" + std::to_string(APlace);
    recreation.Place = APlace;
    recreation.Active = AActive;
    FEssai.Table<TXiRecreation>().Creer(recreation);
  }
  uint32_t Cours(uint32_t ADuree, bool AAvecInterClasse = true) {
    const uint32_t numero = FEssai.Cours();
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    ligne.AvecInterClasse = AAvecInterClasse;
    ligne.DomaineCours = TypeDomaine::Plein();
    ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, ligne);
    FEssai.Lien(numero, Classe, FClasse);
    return numero;
  }
  void Evaluer(uint32_t ACours, TDiagnostics* ADiagnostics = nullptr) {
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, ACours, DomaineDe({1}),
                                          meEvaluerCoursPlacesPossibles, ADiagnostics, nullptr, {},
                                          FValeurs, cModeManuel);
  }
  std::vector<uint32_t> RefuseesDuJour(uint32_t AJour) const {
    std::vector<uint32_t> places;
    for (uint32_t place = AJour * 10; place < AJour * 10 + 10; ++place)
      if (!FValeurs.Possible(1, place)) places.push_back(place - AJour * 10);
    return places;
  }

  essai::TBaseCalculEssai FEssai;
  TypeInfoGrilleCalcul FInfo;
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
  TValeursPlaces FValeurs{essai::GrilleHuitPlaces(5, 10)};
  uint32_t FClasse = 0;
};

struct TypeCasRecreation {
  std::string Nom;
  uint32_t Duree;
  bool AvecInterClasse;
  bool Active;
  std::vector<uint32_t> Attendues;
};

class RecreationParDuree : public Recreation,
                           public ::testing::WithParamInterface<TypeCasRecreation> {};

TEST_P(RecreationParDuree, RefuseLesDebutsQuiTraversentUnePause) {
  const TypeCasRecreation& cas = GetParam();
  Pause(4, cas.Active);
  Pause(8, cas.Active);
  Evaluer(Cours(cas.Duree, cas.AvecInterClasse));
  for (uint32_t jour = 0; jour < 5; ++jour) EXPECT_EQ(RefuseesDuJour(jour), cas.Attendues) << jour;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RecreationParDuree,
    ::testing::Values(TypeCasRecreation{"DeuxPlaces", 2, true, true, {3, 7, 9}},
                      TypeCasRecreation{"TroisPlaces", 3, true, true, {2, 3, 6, 7, 8, 9}},
                      TypeCasRecreation{"UnePlace", 1, true, true, {}},
                      TypeCasRecreation{"SansInterClasse", 2, false, true, {9}},
                      TypeCasRecreation{"PausesInactives", 2, true, false, {9}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

TEST_F(Recreation, LeRefusPorteSonDiagnosticSurLeCours) {
  Pause(4);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(Cours(2), &diagnostics);
  EXPECT_TRUE(diagnostics.GetDiagnostics(DomaineDe({1}), 13, TDiagnostics::kEntreeCours)
                  .Contient(DiagRecreation));
  EXPECT_FALSE(diagnostics.GetDiagnostics(DomaineDe({1}), 14, TDiagnostics::kEntreeCours)
                   .Contient(DiagRecreation));
}

TEST_F(Recreation, UnFilsDecaleApresLaPauseNEstPasConcerne) {
  Pause(4);
  const uint32_t pere = Cours(6);
  auto& cours = FEssai.Table<TXiCours>();
  TypeCours ligne = cours.Donnees(pere);
  ligne.Parente = CoursPere;
  cours.Modifier(pere, ligne);
  auto fils = [&](uint32_t ADecalage) {
    const uint32_t numero = FEssai.Cours(0, CoursFils, pere);
    TypeCours enfant = cours.Donnees(numero);
    enfant.Duree = 2;
    enfant.Place = ADecalage;
    enfant.AvecInterClasse = true;
    enfant.DomaineCours = TypeDomaine::Plein();
    enfant.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, enfant);
    FEssai.Lien(numero, Classe, FClasse);
  };
  fils(4);
  Evaluer(pere);
  EXPECT_EQ(RefuseesDuJour(0), (std::vector<uint32_t>{5, 6, 7, 8, 9}));
  // A child at offset 0 runs across the break when the parent starts at 3.
  fils(0);
  Evaluer(pere);
  EXPECT_EQ(RefuseesDuJour(0), (std::vector<uint32_t>{3, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace calvane
