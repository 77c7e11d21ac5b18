#pragma once

// The coefficient sets over the base's table. Main thread only.

#include "services/interfaces/notation/ServiceJeuCoefficient.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceJeuCoefficient : public TServiceMorvex, public virtual IServiceJeuCoefficient {
  CALVANE_CLASSE(TServiceJeuCoefficient, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceJeuCoefficient)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroClasse, const std::string& ALibelle, uint32_t ANumeroPeriodeNotation,
             uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroJeuCoefficient, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroJeuCoefficient) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiJeuCoefficient& Jeux() const;
};

}  // namespace calvane
