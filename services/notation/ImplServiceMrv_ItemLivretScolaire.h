#pragma once

// The items of the booklet's teachings over the base's table; an item goes with its
// evaluations. Main thread only.

#include "services/notation/ServiceMrv_ItemLivretScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiItemLivretScolaire;

class TServiceItemLivretScolaire : public TServiceMorvex,
                                   public virtual IServiceItemLivretScolaire {
  CALVANE_CLASSE(TServiceItemLivretScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceItemLivretScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroEnseignementLivretScolaire, int32_t ARangAffichage,
             const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroItemLivretScolaire) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiItemLivretScolaire& Items() const;
};

}  // namespace calvane
