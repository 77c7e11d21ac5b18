#include "schooldata/contacts/TablesMrvContacts.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"
#include "storage/tables/contacts/RuzTableMrv_Civilite.h"
#include "storage/tables/contacts/RuzTableMrv_Coordonnees.h"
#include "storage/tables/contacts/RuzTableMrv_LiveEdu.h"
#include "storage/tables/contacts/RuzTableMrv_Ville.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvContacts>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
