#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// How a deferred piece of work that a web request started has ended: state 0 not finished,
// 1 success, 2 failure, and a report text.
struct ICompteRenduTraitementDecale : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{93E5A1C7-6D28-4B0F-A4E3-2C71F0B89D56}");
  virtual uint8_t GetEtat() = 0;
  virtual void SetEtat(uint8_t AEtat) = 0;
  virtual std::string GetCompteRendu() = 0;
  virtual void SetCompteRendu(const std::string& ACompteRendu) = 0;

 protected:
  ~ICompteRenduTraitementDecale() = default;
};

class TCompteRenduTraitementDecale : public TObjetInterfacable,
                                     public virtual ICompteRenduTraitementDecale {
  CALVANE_CLASSE(TCompteRenduTraitementDecale, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ICompteRenduTraitementDecale)

 public:
  uint8_t GetEtat() override { return FEtat; }
  void SetEtat(uint8_t AEtat) override { FEtat = AEtat; }
  std::string GetCompteRendu() override { return FCompteRendu; }
  void SetCompteRendu(const std::string& ACompteRendu) override { FCompteRendu = ACompteRendu; }

 private:
  uint8_t FEtat = 0;
  std::string FCompteRendu;
};

}  // namespace calvane
