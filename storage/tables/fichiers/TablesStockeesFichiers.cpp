#include "storage/tables/fichiers/TablesStockeesFichiers.h"

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/fichiers/TablesMrvFichiers.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/fichiers/RuzTableMrv_FichierExterne.h"
#include "storage/tables/fichiers/RuzTableMrv_RapportsImport.h"

namespace calvane {

void AjouterInstanciateursFichiers(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvFichiers(instanciateurs);
}

}  // namespace calvane
