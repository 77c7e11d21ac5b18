#pragma once

// The service of the page statistics of the web spaces. Main thread only.

#include "services/internet/ServiceMrv_StatsPageInternet.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienStatsPageInternet =
    TServiceLienMrv<IServiceStatsPageInternet, TXiStatsPageInternet>;

class TServiceStatsPageInternet : public TServiceLienStatsPageInternet,
                                  public virtual IServiceStatsPageInternet {
  CALVANE_CLASSE(TServiceStatsPageInternet, TServiceLienStatsPageInternet)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStatsPageInternet)

 public:
  using TServiceLienStatsPageInternet::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeStatsPageInternet& AStatsPageInternet, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate,
             uint32_t ANombreDAcces, uint32_t ANombreDeVisualisation, TDateTime ATempsSurPage,
             uint32_t& ANumeroCree) override;
  void ModifierNombreDAcces(uint32_t ANumeroStatsPageInternet, uint32_t ANombreDAcces) override;
  void Supprimer(uint32_t ANumeroStatsPageInternet) override;
};

}  // namespace calvane
