#include "foundation/texte/ChaineRessource.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/orientation/TablesMrvOrientation.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/orientation/RuzTableMrv_AvisOrientation.h"
#include "storage/tables/orientation/RuzTableMrv_LiensOffreEtablissement.h"
#include "storage/tables/orientation/RuzTableMrv_Metier.h"
#include "storage/tables/orientation/RuzTableMrv_ModeleOrientation.h"
#include "storage/tables/orientation/RuzTableMrv_Nature.h"
#include "storage/tables/orientation/RuzTableMrv_Orientation.h"
#include "storage/tables/orientation/RuzTableMrv_SecteurDActivite.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvOrientation>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
