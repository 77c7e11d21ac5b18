#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// The first table of the base, in its order, of that class name.
TXiClientServeur_* PremiereTableDeNom(const TBaseXi& ABase, std::string_view ANom) {
  for (int32_t i = 0; i < ABase.NombreTables(); ++i)
    if (ABase.GetTableFromIndex(i)->Classe().Nom == ANom) return ABase.GetTableFromIndex(i);
  return nullptr;
}

// The index answers what a walk over the base's tables in their order
// answers, for the name of every table and for names next to them.
TEST(TablesParNomClasse, TheIndexAnswersAsAWalkOverTheTables) {
  essai::TBaseEtImage image({24, 0, 5, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  const TBaseXi& base = *image.Base;
  ASSERT_GT(base.NombreTables(), 300);
  int32_t trouvees = 0;
  for (int32_t i = 0; i < base.NombreTables(); ++i) {
    const std::string nom(base.GetTableFromIndex(i)->Classe().Nom);
    for (const std::string& cherche : {nom, nom + "X", nom.substr(0, nom.size() - 1), "A" + nom}) {
      TXiClientServeur_* attendue = PremiereTableDeNom(base, cherche);
      EXPECT_EQ(image.Ruz->TableParNomClasse(cherche), attendue) << cherche;
      if (attendue) ++trouvees;
    }
  }
  EXPECT_GE(trouvees, base.NombreTables());
  EXPECT_EQ(image.Ruz->TableParNomClasse(""), nullptr);
  EXPECT_EQ(image.Ruz->TableParNomClasse("TXiInconnue"), nullptr);
  EXPECT_EQ(image.Ruz->TableDeClasse<TXiEleve>(), PremiereTableDeNom(base, "TXiEleve"));
  EXPECT_NE(image.Ruz->TableDeClasse<TXiEleve>(), nullptr);
}

}  // namespace
}  // namespace calvane
