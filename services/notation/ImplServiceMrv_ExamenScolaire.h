#pragma once

// The national exams over the base's table; deleting one first detaches the classes and pupils
// that sit it and removes its subjects. Main thread only.

#include "storage/tables/niveaux/ServiceExamenScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceExamenScolaire : public TServiceMorvex, public virtual IServiceExamenScolaire {
  CALVANE_CLASSE(TServiceExamenScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceExamenScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const std::string& AAbreviation,
             const std::string& ALibelleCourt, const std::string& ALibelleLong,
             const std::string& ALibelleOption, uint32_t& ANumeroCree) override;
  void ModifierOrigineCreation(uint32_t ANumeroExamenScolaire,
                               TypeOrigineCreationExamenScolaire AOrigineCreation) override;
  void Modifier(uint32_t ANumeroExamenScolaire, TypeExamenScolaire& AExamenScolaire) override;
  void Supprimer(uint32_t ANumeroExamenScolaire) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauExamenScolaire,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiExamenScolaire& Examens() const;
};

}  // namespace calvane
