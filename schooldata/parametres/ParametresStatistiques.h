/*
 * Holds two flags, one for teachers and one for classes, behind a getter interface and an RW
 * interface derived from it. One class implements both, and each flag can be changed without the
 * other.
 */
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

struct IParametresStatistiques : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8CA8C9D3-400F-495E-A88E-C21F61AD55BB}");
  virtual bool GetCompterTrousAutourDPProf() const = 0;
  virtual bool GetCompterTrousAutourDPClasse() const = 0;
};

// An object seen through this interface can also be read, since it inherits the getters. Code that
// must not change the flags should take the read interface instead.
struct IParametresStatistiquesRW : virtual IParametresStatistiques {
  static constexpr TGUID IID = TGUID::Depuis("{D9D0513A-7EB2-4836-9B6D-1EFDE50FEEDC}");
  virtual void SetCompterTrousAutourDPProf(bool ACompterTrousAutourDPProf) = 0;
  virtual void SetCompterTrousAutourDPClasse(bool ACompterTrousAutourDPClasse) = 0;
};

class TParametresStatistiques : public TParametresMrv, public virtual IParametresStatistiquesRW {
  CALVANE_CLASSE(TParametresStatistiques, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresStatistiques, IParametresStatistiquesRW)

 public:
  bool GetCompterTrousAutourDPProf() const override { return FCompterTrousAutourDPProf; }
  bool GetCompterTrousAutourDPClasse() const override { return FCompterTrousAutourDPClasse; }

  void SetCompterTrousAutourDPProf(bool ACompterTrousAutourDPProf) override;
  void SetCompterTrousAutourDPClasse(bool ACompterTrousAutourDPClasse) override;

  // Replaces the false values of the member initializers with the country defaults.
  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  // False is only the state before the defaults are applied; a block that has been through
  // InitialiserValeursParDefaut starts with true in both fields.
  bool FCompterTrousAutourDPProf{};
  bool FCompterTrousAutourDPClasse{};
};

}  // namespace calvane
