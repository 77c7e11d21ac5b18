#pragma once

// The stored form of the table "LIBELLECOURS": labels that qualify a course.
// Every base holds the general-course, tutorial and practical-work labels.
// The stored record is the row as it stands.

#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The course-label service is not in this program yet: missing labels are
// made on the table itself.
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxLibelleCours(TXiLibelleCours& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  // Each predefined label found by its origin, else adopted by its text or
  // made, and then given its origin.
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  TXiLibelleCours& FTable;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiLibelleCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_LibelleCours();

}  // namespace calvane
