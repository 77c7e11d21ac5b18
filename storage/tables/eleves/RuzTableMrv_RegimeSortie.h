#pragma once

// The stored form of the table "REGIMESORTIE": exit regimes. Every base holds
// the regime without code, which the in-memory table remembers. The stored
// record is the row as it stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Finds the regime without code, creates it when missing and creation is
// allowed (on the table itself: the regimes' service is not in this
// program), and remembers it, 0 when none.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxRegimeSortie(TXiRegimeSortie& ATable) : FTable(ATable) {}
  void InitialiserArticlesReference(bool ACreationInterdite) override;
  // "Creer n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiRegimeSortie& FTable;
  std::vector<std::string> FJournal;
};

// The exit regimes get the manager of their empty reference row.
TRuzXi* InstancierTableStockee(const TXiRegimeSortie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
