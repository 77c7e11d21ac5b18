/*
 * Checks that the link table between establishments and LV1 rows refuses a repeated pair and can
 * be read from either side. Links are built from the numbers Creer returns, so both ends are
 * created first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class RelationEtablissementLV1 : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  uint32_t Etablissement(const char* ANom) {
    TypeEtablissement etablissement = Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = ANom;
    return Table<TXiEtablissement>().Creer(etablissement);
  }
  uint32_t Langue(const char* ALibelle) { return Table<TXiLV1>().Creer(TypeLV1{0, ALibelle}); }
};

TEST_F(RelationEtablissementLV1, AnEstablishmentOffersEachLanguageOnce) {
  const uint32_t lycee = Etablissement("Lycée Hugo");
  const uint32_t college = Etablissement("Collège Jaurès");
  const uint32_t sansLangue = Etablissement("Lycée Zola");
  const uint32_t anglais = Langue("Anglais");
  const uint32_t allemand = Langue("Allemand");
  auto& liens = Table<TXiRelationEtablissementLV1>();
  liens.Creer(TypeRelationEtablissementLV1{0, lycee, allemand});
  liens.Creer(TypeRelationEtablissementLV1{0, lycee, anglais});
  // Only the pair must be unique: lycee already has allemand, and anglais is linked again to
  // college just below.
  EXPECT_ANY_THROW(liens.Creer(TypeRelationEtablissementLV1{0, lycee, anglais}));
  liens.Creer(TypeRelationEtablissementLV1{0, college, anglais});
  // Neither link order nor alphabetical order: anglais was linked second but created first, and it
  // leads the list.
  EXPECT_EQ(liens.LV1DEtablissement(lycee), (Numeros{anglais, allemand}));
  EXPECT_EQ(liens.LV1DEtablissement(sansLangue), Numeros{});
  // lycee and college make 2, so the refused pair left no extra link.
  EXPECT_EQ(liens.NumerosDeLV1(anglais).size(), 2u);
  EXPECT_EQ(liens.NumerosDEtablissement(college).size(), 1u);
}

}  // namespace
}  // namespace calvane
