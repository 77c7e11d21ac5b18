#include "storage/tables/viescolaire/TableIndividuAuteur.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// Every kind an author row can store finds the table the kind's class name
// names, and only the five kinds that have a table find one.
TEST(TableIndividuAuteur, EachKindFindsTheTableItsClassNameNames) {
  essai::TBaseEtImage image({24, 0, 5, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  const TRuzBaseMrv& base = *image.Ruz;
  std::set<TXiClientServeur_*> trouvees;
  for (unsigned genre = 0; genre <= 0xFF; ++genre) {
    const std::string_view nom = NomClasseTableIndividuAuteur(static_cast<uint8_t>(genre));
    TXiClientServeur_* table = TableIndividuAuteur(base, static_cast<uint8_t>(genre));
    EXPECT_EQ(table, nom.empty() ? nullptr : base.TableParNomClasse(nom)) << genre;
    if (table) {
      EXPECT_EQ(table->Classe().Nom, nom) << genre;
      trouvees.insert(table);
    }
  }
  EXPECT_EQ(trouvees.size(), 5U);
  EXPECT_EQ(TableIndividuAuteur(base, GIA_Administratif), nullptr);
}

}  // namespace
}  // namespace calvane
