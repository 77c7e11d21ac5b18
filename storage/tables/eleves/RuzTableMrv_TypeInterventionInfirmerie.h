#pragma once

// The stored form of the table "TYPEINTERVENTIONINFIRMERIE", from bases 24
// on, and its three predefined kinds, which always bear their own labels.
// The stored record is the row as it stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Works on the table itself; its failures are ignored.
class TGestionnaireArticlesInitiauxTypeInterventionInfirmerie
    : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxTypeInterventionInfirmerie(
      TXiTypeInterventionInfirmerie& ATable)
      : FTable(ATable) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override;
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiTypeInterventionInfirmerie& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiTypeInterventionInfirmerie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
