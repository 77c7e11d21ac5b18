#include "http/sortant/TransportSoapWinHTTP.h"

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
  std::string type = soap12 ? "application/soap+xml; charset=\"utf-8\";action=\"" + FAction + "\""
                            : "text/xml; charset=\"utf-8\"";
  std::string entetes = "Content-Type: " + type;
  if (!soap12) {
    entetes += "\r\n";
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
    return static_cast<bool>(document.Noeud().SelectionnerNoeud(
        "//*[local-name()='Fault' and namespace-uri()='" + AEspaceEnveloppe + "']"));
  } catch (const std::exception&) {
    return false;
  }
}

void TTransportSoapWinHTTP::Interrompre() {
  std::lock_guard verrou(FVerrou);
  FInterrompu = true;
  if (FRequeteEnCours) FRequeteEnCours->Interrompre();
}

std::string TTransportSoapWinHTTP::Executer(const std::string& AEnveloppe) {
  TClientHttp client(FAttente, FUrl.NomServeur, FUrl.PortTcp);
  TRequeteHttp requete(client, "POST", FUrl.ParamUrl + FUrl.ExtraInfo, FUrl.Https, false,
                       "HTTP/1.1");
  requete.AffecterTimeOuts(0, 60000, 600000, 600000);
  if (FCertificat) requete.AjouterCertificatClient(FCertificat);
  {
    std::lock_guard verrou(FVerrou);
    if (FInterrompu) requete.Interrompre();
    FRequeteEnCours = &requete;
  }
  struct TOubli {
    TTransportSoapWinHTTP* Transport;
    ~TOubli() {
      std::lock_guard verrou(Transport->FVerrou);
      Transport->FRequeteEnCours = nullptr;
    }
  } oubli{this};
  requete.Executer(AEnveloppe, Entetes(), false);
  if (requete.StatutReponse() != "200") {
    const char* espace =
        (FOptions & KOptionSoap12) != 0 ? KEspaceEnveloppeSoap12 : KEspaceEnveloppeSoap11;
    if (requete.TypeMimeReponse().find("xml") == std::string::npos ||
        !ContientFaute(requete.Reponse(), espace)) {
      int32_t code = 0;
      try {
        code = std::stoi(requete.StatutReponse());
      } catch (const std::exception&) {
      }
      throw EExceptionSoapWinhttp(requete.Reponse(), code);
    }
  }
  return requete.Reponse();
}

}  // namespace calvane
