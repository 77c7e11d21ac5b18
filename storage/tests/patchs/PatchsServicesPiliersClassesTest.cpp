// The repair patch that gives the pupils of the classes the pillar results of
// their class's pillars: which bases get it and which pupils it picks.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The pupil-result service, each arrival in a class noted; the pupils of
// Refuses are refused.
class TServicePiliersClassesEssai : public TObjetInterfacable,
                                    public TServiceRelationElevePilierDeCompetenceNonApplicable {
  CALVANE_CLASSE(TServicePiliersClassesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationElevePilierDeCompetence)

 public:
  std::vector<std::string> Appels;
  std::set<uint32_t> Refuses;

  void Supprimer(uint32_t ARelation, bool) override {
    Appels.push_back("Supprimer " + std::to_string(ARelation));
  }
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t AEleve, uint32_t AClasse,
                                                               uint32_t AAncienne) override {
    Appels.push_back("Arrivee " + std::to_string(AEleve) + " " + std::to_string(AClasse) + " " +
                     std::to_string(AAncienne));
    if (Refuses.contains(AEleve)) throw std::runtime_error("refus");
  }
};

// A school year; the MATH and LVE-A2 pillars at one stage; a class with the
// MATH pillar, one with LVE-A2 and one with none. Pupils of the first class
// without any result, with their result, with a result of a service only,
// and one who left before the year; a pupil of each other class.
class PatchsServicesPiliersClasses : public testing::Test {
 protected:
  static constexpr TDateTime Debut = 45170;
  static constexpr TDateTime Fin = 45473;

  PatchsServicesPiliersClasses() {
    FServices.Ajouter<IServiceRelationElevePilierDeCompetence>(FFaux);
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    annee.SetPremiereDate(Debut);
    annee.SetDerniereDate(Fin);

    const uint32_t palier = Ligne<TXiPalier>([](TypePalier& APalier) { APalier.Code = "P3"; });
    const uint32_t maths = Ligne<TXiPilierDeCompetence>([](TypePilierDeCompetence& APilier) {
      APilier.Code = "MATH";
      APilier.Ordre = 1;
    });
    const uint32_t langues = Ligne<TXiPilierDeCompetence>([](TypePilierDeCompetence& APilier) {
      APilier.Code = "LVE-A2";
      APilier.Ordre = 2;
    });
    const uint32_t classeMaths = Classe(maths, palier);
    const uint32_t classeLangues = Classe(langues, palier);
    const uint32_t classeSans = Classe(0, palier);

    // The class, the start of the membership, the service of the MATH
    // result (-1: none), whether the pupil is given his results.
    const struct {
      uint32_t Classe;
      TDateTime Debut;
      int64_t Service;
      bool Appel;
    } eleves[] = {{classeMaths, Debut, -1, true},   {classeMaths, Debut + 30, 0, false},
                  {classeMaths, Debut, 5, true},    {classeMaths, Debut - 100, -1, false},
                  {classeLangues, Debut, -1, true}, {classeSans, Debut, -1, false}};
    for (const auto& cas : eleves) {
      const uint32_t eleve =
          Ligne<TXiEleve>([&](TypeEleve& AEleve) { AEleve.Nom = "E" + std::to_string(FIdent); });
      Ligne<TXiRelationRessourceEleve>([&](TypeRelationRessourceEleve& ARelation) {
        ARelation.GenreRessource = TypeGenreRessource::Classe;
        ARelation.NumeroRessource = cas.Classe;
        ARelation.NumeroEleve = eleve;
        ARelation.DateDebut = cas.Debut;
        ARelation.DateFin = cas.Debut < Debut ? Debut - 1 : Fin;
      });
      if (cas.Service >= 0)
        Ligne<TXiRelationElevePilierDeCompetence>(
            [&](TypeRelationElevePilierDeCompetence& AResultat) {
              AResultat.NumeroEleve = eleve;
              AResultat.NumeroPilierDeCompetence = maths;
              AResultat.NumeroPalier = palier;
              AResultat.NumeroService = static_cast<uint32_t>(cas.Service);
            });
      if (cas.Appel)
        FAppels.push_back("Arrivee " + std::to_string(eleve) + " " + std::to_string(cas.Classe) +
                          " 0");
    }
  }

  // A class, with the pillar at the stage when APilier is not 0.
  uint32_t Classe(uint32_t APilier, uint32_t APalier) {
    const uint32_t classe =
        Ligne<TXiClasse>([&](TypeClasse& AClasse) { AClasse.Nom = "C" + std::to_string(FIdent); });
    if (APilier != 0)
      Ligne<TXiRelationClassePilierDeCompetence>(
          [&](TypeRelationClassePilierDeCompetence& ARelation) {
            ARelation.NumeroClasse = classe;
            ARelation.NumeroPilierDeCompetence = APilier;
            ARelation.NumeroPalier = APalier;
          });
    return classe;
  }

  // A new row of table X filled by ARemplir.
  template <class X, class F>
  uint32_t Ligne(F ARemplir) {
    auto& table = TableDeBase<X>(*FBase);
    auto article = table.NouvelArticle();
    article.Ident = FIdent++;
    ARemplir(article);
    const uint32_t numero = table.TCustomXi::Creer(&article);
    EXPECT_NE(numero, 0u) << X::ClasseStatique().Nom;
    return numero;
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServicePiliersClassesEssai> FFaux = Creer<TServicePiliersClassesEssai>();
  uint32_t FIdent = 801;
  // The arrivals expected, by class then pupil.
  std::vector<std::string> FAppels;
};

struct TCasPatchsServicesPiliersClasses {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Applique;
};

class PatchsServicesPiliersClassesSelonLaBase
    : public PatchsServicesPiliersClasses,
      public testing::WithParamInterface<TCasPatchsServicesPiliersClasses> {};

TEST_P(PatchsServicesPiliersClassesSelonLaBase, RunOnConvertedBasesOfTheirProducts) {
  const TCasPatchsServicesPiliersClasses& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  EXPECT_EQ(FFaux->Appels, cas.Applique ? FAppels : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cas, PatchsServicesPiliersClassesSelonLaBase,
                         testing::Values(
                             TCasPatchsServicesPiliersClasses{
                                 "Calvane24_0_6_0Converti", PQS_CALVANE, {24, 0, 6, 0}, true, true},
                             TCasPatchsServicesPiliersClasses{
                                 "Calvane24_0_6_0", PQS_CALVANE, {24, 0, 6, 0}, false, false},
                             TCasPatchsServicesPiliersClasses{
                                 "Morvex24_0_6_0Converti", PQS_MORVEX, {24, 0, 6, 0}, true, true},
                             TCasPatchsServicesPiliersClasses{
                                 "Zav24_0_6_0Converti", PQS_ZAV, {24, 0, 6, 0}, true, false},
                             TCasPatchsServicesPiliersClasses{
                                 "Produit16", 16, {24, 0, 6, 0}, true, false}),
                         [](const testing::TestParamInfo<TCasPatchsServicesPiliersClasses>& AInfo) {
                           return AInfo.param.Nom;
                         });

// A refused pupil stops nothing and is not reported.
TEST_F(PatchsServicesPiliersClasses, ARefusedPupilStopsNothingAndIsNotReported) {
  ASSERT_EQ(FAppels.size(), 3u);
  FFaux->Refuses = {static_cast<uint32_t>(std::stoul(FAppels.front().substr(8)))};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true));
  EXPECT_EQ(FFaux->Appels, FAppels);
}

}  // namespace
}  // namespace calvane
