#pragma once

// The labels of the two alternating weeks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

struct IParametresLibelle : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{14EF3C2B-6791-46CC-A352-C68A8ADD5F5C}");
  virtual const std::string& GetLibelleSemaineA() const = 0;
  virtual const std::string& GetLibelleSemaineB() const = 0;
};

struct IParametresLibelleRW : virtual IParametresLibelle {
  static constexpr TGUID IID = TGUID::Depuis("{440D5C31-7ABF-4258-9A76-F0F083AEBFE4}");
  virtual void SetLibelleSemaineA(const std::string& ALibelleSemaineA) = 0;
  virtual void SetLibelleSemaineB(const std::string& ALibelleSemaineB) = 0;
};

class TParametresLibelle : public TParametresMrv, public virtual IParametresLibelleRW {
  CALVANE_CLASSE(TParametresLibelle, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresLibelle, IParametresLibelleRW)

 public:
  const std::string& GetLibelleSemaineA() const override { return FLibelleSemaineA; }
  const std::string& GetLibelleSemaineB() const override { return FLibelleSemaineB; }

  void SetLibelleSemaineA(const std::string& ALibelleSemaineA) override;
  void SetLibelleSemaineB(const std::string& ALibelleSemaineB) override;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  std::string FLibelleSemaineA{};
  std::string FLibelleSemaineB{};
};

}  // namespace calvane
