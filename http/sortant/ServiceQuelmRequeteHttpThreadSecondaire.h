#pragma once

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/basestockee/RuzBase.h"
#include "shared/internet/RequeteHttpThreadSecondaire.h"

namespace calvane {

// The services still waiting for their thread, kept by a feature that must end them.
struct IRegistreServicesEnAttente : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5E28D0B4-93A7-4C61-B8F2-0A4C7E91D325}");
  virtual void AjouterService(IServiceQuelm* AService) = 0;
  virtual void RetirerService(IServiceQuelm* AService) = 0;

 protected:
  ~IRegistreServicesEnAttente() = default;
};

// A request made for a school base: the base is forgotten when it closes meanwhile, and the
// handler then gives up its work.
class TServiceRequeteHttpThreadSecondaireBaseXi : public TServiceRequeteHttpThreadSecondaire {
  CALVANE_CLASSE(TServiceRequeteHttpThreadSecondaireBaseXi, TServiceRequeteHttpThreadSecondaire)

 public:
  TServiceRequeteHttpThreadSecondaireBaseXi(TRef<IRegistreServicesEnAttente> ARegistre,
                                            TGestionnaireInvocateursMultiples* AInvocateurs,
                                            TBaseXi* ABaseXi);
  ~TServiceRequeteHttpThreadSecondaireBaseXi() override;

  TBaseXi* GetBaseXi() const { return FBaseXi; }
  virtual void SetBaseXi(TBaseXi* ABaseXi) { FBaseXi = ABaseXi; }
  void NotifierOuvertureFermeture(TBaseXi* ABaseXi, TypeOperationOuverture AOperation);

 private:
  TBaseXi* FBaseXi = nullptr;
  TGestionnaireInvocateursMultiples* FInvocateurs;
  TRef<IRegistreServicesEnAttente> FRegistre;
};

// A request made for a school base: the base given must be one, as the registered
// IIdentificationBaseXiMrv tells (EInvalidCast otherwise, also when none is registered).
class TServiceRequeteHttpThreadSecondaireBaseXiMrv
    : public TServiceRequeteHttpThreadSecondaireBaseXi {
  CALVANE_CLASSE(TServiceRequeteHttpThreadSecondaireBaseXiMrv,
                 TServiceRequeteHttpThreadSecondaireBaseXi)

 public:
  TServiceRequeteHttpThreadSecondaireBaseXiMrv(TRef<IRegistreServicesEnAttente> ARegistre,
                                               TGestionnaireInvocateursMultiples* AInvocateurs,
                                               TBaseXi* ABaseXi);

  // The school base; null once it has gone.
  TBaseXi* GetBaseXiMrv() const { return GetBaseXi(); }
  void SetBaseXi(TBaseXi* ABaseXi) override;

  // Whether the base is a school base; false when nothing tells them apart.
  static bool EstBaseXiMrv(TBaseXi* ABaseXi);
};

}  // namespace calvane
