#pragma once

// The classes invited to a meeting session: links made on their table (which checks the class
// and the session), the session's meetings brought up to date with the class when asked.
// Main thread only.

#include <vector>

#include "services/structure/ServiceMrv_RelationClasseSessionRencontre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationClasseSessionRencontre
    : public TServiceMorvex,
      public virtual IServiceRelationClasseSessionRencontre {
  CALVANE_CLASSE(TServiceRelationClasseSessionRencontre, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationClasseSessionRencontre)

 public:
  using TServiceMorvex::TServiceMorvex;

  TRef<IResultat> CreerTableauEtActualiserRencontres(const std::vector<uint32_t>& AClasses,
                                                     uint32_t ANumeroSession,
                                                     TypeOptionOperationTableau AOption) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession, uint32_t& ANumeroCree) override;
  void CreerEtActualiserRencontres(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                   uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsClasseSessionRencontre,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
