#pragma once

// The service of the connection days of the users of the web spaces. Main thread only.

#include "services/interfaces/statistiques/ServiceStatsUtilisateurInternet.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienStatsUtilisateurInternet =
    TServiceLienMrv<IServiceStatsUtilisateurInternet, TXiStatsUtilisateurInternet>;

class TServiceStatsUtilisateurInternet : public TServiceLienStatsUtilisateurInternet,
                                         public virtual IServiceStatsUtilisateurInternet {
  CALVANE_CLASSE(TServiceStatsUtilisateurInternet, TServiceLienStatsUtilisateurInternet)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStatsUtilisateurInternet)

 public:
  using TServiceLienStatsUtilisateurInternet::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(TypeGenreEspace AEspace, uint32_t ANumeroArticleEspace,
             const TypeTableauFixeDeDomaineJour& AConnexion, uint32_t& ANumeroCree) override;
  void ModifierConnexion(uint32_t ANumeroStatsUtilisateurInternet,
                         const TypeTableauFixeDeDomaineJour& AConnexion) override;
  void Supprimer(uint32_t ANumeroStatsUtilisateurInternet) override;
};

}  // namespace calvane
