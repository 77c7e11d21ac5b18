/*
 * Gathers the stored forms of the competence tables and instantiates, for that domain's table
 * list, the function that adds its instantiators to a list. Keeping the includes here spares other
 * files from depending on each stored form.
 */
#include "schooldata/competences/TablesMrvCompetences.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_Competence.h"
#include "storage/tables/competences/RuzTableMrv_Evaluation.h"
#include "storage/tables/competences/RuzTableMrv_InfosBrevetEleve.h"
#include "storage/tables/competences/RuzTableMrv_NiveauDAcquisition.h"
#include "storage/tables/competences/RuzTableMrv_Palier.h"
#include "storage/tables/competences/RuzTableMrv_PilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationClassePilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveElementPilier.h"
#include "storage/tables/competences/RuzTableMrv_RelationElevePilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationEleveSousItem.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationEleve.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationSousItem.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveau.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauPersonnel.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauProfesseur.h"
#include "storage/tables/competences/RuzTableMrv_RelationPalierPilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveau.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauPersonnel.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauProfesseur.h"
#include "storage/tables/competences/RuzTableMrv_SousItem.h"

namespace calvane {

// An explicit instantiation definition: the compiler emits the function in this unit, and other
// units can link to it. A table added to TTablesMrvCompetences needs the header of its stored form
// included above, since that header declares the RuzDeTable overload tying the table class to its
// stored class, as RuzTableMrv_SousItem.h does for TXiSousItem.
template void AjouterInstanciateursDomaine<TTablesMrvCompetences>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
