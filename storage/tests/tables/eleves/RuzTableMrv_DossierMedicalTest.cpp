/*
 * Checks which reader class the DOSSIERMEDICAL table gets for a product and version, then what
 * that reader makes of a stored block. A test builds an image at one version, feeds it
 * hand-written bytes with LireBloc, looks at the record in the base's table and compares the bytes
 * that EcrireBloc gives back. Input and expected output come from the same helper, so reading and
 * writing are held to one field order. Each test builds its own image, so no state passes between
 * them.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_DossierMedical.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageDossiersMedicaux(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("DOSSIERMEDICAL")});
}

struct TCasLecteurDossierMedical {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursDossierMedical : public testing::TestWithParam<TCasLecteurDossierMedical> {};

TEST_P(LecteursDossierMedical, SelonProduitEtVersion) {
  const TCasLecteurDossierMedical& cas = GetParam();
  TBaseEtImage image = ImageDossiersMedicaux(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("DOSSIERMEDICAL");
  // A null class means the lookup itself must give null, and the early return keeps the name check
  // below from dereferencing it.
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  // The string_view makes this a comparison of characters, not of pointers.
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursDossierMedical,
    testing::Values(
        TCasLecteurDossierMedical{"Calvane9", PQS_CALVANE, {9, 9, 0, 0}, nullptr},
        TCasLecteurDossierMedical{
            "Calvane10", PQS_CALVANE, {10, 0, 0, 0}, "TRuzDossierMedicalMrvAvant24"},
        TCasLecteurDossierMedical{
            "Calvane23", PQS_CALVANE, {23, 9, 0, 0}, "TRuzDossierMedicalMrvAvant24"},
        TCasLecteurDossierMedical{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzDossierMedical"},
        TCasLecteurDossierMedical{"Zav15", PQS_ZAV, {15, 9, 0, 0}, nullptr},
        TCasLecteurDossierMedical{"Zav16", PQS_ZAV, {16, 0, 0, 0}, "TRuzDossierMedicalMrvAvant24"},
        TCasLecteurDossierMedical{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, nullptr},
        TCasLecteurDossierMedical{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzDossierMedicalMrvAvant24"},
        TCasLecteurDossierMedical{"Morvex24", PQS_MORVEX, {24, 1, 0, 0}, "TRuzDossierMedical"},
        TCasLecteurDossierMedical{"Ov5", PQS_OV, {5, 0, 0, 0}, "TRuzDossierMedicalMrvAvant24"}),
    [](const testing::TestParamInfo<TCasLecteurDossierMedical>& AInfo) { return AInfo.param.Nom; });

const TypeDossierMedical& SeulDossierMedical(TBaseEtImage& AImage) {
  auto& dossiers = AImage.Base->Table<TXiDossierMedical>();
  EXPECT_EQ(dossiers.NombreArticles(), 1u);
  return dossiers.Donnees(*dossiers.begin());
}

// The fields shared by both layouts, in their stored order.
Octets DebutDossierMedical(int32_t AIdent = 7) {
  return Entier(AIdent) + Chaine("Dr Lenoir") + Chaine("0102030405") + Octets{1} +
         Chaine("asthme") + Chaine("inhalateur");
}

// A 23.x file has no confidential flag: it reads as not confidential and is
// written back in the current layout with the flag cleared.
TEST(DossiersMedicauxStockes, AncienneLigneLueNonConfidentielle) {
  TBaseEtImage image = ImageDossiersMedicaux({23, 0, 0, 0}, PQS_CALVANE);
  // Twelve bytes precede the row: two four-byte integers and the four letters. The substr(12)
  // calls below skip the same prefix.
  const Octets bloc = Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + DebutDossierMedical();
  const TRef<IErreur> erreur = image.LireBloc("DOSSIERMEDICAL", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  const TypeDossierMedical dossier = SeulDossierMedical(image);
  EXPECT_EQ(dossier.Ident, 7u);
  EXPECT_EQ(dossier.NomMedecin, "Dr Lenoir");
  EXPECT_EQ(dossier.TelephoneMedecin, "0102030405");
  EXPECT_TRUE(dossier.HospitatlisationAutorise);
  EXPECT_EQ(dossier.Commentaire, "asthme");
  EXPECT_EQ(dossier.CommentaireParent, "inhalateur");
  EXPECT_FALSE(dossier.Confidentiel);

  TBaseEtImage courante = ImageDossiersMedicaux({24, 0, 0, 0}, PQS_CALVANE);
  auto& dossiers = courante.Base->Table<TXiDossierMedical>();
  // The second table sets its own Ident, so the expected row takes it from the stored record
  // instead of assuming 7.
  const uint32_t numero = dossiers.Creer(dossier);
  const std::string ecrit = courante.EcrireBloc("DOSSIERMEDICAL");
  const Octets attendu =
      DebutDossierMedical(static_cast<int32_t>(dossiers.Donnees(numero).Ident)) + Octets{0};
  // substr throws when its start is past the end, so a short block must stop the test here.
  ASSERT_GE(ecrit.size(), 12 + attendu.size());
  EXPECT_EQ(ecrit.substr(12), std::string(Vue(attendu)));
}

// A current row, confidential, read and written back byte for byte.
TEST(DossiersMedicauxStockes, LigneCouranteOctetParOctet) {
  TBaseEtImage image = ImageDossiersMedicaux({24, 0, 0, 0}, PQS_CALVANE);
  // The last byte is the confidential flag, which the older layout lacks.
  const Octets ruz = DebutDossierMedical() + Octets{1};
  const Octets bloc = Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ruz;
  const TRef<IErreur> erreur = image.LireBloc("DOSSIERMEDICAL", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_TRUE(SeulDossierMedical(image).Confidentiel);
  const std::string ecrit = image.EcrireBloc("DOSSIERMEDICAL");
  EXPECT_EQ(ecrit.substr(12), std::string(Vue(ruz)));
}

}  // namespace
}  // namespace calvane
