/*
 * Compiles, for the domain TTablesMrvGep, the template that adds the instantiators of its stored
 * tables to a list.
 */
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TablesMrvGep.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_EleveGEP.h"
#include "storage/tables/gep/RuzTableMrv_DivisionGEP.h"
#include "storage/tables/gep/RuzTableMrv_FonctionProf.h"
#include "storage/tables/gep/RuzTableMrv_ProfesseurGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationCoursServiceGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeDivisionGEP.h"
#include "storage/tables/gep/RuzTableMrv_RelationGroupeEleveGEP.h"
#include "storage/tables/gep/RuzTableMrv_ServiceGEP.h"
#include "storage/tables/niveaux/RuzTableMrv_MEF.h"

namespace calvane {

// An explicit instantiation generates the template's code here, so the in-memory tables and stored
// classes it uses must be declared by the includes above.
template void AjouterInstanciateursDomaine<TTablesMrvGep>(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
