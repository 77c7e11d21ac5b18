#pragma once

// The stored form of the table "TYPEDESTAGE", with the three predefined kinds
// that every base holds. The stored record is the row as it stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The three predefined kinds, found by their labels (created when missing and
// creation is allowed) and recorded in the table, even when creation is
// forbidden. The kind services are not in this program yet: the rows are
// created in the table directly.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxTypeDeStage(TXiTypeDeStage& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

  // "Creer n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiTypeDeStage& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiTypeDeStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the labels of the predefined kinds.
void EnregistrerRuzTableMrv_TypeDeStage();

}  // namespace calvane
