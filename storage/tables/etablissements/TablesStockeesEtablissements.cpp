/*
 * Instantiates, for the establishments' domain, the template that appends the instantiators of its
 * stored tables to a list.
 */
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TablesMrvEtablissements.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/etablissements/RuzTableMrv_Contrat.h"
#include "storage/tables/etablissements/RuzTableMrv_DocJointEtablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_Entete.h"
#include "storage/tables/etablissements/RuzTableMrv_Etablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_EtablissementBase.h"
#include "storage/tables/etablissements/RuzTableMrv_GenreEtablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_RelationEtablissementLV1.h"
#include "storage/tables/etablissements/RuzTableMrv_Zone.h"

namespace calvane {

// This explicit instantiation emits the template's code in this translation unit, where the
// headers of the stored forms are visible; a table added to the domain needs its header included
// above too.
template void AjouterInstanciateursDomaine<TTablesMrvEtablissements>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
