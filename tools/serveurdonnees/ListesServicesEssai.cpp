#include "tools/serveurdonnees/ListesServicesEssai.h"

#include <memory>

#include "application/bases/I_ServiceBasePubliee.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "web/saisie/I_ServiceTrelvix.h"

namespace calvane {

namespace {

// The client types to which the base's services are handed out (the web server asks as 8).
constexpr int32_t kTypesClientBaseEssai = -1;

class TServiceBasePublieeEssai : public TServiceInvocable, public virtual IServiceBasePubliee {
  CALVANE_CLASSE(TServiceBasePublieeEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceBasePubliee)

 public:
  TServiceBasePublieeEssai(TListeProxiesServicesInvocables& AListe, const TGUID& ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  TGUID IdentifiantReseauBasePubliee() override { return FBase; }

 protected:
  void DeclarerProxies() override {
    RecenserInterface<IServiceBasePubliee>(false, kTypesClientBaseEssai);
  }

 private:
  TGUID FBase;
};

// The peer side of the calls: runs a request block on the lists and writes its reply block.
class TInterlocuteurListesEssai : public TInterlocuteurDistant {
  CALVANE_CLASSE(TInterlocuteurListesEssai, TInterlocuteurDistant)

 public:
  TInterlocuteurListesEssai() : TInterlocuteurDistant(0) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    TServiceInvocable::CreerService<TServiceGestionProxies>(*FListeProxies, nullptr);
    TServiceInvocable::CreerService<TServiceGestionProxies>(FListeBase, nullptr);
    TServiceInvocable::CreerService<TServiceBasePublieeEssai>(*FListeProxies,
                                                              FListeBase.IdentifiantReseau());
    // Handed out without implementation: its calls are journalled by the stand-in.
    FListeBase.AjouterProxy(TRef<IProxyServiceInvocable>(
        TProxyGeneriqueServiceInvocable::De<IServiceTrelvix>(false, kTypesClientBaseEssai)));
    AjouterListeProxies(&FListeBase);
  }
  ~TInterlocuteurListesEssai() override {
    RetirerListeProxies(&FListeBase);
    FListeBase.Vider();
    FListeProxies->Vider();
  }

  void TransmettreDonnees(TOctets&, uint32_t, TOctets&, bool) override {
    throw Exception("Le serveur de données d'essai n'appelle personne");
  }

 private:
  TListeProxiesServicesInvocables FListeBase;
};

}  // namespace

std::optional<std::vector<uint8_t>> RepondreListesServicesEssai(
    const std::vector<uint8_t>& ARequete) {
  TGUID liste, service;
  int32_t methode = 0;
  if (!LireEnteteRequete(ARequete, liste, service, methode)) return std::nullopt;
  if (service != IServiceGestionProxies::IID && service != IServiceBasePubliee::IID)
    return std::nullopt;
  // Made on first use, on the main thread, and kept for the stand-in's life.
  static TRef<TInterlocuteurListesEssai> interlocuteur = Creer<TInterlocuteurListesEssai>();
  TOctets requete = ARequete;
  TOctets reponse;
  interlocuteur->ExecuterRequete(requete, reponse);
  return reponse;
}

}  // namespace calvane
