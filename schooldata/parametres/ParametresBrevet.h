/*
 * Declares the exam settings through a read interface, a read-write interface and the block class
 * behind them. The threshold is the one setting with an index, and both its getter and its setter
 * check that index through ElementVerifie. The other settings are read straight from their fields
 * and changed through numbered modifiers.
 */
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

struct IParametresBrevet : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6F8F3720-8B3D-44C2-BEC8-09D1C5F9DB06}");
  virtual TypeArrondiNote GetArrondiGeneral() const = 0;
  virtual uint32_t GetSeuilAffectationMaitrise(int32_t AGenre) const = 0;
  virtual bool GetMasquerMatiereHistoireDesArts() const = 0;
  virtual TypeModeCalculEPSBrevet GetModeCalculEPSBrevet() const = 0;
};

// Extends the read view, so a holder of this interface can read a threshold and write it back with
// the same index.
struct IParametresBrevetRW : virtual IParametresBrevet {
  static constexpr TGUID IID = TGUID::Depuis("{C80570B7-7070-414F-8729-BC07AF88205A}");
  virtual void SetArrondiGeneral(TypeArrondiNote AArrondiGeneral) = 0;
  virtual void SetSeuilAffectationMaitrise(int32_t AGenre, uint32_t ASeuilAffectationMaitrise) = 0;
  virtual void SetMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) = 0;
  virtual void SetModeCalculEPSBrevet(TypeModeCalculEPSBrevet AModeCalculEPSBrevet) = 0;
};

class TParametresBrevet : public TParametresMrv, public virtual IParametresBrevetRW {
  CALVANE_CLASSE(TParametresBrevet, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresBrevet, IParametresBrevetRW)

 public:
  TypeArrondiNote GetArrondiGeneral() const override { return FArrondiGeneral; }
  // AGenre is valid for 0 and 1. A value of 2 or -1 raises ERangeError instead of reading beside
  // the array, so callers get no fallback value.
  uint32_t GetSeuilAffectationMaitrise(int32_t AGenre) const override {
    return ElementVerifie(FSeuilAffectationMaitrise, AGenre);
  }
  bool GetMasquerMatiereHistoireDesArts() const override { return FMasquerMatiereHistoireDesArts; }
  TypeModeCalculEPSBrevet GetModeCalculEPSBrevet() const override { return FModeCalculEPSBrevet; }

  void SetArrondiGeneral(TypeArrondiNote AArrondiGeneral) override;
  void SetSeuilAffectationMaitrise(int32_t AGenre, uint32_t ASeuilAffectationMaitrise) override;
  void SetMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) override;
  void SetModeCalculEPSBrevet(TypeModeCalculEPSBrevet AModeCalculEPSBrevet) override;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  TypeArrondiNote FArrondiGeneral{};
  // Both thresholds are 0 from construction until the defaults or a record fill them. The size
  // fixes the range accepted for AGenre.
  std::array<uint32_t, 2> FSeuilAffectationMaitrise{};
  bool FMasquerMatiereHistoireDesArts{};
  TypeModeCalculEPSBrevet FModeCalculEPSBrevet{};
};

}  // namespace calvane
