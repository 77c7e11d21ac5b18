// The repair patches through the course, grid and exam-link services: which
// bases get them and what they change.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/absences/ServiceParametresGrille.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using AppelsPatchsEcole = std::vector<std::string>;

// The course service, each call noted in AAppels; the courses of Refuses
// are refused.
class TServiceCoursPatchsEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TServiceCoursPatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  explicit TServiceCoursPatchsEssai(AppelsPatchsEcole& AAppels) : FAppels(AAppels) {}
  std::set<uint32_t> Refuses;

  void AdapterCoursALaGrille(const std::vector<uint32_t>&, std::vector<uint32_t>&,
                             int32_t) override {
    FAppels.push_back("AdapterCoursALaGrille");
  }
  using TServiceCoursNonAttendu::Supprimer;
  TypeRefus Supprimer(const TypeDateEffet&, uint32_t ACours, TypeOptionsSuppressionCours) override {
    FAppels.push_back("SupprimerCours " + std::to_string(ACours));
    if (Refuses.contains(ACours)) return {CODE_REFUS_COURS_VERROUILLE};
    return {};
  }

 private:
  AppelsPatchsEcole& FAppels;
};

// The grid and exam-link services, each call noted; the links of Refusees
// are refused.
class TServicesPatchsEcoleEssai : public TObjetInterfacable,
                                  public TServiceParametresGrilleNonApplicable,
                                  public TServiceRelationExamenScolaireMetaMatiereNonApplicable {
  CALVANE_CLASSE(TServicesPatchsEcoleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresGrille,
                     IServiceRelationExamenScolaireMetaMatiere)

 public:
  AppelsPatchsEcole Appels;
  std::set<uint32_t> Refusees;

  void ModifierPlacesParSequence(uint32_t) override { Appels.push_back("PlacesParSequence"); }
  void ModifierSequencesParJour(uint32_t) override { Appels.push_back("SequencesParJour"); }
  void ModifierDureeSequence(double) override { Appels.push_back("DureeSequence"); }
  void ModifierGrilleImposeeparZAV(bool) override { Appels.push_back("GrilleImposee"); }
  void ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) override {
    Appels.push_back("PlaceDemiJournee " + std::to_string(AValeur));
  }
  void Supprimer(uint32_t ARelation) override {
    Appels.push_back("SupprimerRelation " + std::to_string(ARelation));
    if (Refusees.contains(ARelation)) throw std::runtime_error("refus");
  }
};

// Courses of every status, with and without a resource; a grid whose
// afternoon starts two places after the lunch break, with sequences of one
// hour; the school-life and a school's own meta-subject, and three exam
// links: to the school life, to the other one, to the school life again.
class PatchsServicesEcole : public testing::Test {
 protected:
  PatchsServicesEcole() {
    FServices.Ajouter<IServiceCours>(FCours);
    FServices.Ajouter<IServiceParametresGrille>(FFaux);
    FServices.Ajouter<IServiceRelationExamenScolaireMetaMatiere>(FFaux);
    auto& cours = TableDeBase<TXiCours>(*FBase);
    auto& ressources = TableDeBase<TXiRelationCoursRessource>(*FBase);
    uint32_t identCours = 61;
    for (const TypeStatutCours statut :
         {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence,
          EnseignementHistorique})
      for (const bool avecRessource : {false, true}) {
        TypeCours article = cours.NouvelArticle();
        article.Ident = identCours++;
        article.StatutCours = statut;
        const uint32_t numero = cours.TCustomXi::Creer(&article);
        EXPECT_NE(numero, 0u);
        if (avecRessource) {
          TypeRelationCoursRessource relation = ressources.NouvelArticle();
          relation.Ident = article.Ident;
          relation.NumeroCours = numero;
          relation.GenreRessource = Professeur;
          relation.NumeroRessource = 1;
          EXPECT_NE(ressources.TCustomXi::Creer(&relation), 0u);
        } else if (statut == EnseignementRemplacement || statut == EnseignementAnnule ||
                   statut == EnseignementPermanence) {
          FCoursSupprimes.push_back("SupprimerCours " + std::to_string(numero));
        }
      }

    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    FFinDemiPension = grille.GetFinDemiPension();
    grille.SetPlaceDemiJourneeAbsence(FFinDemiPension + 2);
    grille.SetDureeSequence(TypeDuree::Heures(1));

    auto& metaMatieres = TableDeBase<TXiMetaMatiere>(*FBase);
    uint32_t vieScolaire = metaMatieres.MetaMatiereVieScolaire();
    if (vieScolaire == 0) {
      TypeMetaMatiere meta = metaMatieres.NouvelArticle();
      meta.Ident = 71;
      meta.OrigineCreation = OCMM_Pre_VieScolaire;
      meta.Libelle = "VIE SCOLAIRE";
      vieScolaire = metaMatieres.TCustomXi::Creer(&meta);
    }
    TypeMetaMatiere autre = metaMatieres.NouvelArticle();
    autre.Ident = 72;
    autre.Libelle = "MATHS";
    const uint32_t maths = metaMatieres.TCustomXi::Creer(&autre);
    EXPECT_NE(vieScolaire, 0u);
    EXPECT_NE(maths, 0u);

    auto& relations = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(*FBase);
    uint32_t ident = 81;
    for (const uint32_t meta : {vieScolaire, maths, vieScolaire}) {
      TypeRelationExamenScolaireMetaMatiere relation;
      // An exam lists a meta-subject once.
      relation.NumeroExamenScolaire = ident;
      relation.Ident = ident++;
      relation.NumeroMetaMatiere = meta;
      const uint32_t numero = relations.TCustomXi::Creer(&relation);
      EXPECT_NE(numero, 0u);
      if (meta == vieScolaire)
        FSuppressions.push_back("SupprimerRelation " + std::to_string(numero));
    }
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
  TRef<TServicesPatchsEcoleEssai> FFaux = Creer<TServicesPatchsEcoleEssai>();
  TRef<TServiceCoursPatchsEssai> FCours = Creer<TServiceCoursPatchsEssai>(FFaux->Appels);
  uint32_t FFinDemiPension = 0;
  // The deletions of the substitute, cancelled and duty courses without a
  // resource, status by status.
  AppelsPatchsEcole FCoursSupprimes;
  // The deletions of the two school-life links, in row order.
  AppelsPatchsEcole FSuppressions;
};

struct TCasPatchsServicesEcole {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Cours;
  bool PlaceDemiJournee;
  bool RelationsVieScolaire;
};

class PatchsServicesEcoleSelonLaBase : public PatchsServicesEcole,
                                       public testing::WithParamInterface<TCasPatchsServicesEcole> {
};

TEST_P(PatchsServicesEcoleSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesEcole& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  AppelsPatchsEcole attendus;
  if (cas.Cours) attendus = FCoursSupprimes;
  if (cas.PlaceDemiJournee)
    attendus.push_back("PlaceDemiJournee " + std::to_string(FFinDemiPension));
  if (cas.RelationsVieScolaire)
    attendus.insert(attendus.end(), FSuppressions.begin(), FSuppressions.end());
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesEcoleSelonLaBase,
    testing::Values(
        // The courses without resources: the first two products, always;
        // the half-day place: the three products before 24.0.5.9.
        TCasPatchsServicesEcole{
            "Calvane24_0_5_8", PQS_CALVANE, {24, 0, 5, 8}, false, false, true, false},
        TCasPatchsServicesEcole{
            "Calvane24_0_5_9", PQS_CALVANE, {24, 0, 5, 9}, false, false, false, false},
        TCasPatchsServicesEcole{"Zav22_0_0_0", PQS_ZAV, {22, 0, 0, 0}, false, true, true, false},
        // The school-life exam links: the first product before 24.0.5.16,
        // and on any converted base of it.
        TCasPatchsServicesEcole{
            "Morvex24_0_5_15", PQS_MORVEX, {24, 0, 5, 15}, false, true, false, true},
        TCasPatchsServicesEcole{
            "Morvex24_0_5_16", PQS_MORVEX, {24, 0, 5, 16}, false, true, false, false},
        TCasPatchsServicesEcole{
            "Morvex24_0_6_0Converti", PQS_MORVEX, {24, 0, 6, 0}, true, true, false, true},
        TCasPatchsServicesEcole{
            "Morvex24_0_5_8", PQS_MORVEX, {24, 0, 5, 8}, false, true, true, true},
        TCasPatchsServicesEcole{"Produit16", 16, {20, 0, 0, 0}, true, false, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesEcole>& AInfo) { return AInfo.param.Nom; });

// A grid whose afternoon already starts at the end of the lunch break is left
// as it is.
TEST_F(PatchsServicesEcole, AGridAlreadyRightIsNotChanged) {
  ParametresDeBase<TParametresGrille>(*FBase).SetPlaceDemiJourneeAbsence(FFinDemiPension);
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 5, 8}, false));
  EXPECT_TRUE(FFaux->Appels.empty());
}

// A refused course stays, silently; the next one is still deleted.
TEST_F(PatchsServicesEcole, ARefusedCourseStopsNothingAndIsNotReported) {
  ASSERT_EQ(FCoursSupprimes.size(), 3u);
  FCours->Refuses = {static_cast<uint32_t>(std::stoul(FCoursSupprimes.front().substr(15)))};
  EXPECT_FALSE(Appliquer(PQS_ZAV, {24, 0, 5, 9}, false));
  EXPECT_EQ(FFaux->Appels, FCoursSupprimes);
}

// A refused link stays, silently; the next school-life link is still deleted.
TEST_F(PatchsServicesEcole, ARefusedLinkStopsNothingAndIsNotReported) {
  FFaux->Refusees = {static_cast<uint32_t>(std::stoul(FSuppressions.front().substr(18)))};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 5, 15}, false));
  EXPECT_TRUE(FFaux->Appels.empty());
  EXPECT_FALSE(Appliquer(PQS_MORVEX, {24, 0, 5, 15}, false));
  AppelsPatchsEcole attendus = FCoursSupprimes;
  attendus.insert(attendus.end(), FSuppressions.begin(), FSuppressions.end());
  EXPECT_EQ(FFaux->Appels, attendus);
}

}  // namespace
}  // namespace calvane
