#include "services/internet/LiensPublicsInternet.h"

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::vector<TXiClientServeur_*> TablesDesPublicsInternet(TBaseXi& ABase) {
  return {TableDeBaseSiPresente<TXiClasse>(ABase),
          TableDeBaseSiPresente<TXiGroupe>(ABase),
          TableDeBaseSiPresente<TXiProfesseur>(ABase),
          TableDeBaseSiPresente<TXiResponsable>(ABase),
          TableDeBaseSiPresente<TXiEleve>(ABase),
          TableDeBaseSiPresente<TXiMaitreDeStage>(ABase),
          TableDeBaseSiPresente<TXiInspecteurPedagogique>(ABase),
          TableDeBaseSiPresente<TXiPersonnel>(ABase)};
}

TXiClientServeur_& TableDuPublicInternet(TBaseXi& ABase, TypeGenreInternetPublic AGenre) {
  const std::vector<TXiClientServeur_*> tables = TablesDesPublicsInternet(ABase);
  const auto rang = static_cast<size_t>(AGenre);
  if (rang >= tables.size() || !tables[rang])
    throw Exception("Genre de public inconnu : " + std::to_string(rang));
  return *tables[rang];
}

}  // namespace calvane
