#pragma once

// The stored form of the table "MOTIFABSENCERESSOURCE": the motives of absences
// of teachers, staff and rooms, and the fifteen predefined motives every base
// keeps. The stored record is the row as it stands.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The predefined motives of resource absences.
class TMotifsAbsenceParDefaut {
 public:
  // Empty for the user origin and for a value out of range.
  static std::string GetLibelle(uint8_t AOrigine);
  // The table's new row with the origin, colour, statuses and label of
  // AOrigine (1 to 15).
  static void GetArticlePreExistant(const TXiMotifAbsenceRessource& ATable, uint8_t AOrigine,
                                    TypeMotifAbsenceRessource& AArticle);
};

// Finds (or creates) the fifteen predefined motives and records their
// numbers in the table; creations are applied on the table and recorded.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxMotifAbsenceRessource(TXiMotifAbsenceRessource& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "CreerSurModele n" lines, in the order of the creations.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiMotifAbsenceRessource& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiMotifAbsenceRessource*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the predefined motives.
void EnregistrerRuzTableMrv_MotifAbsenceRessource();

}  // namespace calvane
