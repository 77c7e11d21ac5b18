/*
 * Declares a one-string settings block behind two interfaces, one that reads and one that adds the
 * setter. The class implements both, and its base drives defaults, replay and streaming through
 * the overrides.
 */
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

struct IParametresContact : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{80A0A0AD-246C-448E-80B4-EF38E9B1C040}");
  virtual const std::string& GetIndicatifTelephonique() const = 0;
};

// Inherits virtually, so an object reached through either interface shares a single
// IParametresContact base.
struct IParametresContactRW : virtual IParametresContact {
  static constexpr TGUID IID = TGUID::Depuis("{9AAE068A-58FC-4B5A-960F-2F23706CCC21}");
  virtual void SetIndicatifTelephonique(const std::string& AIndicatifTelephonique) = 0;
};

class TParametresContact : public TParametresMrv, public virtual IParametresContactRW {
  CALVANE_CLASSE(TParametresContact, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresContact, IParametresContactRW)

 public:
  // Returns a reference to the field itself: it follows later changes and must not outlive the
  // object.
  const std::string& GetIndicatifTelephonique() const override { return FIndicatifTelephonique; }

  void SetIndicatifTelephonique(const std::string& AIndicatifTelephonique) override;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  // Empty until a default, a setter or a stream read fills it.
  std::string FIndicatifTelephonique{};
};

}  // namespace calvane
