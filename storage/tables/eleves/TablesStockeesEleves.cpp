#include "storage/tables/eleves/TablesStockeesEleves.h"

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TablesMrvEleves.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_DocJointEleve.h"
#include "storage/tables/eleves/RuzTableMrv_DossierMedical.h"
#include "storage/tables/eleves/RuzTableMrv_ECTSEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RaisonNonCotisationMutuelle.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeSortie.h"
#include "storage/tables/eleves/RuzTableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_RelationBourseEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RelationSymptomeMedicalPassageInfirmerie.h"

namespace calvane {

void AjouterInstanciateursEleves(std::vector<TInstanciateurTable>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvEleves(instanciateurs);
}

}  // namespace calvane
