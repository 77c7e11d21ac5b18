#pragma once

// The stored form of the table "SYMPTOMEMEDICAL", and the seven predefined
// symptoms that every base holds. The stored record is the row as it stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Each predefined symptom is found by its origin; when creation is allowed, a
// row of its label is adopted, or else it is created. Works on the table
// itself; its failures are ignored.
class TGestionnaireArticlesInitiauxSymptomeMedical : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxSymptomeMedical(TXiSymptomeMedical& ATable)
      : FTable(ATable) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override;
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiSymptomeMedical& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiSymptomeMedical*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the predefined symptoms.
void EnregistrerRuzTableMrv_SymptomeMedical();

}  // namespace calvane
