/*
 * Checks the storage of contact details: when rows are enciphered, which products and versions
 * have the table, and that reading then writing a block gives the same bytes. The tests share one
 * hand-built row and wrap it in a block with the last ident, the row count and the marker. For an
 * enciphered version the row is first put through AES-128 with the same settings as the table, so
 * the expected block can be built outside the code under test.
 */
#include <gtest/gtest.h>

#include "foundation/basestockee/ReglagesChiffrementRuz.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/contacts/RuzTableMrv_Coordonnees.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageCoordonnees(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("COORDONNEES")});
}

// One contact row: no town, no country, an e-mail and a mobile number.
Octets LigneCoordonneesEssai(uint8_t ASMSAutorise = 1) {
  // The row's ident is 12, which the block header must repeat as its last ident. The text-message
  // byte is a parameter so that a test can store values other than 0 and 1.
  return Entier(12) + Chaine("3 rue Haute") + Chaine("") + Chaine("") + Chaine("") +
         Chaine("75001") + Entier(0) + Entier(0) + Entier(0) + Octets{1} + Chaine("0102030405") +
         Chaine("+33") + Chaine("612345678") + Octets{ASMSAutorise} + Chaine("") +
         Chaine("a@b.fr") + Octets{1} + Octets{0} + Chaine("");
}

struct TCasChiffrementCoordonnees {
  const char* Nom;
  TypeVersion Version;
  // Whether rows of this version are expected to be enciphered.
  bool Chiffre;
};

class ChiffrementCoordonnees : public testing::TestWithParam<TCasChiffrementCoordonnees> {};

// Plain below 23.0.0, enciphered from it whatever the fourth number; the row
// reads back as written either way.
TEST_P(ChiffrementCoordonnees, SelonLaVersion) {
  const TCasChiffrementCoordonnees& cas = GetParam();
  EXPECT_EQ(TRuzCoordonnees::ArticlesChiffresPourVersion(cas.Version), cas.Chiffre);
  TBaseEtImage image = ImageCoordonnees(cas.Version);
  auto* table = dynamic_cast<TRuzCoordonnees*>(image.Ruz->GetRuzDonneeParNom("COORDONNEES"));
  ASSERT_NE(table, nullptr);
  // The static rule and the reader opened for this version must agree, or rows would be read with
  // the wrong layout.
  EXPECT_EQ(table->GetChiffre(), cas.Chiffre);

  const Octets clair = LigneCoordonneesEssai();
  // Stays as it is for a plain version; for an enciphered one it is replaced by the length and the
  // enciphered bytes.
  Octets ligne = clair;
  if (cas.Chiffre) {
    TChiffreurAES128 chiffreur(ReglagesChiffrementRuz().Cle);
    chiffreur.SetVecteurInitialisation(ReglagesChiffrementRuz().VecteurInitialisation);
    const std::vector<uint8_t> chiffre =
        chiffreur.Chiffrer(std::vector<uint8_t>(clair.begin(), clair.end()));
    // The cipher works on blocks of 16 bytes and adds between 1 and 16 bytes of padding, so a row
    // that already fills its blocks still grows by 16.
    ASSERT_EQ(chiffre.size() % 16, 0u);
    ASSERT_GE(chiffre.size() - clair.size(), 1u);
    // The sizes are unsigned: a result shorter than the plain row would wrap round to a huge
    // difference and fail here.
    ASSERT_LE(chiffre.size() - clair.size(), 16u);
    // The whole row is enciphered, ident included, so its length must be stored in clear ahead of
    // it. The block header stays in clear as well.
    ligne = Entier(static_cast<int32_t>(chiffre.size())) + Octets(chiffre.begin(), chiffre.end());
  }
  const Octets bloc = Entier(12) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("COORDONNEES", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& coordonnees = image.Base->Table<TXiCoordonnees>();
  const uint32_t numero = coordonnees.NumeroDIdent(12);
  ASSERT_NE(numero, 0u);
  const TypeCoordonnees& lue = coordonnees.Donnees(numero);
  EXPECT_EQ(lue.Adresse1, "3 rue Haute");
  EXPECT_EQ(lue.CodePostal, "75001");
  // A stored 0 means no town, so it gives 0 and no missing-reference error.
  EXPECT_EQ(lue.NumeroVille, 0u);
  EXPECT_EQ(lue.NumeroPays, 0u);
  EXPECT_TRUE(lue.AdressePrivee);
  EXPECT_EQ(lue.TelephonePortable.Indicatif, "+33");
  EXPECT_EQ(lue.TelephonePortable.Numero, "612345678");
  EXPECT_TRUE(lue.SMSAutorise);
  EXPECT_EQ(lue.Email, "a@b.fr");
  EXPECT_TRUE(lue.EmailAutorise);
  EXPECT_FALSE(lue.CourrierPapierAutorise);
  // This also holds for enciphered rows, because the same key, initialisation vector and plain
  // bytes give the same enciphered bytes.
  EXPECT_EQ(image.EcrireBloc("COORDONNEES"), std::string(Vue(bloc)));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChiffrementCoordonnees,
    testing::Values(TCasChiffrementCoordonnees{"V22_9_9_9", {22, 9, 9, 9}, false},
                    TCasChiffrementCoordonnees{"V22", {22}, false},
                    TCasChiffrementCoordonnees{"V23_0_0_0", {23, 0, 0, 0}, true},
                    TCasChiffrementCoordonnees{"V23_0_0_5", {23, 0, 0, 5}, true},
                    TCasChiffrementCoordonnees{"V23", {23}, true},
                    TCasChiffrementCoordonnees{"V24_0_5_0", {24, 0, 5, 0}, true}),
    [](const testing::TestParamInfo<TCasChiffrementCoordonnees>& AInfo) {
      return AInfo.param.Nom;
    });

// The text-message flag keeps the byte the file holds, so that the verifiers see a value
// other than 0 and 1; the row writes back the bytes it was read from.
TEST(RuzTableMrvCoordonnees, TheTextMessageFlagKeepsTheStoredByte) {
  for (const uint8_t octet : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{255}}) {
    SCOPED_TRACE(static_cast<int>(octet));
    // Version 22 keeps rows plain, so the byte under test can be placed directly in the block.
    TBaseEtImage image = ImageCoordonnees({22, 0, 0, 0});
    const Octets bloc =
        Entier(12) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + LigneCoordonneesEssai(octet);
    const TRef<IErreur> erreur = image.LireBloc("COORDONNEES", std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << essai::Messages(erreur);
    auto& coordonnees = image.Base->Table<TXiCoordonnees>();
    const TypeCoordonnees& lue = coordonnees.Donnees(coordonnees.NumeroDIdent(12));
    // Compared as a number: 2 and 255 must come back unchanged, not reduced to 1.
    EXPECT_EQ(lue.SMSAutorise, octet);
    EXPECT_EQ(lue.EmailAutorise, true) << "the next flag is still read as a flag";
    EXPECT_EQ(image.EcrireBloc("COORDONNEES"), std::string(Vue(bloc)));
  }
}

struct TCasVersionsCoordonnees {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  // Whether the table must exist for this product and version.
  bool Presente;
};

class VersionsCoordonnees : public testing::TestWithParam<TCasVersionsCoordonnees> {};

TEST_P(VersionsCoordonnees, SelonProduit) {
  const TCasVersionsCoordonnees& cas = GetParam();
  TBaseEtImage image = ImageCoordonnees(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("COORDONNEES") != nullptr, cas.Presente);
}

// Two products are tested on both sides of their first version: 15 and 16 for PQS_ZAV, 11 and 12
// for PQS_CALVANE. The other two have a single case where the table is present.
INSTANTIATE_TEST_SUITE_P(
    Cas, VersionsCoordonnees,
    testing::Values(TCasVersionsCoordonnees{"Zav15", PQS_ZAV, {15, 0, 0, 0}, false},
                    TCasVersionsCoordonnees{"Zav16", PQS_ZAV, {16, 0, 0, 0}, true},
                    TCasVersionsCoordonnees{"Calvane11", PQS_CALVANE, {11, 0, 0, 0}, false},
                    TCasVersionsCoordonnees{"Calvane12", PQS_CALVANE, {12, 0, 0, 0}, true},
                    TCasVersionsCoordonnees{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true},
                    TCasVersionsCoordonnees{"Ov1", PQS_OV, {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasVersionsCoordonnees>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
