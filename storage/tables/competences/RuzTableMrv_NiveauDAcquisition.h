#pragma once

// The stored form of the levels of acquisition of competences
// ("NIVEAUDACQUISITION") and its eight predefined levels. Current format only.
// The stored record is the row as it stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Creates each missing predefined level (found by origin only; an existing
// row is never changed) unless creation is forbidden. The services are not in
// this program yet: creations go to the table itself and are recorded.
class TGestionnaireArticlesInitiauxNiveauDAcquisition : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxNiveauDAcquisition(TXiNiveauDAcquisition& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "CreerSurModele n" lines, in the order of the creations.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiNiveauDAcquisition& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiNiveauDAcquisition*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
