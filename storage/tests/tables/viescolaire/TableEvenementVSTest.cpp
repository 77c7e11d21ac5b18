#include "storage/tables/viescolaire/TableEvenementVS.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// Every kind a document's link can store finds the table the kind's class
// name names, and each of the ten kinds a table of its own.
TEST(TableEvenementVS, EachKindFindsTheTableItsClassNameNames) {
  essai::TBaseEtImage image({24, 0, 5, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  const TRuzBaseMrv& base = *image.Ruz;
  std::set<TXiClientServeur_*> trouvees;
  for (unsigned genre = 0; genre <= 0xFF; ++genre) {
    const std::string_view nom = NomClasseTableEvenementVS(static_cast<uint8_t>(genre));
    TXiClientServeur_* table = TableEvenementVS(base, static_cast<uint8_t>(genre));
    EXPECT_EQ(table, nom.empty() ? nullptr : base.TableParNomClasse(nom)) << genre;
    if (table) {
      EXPECT_EQ(table->Classe().Nom, nom) << genre;
      trouvees.insert(table);
    }
  }
  EXPECT_EQ(trouvees.size(), 10U);
}

}  // namespace
}  // namespace calvane
