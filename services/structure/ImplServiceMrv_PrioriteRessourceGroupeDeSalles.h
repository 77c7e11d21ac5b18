#pragma once

// The priorities of teachers and classes on a group of rooms, and their rebuilding from the
// courses that use the group: those already listed keep their order, newcomers come last.
// Main thread only.

#include "services/structure/ServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePrioriteRessourceGroupeDeSalles
    : public TServiceMorvex,
      public virtual IServicePrioriteRessourceGroupeDeSalles {
  CALVANE_CLASSE(TServicePrioriteRessourceGroupeDeSalles, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePrioriteRessourceGroupeDeSalles)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroGroupeDeSalles, uint32_t ANumeroRessource,
             TypeGenreRessource AGenreRessource, uint32_t APrioriteRessource,
             uint32_t& ANumeroCree) override;
  void ModifierPrioriteRessource(uint32_t ANumeroPrioriteRessourceGroupeDeSalles,
                                 uint32_t APriorite) override;
  void Supprimer(uint32_t ANumeroPrioriteRessourceGroupeDeSalles) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauPrioriteRessourceGroupeDeSalles,
      TypeOptionOperationTableau AOption) override;
  void MiseAJourDeGroupeDeSalles(uint32_t ANumeroGroupeDeSalles) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
