/*
 * Checks the stored form of letter templates: the reader class chosen for a product and version,
 * the bytes of a row, the mapping of its references, and the corrections made to rows of older
 * bases. Some tests convert a single row through the table object, others feed a whole DATA block
 * to LireBloc and look at the resulting table. Both ways need the model file with Ident 31 in the
 * base first, since the sample rows refer to it.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageLettresTypes(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("LETTRETYPE")});
}

struct TCasLecteurLettreType {
  // Becomes part of the test's name, so it must be unique in the list and made of letters, digits
  // or underscores.
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursLettresTypes : public testing::TestWithParam<TCasLecteurLettreType> {};

TEST_P(LecteursLettresTypes, SelonProduitEtVersion) {
  const TCasLecteurLettreType& cas = GetParam();
  TBaseEtImage image = ImageLettresTypes(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("LETTRETYPE");
  // The table pointer is null when nothing is stored, so this case must end before Classe() is
  // called on it.
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  // The string_view makes this a comparison of characters rather than of pointers.
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

// The versions are chosen around the changes of reader. PQS_CALVANE switches at 23 and again at
// 24, and 22.9 shows that a high second number does not bring the switch forward. PQS_MORVEX has
// no table until 20. PQS_ZAV at 22 already uses the reader that PQS_CALVANE gets at 23, so the
// product counts as much as the version.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLettresTypes,
    testing::Values(
        TCasLecteurLettreType{
            "Calvane12", PQS_CALVANE, {12, 0, 0, 0}, "TRuzLettreTypeCVLAvant23_0_0"},
        TCasLecteurLettreType{
            "Calvane22", PQS_CALVANE, {22, 9, 0, 0}, "TRuzLettreTypeCVLAvant23_0_0"},
        TCasLecteurLettreType{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzLettreTypeMRVAvant24_0_0"},
        TCasLecteurLettreType{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzLettreType"},
        TCasLecteurLettreType{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurLettreType{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzLettreTypeMRVAvant24_0_0"},
        TCasLecteurLettreType{"Zav22", PQS_ZAV, {22, 0, 0, 0}, "TRuzLettreTypeMRVAvant24_0_0"},
        TCasLecteurLettreType{"Zav24", PQS_ZAV, {24, 0, 0, 0}, "TRuzLettreType"}),
    [](const testing::TestParamInfo<TCasLecteurLettreType>& AInfo) { return AInfo.param.Nom; });

// Model file Ident 31 at number 1, letterhead Ident 41.
struct TReferencesLettreTypeEssai {
  explicit TReferencesLettreTypeEssai(essai::TBaseMrvEssai& ABase) {
    auto& fichiers = ABase.Table<TXiFichierExterne>();
    // Creer hands out the Ident after the last one: 30 here gives the file 31, and 40 below gives
    // the letterhead 41.
    fichiers.SetDernierIdent(30);
    Fichier = fichiers.Creer(TypeFichierExterne{0, 2, "ABS.COU", 0, ""});
    auto& entetes = ABase.Table<TXiEntete>();
    entetes.SetDernierIdent(40);
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Lycée";
    Entete = entetes.Creer(entete);
  }
  uint32_t Fichier = 0;
  uint32_t Entete = 0;
};

// Builds a user template whose file is Ident 31. Converting it without an error needs a
// TReferencesLettreTypeEssai built on the same base; the letterhead is left for the test to set.
TypeRuzLettreTypeCP RuzLettreTypeEssai(uint32_t AIdent, std::string ALibelle) {
  TypeRuzLettreTypeCP ruz;
  ruz.Ident = AIdent;
  ruz._OrigineCreation = OCLT_Utilisateur;
  ruz.Libelle = std::move(ALibelle);
  ruz._GenreDestinataire = GI_Responsable;
  ruz.ProduitsUtilisateurs = {PQS_CALVANE};
  ruz.IdentFichierExterne = 31;
  return ruz;
}

Octets OctetsRuzLettreType(const TypeRuzLettreTypeCP& ARuz) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzLettreTypeCP>().Ecrire(formateur, &ARuz);
  return Contenu(flux);
}

// A DATA block: highest Ident, row count, then each row after its canary.
std::string BlocLettresTypes(const std::vector<TypeRuzLettreTypeCP>& ALignes) {
  // The highest Ident is fixed at 100, above the Idents the tests give their rows.
  Octets bloc = Entier(100) + Entier(static_cast<int32_t>(ALignes.size()));
  for (const auto& ligne : ALignes)
    bloc = bloc + Octets{'A', 'r', 'T', 'i'} + OctetsRuzLettreType(ligne);
  return std::string(Vue(bloc));
}

TEST(LettresTypesStockees, LigneOctetParOctet) {
  TypeRuzLettreTypeCP ruz;
  ruz.Ident = 7;
  ruz._OrigineCreation = OCLT_Pre_ProfMotDePasseZAV;
  ruz.Libelle = "Ab";
  ruz._Categorie = CM_MotDePasse;
  ruz.IdentLettreTypeSuivante = 3;
  ruz.DelaiLettreTypeSuivante = 15;
  // Two different non-zero bytes, so a reversed byte order would show.
  ruz.IdentFichierExterne = 0x0102;
  ruz.DateCreation = 2.0;
  ruz._GenreDestinataire = GI_Academie;
  ruz._GenreCible = GI_Eleve;
  ruz.ProposeeParDefaut = true;
  ruz.ProduitsUtilisateurs = {PQS_ZAV, PQS_OV};
  ruz._OptionsVisibilite = 0x24;
  ruz.FichierPresent = true;
  ruz.IdentEntete = 9;
  // Origin OCLT_Pre_ProfMotDePasseZAV is stored as 44 and category CM_MotDePasse as 22, each on a
  // full integer. In Octets{1, 0x14} the first byte is the proposed flag and the second the
  // product mask: bits 2 and 4, 4 + 16, for PQS_ZAV and PQS_OV.
  const Octets attendu = Entier(7) + Entier(44) + Chaine("Ab") + Entier(22) + Entier(3) +
                         Entier(15) + Entier(0x0102) + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} +
                         Entier(8) + Entier(2) + Octets{1, 0x14} + Entier(0x24) + Octets{1} +
                         Entier(9);
  EXPECT_EQ(OctetsRuzLettreType(ruz), attendu);
}

TEST(LettresTypesStockees, ReferencesEtMarqueExtraiteNonStockee) {
  TBaseEtImage image = ImageLettresTypes({24, 0, 0, 0}, PQS_CALVANE);
  TReferencesLettreTypeEssai references(*image.Base);
  auto* table = dynamic_cast<TRuzLettreType*>(image.Ruz->GetRuzDonneeParNom("LETTRETYPE"));
  ASSERT_NE(table, nullptr);
  TypeRuzLettreTypeCP ruz = RuzLettreTypeEssai(5, "Absence");
  ruz.IdentEntete = 41;
  ruz.IdentLettreTypeSuivante = 77;  // the chain is not mapped
  TypeLettreTypeCP article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.NumeroFichierExterne, references.Fichier);
  EXPECT_EQ(article.NumeroEntete, references.Entete);
  EXPECT_EQ(article.IdentLettreTypeSuivante, 77u);
  EXPECT_TRUE(article.EstExtrait);

  TypeRuzLettreTypeCP relu;
  table->ConvertirVersRuz(article, relu, TRuzXiMrv::kModeLecture, 0, erreur);
  // The next-template Ident 77 matches no row yet passes through both ways unchanged. EstExtrait,
  // set by reading, adds nothing to the bytes; comparing whole rows also catches any field lost on
  // the way.
  EXPECT_EQ(OctetsRuzLettreType(relu), OctetsRuzLettreType(ruz));

  // No letterhead gives no error; an unknown model file does, and the row keeps 0.
  ruz.IdentEntete = 0;
  // The same erreur is passed again, so this check relies on the earlier conversions having left
  // it empty.
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.NumeroEntete, 0u);
  ruz.IdentFichierExterne = 999;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(article.NumeroFichierExterne, 0u);
}

// This product's bases below 23 rename the two web-space letters, whatever
// the case of A-Z; other labels stay.
TEST(LettresTypesStockees, AnciennesBasesCalvaneRenommentLesEspaces) {
  for (const auto& [version, renomme] :
       {std::pair{TypeVersion{22, 0, 1, 0}, true}, std::pair{TypeVersion{23, 0, 0, 0}, false}}) {
    TBaseEtImage image = ImageLettresTypes(version, PQS_CALVANE);
    // Must come before LireBloc, as the three rows refer to file 31.
    TReferencesLettreTypeEssai references(*image.Base);
    const TRef<IErreur> erreur =
        image.LireBloc("LETTRETYPE", BlocLettresTypes({RuzLettreTypeEssai(1, "SITE INTERNET"),
                                                       RuzLettreTypeEssai(2, "Mot de passe"),
                                                       RuzLettreTypeEssai(3, "Mot de passe 2")}));
    EXPECT_FALSE(erreur) << essai::Messages(erreur);
    auto& lettres = image.Base->Table<TXiLettreType>();
    ASSERT_EQ(lettres.NombreArticles(), 3u);
    std::vector<std::string> libelles;
    for (uint32_t numero : lettres) libelles.push_back(lettres.Donnees(numero).Libelle);
    // The whole label has to match: "Mot de passe" is renamed but "Mot de passe 2", which merely
    // begins with it, is kept. At 23.0.0 the same block is read with its labels untouched.
    const std::vector<std::string> attendus =
        renomme ? std::vector<std::string>{"Espace Parents", "Espace Professeurs", "Mot de passe 2"}
                : std::vector<std::string>{"SITE INTERNET", "Mot de passe", "Mot de passe 2"};
    EXPECT_EQ(libelles, attendus) << int(version.Numeros[0]);
  }
}

// Below 24, the timetabling product's own password letter gets its origin.
TEST(LettresTypesStockees, AnciennesBasesDonnentSonOrigineALaLettreDuProduitEmploiDuTemps) {
  TBaseEtImage image = ImageLettresTypes({23, 0, 0, 0}, PQS_CALVANE);
  TReferencesLettreTypeEssai references(*image.Base);
  auto* table =
      dynamic_cast<TRuzLettreTypeMRVAvant24_0_0*>(image.Ruz->GetRuzDonneeParNom("LETTRETYPE"));
  ASSERT_NE(table, nullptr);
  struct TCas {
    TypeProduitsMessage Produits;
    int32_t Origine;
    int32_t Attendue;
  };
  // Origin 22 becomes 44, the value of OCLT_Pre_ProfMotDePasseZAV, when PQS_ZAV is the sole
  // product. Adding PQS_CALVANE to the set, or starting from origin 21, leaves the origin as it
  // was, so both conditions are needed.
  for (const TCas& cas :
       {TCas{{PQS_ZAV}, 22, 44}, TCas{{PQS_ZAV, PQS_CALVANE}, 22, 22}, TCas{{PQS_ZAV}, 21, 21}}) {
    TypeRuzLettreTypeCP ruz = RuzLettreTypeEssai(5, "Mot de passe");
    ruz.ProduitsUtilisateurs = cas.Produits;
    ruz._OrigineCreation = cas.Origine;
    TypeLettreTypeCP article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article._OrigineCreation, cas.Attendue) << cas.Origine;
  }
}

}  // namespace
}  // namespace calvane
