#pragma once

// The stored form of the table "STATUT" (teachers' statuses), with the two
// predefined statuses every base holds. The stored record is the row as it
// stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// "Définitif" then "Provisoire": a status of the origin is enough; otherwise
// the status of the label (created when missing and creation is allowed)
// takes the origin, even when creation is forbidden. The status services are
// not in this program yet: the rows are changed in the table directly.
class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxStatut(TXiStatut& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiStatut& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiStatut*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the labels of the predefined statuses.
void EnregistrerRuzTableMrv_Statut();

}  // namespace calvane
