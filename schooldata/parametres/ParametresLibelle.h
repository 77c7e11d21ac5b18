#pragma once

// The labels of the two alternating weeks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

class TParametresLibelle : public TParametresMrv {
  CALVANE_CLASSE(TParametresLibelle, TParametresMrv)

 public:
  const std::string& GetLibelleSemaineA() const { return FLibelleSemaineA; }
  const std::string& GetLibelleSemaineB() const { return FLibelleSemaineB; }

  void SetLibelleSemaineA(const std::string& ALibelleSemaineA);
  void SetLibelleSemaineB(const std::string& ALibelleSemaineB);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  std::string FLibelleSemaineA{};
  std::string FLibelleSemaineB{};
};

}  // namespace calvane
