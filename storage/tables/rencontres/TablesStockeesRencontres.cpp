#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/rencontres/TablesMrvRencontres.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/rencontres/RuzTableMrv_DisponibiliteRencontre.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationClasseSessionRencontre.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreMatiere.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreResponsable.h"
#include "storage/tables/rencontres/RuzTableMrv_RelationSessionRencontreProfSalle.h"
#include "storage/tables/rencontres/RuzTableMrv_Rencontre.h"
#include "storage/tables/rencontres/RuzTableMrv_SessionRencontre.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvRencontres>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
