#pragma once

// The stored form of the table "PERIODECALENDRIER": calendar periods stored as
// their rows stand, and the full-year period every base holds.

#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The calendar-period services are not in this program yet: a missing
// full-year period is created on the table itself.
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiaux {
 public:
  static constexpr const char* kLibelleAnneeComplete = "  Année Complète";

  explicit TGestionnaireArticlesInitiauxPeriodeCalendrier(TXiPeriodeCalendrier& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  TXiPeriodeCalendrier& FTable;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPeriodeCalendrier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
