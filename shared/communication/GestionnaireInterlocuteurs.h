#pragma once

#include <map>
#include <span>

#include "shared/communication/Interlocuteur.h"

namespace calvane {

// The interlocutors of the process by number; the application registers one
// in the interface registry, where the transports look up the interlocutor an
// incoming order names.
struct IGestionnaireInterlocuteurs : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
  // One entry per number; a number already present raises EListError.
  virtual void RecenserInterlocuteur(std::span<const int32_t> ANumeros,
                                     const TRef<IInterlocuteur>& AInterlocuteur) = 0;
  // Null for an unknown number.
  virtual TRef<IInterlocuteur> GetInterlocuteur(int32_t ANumero) = 0;
  virtual void Vider() = 0;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable,
                                    public virtual IGestionnaireInterlocuteurs {
  CALVANE_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireInterlocuteurs)

 public:
  void RecenserInterlocuteur(std::span<const int32_t> ANumeros,
                             const TRef<IInterlocuteur>& AInterlocuteur) override;
  TRef<IInterlocuteur> GetInterlocuteur(int32_t ANumero) override;
  void Vider() override;

 private:
  std::map<int32_t, TRef<IInterlocuteur>> FInterlocuteurs;
};

}  // namespace calvane
