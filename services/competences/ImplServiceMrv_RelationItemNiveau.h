#pragma once

// The links between competence items and school levels over the base's table. Main thread only.

#include "services/competences/ServiceMrv_RelationItemNiveau.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationItemNiveau : public TServiceMorvex,
                                   public virtual IServiceRelationItemNiveau {
  CALVANE_CLASSE(TServiceRelationItemNiveau, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationItemNiveau)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroItem, uint32_t ANumeroMatiereLVE,
             uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableau(uint32_t ANumeroNiveau, const std::vector<uint32_t>& ATableauItems,
                               uint32_t ANumeroMatiereLVE,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationItemNiveau) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationItemNiveau& Relations() const;
};

}  // namespace calvane
