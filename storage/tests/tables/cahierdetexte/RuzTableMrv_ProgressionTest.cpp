/*
 * Checks how progressions are stored and how older bases receive default ones. A table of cases
 * fixes which reader and which converter go with a product and version. Other tests read blocks
 * with and without the public flag and convert a record whose references are missing. The last one
 * places a test service behind a proxy in the base, then runs the converter and counts the calls
 * that reach the service.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_Progression.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiProgression{'A', 'r', 'T', 'i'};

// Only PROGRESSION is registered for storage; levels and subjects are filled through Base, by
// RemplirReferencesProgression.
TBaseEtImage ImageProgressions(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("PROGRESSION")});
}

// Level 0x21 and subject 0x31, each at number 1.
void RemplirReferencesProgression(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  TypeNiveau niveau = base.Table<TXiNiveau>().NouvelArticle();
  niveau.Ident = 0x21;
  ASSERT_EQ(base.Table<TXiNiveau>().TCustomXi::Creer(&niveau), 1u);
  TypeMatiere matiere = base.Table<TXiMatiere>().NouvelArticle();
  matiere.Ident = 0x31;
  matiere.Libelle = "Maths";
  ASSERT_EQ(base.Table<TXiMatiere>().TCustomXi::Creer(&matiere), 1u);
}

// One expected choice for a product and version. An empty Lecteur means that no table is stored,
// and Convertisseur tells whether the converter creating the default progressions must be
// registered; the two are independent, as the Calvane19 case shows.
struct TCasLecteurProgression {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Lecteur;
  bool Convertisseur;
};

class LecteursProgressions : public testing::TestWithParam<TCasLecteurProgression> {};

// Runs once for each case of the list below, with a new image every time, so no case depends on
// another.
TEST_P(LecteursProgressions, SelonProduitEtVersion) {
  const TCasLecteurProgression& cas = GetParam();
  TBaseEtImage image = ImageProgressions(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("PROGRESSION");
  if (*cas.Lecteur == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Lecteur);
  }
  // The dictionary itself may be null, which counts as the converter being absent; ContainsKey is
  // reached only when there is one.
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(
                                  TConvertisseurCreationProgressionParDefautAvant21::kNom),
            cas.Convertisseur);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursProgressions,
    testing::Values(
        // This product's bases below 21 get the default progressions even
        // when they are too old to store any.
        TCasLecteurProgression{"Calvane19", PQS_CALVANE, {19, 9, 9, 9}, "", true},
        TCasLecteurProgression{"Calvane20", PQS_CALVANE, {20, 5, 0, 0}, "TRuzProgression", true},
        TCasLecteurProgression{
            "Morvex20", PQS_MORVEX, {20, 5, 0, 0}, "TRuzProgressionAvant23", false},
        TCasLecteurProgression{
            "Calvane21", PQS_CALVANE, {21, 0, 0, 0}, "TRuzProgressionAvant23", false},
        TCasLecteurProgression{"Zav22", PQS_ZAV, {22, 9, 9, 9}, "TRuzProgressionAvant23", false},
        TCasLecteurProgression{"Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzProgression", false}),
    [](const testing::TestParamInfo<TCasLecteurProgression>& AInfo) { return AInfo.param.Nom; });

// Ident, title, level, subject, reference, then the public flag from 23.
Octets LigneProgression(uint32_t AIdent) {
  // Stops before the public flag, so the row serves as it is for version 22.9, and a caller for
  // version 23 adds the byte itself.
  return Entier(static_cast<int32_t>(AIdent)) + Chaine("Suites") + Entier(0x21) + Entier(0x31) +
         Chaine("BO 12");
}

TEST(ProgressionsStockees, Avant23NonPubliques) {
  TBaseEtImage image = ImageProgressions({22, 9, 0, 0});
  RemplirReferencesProgression(image);
  // The header gives identifier 4 and one row. The row is the first of its table, hence number 1
  // in the checks, whatever its identifier.
  const Octets bloc = Entier(4) + Entier(1) + kArTiProgression + LigneProgression(4);
  const TRef<IErreur> erreur = image.LireBloc("PROGRESSION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& progressions = image.Base->Table<TXiProgression>();
  ASSERT_EQ(progressions.NombreArticles(), 1u);
  const TypeProgression& lue = progressions.Donnees(1);
  EXPECT_EQ(lue.Titre, "Suites");
  EXPECT_EQ(lue.NumeroNiveau, 1u);
  EXPECT_EQ(lue.NumeroMatiere, 1u);
  EXPECT_EQ(lue.ReferenceBO, "BO 12");
  // The row has no flag before 23, and a progression read from it must not become public.
  EXPECT_FALSE(lue.EstPublic);
}

TEST(ProgressionsStockees, Depuis23PubliqueLueEtEcrite) {
  TBaseEtImage image = ImageProgressions({23, 0, 0, 0});
  RemplirReferencesProgression(image);
  // The added byte is the public flag. It is set to 1 because a 0 could not be told from the value
  // given to older rows.
  const Octets bloc = Entier(4) + Entier(1) + kArTiProgression + LigneProgression(4) + Octets{1};
  const TRef<IErreur> erreur = image.LireBloc("PROGRESSION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& progressions = image.Base->Table<TXiProgression>();
  ASSERT_EQ(progressions.NombreArticles(), 1u);
  EXPECT_TRUE(progressions.Donnees(1).EstPublic);
  const std::string ecrit = image.EcrireBloc("PROGRESSION");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Both references are left unset in the record, and both must be reported: two results are
// expected, not one that hides the other. The level and subject present in the base do not stand
// in for them.
TEST(ProgressionsStockees, NiveauEtMatiereRequis) {
  TBaseEtImage image = ImageProgressions({24, 0, 0, 0});
  RemplirReferencesProgression(image);
  auto* table = dynamic_cast<TRuzProgression*>(image.Ruz->GetRuzDonneeParNom("PROGRESSION"));
  ASSERT_NE(table, nullptr);
  TypeRuzProgression ruz;
  ruz.Ident = 3;
  TypeProgression article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetTousLesResultats().size(), 2u) << Messages(erreur);
}

// Records the calls; fails when asked to.
class TServiceProgressionEssai : public TObjetInterfacable,
                                 public TServiceProgressionNonApplicable {
  // Implements IServiceProgression with a single method of its own; the others come from
  // TServiceProgressionNonApplicable.
  CALVANE_CLASSE(TServiceProgressionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceProgression)

 public:
  // Counts before throwing, so a refused call is counted too and the test can expect one call in
  // both cases.
  void CreerParDefaut() override {
    ++Appels;
    if (Echouer) throw std::runtime_error("refus");
  }
  int Appels = 0;
  bool Echouer = false;
};

// A minimal proxy whose purpose is to carry the implementation given through SetImplementation;
// Executer hands the parameters back untouched and calls no service.
class TProxyProgressionEssai : public TProxyServiceInvocable {
 public:
  TProxyProgressionEssai() : TProxyServiceInvocable(IServiceProgression::IID, false, -1) {}
  int32_t NombreMethodes() override { return 14; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// The converter of this product's bases below 21 asks the service once; a
// refusal is swallowed and no error is reported, nor without any service.
TEST(ProgressionsStockees, ConvertisseurDemandeLesProgressionsParDefaut) {
  for (const bool echouer : {false, true}) {
    // Version 20.9 of this product is below the limit of 21, so the converter is registered and
    // Get finds it.
    TBaseEtImage image = ImageProgressions({20, 9, 0, 0});
    TListeProxiesServicesInvocables services;
    const TRef<TServiceProgressionEssai> service = Creer<TServiceProgressionEssai>();
    service->Echouer = echouer;
    const TRef<TProxyProgressionEssai> proxy = Creer<TProxyProgressionEssai>();
    proxy->SetImplementation(service);
    services.SetProxy(IServiceProgression::IID, proxy);
    // The base is given the address of a local list, which is destroyed before image. Setting the
    // services back to null further down keeps the base from outliving a list it points to.
    TSetupBaseXi::SetServices(*image.Base, &services);
    const TRef<IConvertisseurPostLecture> convertisseur = Interroger<IConvertisseurPostLecture>(
        image.Ruz->Convertisseurs()->Get(TConvertisseurCreationProgressionParDefautAvant21::kNom));
    ASSERT_TRUE(convertisseur);
    // An error is already present before the call; the converter must leave the reference empty,
    // whether the service accepts or refuses.
    TRef<IErreur> erreur = Creer<TErreur>("ancienne");
    convertisseur->Executer(erreur);
    TSetupBaseXi::SetServices(*image.Base, nullptr);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(service->Appels, 1);
    // With the services removed, the second run has nobody to ask: the count stays at 1 and no
    // error appears.
    convertisseur->Executer(erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(service->Appels, 1);
  }
}

}  // namespace
}  // namespace calvane
