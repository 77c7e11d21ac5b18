#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TablesMrvEleves.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_DocJointEleve.h"
#include "storage/tables/eleves/RuzTableMrv_DossierMedical.h"
#include "storage/tables/eleves/RuzTableMrv_ECTSEleve.h"
#include "storage/tables/eleves/RuzTableMrv_Eleve.h"
#include "storage/tables/eleves/RuzTableMrv_InfoMedicale.h"
#include "storage/tables/eleves/RuzTableMrv_IssueInterventionInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_PassageInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeSortie.h"
#include "storage/tables/eleves/RuzTableMrv_RelationBourseEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RelationDossierInfoMedical.h"
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"
#include "storage/tables/eleves/RuzTableMrv_SymptomeMedical.h"
#include "storage/tables/eleves/RuzTableMrv_TypeInterventionInfirmerie.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvEleves>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
