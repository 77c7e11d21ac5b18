#include "services/responsables/SuppressionsPersonnes.h"

#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/internet/ServiceMrv_StatsUtilisateurInternet.h"
#include "services/messages/ServiceMrv_SMSEnvoye.h"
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

void SupprimerStatistiquesInternet(const TServiceBase& AService, TypeGenreEspace AEspace,
                                   uint32_t APersonne) {
  auto* statistiques = TableDeBaseSiPresente<TXiStatsUtilisateurInternet>(AService.Base());
  if (!statistiques) return;
  const std::vector<uint32_t> lignes =
      statistiques->NumerosDIndividu(static_cast<uint8_t>(AEspace), APersonne);
  if (lignes.empty()) return;
  const TRef<IServiceStatsUtilisateurInternet> service =
      ServiceDe<IServiceStatsUtilisateurInternet>(AService);
  for (const uint32_t ligne : lignes) service->Supprimer(ligne);
}

void OublierDansSMSEnvoyes(const TServiceBase& AService, TypeGenreIndividu AGenre,
                           uint32_t APersonne) {
  if (const TRef<IServiceSMSEnvoye> sms = ServiceDeBase<IServiceSMSEnvoye>(&AService.Base()))
    sms->GererSuppressionCibleOuDestinataire(AGenre, APersonne);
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
