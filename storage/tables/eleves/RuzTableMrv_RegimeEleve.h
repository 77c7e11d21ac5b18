#pragma once

// The stored form of the table "REGIMEELEVE": boarding regimes. A new base
// receives the three usual regimes. The stored record is the row as it stands.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Only a table that was empty gets the usual regimes, each looked up by its
// long label. The regimes' service is not in this program: rows are created
// on the table itself; a failure is ignored.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxRegimeEleve(TXiRegimeEleve& ATable) : FTable(ATable) {}
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;
  // "Creer n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiRegimeEleve& FTable;
  std::vector<std::string> FJournal;
};

// The regimes get the manager of their default rows.
TRuzXi* InstancierTableStockee(const TXiRegimeEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
