#pragma once

// The stored form of the council's orientation opinions ("AVISORIENTATION");
// the six usual opinions are added when missing. The stored record is the row
// as it stands.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Adds each usual opinion whose label no row has, whatever the table holds.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxAvisOrientation(TXiAvisOrientation& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesParDefaut(uint32_t) override { CreerArticlesParDefaut(); }
  void CreerArticlesParDefaut();
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiAvisOrientation& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiAvisOrientation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_AvisOrientation();

}  // namespace calvane
