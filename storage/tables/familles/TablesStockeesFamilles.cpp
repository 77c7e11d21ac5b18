#include "storage/tables/familles/TablesStockeesFamilles.h"

#include "schooldata/familles/TablesMrvFamilles.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/familles/RuzTableMrv_Famille.h"
#include "storage/tables/familles/RuzTableMrv_FamilleGenerique.h"
#include "storage/tables/familles/RuzTableMrv_RelationFamille.h"
#include "storage/tables/familles/RuzTableMrv_SousFamille.h"

namespace calvane {

void AjouterInstanciateursFamilles(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvFamilles(instanciateurs);
}

}  // namespace calvane
