#include "storage/tables/groupes/TablesStockeesGroupes.h"

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/TablesMrvGroupes.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/groupes/RuzTableMrv_Groupe.h"
#include "storage/tables/groupes/RuzTableMrv_GroupeGEP.h"
#include "storage/tables/groupes/RuzTableMrv_RelationGroupeComposante.h"

namespace calvane {

void AjouterInstanciateursGroupes(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvGroupes(instanciateurs);
}

}  // namespace calvane
