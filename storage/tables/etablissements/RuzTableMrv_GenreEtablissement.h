#pragma once

// The stored form of the table "GENREETABLISSEMENT", the kinds of
// establishment, with its fixed rows: the empty kind, "COLLEGE" and "LYCEE".
// The stored record is the row as it stands.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/etablissements/TableMrv_GenreEtablissement.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiaux {
 public:
  // With the base, missing kinds are asked of its establishment-kind
  // service when the base lists one.
  explicit TGestionnaireArticlesInitiauxGenreEtablissement(TXiGenreEtablissement& ATable,
                                                           const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" (on the table) and "Service n" (by the service) lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  // The row of that origin, else the row of that label given the origin,
  // else (when allowed) a new one; 0 when none.
  uint32_t TrouverOuCreer(TypeOrigineCreationGenreEtablissement AOrigine,
                          const std::string& ALibelle, bool ACreationInterdite);

  TXiGenreEtablissement& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiGenreEtablissement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_GenreEtablissement();

}  // namespace calvane
