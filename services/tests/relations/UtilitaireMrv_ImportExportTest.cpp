// The week pieces of a course, one table of courses and their links: a course without its own
// calendar, links over the whole course, teachers that change during the year, a room, weeks
// no link covers. And the rounding its durations are computed with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/stockage/RuzBase.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ArrondiDelphi.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/relations/UtilitaireMrv_ImportExport.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/cours/VerrousCoursEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

TypeDomaine Semaines(std::initializer_list<std::pair<int32_t, int32_t>> AIntervalles) {
  TypeDomaine domaine;
  for (const auto& [debut, fin] : AIntervalles) domaine.AjouterIntervalle(debut, fin);
  return domaine;
}

struct TLienEssai {
  TypeGenreRessource Genre;
  TypeDomaine Semaines;
};

struct TCasMorceaux {
  const char* Nom;
  bool Calendrier;
  TypeDomaine Potentiel;
  std::vector<TLienEssai> Liens;
  std::vector<TypeDomaine> Attendus;
};

// A course of the test base with its own calendar (or none) and its links.
class TEcoleCoursEssai {
 public:
  uint32_t Cours(bool ACalendrier, const TypeDomaine& APotentiel,
                 const std::vector<TLienEssai>& ALiens) {
    const uint32_t cours = FEssai.NouveauCours(10, APotentiel);
    if (ACalendrier) {
      if (FCalendrier == 0) {
        TypeCalendrier calendrier = FEssai.Table<TXiCalendrier>().NouvelArticle();
        calendrier.Libelle = "Semestres";
        calendrier.Rang = 1;
        FCalendrier = FEssai.Table<TXiCalendrier>().Creer(calendrier);
      }
      TypeCours article = FEssai.Table<TXiCours>().Donnees(cours);
      article.NumeroCalendrier = FCalendrier;
      FEssai.Table<TXiCours>().Modifier(cours, article);
    }
    for (const TLienEssai& lien : ALiens) {
      const std::string nom = "R" + std::to_string(++FRang);
      const uint32_t ressource = lien.Genre == Salle ? FEssai.NouvelleSalle(nom)
                                                     : essai::NouveauProfesseurCours(FEssai, nom);
      const uint32_t numero = FEssai.Lien(cours, lien.Genre, ressource);
      TypeRelationCoursRessource relation =
          FEssai.Table<TXiRelationCoursRessource>().Donnees(numero);
      relation.DomaineRelation = lien.Semaines;
      FEssai.Table<TXiRelationCoursRessource>().Modifier(numero, relation);
    }
    return cours;
  }

  essai::TBaseXiMrvEssai FEssai;

 private:
  uint32_t FCalendrier = 0;
  uint32_t FRang = 0;
};

class MorceauxDeCours : public testing::TestWithParam<TCasMorceaux> {
 protected:
  TEcoleCoursEssai FEcole;
  essai::TBaseXiMrvEssai& FEssai = FEcole.FEssai;
};

TEST_P(MorceauxDeCours, CutsTheYearWhereTheCountedResourcesChange) {
  const TCasMorceaux& cas = GetParam();
  const uint32_t cours = FEcole.Cours(cas.Calendrier, cas.Potentiel, cas.Liens);
  // In the list's own order of week sets.
  TypeListeDomaine morceaux;
  DomainesHomogenesDeCours(*FEssai.FBase, cours, false, morceaux);
  std::vector<TypeDomaine> lus;
  for (int32_t i = 0; i < morceaux.Count(); ++i) lus.push_back(morceaux.GetVal(i));
  EXPECT_EQ(lus, cas.Attendus);
}

const TypeDomaine k1a40 = Semaines({{1, 40}});

INSTANTIATE_TEST_SUITE_P(
    Cours, MorceauxDeCours,
    testing::Values(
        TCasMorceaux{"SansCalendrier",
                     false,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}},
                     {TypeDomaine::Plein()}},
        TCasMorceaux{"LiensSurToutLeCours",
                     true,
                     Semaines({{3, 30}}),
                     {{Professeur, Semaines({{3, 30}})}, {Salle, Semaines({{3, 30}})}},
                     {Semaines({{3, 30}})}},
        TCasMorceaux{"DeuxProfesseurs",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{21, 40}})}},
                     {Semaines({{1, 20}}), Semaines({{21, 40}})}},
        TCasMorceaux{"UnTroisiemePourQuelquesSemaines",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})},
                      {Professeur, Semaines({{21, 40}})},
                      {Professeur, Semaines({{10, 15}})}},
                     {Semaines({{10, 15}}), Semaines({{1, 9}, {16, 20}}), Semaines({{21, 40}})}},
        TCasMorceaux{"LaSalleNeCoupePas",
                     true,
                     k1a40,
                     {{Professeur, k1a40}, {Salle, Semaines({{1, 12}})}},
                     {Semaines({{1, 40}})}},
        TCasMorceaux{"SemainesNonCouvertesLaissees",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{26, 40}})}},
                     {Semaines({{1, 20}}), Semaines({{26, 40}})}}),
    [](const testing::TestParamInfo<TCasMorceaux>& AInfo) { return AInfo.param.Nom; });

// The real course services of the base, reached through its list of proxies.
class FractionnementSurMorceaux : public testing::Test {
 protected:
  FractionnementSurMorceaux() {
    CreerCompteursVerrouillagesMorvex(Base());
    TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FImage, Base());
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FImage, Base());
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FImage, Base());
    TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage, Base());
    TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
    proxy->SetImplementation(FSubstitut);
    FListe.SetProxy(IServiceSubstitut::IID, proxy);
    TSetupBaseXi::SetServices(Base(), &FListe);
  }
  ~FractionnementSurMorceaux() override {
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }
  TBaseXi& Base() { return *FEcole.FEssai.FBase; }
  const TypeCours& Article(uint32_t ACours) {
    return FEcole.FEssai.Table<TXiCours>().Donnees(ACours);
  }

  TEcoleCoursEssai FEcole;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TRef<essai::TSubstitutVerrouEssai> FSubstitut = Creer<essai::TSubstitutVerrouEssai>();
};

TEST_F(FractionnementSurMorceaux, OneCoursePerPieceAndTheLocksGivenBack) {
  const uint32_t deux =
      FEcole.Cours(true, Semaines({{1, 40}}),
                   {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{21, 40}})}});
  const uint32_t un = FEcole.Cours(true, Semaines({{1, 40}}), {{Professeur, Semaines({{1, 40}})}});
  std::vector<uint32_t> crees, echecs;
  FractionnerCoursSurDomainesHomogenes(Base(), {deux, un, 9999}, false, crees, echecs);
  EXPECT_TRUE(echecs.empty());
  ASSERT_EQ(crees.size(), 1u) << "a course of one piece is left whole";
  EXPECT_EQ(Article(deux).DomainePotentiel, Semaines({{21, 40}}));
  EXPECT_EQ(Article(crees[0]).DomainePotentiel, Semaines({{1, 20}}));
  EXPECT_EQ(Article(un).DomainePotentiel, Semaines({{1, 40}}));
  EXPECT_EQ(FSubstitut->Verrous, 0);
  RelancerCompactageCours(Base());
  EXPECT_EQ(FSubstitut->Verrous, 0);
}

TEST(ArrondiDelphi, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int64_t> cas[] = {{2.5, 2},    {3.5, 4}, {-2.5, -2}, {2.4999, 2},
                                            {2.5001, 3}, {0.5, 0}, {1.5, 2}};
  for (const auto& [valeur, attendu] : cas) EXPECT_EQ(ArrondiDelphi(valeur), attendu) << valeur;
}

TEST(ArrondiDelphi, AHalvedDurationCountsWholeMinutes) {
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(55.0 / 1440), 27.0 / 1440);
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(60.0 / 1440), 30.0 / 1440);
  // 54.5 minutes round to 54, not 55, before the halving.
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(54.5 / 1440), 27.0 / 1440);
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(0), 0);
}

}  // namespace
}  // namespace calvane
