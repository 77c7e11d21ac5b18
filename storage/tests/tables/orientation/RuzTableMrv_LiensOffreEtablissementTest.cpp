/*
 * Checks the tables that link orientations, specialities, options, levels and establishments: the
 * versions that have them, the conversion of stored rows and the bytes written. In memory a link
 * holds row numbers, while its stored form holds Idents, so the linked rows must be in the base
 * before a link is converted or written. An Ident that finds no row gives number 0 and, unless the
 * Ident itself is an empty optional one, a message in the error reference passed to the
 * conversion.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/orientation/RuzTableMrv_LiensOffreEtablissement.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiLiensOffre{'A', 'r', 'T', 'i'};

TBaseEtImage ImageLiensOffre(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONSPECIALITEOPTION"),
                       InstanciateurTableMrv("RELATIONOPTIONETABLISSEMENT"),
                       InstanciateurTableMrv("RELATIONORIENTATIONETABLISSEMENT"),
                       InstanciateurTableMrv("RELATIONORIENTATIONNIVEAU"),
                       InstanciateurTableMrv("RELATIONSPECIALITEETABLISSEMENT")});
}

struct TCasLecteurLiensOffre {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores, as googletest requires.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

// The fixture adds nothing of its own; it only carries the parameter type, and each case builds a
// fresh image.
class LecteursLiensOffre : public testing::TestWithParam<TCasLecteurLiensOffre> {};

TEST_P(LecteursLiensOffre, SelonProduitEtVersion) {
  const TCasLecteurLiensOffre& cas = GetParam();
  TBaseEtImage image = ImageLiensOffre(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLiensOffre,
    testing::Values(
        TCasLecteurLiensOffre{
            "OptionZav19", "RELATIONOPTIONETABLISSEMENT", PQS_ZAV, {19, 9, 9, 9}, false},
        TCasLecteurLiensOffre{
            "OptionZav20", "RELATIONOPTIONETABLISSEMENT", PQS_ZAV, {20, 0, 0, 0}, true},
        TCasLecteurLiensOffre{
            "NiveauCalvane1", "RELATIONORIENTATIONNIVEAU", PQS_CALVANE, {1, 0, 0, 0}, true},
        TCasLecteurLiensOffre{
            "SpecialiteMorvex19", "RELATIONSPECIALITEOPTION", PQS_MORVEX, {19, 0, 0, 0}, false},
        TCasLecteurLiensOffre{
            "EtablissementOv1", "RELATIONSPECIALITEETABLISSEMENT", PQS_OV, {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurLiensOffre>& AInfo) { return AInfo.param.Nom; });

// The nature is optional: 0 reads silently, a missing one is reported.
TEST(LiensOffreStockes, OrientationNiveauNatureOptionnelle) {
  TBaseEtImage image = ImageLiensOffre({24, 0, 0, 0}, PQS_CALVANE);
  auto& niveaux = image.Base->Table<TXiNiveau>();
  TypeNiveau niveau;
  niveau.Ident = 3;
  // The base class Creer is called by its qualified name and keeps the Ident set above. The level
  // is thus Ident 3 at row number 1, two different values that a mix-up in the conversion would
  // show.
  ASSERT_EQ(niveaux.TCustomXi::Creer(&niveau), 1u);
  auto& orientations = image.Base->Table<TXiOrientation>();
  TypeOrientation orientation;
  orientation.Ident = 4;
  ASSERT_EQ(orientations.TCustomXi::Creer(&orientation), 1u);
  // The cast gives null both when the table is absent and when its reader is of another class, so
  // the assertion below covers the two cases before the pointer is used.
  auto* table = dynamic_cast<TRuzRelationOrientationNiveau*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONORIENTATIONNIVEAU"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint32_t IdentNature;
    const char* Message;
  } cas[] = {{0, ""}, {9, "Article inexistant TXiNature - IDENT = 9"}};
  for (const auto& un : cas) {
    TypeRuzRelationOrientationNiveau ruz;
    ruz.Ident = 1;
    ruz.IdentNiveau = 3;
    ruz.IdentOrientation = 4;
    ruz.IdentNature = un.IdentNature;
    TypeRelationOrientationNiveau article;
    // A new reference for each case, so that a message from one conversion cannot be taken for the
    // result of the next.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroNiveau, 1u);
    EXPECT_EQ(article.NumeroOrientation, 1u);
    EXPECT_EQ(article.NumeroNature, 0u);
    // The empty text needs its own branch: searching for an empty string always succeeds, so the
    // search below would accept an unexpected error.
    if (*un.Message == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
    }
  }
}

// A deletion converts nothing: the row stays as it was, with no error.
TEST(LiensOffreStockes, SuppressionNeConvertitRien) {
  TBaseEtImage image = ImageLiensOffre({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzRelationSpecialiteOption*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONSPECIALITEOPTION"));
  ASSERT_NE(table, nullptr);
  TypeRuzRelationSpecialiteOption ruz;
  ruz.Ident = 8;
  ruz.IdentSpecialite = 77;
  TypeRelationSpecialiteOption article;
  article.Ident = 3;
  article.NumeroOption = 5;
  TRef<IErreur> erreur;
  // The row starts with Ident 3 and option 5, unlike the stored values, so any field converted in
  // deletion mode would be seen.
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeSuppression, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 3u);
  EXPECT_EQ(article.NumeroOption, 5u);
  // The same stored row in modification mode does convert: Ident becomes 8 and the unknown
  // speciality 77 is reported, which shows that the mode alone made the difference above.
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeModification, erreur);
  EXPECT_EQ(article.Ident, 8u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiSpecialite - IDENT = 77"),
            std::string::npos)
      << Messages(erreur);
}

// Ident, orientation, establishment.
TEST(LiensOffreStockes, OrientationEtablissementEnOctets) {
  TBaseEtImage image = ImageLiensOffre({24, 0, 0, 0}, PQS_CALVANE);
  auto& orientations = image.Base->Table<TXiOrientation>();
  TypeOrientation orientation;
  orientation.Ident = 4;
  ASSERT_EQ(orientations.TCustomXi::Creer(&orientation), 1u);
  TypeEtablissement ecole;
  ecole.Ident = 6;
  // The number returned is kept and used in the link rather than assumed to be 1; only its being
  // nonzero is required.
  const uint32_t etablissement = image.Base->Table<TXiEtablissement>().TCustomXi::Creer(&ecole);
  ASSERT_NE(etablissement, 0u);
  auto& liens = image.Base->Table<TXiRelationOrientationEtablissement>();
  TypeRelationOrientationEtablissement lien;
  lien.Ident = 2;
  lien.NumeroOrientation = 1;
  lien.NumeroEtablissement = etablissement;
  ASSERT_EQ(liens.TCustomXi::Creer(&lien), 1u);
  // Sets the last Ident that opens the block; here it equals the Ident of the single row.
  liens.SetDernierIdent(2);
  const std::string bloc = image.EcrireBloc("RELATIONORIENTATIONETABLISSEMENT");
  // The link was filled with row numbers, but the bytes hold Idents: orientation number 1 is
  // written as 4 and the establishment as 6.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(2) + Entier(1) + kArTiLiensOffre + Entier(2) + Entier(4) + Entier(6));
}

}  // namespace
}  // namespace calvane
