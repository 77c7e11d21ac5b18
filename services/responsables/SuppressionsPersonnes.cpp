#include "services/responsables/SuppressionsPersonnes.h"

#include <vector>

#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ServiceMrv_ModificationRessource.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"

namespace calvane {

void SupprimerActualitesDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne) {
  auto* liens = TableDeBaseSiPresente<TXiInternetRelationActualitePublic>(AService.Base());
  if (!liens) return;
  const std::vector<uint32_t> lignes = liens->RelationsDePublic(APersonne, AGenre);
  if (!lignes.empty())
    ServiceDe<IServiceInternetRelationActualitePublic>(AService)->SupprimerTableau(
        lignes, OOT_AnnulerSiErreur);
}

void SupprimerEvenementsDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne) {
  auto* liens = TableDeBaseSiPresente<TXiInternetRelationEvenementPublic>(AService.Base());
  if (!liens) return;
  const std::vector<uint32_t> lignes = liens->RelationsDePublic(APersonne, AGenre);
  if (!lignes.empty())
    ServiceDe<IServiceInternetRelationEvenementPublic>(AService)->SupprimerTableau(
        lignes, OOT_AnnulerSiErreur);
}

void SupprimerModificationsDeRessource(const TServiceBase& AService, TypeGenreRessourceEx AGenre,
                                       uint32_t APersonne) {
  auto* marques = TableDeBaseSiPresente<TXiModificationRessource>(AService.Base());
  if (!marques) return;
  const std::vector<uint32_t> lignes = marques->ModificationsDeRessource(APersonne, AGenre);
  if (!lignes.empty())
    ServiceDe<IServiceModificationRessource>(AService)->SupprimerTableau(lignes,
                                                                         OOT_AnnulerSiErreur);
}

}  // namespace calvane
