#include "services/structure/TablesIndividusAuteurs.h"

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::vector<const TXiClientServeur_*> TablesDesIndividusAuteurs(TBaseXi& ABase) {
  return {nullptr,
          TableDeBaseSiPresente<TXiInspecteurPedagogique>(ABase),
          TableDeBaseSiPresente<TXiPersonnel>(ABase),
          TableDeBaseSiPresente<TXiProfesseur>(ABase),
          TableDeBaseSiPresente<TXiProfesseurHistorique>(ABase),
          TableDeBaseSiPresente<TXiPersonnelHistorique>(ABase)};
}

}  // namespace calvane
