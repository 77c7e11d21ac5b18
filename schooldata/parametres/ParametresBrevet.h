#pragma once

// The national exam's rounding and thresholds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

class TParametresBrevet : public TParametresMrv {
  CALVANE_CLASSE(TParametresBrevet, TParametresMrv)

 public:
  TypeArrondiNote GetArrondiGeneral() const { return FArrondiGeneral; }
  uint32_t GetSeuilAffectationMaitrise(int32_t AGenre) const {
    return ElementVerifie(FSeuilAffectationMaitrise, AGenre);
  }
  bool GetMasquerMatiereHistoireDesArts() const { return FMasquerMatiereHistoireDesArts; }
  TypeModeCalculEPSBrevet GetModeCalculEPSBrevet() const { return FModeCalculEPSBrevet; }

  void SetArrondiGeneral(TypeArrondiNote AArrondiGeneral);
  void SetSeuilAffectationMaitrise(int32_t AGenre, uint32_t ASeuilAffectationMaitrise);
  void SetMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts);
  void SetModeCalculEPSBrevet(TypeModeCalculEPSBrevet AModeCalculEPSBrevet);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  TypeArrondiNote FArrondiGeneral{};
  std::array<uint32_t, 2> FSeuilAffectationMaitrise{};
  bool FMasquerMatiereHistoireDesArts{};
  TypeModeCalculEPSBrevet FModeCalculEPSBrevet{};
};

}  // namespace calvane
