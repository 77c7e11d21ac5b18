/*
 * Sets up the import report table: its indexes and its link to the external-file table.
 */
#include "schooldata/fichiers/TableMrv_RapportDImport.h"

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// AFichiers is held by reference and must outlive this table.
TXiRapportDImport::TXiRapportDImport(TXiFichierExterne& AFichiers) : FFichiers(AFichiers) {
  CreerIndex(false, {"Libelle", "Date"});
  CreerIndex(false, {"NumeroFichierExterne"});
}

void TXiRapportDImport::DeclarerReferencements() {
  // A report may have no document.
  DeclarerReferencement("NumeroFichierExterne", &FFichiers, true);
}

std::unique_ptr<TXiRapportDImport> TXiRapportDImport::CreerDansBase(TBaseXi& ABase) {
  // The external-file table is taken from the same base.
  return CreerPossede<TXiRapportDImport>(TableDeBase<TXiFichierExterne>(ABase));
}

}  // namespace calvane
