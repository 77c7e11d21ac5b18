// The repair patches through the services of the teaching structure and of
// the pupils: which bases get them and which rows they pick.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using AppelsPatchsStructure = std::vector<std::string>;

// The subject and weight services, each call noted; the subjects of
// Refusees are refused.
class TServicesPatchsMatieresEssai : public TObjetInterfacable,
                                     public TServiceMatiereNonApplicable,
                                     public TServiceRelationClasseMatiereNonApplicable {
  CALVANE_CLASSE(TServicesPatchsMatieresEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMatiere, IServiceRelationClasseMatiere)

 public:
  explicit TServicesPatchsMatieresEssai(AppelsPatchsStructure& AAppels) : FAppels(AAppels) {}
  std::set<uint32_t> Refusees;

  void Creer(const std::string&, const std::string&, uint32_t, TColor, bool, bool,
             uint32_t&) override {
    FAppels.push_back("CreerMatiere");
  }
  void AffecterMetaMatiereParDefaut(uint32_t AMatiere) override {
    FAppels.push_back("MetaMatiere " + std::to_string(AMatiere));
    if (Refusees.contains(AMatiere)) throw std::runtime_error("refus");
  }
  void NormaliserPoids() override { FAppels.push_back("NormaliserPoids"); }
  void Construire(uint32_t, const std::vector<uint32_t>&) override {
    FAppels.push_back("Construire");
  }

 private:
  AppelsPatchsStructure& FAppels;
};

// The class and diploma-details services, each call noted; the pupils of
// Refuses are refused.
class TServicesPatchsClassesEssai : public TObjetInterfacable,
                                    public TServiceClasseNonApplicable,
                                    public TServiceInfosBrevetEleveNonApplicable {
  CALVANE_CLASSE(TServicesPatchsClassesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceClasse, IServiceInfosBrevetEleve)

 public:
  using TServiceClasseNonApplicable::Creer;
  using TServiceClasseNonApplicable::Supprimer;
  using TServiceInfosBrevetEleveNonApplicable::Creer;
  using TServiceInfosBrevetEleveNonApplicable::Supprimer;
  explicit TServicesPatchsClassesEssai(AppelsPatchsStructure& AAppels) : FAppels(AAppels) {}
  std::set<uint32_t> Refuses;

  void Creer(const std::string&, bool, uint32_t&) override { FAppels.push_back("CreerClasse"); }
  void InitialiserNiveau(uint32_t, bool) override { FAppels.push_back("Niveau"); }
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>&, uint32_t,
                                                TypeOptionOperationTableau) override {
    FAppels.push_back("Examen");
    return {};
  }
  void ModifierMaquetteReleve(uint32_t AClasse, uint32_t AMaquette) override {
    FAppels.push_back("Maquette " + std::to_string(AClasse) + " " + std::to_string(AMaquette));
  }
  void Creer(uint32_t AEleve, uint32_t APalier, uint32_t ARelation,
             uint32_t& ANumeroCree) override {
    FAppels.push_back("Brevet " + std::to_string(AEleve) + " " + std::to_string(APalier) + " " +
                      std::to_string(ARelation));
    if (Refuses.contains(AEleve)) throw std::runtime_error("refus");
    ANumeroCree = 1;
  }

 private:
  AppelsPatchsStructure& FAppels;
};

// A meta-subject and four subjects: of that meta-subject, of none, of a
// meta-subject that is gone, and the empty subject without one; the
// standard template, another one, and four classes: of the other template,
// of none, of a template that is gone, and the placeholder class without
// one; the third level and three pupils, the second with diploma details.
class PatchsServicesStructure : public testing::Test {
 protected:
  PatchsServicesStructure() {
    FServices.Ajouter<IServiceMatiere>(FMatieres);
    FServices.Ajouter<IServiceRelationClasseMatiere>(FMatieres);
    FServices.Ajouter<IServiceClasse>(FClasses);
    FServices.Ajouter<IServiceInfosBrevetEleve>(FClasses);
    uint32_t ident = 61;

    auto& metaMatieres = TableDeBase<TXiMetaMatiere>(*FBase);
    TypeMetaMatiere meta = metaMatieres.NouvelArticle();
    meta.Ident = ident++;
    meta.Libelle = "MATHS";
    const uint32_t maths = metaMatieres.TCustomXi::Creer(&meta);
    EXPECT_NE(maths, 0u);
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    for (const uint32_t numeroMeta : {maths, 0u, 999u, 0u}) {
      TypeMatiere matiere = matieres.NouvelArticle();
      matiere.Ident = ident++;
      matiere.Libelle = "M" + std::to_string(ident);
      matiere.Code = matiere.Libelle;
      matiere.NumeroMetaMatiere = numeroMeta;
      FNumerosMatieres.push_back(matieres.TCustomXi::Creer(&matiere));
      EXPECT_NE(FNumerosMatieres.back(), 0u);
    }
    matieres.SetMatiereVide(FNumerosMatieres[3]);

    auto& maquettes = TableDeBase<TXiMaquetteReleve>(*FBase);
    std::vector<uint32_t> numerosMaquettes;
    for (const char* libelle : {"Standard", "Autre"}) {
      TypeMaquetteReleve maquette = maquettes.NouvelArticle();
      maquette.Ident = ident++;
      maquette.Libelle = libelle;
      numerosMaquettes.push_back(maquettes.TCustomXi::Creer(&maquette));
      EXPECT_NE(numerosMaquettes.back(), 0u);
    }
    maquettes.MaquetteStandard = FStandard = numerosMaquettes[0];
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    for (const uint32_t maquette : {numerosMaquettes[1], 0u, 999u, 0u}) {
      TypeClasse classe = classes.NouvelArticle();
      classe.Ident = ident++;
      classe.Nom = "C" + std::to_string(ident);
      classe.NumeroMaquetteReleve = maquette;
      FNumerosClasses.push_back(classes.TCustomXi::Creer(&classe));
      EXPECT_NE(FNumerosClasses.back(), 0u);
    }
    classes.NumeroClasseVide = FNumerosClasses[3];

    auto& paliers = TableDeBase<TXiPalier>(*FBase);
    FPalier3 = paliers.GetPalier3();
    if (FPalier3 == 0) {
      TypePalier palier = paliers.NouvelArticle();
      palier.Ident = ident++;
      palier.Code = "P3";
      palier.Libelle = "Palier 3";
      FPalier3 = paliers.TCustomXi::Creer(&palier);
    }
    EXPECT_NE(FPalier3, 0u);
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    for (int rang = 0; rang < 3; ++rang) {
      TypeEleve eleve = eleves.NouvelArticle();
      eleve.Ident = ident++;
      eleve.Nom = "E" + std::to_string(ident);
      FNumerosEleves.push_back(eleves.TCustomXi::Creer(&eleve));
      EXPECT_NE(FNumerosEleves.back(), 0u);
    }
    auto& infos = TableDeBase<TXiInfosBrevetEleve>(*FBase);
    TypeInfosBrevetEleve info;
    info.Ident = ident++;
    info.NumeroEleve = FNumerosEleves[1];
    info.NumeroPalier = FPalier3;
    EXPECT_NE(infos.TCustomXi::Creer(&info), 0u);
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // The calls of each patch.
  AppelsPatchsStructure AppelsMetaMatieres() const {
    return {"MetaMatiere " + std::to_string(FNumerosMatieres[1]),
            "MetaMatiere " + std::to_string(FNumerosMatieres[2])};
  }
  AppelsPatchsStructure AppelsMaquettes() const {
    return {"Maquette " + std::to_string(FNumerosClasses[1]) + " " + std::to_string(FStandard),
            "Maquette " + std::to_string(FNumerosClasses[2]) + " " + std::to_string(FStandard)};
  }
  AppelsPatchsStructure AppelsBrevets() const {
    return {"Brevet " + std::to_string(FNumerosEleves[0]) + " " + std::to_string(FPalier3) + " 0",
            "Brevet " + std::to_string(FNumerosEleves[2]) + " " + std::to_string(FPalier3) + " 0"};
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  AppelsPatchsStructure FAppels;
  TRef<TServicesPatchsMatieresEssai> FMatieres = Creer<TServicesPatchsMatieresEssai>(FAppels);
  TRef<TServicesPatchsClassesEssai> FClasses = Creer<TServicesPatchsClassesEssai>(FAppels);
  std::vector<uint32_t> FNumerosMatieres;
  std::vector<uint32_t> FNumerosClasses;
  std::vector<uint32_t> FNumerosEleves;
  uint32_t FStandard = 0;
  uint32_t FPalier3 = 0;
};

struct TCasPatchsServicesStructure {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  // The weights: the first two products from 24 to before 24.0.1.3; the
  // meta-subjects: the three before 24.0.5.3, and any converted base; the
  // templates and the diploma details: the first and third products, on
  // converted bases.
  bool Poids;
  bool MetaMatieres;
  bool MaquettesEtBrevets;
};

class PatchsServicesStructureSelonLaBase
    : public PatchsServicesStructure,
      public testing::WithParamInterface<TCasPatchsServicesStructure> {};

TEST_P(PatchsServicesStructureSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesStructure& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  AppelsPatchsStructure attendus;
  auto ajouter = [&attendus](const AppelsPatchsStructure& AAppels) {
    attendus.insert(attendus.end(), AAppels.begin(), AAppels.end());
  };
  if (cas.Poids) ajouter({"NormaliserPoids"});
  if (cas.MetaMatieres) ajouter(AppelsMetaMatieres());
  if (cas.MaquettesEtBrevets) {
    ajouter(AppelsMaquettes());
    ajouter(AppelsBrevets());
  }
  EXPECT_EQ(FAppels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesStructureSelonLaBase,
    testing::Values(
        TCasPatchsServicesStructure{
            "Zav24_0_1_2", PQS_ZAV, {24, 0, 1, 2}, false, true, true, false},
        TCasPatchsServicesStructure{
            "Zav24_0_1_3", PQS_ZAV, {24, 0, 1, 3}, false, false, true, false},
        TCasPatchsServicesStructure{
            "Zav23_9_9_9", PQS_ZAV, {23, 9, 9, 9}, false, false, true, false},
        TCasPatchsServicesStructure{
            "Zav24_0_6_0Converti", PQS_ZAV, {24, 0, 6, 0}, true, false, true, false},
        TCasPatchsServicesStructure{
            "Morvex24_0_5_2", PQS_MORVEX, {24, 0, 5, 2}, false, false, true, false},
        TCasPatchsServicesStructure{
            "Morvex24_0_5_3", PQS_MORVEX, {24, 0, 5, 3}, false, false, false, false},
        TCasPatchsServicesStructure{
            "Morvex24_0_5_3Converti", PQS_MORVEX, {24, 0, 5, 3}, true, false, true, true},
        TCasPatchsServicesStructure{
            "Calvane24_0_6_0Converti", PQS_CALVANE, {24, 0, 6, 0}, true, false, true, true},
        TCasPatchsServicesStructure{
            "Calvane24_0_0_0", PQS_CALVANE, {24, 0, 0, 0}, false, false, true, false},
        TCasPatchsServicesStructure{"Produit16", 16, {20, 0, 0, 0}, true, false, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesStructure>& AInfo) {
      return AInfo.param.Nom;
    });

// A refused subject or pupil stays as it is, silently; the next one is
// still treated.
TEST_F(PatchsServicesStructure, ARefusalStopsNothingAndIsNotReported) {
  FMatieres->Refusees = {FNumerosMatieres[1]};
  FClasses->Refuses = {FNumerosEleves[0]};
  const TRef<IErreur> rapport = Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true);
  EXPECT_FALSE(rapport) << essai::Messages(rapport);
  AppelsPatchsStructure attendus = AppelsMetaMatieres();
  for (const auto& appels : {AppelsMaquettes(), AppelsBrevets()})
    attendus.insert(attendus.end(), appels.begin(), appels.end());
  EXPECT_EQ(FAppels, attendus);
}

// Without a standard template the classes keep what they have.
TEST_F(PatchsServicesStructure, WithoutAStandardTemplateNoClassChanges) {
  TableDeBase<TXiMaquetteReleve>(*FBase).MaquetteStandard = 0;
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true));
  AppelsPatchsStructure attendus = AppelsMetaMatieres();
  for (const std::string& appel : AppelsBrevets()) attendus.push_back(appel);
  EXPECT_EQ(FAppels, attendus);
}

}  // namespace
}  // namespace calvane
