#pragma once

// The stored form of the table "ISSUEINTERVENTIONINFIRMERIE": the outcomes of
// an infirmary visit, and the manager that keeps the three predefined ones
// under their fixed labels. The stored record is the row as it stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Works on the table itself; its failures are ignored.
class TGestionnaireArticlesInitiauxIssueInterventionInfirmerie
    : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxIssueInterventionInfirmerie(
      TXiIssueInterventionInfirmerie& ATable)
      : FTable(ATable) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiIssueInterventionInfirmerie& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiIssueInterventionInfirmerie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
