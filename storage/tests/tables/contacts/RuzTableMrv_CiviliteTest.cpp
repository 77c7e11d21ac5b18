/*
 * Checks how civilities are converted between their stored form and memory, and how the fixed ones
 * are set up in a base. The first test calls the table's two conversions directly, without a
 * block. The second runs the manager of initial rows on a base that already holds a user's "Mme",
 * with creation allowed and then forbidden.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calendrier/RuzTableMrv_Calendrier.h"
#include "storage/tables/contacts/RuzTableMrv_Civilite.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageCivilites(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("CIVILITE"), InstanciateurTableMrv("CALENDRIER")});
}

TEST(CivilitesStockees, OrigineLueSurSonOctetDePoidsFaible) {
  TBaseEtImage image = ImageCivilites({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzCivilite*>(image.Ruz->GetRuzDonneeParNom("CIVILITE"));
  ASSERT_NE(table, nullptr);
  // Only the low byte of the stored integer counts: 259 is 0x103 and gives 3, Madame, while 0x400
  // gives 0, the user's origin.
  const struct {
    uint32_t Stockee;
    TypeOrigineCreationCivilite Lue;
  } cas[] = {{259, OCC_Pre_Madame}, {1, OCC_Pre_Monsieur}, {0x400, OCC_Utilisateur}};
  for (const auto& c : cas) {
    TypeCivilite article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(TypeRuzCivilite{5, c.Stockee, "Mme"}, article,
                              TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.OrigineCreation, c.Lue) << c.Stockee;
  }
  // In the other direction the origin fills a whole integer again: 4 for MonsieurMadame, between
  // the ident and the name.
  TypeRuzCivilite ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(TypeCivilite{5, OCC_Pre_MonsieurMadame, "M. et Mme"}, ruz,
                          TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzCivilite>().Ecrire(formateur, &ruz);
  EXPECT_EQ(Contenu(flux), Entier(5) + Entier(4) + Chaine("M. et Mme"));
}

TEST(CivilitesStockees, CivilitesFixes) {
  for (const bool creationInterdite : {false, true}) {
    TBaseEtImage image = ImageCivilites({24, 0, 0, 0}, PQS_CALVANE);
    auto& civilites = image.Base->Table<TXiCivilite>();
    TypeCivilite madame = civilites.NouvelArticle();
    madame.Nom = "Mme";
    // Created before the manager runs, so it is row 1 and the manager meets an existing "Mme".
    const uint32_t numeroMadame = civilites.Creer(madame);
    TGestionnaireArticlesInitiauxCivilite gestionnaire(civilites);
    gestionnaire.CreerArticlesSysteme(creationInterdite);
    // With creation allowed, three rows join the existing one, which is adopted and not doubled: 4
    // rows, not 5.
    EXPECT_EQ(civilites.NombreArticles(), creationInterdite ? 1u : 4u);
    EXPECT_TRUE(civilites.EstArticleParDefaut(numeroMadame));
    EXPECT_EQ(civilites.Donnees(numeroMadame).OrigineCreation,
              creationInterdite ? OCC_Utilisateur : OCC_Pre_Madame);
    // The three fixed civilities that could not be made stand as 0 in the set.
    EXPECT_EQ(civilites.EstArticleParDefaut(0), creationInterdite);
    if (creationInterdite) continue;
    // The order matters: rows 2 and 3 are made, row 1 then changes origin, and row 4 comes last.
    EXPECT_EQ(gestionnaire.Journal(),
              (std::vector<std::string>{"Creer 2", "Creer 3", "ModifierOrigine 1", "Creer 4"}));
    const uint32_t mlle = civilites.CiviliteDeNom("Mlle");
    ASSERT_NE(mlle, 0u);
    EXPECT_EQ(civilites.Donnees(mlle).OrigineCreation, OCC_Pre_Mademoiselle);
    EXPECT_TRUE(civilites.EstArticleParDefaut(mlle));
  }
}

}  // namespace
}  // namespace calvane
