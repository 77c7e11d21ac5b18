#pragma once

// The phone prefix of the school.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/ParametresSelonPays.h"

namespace calvane {

class TParametresContact : public TParametresMrv {
  CALVANE_CLASSE(TParametresContact, TParametresMrv)

 public:
  const std::string& GetIndicatifTelephonique() const { return FIndicatifTelephonique; }

  void SetIndicatifTelephonique(const std::string& AIndicatifTelephonique);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  std::string FIndicatifTelephonique{};
};

}  // namespace calvane
