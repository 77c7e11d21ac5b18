/*
 * Checks the tables of family links and of LiveEdu accounts: the versions in which they exist, and
 * that a block read into the base is written back with the same bytes. The round-trip tests build
 * a one-row block by hand, read it, find the row by its code or ident, check some fields and
 * compare the rewritten block with the original.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/contacts/RuzTableMrv_LiveEdu.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageLienParenteEtLiveEdu(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("LIENPARENTE"), InstanciateurTableMrv("LIVEEDU")});
}

TEST(LiensParenteEtLiveEduStockes, PremieresVersions) {
  // For PQS_CALVANE the family links appear between 9 and 10. LiveEdu is absent at 10 and present
  // at 21. Product 0 has the links from version 1.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Lien, LiveEdu;
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, false, false}, {PQS_ZAV, {14, 0, 0, 0}, true, false},
             {PQS_CALVANE, {9, 0, 0, 0}, false, false}, {PQS_CALVANE, {10, 0, 0, 0}, true, false},
             {PQS_CALVANE, {21, 0, 0, 0}, true, true},  {0, {1, 0, 0, 0}, true, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLienParenteEtLiveEdu(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("LIENPARENTE") != nullptr, un.Lien) << int(un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("LIVEEDU") != nullptr, un.LiveEdu) << int(un.Produit);
  }
}

TEST(LiensParenteEtLiveEduStockes, LienRelEtReecritALIdentique) {
  TBaseEtImage image = ImageLienParenteEtLiveEdu({24, 0, 0, 0}, PQS_CALVANE);
  const Octets bloc = Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(7) +
                      Chaine("Grand-mère") + Chaine("GM") + Chaine("20");
  ASSERT_FALSE(image.LireBloc("LIENPARENTE", std::string(Vue(bloc))));
  auto& liens = image.Base->Table<TXiLienParente>();
  // The lookup goes by code and returns a row number, not the ident 7; 0 means that no row has the
  // code.
  const uint32_t numero = liens.LienDeCodeSconet("20");
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(liens.Donnees(numero).LibelleLong, "Grand-mère");
  const std::string ecrit = image.EcrireBloc("LIENPARENTE");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// The enciphered password is kept byte for byte; the sync flag is not stored.
TEST(LiensParenteEtLiveEduStockes, MotDePasseChiffreIntact) {
  TBaseEtImage image = ImageLienParenteEtLiveEdu({24, 0, 0, 0}, PQS_CALVANE);
  // The zero bytes inside show that the password is read by its stored length and does not stop at
  // a terminator.
  const Octets chiffre{0x9A, 0x00, 0xFF, 0x13, 0x37, 0x42, 0x00, 0x01};
  // Around the password, the 8 is its length in bytes and the 1 after it is the comparison mode
  // checked below.
  const Octets bloc = Entier(9) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(9) +
                      Chaine("eleve@ecole.fr") + Entier(8) + chiffre + Entier(1) +
                      Chaine("{guid}") + Octets{ELE_Normal} + Chaine("ok");
  const TRef<IErreur> erreur = image.LireBloc("LIVEEDU", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& comptes = image.Base->Table<TXiLiveEdu>();
  const uint32_t numero = comptes.NumeroDIdent(9);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(comptes.Donnees(numero).MotDePasse.FValeurChiffree, chiffre);
  EXPECT_EQ(comptes.Donnees(numero).MotDePasse.FModeComparaison, 1u);
  EXPECT_EQ(comptes.EtatLiveEdu(numero), ELE_Normal);
  const std::string ecrit = image.EcrireBloc("LIVEEDU");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
