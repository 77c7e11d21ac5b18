#pragma once

// The links of rooms to their groups. Joining a group drops the room's own availabilities and
// leaving it copies the group's onto the room, each in the link's transaction. Main thread
// only.

#include "services/salles/ServiceMrv_RelationSalles.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationSalles : public TServiceMorvex, public virtual IServiceRelationSalles {
  CALVANE_CLASSE(TServiceRelationSalles, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSalles)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationSalles& ARelationSalles, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite,
             uint32_t& ANumeroCree) override;
  void ModifierPrioriteSalle(uint32_t ANumeroRelationSalles, uint32_t APriorite) override;
  TRef<IResultat> MiseAJourPrioriteTableau(const std::vector<uint32_t>& ATableauRelationSalles,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RaccrochementGroupeTableau(const std::vector<uint32_t>& ATableauRelationSalles,
                                             uint32_t ANumeroGroupe, uint32_t APrioriteMax,
                                             TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationSalles) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsSalles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
