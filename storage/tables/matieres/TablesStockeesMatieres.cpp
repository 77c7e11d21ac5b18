/*
 * Instantiates the domain template for the subjects' list of tables. The table headers and the
 * stored-form headers are included so that the types and functions the template relies on are
 * declared at the point of instantiation.
 */
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TablesMrvMatieres.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/matieres/RuzTableMrv_Discipline.h"
#include "storage/tables/matieres/RuzTableMrv_LV1.h"
#include "storage/tables/matieres/RuzTableMrv_LiensMatieres.h"
#include "storage/tables/matieres/RuzTableMrv_Matiere.h"
#include "storage/tables/matieres/RuzTableMrv_MatiereGEP.h"
#include "storage/tables/matieres/RuzTableMrv_MetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_PoleDisciplinaire.h"
#include "storage/tables/matieres/RuzTableMrv_RelationMetaMatiereEleve.h"
#include "storage/tables/matieres/RuzTableMrv_RelationNiveauMetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_RelationProfMetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_SousMatiere.h"

namespace calvane {

// An explicit instantiation emits the function in this translation unit, so others can link to it
// without seeing its body or these headers.
template void AjouterInstanciateursDomaine<TTablesMrvMatieres>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
