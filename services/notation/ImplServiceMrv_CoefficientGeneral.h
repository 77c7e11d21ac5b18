#pragma once

// The general coefficients over the base's table; the two not-entered codes are refused as
// values, and a predefined period's coefficients live under the first one. Main thread only.

#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCoefficientGeneral : public TServiceMorvex,
                                   public virtual IServiceCoefficientGeneral {
  CALVANE_CLASSE(TServiceCoefficientGeneral, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCoefficientGeneral)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
             uint32_t ANumeroClasse, uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroCoefficientGeneral,
                TypeCoefficientGeneral& ACoefficientGeneral) override;
  void ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral,
                                 uint16_t ACoefficient) override;
  void Supprimer(uint32_t ANumeroCoefficientGeneral) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCoefficientGeneral& Coefficients() const;
};

}  // namespace calvane
