#include "tools/serveurdonnees/ListesServicesEssai.h"

#include <memory>

#include "application/bases/I_ServiceBasePubliee.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "sessions/cryptage/CryptageXml.h"
#include "shared/communication/EntiersCanal.h"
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

std::vector<uint8_t> ReponseExceptionEssai(const std::string& AException) {
  const size_t separateur = AException.find(':');
  const std::string classe = AException.substr(0, separateur);
  const std::string message =
      separateur == std::string::npos ? std::string() : AException.substr(separateur + 1);
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    if (classe == "EExceptionCryptageDechiffrement")
      EcrireException(formateur, EExceptionCryptageDechiffrement(message));
    else
      EcrireException(formateur, Exception(message));
  }
  const std::string_view octets = flux.Octets();
  std::vector<uint8_t> reponse;
  EcrireEntierCanal(reponse, static_cast<uint32_t>(octets.size()));
  reponse.insert(reponse.end(), {1, 0, 0, 0});
  reponse.insert(reponse.end(), octets.begin(), octets.end());
  return reponse;
}

}  // namespace calvane
