#pragma once

// The head of school's opinions: a fixed opinion keeps its text and stays; an opinion deleted
// takes the brevet records that give it with it, in one transaction. Main thread only.

#include "services/conseils/ServiceMrv_AvisChefDEtablissement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceAvisChefDEtablissement : public TServiceMorvex,
                                       public virtual IServiceAvisChefDEtablissement {
  CALVANE_CLASSE(TServiceAvisChefDEtablissement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAvisChefDEtablissement)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAvisChefDEtablissement& AAvisChefDEtablissement,
                      uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroAvisChefDEtablissement,
                         TypeAvisChefDEtablissement& AAvisChefDEtablissement) override;
  void ModifierLibelle(uint32_t ANumeroAvisChefDEtablissement,
                       const std::string& ALibelle) override;
  void ModifierOrdre(uint32_t ANumeroAvisChefDEtablissement, int32_t AOrdre) override;
  void ModifierActivation(uint32_t ANumeroAvisChefDEtablissement, bool AActiver) override;
  void Supprimer(uint32_t ANumeroAvisChefDEtablissement) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAvisChefDEtablissement,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
