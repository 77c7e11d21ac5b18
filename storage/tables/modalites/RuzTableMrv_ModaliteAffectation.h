#pragma once

// The stored form of the assignment modalities of staff ("MODALITEAFFECTATION"): permanent post and
// replacement, with their fixed rows. Current format only; the stored record is the row as it
// stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Ensures the fixed rows, a user's row of the fixed label becoming the fixed
// one (also when creation is forbidden).
class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxModaliteAffectation(TXiModaliteAffectation& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiModaliteAffectation& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiModaliteAffectation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
