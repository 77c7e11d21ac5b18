/*
 * Checks the stored father and son links, between forecast services and between forecast teachers.
 * Loading a service link does more than add a row: it also updates the son's service, which is why
 * the services must be in the base before the block is read. Hand-built blocks drive these loads,
 * with a valid, an unknown father or a missing son. Other tests check which products and versions
 * have the link tables, and the byte order of a written teacher link.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_LiensPrevisionnels.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationServicesPrevisionnels.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiServicesPrevisionnels{'A', 'r', 'T', 'i'};

// Only link tables get an instantiator here. The services and teachers they refer to are created
// straight in the base by the tests.
TBaseEtImage ImageServicesPrevisionnels(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONSERVICESPREVISIONNELS"),
                       InstanciateurTableMrv("RELATIONPROFESSEURPREVISIONNEL"),
                       InstanciateurTableMrv("RELATIONSTRUCTUREMATIEREMEF")});
}

// Services of Idents 41 (father, number 1) and 42 (son, number 2).
void ServicesPereEtFils(TBaseEtImage& AImage, bool APereRegroupement, uint32_t AFilsDuFils) {
  // Only the father can be a grouping and only the son can have sons, which are the two conditions
  // that decide whether the son becomes a father. NombreDeFils is just set: no grandson row is
  // created.
  auto& services = AImage.Base->Table<TXiServicePrevisionnel>();
  for (uint32_t numero = 1; numero <= 2; ++numero) {
    TypeServicePrevisionnel service;
    service.Ident = 40 + numero;
    service.EstRegroupement = numero == 1 && APereRegroupement;
    service.NombreDeFils = numero == 2 ? AFilsDuFils : 0;
    ASSERT_EQ(services.TCustomXi::Creer(&service), numero);
  }
}

// IdentPere is the Ident written in the block, whereas Pere is the row number expected in the son
// afterwards: 41 becomes 1, and an unknown Ident becomes 0.
struct TCasServicesPrevisionnels {
  const char* Nom;
  bool PereRegroupement;
  uint32_t FilsDuFils;
  uint32_t IdentPere;
  bool EstPere;
  uint32_t Pere;
};

class ServicesPrevisionnelsLus : public testing::TestWithParam<TCasServicesPrevisionnels> {};

// A read link gives the son its father, and makes it a father when it heads
// sons of its own or its father is a grouping.
TEST_P(ServicesPrevisionnelsLus, LeFilsRecoitSonPere) {
  const TCasServicesPrevisionnels& cas = GetParam();
  TBaseEtImage image = ImageServicesPrevisionnels({24, 0, 0, 0}, PQS_CALVANE);
  ServicesPereEtFils(image, cas.PereRegroupement, cas.FilsDuFils);
  // One link of Ident 70: last Ident, row count, marker, then the link's Ident, the father's and
  // the son's. The son is 42 in each case, and only the father varies.
  const std::string bloc =
      std::string(Vue(Entier(70) + Entier(1) + kArTiServicesPrevisionnels + Entier(70) +
                      Entier(static_cast<int32_t>(cas.IdentPere)) + Entier(42)));
  const TRef<IErreur> erreur = image.LireBloc("RELATIONSERVICESPREVISIONNELS", bloc);
  const auto& fils = image.Base->Table<TXiServicePrevisionnel>().Donnees(2);
  EXPECT_EQ(fils.NumeroServicePere, cas.Pere);
  EXPECT_EQ(fils.EstPere, cas.EstPere);
  // 41 is the only father Ident that exists in the base, so any other value must produce an error.
  EXPECT_EQ(static_cast<bool>(erreur), cas.IdentPere != 41) << Messages(erreur);
  const auto& liens = image.Base->Table<TXiRelationServicesPrevisionnels>();
  // The link row is kept even when its father is unknown, and still points to son number 2.
  ASSERT_EQ(liens.NombreArticles(), 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroServiceFils, 2u);
}

// PereSimple is the case where neither condition holds: the son gets father 1 but is no father.
// FilsAvecFils turns true through its 2 sons alone. In PereInconnu service 41 is a grouping, but
// the link names 99, so that has no effect. GoogleTest builds test names from Nom, which must stay
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cas, ServicesPrevisionnelsLus,
    testing::Values(TCasServicesPrevisionnels{"PereRegroupement", true, 0, 41, true, 1},
                    TCasServicesPrevisionnels{"PereSimple", false, 0, 41, false, 1},
                    TCasServicesPrevisionnels{"FilsAvecFils", false, 2, 41, true, 1},
                    TCasServicesPrevisionnels{"PereInconnu", true, 0, 99, false, 0}),
    [](const testing::TestParamInfo<TCasServicesPrevisionnels>& AInfo) { return AInfo.param.Nom; });

// A link whose son is missing leaves the services as they are.
TEST(ServicesPrevisionnelsStockes, FilsAbsentRienNeChange) {
  TBaseEtImage image = ImageServicesPrevisionnels({24, 0, 0, 0}, PQS_CALVANE);
  // The father is a grouping on purpose: had the link been applied to service 42 by mistake,
  // EstPere would turn true and show it.
  ServicesPereEtFils(image, true, 0);
  const std::string bloc = std::string(Vue(Entier(70) + Entier(1) + kArTiServicesPrevisionnels +
                                           Entier(70) + Entier(41) + Entier(43)));
  const TRef<IErreur> erreur = image.LireBloc("RELATIONSERVICESPREVISIONNELS", bloc);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiServicePrevisionnel - IDENT = 43"),
            std::string::npos)
      << Messages(erreur);
  const auto& services = image.Base->Table<TXiServicePrevisionnel>();
  // Son 42 is untouched because the link named 43, and the father gains nothing either, although
  // its own Ident 41 is valid.
  EXPECT_EQ(services.Donnees(2).NumeroServicePere, 0u);
  EXPECT_FALSE(services.Donnees(2).EstPere);
  EXPECT_EQ(services.Donnees(1).NumeroServicePere, 0u);
}

// Existe tells whether the image should offer a reader for Table under that product and version.
struct TCasLecteurPrevisionnel {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursPrevisionnel : public testing::TestWithParam<TCasLecteurPrevisionnel> {};

// The image is given the instantiators of the three link tables each time, so a missing reader is
// due to the product and version.
TEST_P(LecteursPrevisionnel, SelonProduitEtVersion) {
  const TCasLecteurPrevisionnel& cas = GetParam();
  TBaseEtImage image = ImageServicesPrevisionnels(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

// Calvane {20} and {20, 0, 0, 0} are separate cases with opposite results, while Zav and Ov
// already have their tables at 1.0.0.0.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursPrevisionnel,
    testing::Values(
        TCasLecteurPrevisionnel{
            "ServicesMorvex19", "RELATIONSERVICESPREVISIONNELS", PQS_MORVEX, {19, 9, 9, 9}, false},
        TCasLecteurPrevisionnel{
            "ServicesZav1", "RELATIONSERVICESPREVISIONNELS", PQS_ZAV, {1, 0, 0, 0}, true},
        TCasLecteurPrevisionnel{
            "ProfesseursCalvane20", "RELATIONPROFESSEURPREVISIONNEL", PQS_CALVANE, {20}, false},
        TCasLecteurPrevisionnel{"ProfesseursCalvane2000",
                                "RELATIONPROFESSEURPREVISIONNEL",
                                PQS_CALVANE,
                                {20, 0, 0, 0},
                                true},
        TCasLecteurPrevisionnel{
            "StructureOv1", "RELATIONSTRUCTUREMATIEREMEF", PQS_OV, {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurPrevisionnel>& AInfo) { return AInfo.param.Nom; });

// Father then son, both forecast teachers.
TEST(ServicesPrevisionnelsStockes, ProfesseursPereEtFilsEnOctets) {
  TBaseEtImage image = ImageServicesPrevisionnels({24, 0, 0, 0}, PQS_CALVANE);
  auto& professeurs = image.Base->Table<TXiProfesseurPrevisionnel>();
  for (uint32_t numero = 1; numero <= 2; ++numero) {
    // Idents 81 and 82 differ from the row numbers 1 and 2, so the bytes show that Idents, not
    // numbers, are written.
    TypeProfesseurPrevisionnel professeur;
    professeur.Ident = 80 + numero;
    ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), numero);
  }
  auto& liens = image.Base->Table<TXiRelationProfesseurPrevisionnel>();
  TypeRelationProfesseurPrevisionnel lien;
  lien.Ident = 9;
  // The father is the second row and the son the first, so the expected 82 then 81 can come
  // neither from row order nor from ascending Idents.
  lien.NumeroPere = 2;
  lien.NumeroFils = 1;
  ASSERT_EQ(liens.TCustomXi::Creer(&lien), 1u);
  // The link was created with its Ident already set; the counter is put at the same value, 9,
  // which is what the block must open with.
  liens.SetDernierIdent(9);
  const std::string bloc = image.EcrireBloc("RELATIONPROFESSEURPREVISIONNEL");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(9) + Entier(1) + kArTiServicesPrevisionnels +
                                                  Entier(9) + Entier(82) + Entier(81));
}

}  // namespace
}  // namespace calvane
