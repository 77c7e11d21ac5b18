#pragma once

// The stored form of the table "NATURESUPPORT": the natures of the support
// of a teacher's post, four of them predefined. The stored record is the row
// as it stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The four predefined natures; with creation forbidden a row found by its
// label still gets its origin.
class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxNatureSupport(TXiNatureSupport& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiNatureSupport& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiNatureSupport*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_NatureSupport();

}  // namespace calvane
