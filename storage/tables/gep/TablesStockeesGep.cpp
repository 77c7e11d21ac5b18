#include "storage/tables/gep/TablesStockeesGep.h"

#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TablesMrvGep.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/gep/RuzTableMrv_RelationCoursServiceGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeDivisionGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeEleveGEP.h"
#include "storage/tables/gep/RuzTableMrv_ServiceGEP.h"

namespace calvane {

void AjouterInstanciateursGep(std::vector<TInstanciateurTable>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvGep(instanciateurs);
}

}  // namespace calvane
