#include <gtest/gtest.h>

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageAuthentifiants(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("AUTHENTIFIANT")});
}

// An older fixed-size enciphered value: four key bytes, then the text in
// UTF-16 enciphered with them.
template <size_t N>
std::array<uint8_t, N> ValeurAncienne(std::u16string ATexte) {
  std::array<uint8_t, N> valeur{};
  const std::array<uint8_t, 4> cle{5, 6, 7, 8};
  std::copy(cle.begin(), cle.end(), valeur.begin());
  for (size_t i = 0; i < ATexte.size() && 4 + 2 * i + 1 < N; ++i) {
    valeur[4 + 2 * i] = static_cast<uint8_t>(ATexte[i]);
    valeur[4 + 2 * i + 1] = static_cast<uint8_t>(ATexte[i] >> 8);
  }
  ChiffrerBuffer(valeur.data() + 4, valeur.data() + 4, N - 4, cle.data(), 4);
  return valeur;
}

struct TCasLecteurAuthentifiant {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursAuthentifiants : public testing::TestWithParam<TCasLecteurAuthentifiant> {};

TEST_P(LecteursAuthentifiants, SelonProduitEtVersion) {
  const TCasLecteurAuthentifiant& cas = GetParam();
  TBaseEtImage image = ImageAuthentifiants(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("AUTHENTIFIANT");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursAuthentifiants,
    testing::Values(
        TCasLecteurAuthentifiant{"Calvane11", PQS_CALVANE, {11, 9, 0, 0}, nullptr},
        TCasLecteurAuthentifiant{
            "Calvane12", PQS_CALVANE, {12, 0, 0, 0}, "TRuzAuthentifiantAvant22"},
        TCasLecteurAuthentifiant{
            "Calvane21", PQS_CALVANE, {21, 9, 0, 0}, "TRuzAuthentifiantAvant22"},
        TCasLecteurAuthentifiant{"Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzAuthentifiant"},
        TCasLecteurAuthentifiant{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurAuthentifiant{"Zav16", PQS_ZAV, {16, 0, 0, 0}, "TRuzAuthentifiantAvant22"}),
    [](const testing::TestParamInfo<TCasLecteurAuthentifiant>& AInfo) { return AInfo.param.Nom; });

TEST(AuthentifiantsStockes, LigneCouranteOctetParOctetSansDechiffrer) {
  TypeRuzAuthentifiant ruz;
  ruz.Ident = 2;
  ruz.GenreAuthentifiant = GAut_CAS;
  ruz.GenreConnexion = GConnex_Eleves;
  ruz.Login.FModeComparaison = 1;  // no enciphered bytes: a count 0, then the mode
  ruz.MotDePasse.FValeurChiffree = {0xAA, 0xBB};
  ruz.MotDePasse.FModeComparaison = 3;
  ruz.MD5MotDePasse.Valeur[0] = 0x11;
  ruz.MD5MotDePasse.Valeur[15] = 0xFF;
  ruz.MasquerMDP = true;
  ruz.GenreModifMDP = TMMDP_Utilisateur;
  ruz.DateModifMDP = 2.0;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzAuthentifiant>().Ecrire(formateur, &ruz);
  Octets md5(16, 0);
  md5[0] = 0x11;
  md5[15] = 0xFF;
  const Octets attendu = Entier(2) + Octets{2, 2} + Entier(0) + Entier(1) + Entier(2) +
                         Octets{0xAA, 0xBB} + Entier(3) + md5 + Octets{1, 2} +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0x40};
  EXPECT_EQ(Contenu(flux), attendu);

  // Read and written back as they are.
  TBaseEtImage image = ImageAuthentifiants({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzAuthentifiant*>(image.Ruz->GetRuzDonneeParNom("AUTHENTIFIANT"));
  ASSERT_NE(table, nullptr);
  TypeAuthentifiant article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.MotDePasse.FValeurChiffree, (std::vector<uint8_t>{0xAA, 0xBB}));
  EXPECT_EQ(article.MotDePasse.FModeComparaison, 3u);
  EXPECT_EQ(article.MD5MotDePasse.Valeur[15], 0xFF);
  TypeRuzAuthentifiant relu;
  table->ConvertirVersRuz(article, relu, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream flux2;
  TBinaryFormatter formateur2(flux2);
  TSerialiseurArticle::De<TypeRuzAuthentifiant>().Ecrire(formateur2, &relu);
  EXPECT_EQ(Contenu(flux2), Contenu(flux));
}

// Bases below 22: the fixed blocks enciphered anew; a base written by this
// product compares both in mode 3; no digest.
TEST(AuthentifiantsStockes, AncienneLigneSelonLeProduit) {
  TypeRuzAuthentifiantAvant22 ruz;
  ruz.Ident = 4;
  ruz.Login = ValeurAncienne<68>(u"Dupont");
  ruz.MotDePasse = ValeurAncienne<28>(u"secret");
  ruz.GenreModifMDP = TMMDP_RecuperationZAV;
  for (const auto& [produit, mode] : {std::pair{PQS_CALVANE, 3u}, std::pair{PQS_MORVEX, 1u}}) {
    TBaseEtImage image = ImageAuthentifiants({21, 0, 0, 0}, produit);
    auto* table =
        dynamic_cast<TRuzAuthentifiantAvant22*>(image.Ruz->GetRuzDonneeParNom("AUTHENTIFIANT"));
    ASSERT_NE(table, nullptr);
    TypeAuthentifiant article;
    article.MD5MotDePasse.Valeur[3] = 9;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.Login.FModeComparaison, mode) << int(produit);
    EXPECT_EQ(article.MotDePasse.FModeComparaison, mode) << int(produit);
    EXPECT_EQ(DechiffrerChaineOuErreur(article.Login.FValeurChiffree), "Dupont");
    EXPECT_EQ(DechiffrerChaineOuErreur(article.MotDePasse.FValeurChiffree), "secret");
    EXPECT_EQ(article.MD5MotDePasse.Valeur[3], 0);
    EXPECT_EQ(article.GenreModifMDP, TMMDP_RecuperationZAV);
    EXPECT_EQ(article.Ident, 4u);
  }
}

}  // namespace
}  // namespace calvane
