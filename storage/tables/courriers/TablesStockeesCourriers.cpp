/*
 * Instantiates, for the domain of the letters, the template that appends the instantiators of its
 * stored tables to a list. The stored-table headers are included so that their declarations are
 * visible at the point of instantiation.
 */
#include "foundation/base/BaseXi.h"
#include "schooldata/courriers/TablesMrvCourriers.h"
#include "schooldata/etablissements/TableCP_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/courriers/RuzTableMrv_LettreEnvoyee.h"
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"
#include "storage/tables/courriers/RuzTableMrv_MailType.h"
#include "storage/tables/courriers/RuzTableMrv_SMSEnvoye.h"
#include "storage/tables/courriers/RuzTableMrv_SMSType.h"
#include "storage/tables/courriers/RuzTableMrv_Signature.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvCourriers>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
