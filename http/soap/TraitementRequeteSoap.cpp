/*
 * Turns one POSTed SOAP request into one reply on the connection. ComposerReponse works out the
 * action, sets the invoker's options, calls the AvantInvocation hook, then has the invoker
 * dispatch the body. An Exception raised on that path becomes a fault envelope instead. The
 * invoker's options are the shared state: they are set before the dispatch and read again at the
 * end for the content type.
 */
#include "http/soap/TraitementRequeteSoap.h"

#include "foundation/texte/Chaine.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

constexpr TypeOptionsSoap KOptionsSoap11 = soSendMultiRefObj | soTryAllSchema |
                                           soRootRefNodesToBody | soCacheMimeResponse |
                                           soUTF8EncodeXML;
// Of the two sets, only this one names soSOAP12, the bit ComposerReponse tests to choose the
// reply's content type.
constexpr TypeOptionsSoap KOptionsSoap12 =
    soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray | soChampsStructAvecNS;

}  // namespace

std::string EnveloppeFauteSoap(const std::string& AMessage) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" >\r\n"
         "  <soapenv:Body>\r\n"
         "    <soapenv:Fault>\r\n"
         "      <faultcode>soapenv:Server</faultcode>\r\n"
         "      <faultstring>" +
         EchapperTexteSoap(AMessage) +
         "</faultstring>\r\n"
         "    </soapenv:Fault>\r\n"
         "  </soapenv:Body>\r\n"
         "</soapenv:Envelope>";
}

TTraitementRequeteSoap::TTraitementRequeteSoap(TInvocateurSoap& AInvocateurSoap)
    : FInvocateurSoap(AInvocateurSoap) {}

void TTraitementRequeteSoap::AvantInvocation(IConnexionHttp& /*AConnexion*/,
                                             const std::string& /*AActionSoap*/) {}

void TTraitementRequeteSoap::ComposerReponse(IConnexionHttp& AConnexion) {
  try {
    std::string action(SansBlancs(AConnexion.GetEnteteParNom("SOAPAction")));
    if (!action.empty()) {
      FInvocateurSoap.SetOptions(KOptionsSoap11);
    } else {
      const std::string type(SansBlancs(AConnexion.GetEntete(C_EnteteRequeteContentType)));
      // The 8 skipped characters are action=" itself. In x; action="urn:a" the match is at 3, the
      // value starts at 11 and the closing quote is at 16, which gives urn:a. Without a closing
      // quote the action stays empty and the dispatch still takes place.
      if (const size_t position = type.find("action=\""); position != std::string::npos) {
        const size_t debut = position + 8;
        const size_t fin = type.find('"', debut);
        if (fin != std::string::npos) action = type.substr(debut, fin - debut);
      }
      FInvocateurSoap.SetOptions(KOptionsSoap12);
    }
    // Runs inside the try, so an override can refuse the call by throwing an Exception, whose
    // message then becomes the fault string.
    AvantInvocation(AConnexion, action);
    AConnexion.SetTexteReponse(FInvocateurSoap.Distribuer(action, AConnexion.GetCorps()));
    AConnexion.SetCharset("UTF-8");
  } catch (const Exception& erreur) {
    AConnexion.SetTexteReponse(EnveloppeFauteSoap(erreur.Message()));
    AConnexion.SetCharset("UTF-8");
  }
  AConnexion.SetContentType((FInvocateurSoap.Options() & soSOAP12) ? "application/soap+xml"
                                                                   : "text/xml");
}

}  // namespace calvane
