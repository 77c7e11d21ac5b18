#include "storage/tables/personnels/TablesStockeesPersonnels.h"

#include "schooldata/personnels/TablesMrvPersonnels.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"
#include "storage/tables/personnels/RuzTableMrv_Personnel.h"
#include "storage/tables/personnels/RuzTableMrv_RelationPersonnelRessource.h"

namespace calvane {

void AjouterInstanciateursPersonnels(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvPersonnels(instanciateurs);
}

}  // namespace calvane
