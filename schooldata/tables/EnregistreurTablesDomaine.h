#pragma once

#include <string_view>

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

// Reads a domain's table of tables into the catalogue: each table is made
// without argument, or by its static CreerDansBase from the tables made before
// it.
class TEnregistreurTablesDomaine {
 public:
  explicit TEnregistreurTablesDomaine(TCatalogueTablesMrv& ACatalogue) : FCatalogue(ACatalogue) {}

  template <class TXi>
  void Table(TRangTable ARang, std::string_view, const TPremieresVersions&) {
    TableNonStockee<TXi>(ARang);
  }
  template <class TXi>
  void TableNonStockee(TRangTable ARang) {
    if constexpr (requires(TBaseXi & ABase) { TXi::CreerDansBase(ABase); })
      FCatalogue.EnregistrerCreeeDansBase<TXi>(ARang.Creation);
    else
      FCatalogue.Enregistrer<TXi>(ARang.Creation);
  }

 private:
  TCatalogueTablesMrv& FCatalogue;
};

template <class Domaine>
void EnregistrerTablesDomaine(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  Domaine::Visiter(enregistreur);
}

}  // namespace calvane
