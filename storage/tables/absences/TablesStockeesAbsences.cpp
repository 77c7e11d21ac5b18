/*
 * Makes the compiler generate, in this unit, the function that adds the instantiators of the
 * absence tables to a list. The domain's table TTablesMrvAbsences drives the template, and the
 * stored-table headers come first because the template's body is compiled here.
 */
#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/TablesMrvAbsences.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceFormatGEP.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceInternat.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRepas.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"
#include "storage/tables/absences/RuzTableMrv_Retard.h"
#include "storage/tables/absences/RuzTableMrv_SuiviAbsenceRetard.h"

namespace calvane {

// An explicit instantiation: a unit that sees only the template's declaration links against the
// function emitted here.
template void AjouterInstanciateursDomaine<TTablesMrvAbsences>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
