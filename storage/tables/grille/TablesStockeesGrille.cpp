#include "storage/tables/grille/TablesStockeesGrille.h"

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TablesMrvGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"
#include "storage/tables/grille/RuzTableMrv_LibelleHoraire.h"
#include "storage/tables/grille/RuzTableMrv_Recreation.h"
#include "storage/tables/grille/RuzTableMrv_Sequence.h"

namespace calvane {

void AjouterInstanciateursGrille(std::vector<TInstanciateurTable>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvGrille(instanciateurs);
}

}  // namespace calvane
