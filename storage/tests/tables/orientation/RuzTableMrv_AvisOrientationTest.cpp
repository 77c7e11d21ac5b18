/*
 * Checks how the AVISORIENTATION and BOURSE tables are stored: which products and versions have
 * them, the exact bytes of their rows, and how missing usual opinions are added. Each test builds
 * a base together with its storage image; rows are created in the base's tables and the image
 * turns a named table into a block. A block holds the last Ident, the row count, a four-byte
 * marker and then the rows.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/orientation/RuzTableMrv_AvisOrientation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageAvisOrientation(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("AVISORIENTATION"), InstanciateurTableMrv("BOURSE")});
}

TEST(AvisOrientationStockes, TablesSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Avis;
    bool Bourse;
  } cas[] = {{PQS_CALVANE, {11, 0, 0, 0}, false, false}, {PQS_CALVANE, {12, 0, 0, 0}, true, false},
             {PQS_ZAV, {16, 0, 0, 0}, true, false},      {PQS_MORVEX, {19, 0, 0, 0}, false, false},
             {PQS_MORVEX, {23, 9, 0, 0}, true, false},   {PQS_MORVEX, {24, 0, 0, 0}, true, true}};
  // Morvex gains the two tables at different versions: at 23.9 only the opinions are present, at
  // 24 both are.
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAvisOrientation(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("AVISORIENTATION") != nullptr, un.Avis)
        << int(un.Produit) << " " << un.Version.EnChaine();
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("BOURSE") != nullptr, un.Bourse)
        << int(un.Produit) << " " << un.Version.EnChaine();
  }
}

const Octets kArTiAvisOrientation{'A', 'r', 'T', 'i'};

TEST(AvisOrientationStockes, LignesOctetParOctet) {
  TBaseEtImage image = ImageAvisOrientation({24, 0, 0, 0}, PQS_CALVANE);
  auto& avis = image.Base->Table<TXiAvisOrientation>();
  // Creer gives the new row the Ident after this one, so 5 appears both at the head of the block
  // and in the row. The value it returns is the row number, 1, which is not written.
  avis.SetDernierIdent(4);
  ASSERT_EQ(avis.Creer(TypeAvisOrientationConseil{0, "Réservé"}), 1u);
  const std::string bloc = image.EcrireBloc("AVISORIENTATION");
  const Octets attendu =
      Entier(5) + Entier(1) + kArTiAvisOrientation + Entier(5) + Chaine("Réservé");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  auto& bourses = image.Base->Table<TXiBourse>();
  bourses.SetDernierIdent(7);
  ASSERT_EQ(bourses.Creer(TypeBourse{0, "BN", "court", "long", true}), 1u);
  const std::string blocBourse = image.EcrireBloc("BOURSE");
  // The header has the same form as above. After Ident 8 come the three strings, then the boolean
  // as a single byte.
  const Octets attenduBourse = Entier(8) + Entier(1) + kArTiAvisOrientation + Entier(8) +
                               Chaine("BN") + Chaine("court") + Chaine("long") + Octets{1};
  EXPECT_EQ(Octets(blocBourse.begin(), blocBourse.end()), attenduBourse);
}

// Each usual opinion missing by its label is added, even to a table with rows.
TEST(AvisOrientationStockes, AvisUsuelsManquantsAjoutes) {
  // The journal lists only the rows the manager creates. With "Favorable" and "Autre" already at
  // numbers 1 and 2, five usual labels are missing, so it logs 3 to 7 and the table ends with 7
  // rows.
  const struct {
    std::vector<std::string> Avant;
    size_t Apres;
    const char* Journal;
  } cas[] = {{{}, 6, "Creer 1;Creer 2;Creer 3;Creer 4;Creer 5;Creer 6;"},
             {{"Favorable", "Autre"}, 7, "Creer 3;Creer 4;Creer 5;Creer 6;Creer 7;"},
             {{"Très favorable", "Favorable", "Doit faire ses preuves", "Réservé", "Très réservé",
               "Défavorable"},
              6,
              ""}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAvisOrientation({24, 0, 0, 0}, PQS_CALVANE);
    auto& avis = image.Base->Table<TXiAvisOrientation>();
    for (const std::string& libelle : un.Avant)
      ASSERT_NE(avis.Creer(TypeAvisOrientationConseil{0, libelle}), 0u);
    TGestionnaireArticlesInitiauxAvisOrientation gestionnaire(avis);
    gestionnaire.CreerArticlesParDefaut();
    EXPECT_EQ(avis.NombreArticles(), un.Apres);
    std::string journal;
    for (const std::string& ligne : gestionnaire.Journal()) journal += ligne + ";";
    EXPECT_EQ(journal, un.Journal);
    EXPECT_NE(avis.NumeroDeLibelle("Très réservé"), 0u);
  }
}

}  // namespace
}  // namespace calvane
