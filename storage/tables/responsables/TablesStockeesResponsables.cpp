/*
 * Explicitly instantiates the domain template for the guardians' tables, so that its code is
 * emitted in this translation unit.
 */
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/responsables/TablesMrvResponsables.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/responsables/RuzTableMrv_RelationEleveResponsable.h"
#include "storage/tables/responsables/RuzTableMrv_RelationProfessionSituation.h"
#include "storage/tables/responsables/RuzTableMrv_Responsable.h"

namespace calvane {

// The list comes in by reference, so whatever the instantiation adds lands in the caller's vector.
template void AjouterInstanciateursDomaine<TTablesMrvResponsables>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
