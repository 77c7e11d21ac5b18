/*
 * Sends SOAP envelopes over HTTP and builds the client proxies that use this transport.
 * BeforeExecute records the action of the call, then an Execute overload passes the envelope to
 * Executer, which posts it with the headers from Entetes. FRequeteEnCours and FInterrompu, guarded
 * by FVerrou, let Interrompre stop a request from another thread. CreerInvocateur joins a proxy to
 * a new transport and hands out the requested interface.
 */
#include "http/sortant/TransportSoapWinHTTP.h"

#include "foundation/serialisation/Flux.h"
#include "platform/xml/DocumentXml.h"
#include "shared/internet/Certificat.h"
#include "shared/internet/ClientHttp.h"

namespace calvane {

TTransportSoapWinHTTP::TTransportSoapWinHTTP(const std::string& AUrl, TRef<ICertificat> ACertificat,
                                             std::string AEntetes,
                                             TRef<IAttenteRetourAsynchrone> AAttente)
    : FAttente(std::move(AAttente)),
      FEntetes(std::move(AEntetes)),
      FCertificat(std::move(ACertificat)) {
  FUrl.SetUrlComplete(AUrl);
}

std::string TTransportSoapWinHTTP::Entetes() const {
  bool soap12 = (FOptions & KOptionSoap12) != 0;
  // SOAP 1.2 carries the action as a parameter of the Content-Type, while 1.1 uses a SOAPAction
  // header of its own.
  std::string type = soap12 ? "application/soap+xml; charset=\"utf-8\";action=\"" + FAction + "\""
                            : "text/xml; charset=\"utf-8\"";
  std::string entetes = "Content-Type: " + type;
  if (!soap12) {
    entetes += "\r\n";
    // Three forms are possible: no action gives a bare header, an action that is already a pair of
    // quotes is written unchanged, and any other is quoted, so urn:a becomes SOAPAction: "urn:a".
    if (FAction.empty())
      entetes += "SOAPAction:";
    else if (FAction == "\"\"")
      entetes += "SOAPAction: \"\"";
    else
      entetes += "SOAPAction: \"" + FAction + "\"";
  }
  return entetes + "\r\n" + FEntetes;
}

bool TTransportSoapWinHTTP::ContientFaute(const std::string& ACorps,
                                          const std::string& AEspaceEnveloppe) {
  try {
    TDocumentXml document = TDocumentXml::Charger(ACorps);
    // Matching on local name and namespace finds the fault whatever prefix the server chose. The
    // namespace is placed between apostrophes in the XPath, so it must not contain one.
    return static_cast<bool>(document.Noeud().SelectionnerNoeud(
        "//*[local-name()='Fault' and namespace-uri()='" + AEspaceEnveloppe + "']"));
  } catch (const std::exception&) {
    return false;
  }
}

void TTransportSoapWinHTTP::Interrompre() {
  TVerrouMutex verrou(FVerrou);
  FInterrompu = true;
  if (FRequeteEnCours) FRequeteEnCours->Interrompre();
}

std::string TTransportSoapWinHTTP::Executer(std::string_view AEnveloppe) {
  TClientHttp client(FAttente, FUrl.NomServeur, FUrl.PortTcp);
  TRequeteHttp requete(client, "POST", FUrl.ParamUrl + FUrl.ExtraInfo, FUrl.Https, false,
                       "HTTP/1.1");
  requete.AffecterTimeOuts(0, 60000, 600000, 600000);
  if (FCertificat) requete.AjouterCertificatClient(FCertificat);
  {
    // The test and the publication share one lock: an interruption arrives either before, and is
    // applied here, or after, and finds the pointer. Neither case is lost.
    TVerrouMutex verrou(FVerrou);
    if (FInterrompu) requete.Interrompre();
    FRequeteEnCours = &requete;
  }
  // Declared after the request, this guard is destroyed before it, on a throw as well as on a
  // return. Interrompre therefore cannot reach a request that no longer exists.
  struct TOubli {
    TTransportSoapWinHTTP* Transport;
    ~TOubli() {
      TVerrouMutex verrou(Transport->FVerrou);
      Transport->FRequeteEnCours = nullptr;
    }
  } oubli{this};
  requete.Executer(std::string(AEnveloppe), Entetes(), false);
  if (requete.StatutReponse() != "200") {
    const char* espace =
        (FOptions & KOptionSoap12) != 0 ? KEspaceEnveloppeSoap12 : KEspaceEnveloppeSoap11;
    // A fault often comes with an error status. A 500 whose XML body holds a fault of the expected
    // envelope is returned as a normal reply for the caller to decode, whereas a 502 with an HTML
    // page raises the exception with code 502.
    if (requete.TypeMimeReponse().find("xml") == std::string::npos ||
        !ContientFaute(requete.Reponse(), espace)) {
      int32_t code = 0;
      try {
        // A status that is not a number leaves the code at 0 and does not hide the HTTP error
        // behind a conversion error.
        code = std::stoi(requete.StatutReponse());
      } catch (const std::exception&) {
      }
      throw EExceptionSoapWinhttp(requete.Reponse(), code);
    }
  }
  return requete.Reponse();
}

void TTransportSoapWinHTTP::BeforeExecute(const TGUID& AInterface, std::string_view AMethode,
                                          int32_t) {
  // Entetes reads this action when the request is sent, so this call has to come before Execute.
  FAction = TRegistreInvocablesSoap::ActionSoap(AInterface, AMethode);
}

void TTransportSoapWinHTTP::Execute(std::string_view AMessage, TStream& AReponse) {
  AReponse.WriteBuffer(Executer(AMessage));
}

void TTransportSoapWinHTTP::Execute(TStream& ARequete, TStream& AReponse) {
  TMemoryStream requete;
  // The request is taken from its start, wherever the caller left the position; an empty stream
  // skips the copy.
  ARequete.SetPosition(0);
  if (ARequete.Size() > 0) requete.CopyFrom(ARequete, 0);
  AReponse.WriteBuffer(Executer(requete.Octets()));
}

std::unique_ptr<TMemoryStream> TTransportSoapWinHTTP::Execute(TStream& ARequete) {
  auto reponse = std::make_unique<TMemoryStream>();
  Execute(ARequete, *reponse);
  // Writing left the position at the end, so it is rewound for the caller to read the reply from
  // the start.
  reponse->SetPosition(0);
  return reponse;
}

void TFabriqueInvocateursSoapWinHttp::CreerInvocateur(const TGUID& AIID, const std::string& AUrl,
                                                      TRef<IInterface>& APort,
                                                      TRef<ICertificat> ACertificat,
                                                      TypeOptionsSoap AOptions,
                                                      const std::string& AEntetes,
                                                      TRef<IAttenteRetourAsynchrone> AAttente) {
  // Cleared first, so the caller holds no earlier port if the creation throws.
  APort = nullptr;
  std::shared_ptr<const TInvocableSoap> invocable = TRegistreInvocablesSoap::Chercher(AIID);
  // An interface without a registered factory gets the generic invocation; the QueryInterface
  // below then tells whether that object supports it.
  TRef<TInvocationSoapDistante> invocation = invocable && invocable->Fabrique
                                                 ? invocable->Fabrique(invocable)
                                                 : Creer<TInvocationSoapDistante>();
  invocation->Convertisseur().Options |= AOptions;
  TRef<TTransportSoapWinHTTP> transport =
      Creer<TTransportSoapWinHTTP>(AUrl, std::move(ACertificat), AEntetes, std::move(AAttente));
  // Tests the combined options, so SOAP 1.2 applies whether the caller asked for it or the
  // invocation already had it. The transport needs its own flag because Entetes and Executer look
  // only at that.
  if ((invocation->Convertisseur().Options & soSOAP12) != 0)
    transport->SetWebNodeOptions(KOptionSoap12);
  invocation->SetTransport(transport);
  void* port = nullptr;
  if (invocation->QueryInterface(AIID, &port) != S_OK_ || !port)
    throw EIntfCastError(ChaineRessource(kSInterfaceNonSupportee));
  // The pointer is of the asked interface, whose type is not known here: the count it took is
  // given back and the object handed out as itself.
  invocation->_Release();
  APort = Interroger<IInterface>(invocation);
}

}  // namespace calvane
