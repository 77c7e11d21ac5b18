/*
 * Checks the tables of countries, professions and provenances: whether a product and version has
 * them, and the exact bytes of their rows. Countries and professions are tested by writing, from
 * rows created in a source base. Provenances are tested by reading, into a second base, the very
 * bytes expected for a profession row, which works because both rows store an ident followed by a
 * long label, a short label and a code.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImagePaysProfessionProvenance(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("PAYS"), InstanciateurTableMrv("PROFESSION"),
                       InstanciateurTableMrv("PROVENANCE")});
}

// Whether each table is in a base of that product and version.
TEST(PaysProfessionProvenanceStockes, PresenceSelonProduitEtVersion) {
  // PQS_CALVANE 9 shows that the tables do not arrive together: countries are there already, while
  // the other two come with 10.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Pays;
    bool Profession;
    bool Provenance;
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, false, false, false},
             {PQS_MORVEX, {20, 0, 0, 0}, true, true, true},
             {PQS_CALVANE, {9, 0, 0, 0}, true, false, false},
             {PQS_CALVANE, {10, 0, 0, 0}, true, true, true},
             {PQS_ZAV, {1, 0, 0, 0}, true, true, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePaysProfessionProvenance(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PAYS") != nullptr, un.Pays);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PROFESSION") != nullptr, un.Profession);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PROVENANCE") != nullptr, un.Provenance);
  }
}

// Rows are copied field by field, both ways.
TEST(PaysProfessionProvenanceStockes, LignesOctetParOctet) {
  const Octets arTi{'A', 'r', 'T', 'i'};
  TBaseEtImage source = ImagePaysProfessionProvenance({24, 0, 0, 0}, PQS_CALVANE);
  auto& pays = source.Base->Table<TXiPays>();
  // The next ident given out is one more than this, so the row created below gets 7 although it is
  // passed with 0. Its row number is still 1, as idents and row numbers are counted apart.
  pays.SetDernierIdent(6);
  ASSERT_EQ(pays.Creer(TypePays{0, "100", "France", "Française"}), 1u);
  auto& professions = source.Base->Table<TXiProfession>();
  professions.SetDernierIdent(6);
  ASSERT_EQ(professions.Creer(TypeProfession{0, "Agriculteur", "Agri", "10"}), 1u);
  const Octets lignePays = Entier(7) + Chaine("100") + Chaine("France") + Chaine("Française");
  const Octets ligneProfession = Entier(7) + Chaine("Agriculteur") + Chaine("Agri") + Chaine("10");
  const std::string blocPays = source.EcrireBloc("PAYS");
  // The header repeats 7 as the last ident used, then gives the count of 1 and the marker.
  EXPECT_EQ(Octets(blocPays.begin(), blocPays.end()), Entier(7) + Entier(1) + arTi + lignePays);
  const std::string blocProfession = source.EcrireBloc("PROFESSION");
  EXPECT_EQ(Octets(blocProfession.begin(), blocProfession.end()),
            Entier(7) + Entier(1) + arTi + ligneProfession);

  // A separate base, so the provenance table starts empty and the count of one row below can come
  // only from the block.
  TBaseEtImage cible = ImagePaysProfessionProvenance({24, 0, 0, 0}, PQS_CALVANE);
  const TRef<IErreur> erreur = cible.LireBloc(
      "PROVENANCE", std::string(Vue(Entier(7) + Entier(1) + arTi + ligneProfession)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& provenances = cible.Base->Table<TXiProvenance>();
  ASSERT_EQ(provenances.NombreArticles(), 1u);
  EXPECT_EQ(provenances.Donnees(1).Ident, 7u);
  EXPECT_EQ(provenances.Donnees(1).LibelleLong, "Agriculteur");
  EXPECT_EQ(provenances.Donnees(1).LibelleCourt, "Agri");
  EXPECT_EQ(provenances.Donnees(1).CodeSconet, "10");
}

}  // namespace
}  // namespace calvane
