#pragma once

// Whether gaps around the lunch break count in the statistics.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/ParametresSelonPays.h"

namespace calvane {

class TParametresStatistiques : public TParametresMrv {
  CALVANE_CLASSE(TParametresStatistiques, TParametresMrv)

 public:
  bool GetCompterTrousAutourDPProf() const { return FCompterTrousAutourDPProf; }
  bool GetCompterTrousAutourDPClasse() const { return FCompterTrousAutourDPClasse; }

  void SetCompterTrousAutourDPProf(bool ACompterTrousAutourDPProf);
  void SetCompterTrousAutourDPClasse(bool ACompterTrousAutourDPClasse);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FCompterTrousAutourDPProf{};
  bool FCompterTrousAutourDPClasse{};
};

}  // namespace calvane
