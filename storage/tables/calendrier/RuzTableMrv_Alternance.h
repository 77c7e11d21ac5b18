#pragma once

// The stored form of the table "ALTERNANCE": the week rhythms, and the manager
// that keeps the five predefined ones (empty, H, Q, Q1, Q2). The stored record
// is the row as it stands.

#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

class TBaseXi;

// The numerators follow the year's number of weeks, read from the base's
// year parameters (0 without them). The alternation services are not in this
// program yet: rows are created on the table itself and recorded.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxAlternance(TXiAlternance& ATable, TBaseXi& ABase)
      : FTable(ATable), FBase(ABase) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  // "Creer n" lines, in the order of the creations.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiAlternance& FTable;
  TBaseXi& FBase;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiAlternance*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the predefined codes.
void EnregistrerRuzTableMrv_Alternance();

}  // namespace calvane
