#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/ClasseTableEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/viescolaire/TableEvenementVS.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// A look-up of a row's table by the kind the row stores, beside the class
// names other code still chooses by.
struct TCasGenre {
  const char* Nom;
  TXiClientServeur_* (*Table)(const TRuzBaseMrv& ABase, uint8_t AGenre);
  std::string_view (*NomClasse)(uint8_t AGenre);
  std::size_t NombreTables;
};

constexpr TCasGenre kCasGenres[] = {
    {"author", &TableIndividuAuteur,
     [](uint8_t AGenre) -> std::string_view { return NomClasseTableIndividuAuteur(AGenre); }, 5},
    {"event", &TableEvenementVS, &NomClasseTableEvenementVS, 10},
};

// Every kind a row can store finds the table its class name names, and each
// kind that has a table a table of its own.
TEST(TablesSelonGenre, EachKindFindsTheTableItsClassNameNames) {
  essai::TBaseEtImage image({24, 0, 5, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  const TRuzBaseMrv& base = *image.Ruz;
  for (const TCasGenre& cas : kCasGenres) {
    std::set<TXiClientServeur_*> trouvees;
    for (unsigned genre = 0; genre <= 0xFF; ++genre) {
      const std::string_view nom = cas.NomClasse(static_cast<uint8_t>(genre));
      TXiClientServeur_* table = cas.Table(base, static_cast<uint8_t>(genre));
      EXPECT_EQ(table, nom.empty() ? nullptr : base.TableParNomClasse(nom))
          << cas.Nom << " " << genre;
      if (table) {
        EXPECT_EQ(table->Classe().Nom, nom) << cas.Nom << " " << genre;
        trouvees.insert(table);
      }
    }
    EXPECT_EQ(trouvees.size(), cas.NombreTables) << cas.Nom;
  }
  EXPECT_EQ(TableIndividuAuteur(base, GIA_Administratif), nullptr);
}

}  // namespace
}  // namespace calvane
