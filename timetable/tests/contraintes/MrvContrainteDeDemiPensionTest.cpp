#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Lunch [4, 6) with two services [4, 5) and [5, 6) on every day; a class's
// course of two places. The last start of a day runs past it anyway.
class DemiPension : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  DemiPension() { DeuxServicesDemiPension(); }
  void Preparer(bool AAvecRemplissage = true) { JeuDemiPension(false, AAvecRemplissage); }
};

struct TypeCasDemiPension {
  std::string Nom;
  TypeGenreRessource Genre;
  int32_t Occurrences;
  uint32_t Duree;
  // A one-place cousin on Monday at this position; 0 for none.
  uint32_t PlaceCousin;
  std::vector<uint32_t> Lundi;
  std::vector<uint32_t> Mardi;
};

class DemiPensionParCas : public DemiPension,
                          public ::testing::WithParamInterface<TypeCasDemiPension> {};

TEST_P(DemiPensionParCas, GardeUnServiceLibre) {
  const TypeCasDemiPension& cas = GetParam();
  Preparer();
  uint32_t ressource = 0;
  if (cas.Genre == Classe) ressource = NouvelleClasse("6A");
  if (cas.Genre == Professeur) ressource = NouveauProfesseur("Martin", cas.Occurrences);
  if (cas.Genre == Salle) ressource = NouvelleSalle("S1");
  const uint32_t cours = Cours(cas.Duree);
  Lien(cours, cas.Genre, ressource);
  if (cas.PlaceCousin) Lien(Cours(1, Pose, cas.PlaceCousin), cas.Genre, ressource);
  Evaluer(cours);
  EXPECT_EQ(Refusees(0), cas.Lundi);
  EXPECT_EQ(Refusees(1), cas.Mardi);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DemiPensionParCas,
    ::testing::Values(
        TypeCasDemiPension{"LesDeuxServices", Classe, 1, 2, 0, {4, 9}, {4, 9}},
        // The cousin takes the first service: the course must leave the second.
        TypeCasDemiPension{"UnCousinSurLePremier", Classe, 1, 2, 4, {4, 5, 9}, {4, 9}},
        TypeCasDemiPension{"UnCousinHorsDuDejeuner", Classe, 1, 2, 7, {4, 9}, {4, 9}},
        TypeCasDemiPension{"UnProfesseur", Professeur, 1, 2, 5, {3, 4, 9}, {4, 9}},
        TypeCasDemiPension{"UnProfesseurADeuxOccurrences", Professeur, 2, 2, 5, {9}, {9}},
        TypeCasDemiPension{"UneSalle", Salle, 1, 2, 5, {9}, {9}},
        TypeCasDemiPension{"ToutLeJour",
                           Classe,
                           1,
                           10,
                           0,
                           {1, 2, 3, 4, 5, 6, 7, 8, 9},
                           {1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// A cousin of two places over both services, in a run that tells its
// reasons: the starts that meet the cousin itself are its occupation's to
// refuse, not lunch's; the start that covers both services is refused
// whatever the cousin.
TEST_F(DemiPension, LesDebutsOuLeCousinGeneNeSontPasRefusesPourLeDejeuner) {
  Preparer();
  const uint32_t classe = NouvelleClasse("6A");
  const uint32_t cours = Cours(2);
  Lien(cours, Classe, classe);
  Lien(Cours(2, Pose, 4), Classe, classe);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(cours, DomaineDe({1}), &diagnostics);
  EXPECT_EQ(Refusees(0), (std::vector<uint32_t>{4, 9}));
  EXPECT_EQ(Refusees(1), (std::vector<uint32_t>{4, 9}));
  for (uint32_t debut : {3u, 5u})
    EXPECT_FALSE(diagnostics.GetDiagnostics(DomaineDe({1}), debut, TDiagnostics::kEntreeTout)
                     .Contient(DiagDemiPensionPasDeService))
        << debut;
}

// A father of eight places whose children leave a hole at its offsets 2 and 3: lunch
// falls into the hole from the second start on, so the first, which covers both
// services, is refused although the father as a whole meets lunch wherever it starts.
TEST_F(DemiPension, UnPereDontLesFilsLaissentUnTrouSurLeDejeunerEstContraint) {
  Preparer();
  const uint32_t classe = NouvelleClasse("6A");
  const uint32_t pere = Cours(8, APoser, 0, SemaineA);
  auto& cours = FEssai.Table<TXiCours>();
  TypeCours ligne = cours.Donnees(pere);
  ligne.Parente = CoursPere;
  cours.Modifier(pere, ligne);
  auto fils = [&](uint32_t ADecalage, uint32_t ADuree) {
    const uint32_t numero = FEssai.Cours(0, CoursFils, pere);
    TypeCours enfant = cours.Donnees(numero);
    enfant.Duree = ADuree;
    enfant.Place = ADecalage;
    enfant.Periode = SemaineA;
    enfant.DomaineCours = TypeDomaine::Plein();
    enfant.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, enfant);
    FEssai.Lien(numero, Classe, classe);
  };
  Lien(pere, Classe, classe);
  fils(0, 2);
  fils(4, 4);
  Evaluer(pere);
  EXPECT_EQ(Refusees(0), (std::vector<uint32_t>{0, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(DemiPension, LeRefusDitQueLeCoursNeLaisseAucunService) {
  Preparer();
  const uint32_t cours = Cours(2);
  Lien(cours, Classe, NouvelleClasse("6A"));
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(cours, DomaineDe({1}), &diagnostics);
  EXPECT_TRUE(diagnostics.GetDiagnostics(DomaineDe({1}), 4, TDiagnostics::kEntreeTout)
                  .Contient(DiagDemiPensionPasDeService));
  EXPECT_FALSE(diagnostics.GetDiagnostics(DomaineDe({1}), 3, TDiagnostics::kEntreeTout)
                   .Contient(DiagDemiPensionPasDeService));
}

// Outside the class's own half-board days the refusals carry no reason, so
// they refuse nothing.
TEST_F(DemiPension, HorsDesJoursDeLaClasseRienNestRefuse) {
  Preparer();
  const uint32_t cours = Cours(2);
  Lien(cours, Classe, NouvelleClasse("6A", 0x01));
  Evaluer(cours);
  EXPECT_EQ(Refusees(0), (std::vector<uint32_t>{4, 9}));
  EXPECT_EQ(Refusees(1), (std::vector<uint32_t>{9}));
}

TEST_F(DemiPension, DesServicesTousPleinsRefusentChaqueDebutQuiLesRencontre) {
  Preparer(false);
  const uint32_t cours = Cours(2);
  Lien(cours, Classe, NouvelleClasse("6A"));
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(cours, DomaineDe({1}), &diagnostics);
  EXPECT_EQ(Refusees(2), (std::vector<uint32_t>{3, 4, 5, 9}));
  EXPECT_TRUE(diagnostics.GetDiagnostics(DomaineDe({1}), 23, TDiagnostics::kEntreeTout)
                  .Contient(DiagDemiPensionMaximaDepasses));
  // Unless that reason is off.
  Evaluer(cours, DomaineDe({1}), nullptr, {DiagDemiPensionMaximaDepasses});
  EXPECT_EQ(Refusees(2), (std::vector<uint32_t>{4, 9}));
}

TEST_F(DemiPension, LesLimitesDesDemiJourneesSuiventLesServicesRestes) {
  Preparer();
  const uint32_t cours = Cours(2);
  const uint32_t classe = NouvelleClasse("6A");
  Lien(cours, Classe, classe);
  Lien(Cours(1, Pose, 4), Classe, classe);
  Evaluer(cours);
  const TContexteContraintesCours& contexte = FJeu->ContexteCours();
  // Monday keeps the second service only; Tuesday both.
  EXPECT_EQ(contexte.InfosDJ[0][1].DJAvant, (TypeLimitesDemiJournees{5, 6}));
  EXPECT_EQ(contexte.InfosDJ[1][1].DJAvant, (TypeLimitesDemiJournees{4, 6}));
  ASSERT_EQ(contexte.InfosDJ[1][1].DJApres.size(), 9U);
  // A start at 3 meets the first service: the second bounds the lunch.
  EXPECT_EQ(contexte.InfosDJ[1][1].DJApres[3], (TypeLimitesDemiJournees{5, 6}));
  EXPECT_EQ(contexte.InfosDJ[1][1].DJApres[0], (TypeLimitesDemiJournees{4, 6}));
}

// Whether every day and week of the two contexts' half-day figures reads the same.
::testing::AssertionResult MemesDemiJournees(const TContexteContraintesCours& AContexte,
                                             const TContexteContraintesCours& AFrais) {
  for (size_t jour = 0; jour < kJoursInfosDemiJournees; ++jour)
    for (size_t semaine = 0; semaine < kSemainesInfosDemiJournees; ++semaine) {
      const TypeInfoDJ& lu = AContexte.InfosDJ[jour][semaine];
      const TypeInfoDJ& attendu = AFrais.InfosDJ[jour][semaine];
      if (!(lu.DJAvant == attendu.DJAvant) || lu.DJApres != attendu.DJApres ||
          lu.DJEmpietees != attendu.DJEmpietees)
        return ::testing::AssertionFailure()
               << "jour " << jour << ", semaine " << semaine << " : " << lu.DJApres.size()
               << " débuts après le déjeuner au lieu de " << attendu.DJApres.size();
    }
  return ::testing::AssertionSuccess();
}

// A set that evaluated other courses before, on more weeks, days and starts, reads the figures
// of its last evaluation as a set made for it alone does: nothing is left over from the earlier
// ones.
TEST_F(DemiPension, LesDemiJourneesDUneEvaluationNeGardentRienDesPrecedentes) {
  Preparer();
  const uint32_t classe = NouvelleClasse("6A");
  const uint32_t deuxPlaces = Cours(2);
  const uint32_t troisPlaces = Cours(3, Pose, 13);
  Lien(deuxPlaces, Classe, classe);
  Lien(troisPlaces, Classe, classe);
  Lien(Cours(1, Pose, 4), Classe, classe);
  auto dernier = [&](TJeuDeContraintesCours& AJeu) {
    AJeu.DiagnosticCoursAPlaceUnique(TypeDateEffet{}, troisPlaces, DomaineDe({1}), 13, FValeurs, {},
                                     nullptr, nullptr, cModeManuel, nullptr);
  };
  Evaluer(deuxPlaces, DomaineDe({1, 2, 3}));
  Evaluer(troisPlaces, DomaineDe({1, 2}));
  dernier(*FJeu);
  const std::unique_ptr<TJeuDeContraintesCours> utilise = std::move(FJeu);
  Preparer();
  dernier(*FJeu);
  // The fresh set wrote Tuesday's week 1 alone: the check reads something.
  ASSERT_FALSE(FJeu->ContexteCours().InfosDJ[1][1].DJEmpietees.empty());
  EXPECT_TRUE(MemesDemiJournees(utilise->ContexteCours(), FJeu->ContexteCours()));
}

}  // namespace
}  // namespace calvane
