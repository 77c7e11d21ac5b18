#include "storage/tables/profils/TablesStockeesProfils.h"

#include "schooldata/profils/TablesMrvProfils.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"

namespace calvane {

void AjouterInstanciateursProfils(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvProfils(instanciateurs);
}

}  // namespace calvane
