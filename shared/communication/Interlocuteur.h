#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// List keys of a call that every process knows: the interlocutor's multicast
// manager (event proxies) and its own proxy list. Any other key names a proxy
// list registered with AjouterListeProxies.
inline constexpr TGUID kCleListeInvocateursMultiples =
    TGUID::Depuis("{A6EF995D-2D18-41EC-BF0D-D41CB0AF34D3}");
inline constexpr TGUID kCleListeProxiesPropre =
    TGUID::Depuis("{1776CAEA-EAFE-41E1-B08C-067413C03608}");

// A party of remote invocation: this process (local) or a peer (remote).
// Main thread only.
struct IInterlocuteur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
  // The context given to the formatters that decode data of this interlocutor.
  virtual TRef<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual void SetContexteSerialisation(TRef<IContexteSerialisation> AContexte) = 0;
  virtual TListeProxiesServicesInvocables* ListeProxies() = 0;
  virtual TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateursMultiplesCS() = 0;
  virtual int32_t Identifiant() = 0;
  // Registers a list under its network identifier (not owned); null is ignored.
  virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  // Sends a call to the peer; the parameter and annex arrays are emptied.
  virtual void InvoquerADistance(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                                 TOctets& AParametres, TOctets& AAnnexes, uint32_t AFlags,
                                 bool AAsynchrone, TOctets& AResultat) = 0;
  // Runs a call in this process.
  virtual void Invoquer(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                        TOctets& AParametres, TOctets& AAnnexes, TOctets& AResultat) = 0;
};

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur {
  CALVANE_CLASSE(TInterlocuteur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInterlocuteur)

 public:
  explicit TInterlocuteur(int32_t AIdentifiant) : FIdentifiant(AIdentifiant) {}

  TRef<IContexteSerialisation> GetContexteSerialisation() override {
    return FContexteSerialisation;
  }
  void SetContexteSerialisation(TRef<IContexteSerialisation> AContexte) override {
    FContexteSerialisation = std::move(AContexte);
  }
  TListeProxiesServicesInvocables* ListeProxies() override { return FListeProxies.get(); }
  TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateursMultiplesCS() override {
    return FGestionnaire.get();
  }
  int32_t Identifiant() override { return FIdentifiant; }
  // A second list with the same identifier raises EListError.
  void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override;
  void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override;
  // An unknown key raises "Liste proxies non recensée {...}".
  void Invoquer(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                TOctets& AParametres, TOctets& AAnnexes, TOctets& AResultat) override;

 protected:
  TRef<IContexteSerialisation> FContexteSerialisation;
  int32_t FIdentifiant;
  // Created by the subclasses.
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
  std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FGestionnaire;
  std::map<TGUID, TListeProxiesServicesInvocables*> FListes;
};

}  // namespace calvane
