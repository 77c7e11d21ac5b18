#pragma once

// The stored form of the table "PONDERATION": weightings stored as their rows stand,
// and the two fixed weightings every base holds (60/60, the standard one, and
// 50/60).

#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

class TBaseXi;

// The weighting services are not in this program yet: a missing fixed
// weighting is created on the table itself.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiaux {
 public:
  // ABase's weighting service makes the rows when the base lists one.
  explicit TGestionnaireArticlesInitiauxPonderation(TXiPonderation& ATable,
                                                    const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  // The weighting ANumerateur/ADenominateur, created unless forbidden; 0 when none.
  uint32_t Assurer(double ANumerateur, double ADenominateur, bool ACreationInterdite);

  TXiPonderation& FTable;
  const TBaseXi* FBase;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPonderation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
