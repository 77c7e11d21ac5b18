#pragma once

// The curricula a forecast class follows, with their headcount. A link made makes the class's
// services for its curriculum; a headcount changed carries over to the services that counted
// it; a link deleted takes with it the top services made only from its curriculum. None of the
// array forms counts a success. Main thread only.

#include "services/interfaces/previsionnel/ServiceRelationClassePrevMEF.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationClassePrevMEF : public TServiceMorvex,
                                      public virtual IServiceRelationClassePrevMEF {
  CALVANE_CLASSE(TServiceRelationClassePrevMEF, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationClassePrevMEF)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationClassePrevMEF& ARelationClassePrevMEF,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif,
             uint32_t& ANumeroCree) override;
  void ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF, uint32_t AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(
      const std::vector<uint32_t>& ATableauRelationsClassePrevMEF, uint32_t AEffectif,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationClassePrevMEF) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsClassePrevMEF,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationClassePrevMEF& Liens() const;
};

}  // namespace calvane
