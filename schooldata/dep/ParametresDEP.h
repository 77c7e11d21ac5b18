#pragma once

// The settings of the DEP count: the absence threshold of a half-day and the
// number of working half-days.

#include <cstdint>

#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

struct IParametresDEP : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D69B1342-FBED-493C-9CBC-BC17BC1F65CB}");
  // A duration in days.
  virtual double GetSeuilDEP() const = 0;
  virtual int32_t GetNombreDemiJourneesOuvrees() const = 0;
};

struct IParametresDEPRW : virtual IParametresDEP {
  static constexpr TGUID IID = TGUID::Depuis("{51D04312-41E4-4622-85DC-D2606BEF7BA8}");
  virtual void SetSeuilDEP(double ASeuilDEP) = 0;
  virtual void SetNombreDemiJourneesOuvrees(int32_t ANombreDemiJourneesOuvrees) = 0;
};

class TParametresDEP : public TParametresMrv, public virtual IParametresDEPRW {
  CALVANE_CLASSE(TParametresDEP, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresDEP, IParametresDEPRW)

 public:
  static constexpr double kSeuilDEPParDefaut = 2.0 / 24;  // two hours

  double GetSeuilDEP() const override { return FSeuilDEP; }
  int32_t GetNombreDemiJourneesOuvrees() const override { return FNombreDemiJourneesOuvrees; }
  // Recorded only when the value differs from the stored one.
  void SetSeuilDEP(double ASeuilDEP) override;
  void SetNombreDemiJourneesOuvrees(int32_t ANombreDemiJourneesOuvrees) override;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  // SeuilDEP (Real), then NombreDemiJourneesOuvrees (Integer).
  void Champs(TFluxChamps& AFlux) override;

 private:
  double FSeuilDEP = kSeuilDEPParDefaut;
  int32_t FNombreDemiJourneesOuvrees = 0;
};

}  // namespace calvane
