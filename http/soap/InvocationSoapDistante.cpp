/*
 * Makes client calls to a described port. Appeler finds the operation, has the converter write the
 * request envelope, passes it to the transport and has the converter read the reply into a value
 * or an exception. The converter and the invocation object share the same port description, whose
 * Types member supplies the type definitions to the codec. A transport must be set before the
 * first call.
 */
#include "http/soap/InvocationSoapDistante.h"

#include "foundation/serialisation/Flux.h"
#include "http/soap/CodecSoap.h"

namespace calvane {

namespace {

// An absent child gives an empty text, so an incomplete fault still becomes an EFauteSoap.
std::string TexteFils(const TNoeudXml& ANoeud, std::string_view ANom) {
  TNoeudXml fils = FilsNomme(ANoeud, ANom);
  return fils ? fils.Texte() : std::string();
}

}  // namespace

std::string TConvertisseurSoapClient::EcrireRequete(
    const TOperationSoap& AOperation, const std::vector<TValeurSoap>& AParametres) const {
  const bool soap12 = (Options & soSOAP12) != 0;
  const TEncodeurSoap encodeur(FInvocable->Types, soap12, true, false, true);
  std::string requete =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"" +
      std::string(soap12 ? KEnveloppe12 : KEnveloppe11) + "\"><SOAP-ENV:Body>";
  // The index counts output parameters too, so AParametres needs a slot for them even though they
  // are not sent. Values missing at the end are encoded as null objects.
  for (size_t i = 0; i < AOperation.Parametres.size(); ++i) {
    const TParametreSoap& parametre = AOperation.Parametres[i];
    if (parametre.Sortie) continue;
    const TValeurSoap& valeur = i < AParametres.size() ? AParametres[i] : TValeurSoap::NulleObjet();
    std::string element;
    encodeur.Ecrire(element, parametre.Type, valeur, parametre.Type);
    // The namespace of the port on the parameter element, inherited by its members.
    if (element.size() > parametre.Type.size() + 1)
      element.insert(parametre.Type.size() + 1,
                     " xmlns=\"" + EchapperTexteSoap(FInvocable->EspaceNoms, true) + "\"");
    // The namespace was inserted just after "<" and the element name: for a type TReq, at position
    // 5 of "<TReq". The length test skips an element that the encoder left empty.
    requete += element;
  }
  return requete + "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n";
}

TValeurSoap TConvertisseurSoapClient::LireReponse(const TOperationSoap& AOperation,
                                                  std::string_view AReponse) const {
  if (AReponse.size() > Limites.TailleMax) throw Exception("Réponse SOAP trop grande");
  TLimitesLectureXml limites;
  limites.FTailleMax = Limites.TailleMax;
  limites.FProfondeurMax = Limites.ProfondeurMax + 8;
  const TDocumentXml document = TDocumentXml::Charger(AReponse, limites);
  const TNoeudXml enveloppe = document.ElementDocument();
  if (!enveloppe || enveloppe.NomLocal() != "Envelope")
    throw Exception("La réponse n'est pas une enveloppe SOAP");
  const TNoeudXml corps = FilsNomme(enveloppe, "Body");
  if (!corps) throw Exception("Enveloppe SOAP sans corps");
  const std::vector<TNoeudXml> elements = ElementsFils(corps);
  // The fault is looked for before the result type, so an operation without a result still reports
  // it. Options, not the reply's own namespace, decides whether the SOAP 1.2 or 1.1 fault layout
  // is read.
  if (!elements.empty() && elements.front().NomLocal() == "Fault") {
    const TNoeudXml faute = elements.front();
    if ((Options & soSOAP12) != 0) {
      const TNoeudXml raison = FilsNomme(faute, "Reason");
      const TNoeudXml code = FilsNomme(faute, "Code");
      throw EFauteSoap(raison ? TexteFils(raison, "Text") : std::string(),
                       code ? TexteFils(code, "Value") : std::string());
    }
    throw EFauteSoap(TexteFils(faute, "faultstring"), TexteFils(faute, "faultcode"));
  }
  // With no result expected, an empty body is a valid answer; otherwise the body's first element
  // is itself the result, with no wrapper to open.
  if (AOperation.TypeResultat.empty()) return {};
  if (elements.empty()) throw Exception("Réponse SOAP vide à " + AOperation.Nom);
  TDecodeurSoap decodeur(FInvocable->Types, Limites, {}, true);
  return decodeur.Lire(elements.front(), AOperation.TypeResultat, 1);
}

TValeurSoap TInvocationSoapDistante::Appeler(std::string_view AOperation,
                                             const std::vector<TValeurSoap>& AParametres) {
  // The port, the transport and the operation name are checked before the transport is touched.
  if (!FInvocable || !FTransport) throw Exception("Invocation SOAP sans port ni transport");
  const std::vector<TOperationSoap>& operations = FInvocable->Description.Operations;
  // The number given to the transport is the operation's zero-based position in the description,
  // so reordering the operations changes it.
  int32_t numero = 0;
  while (numero < static_cast<int32_t>(operations.size()) && operations[numero].Nom != AOperation)
    ++numero;
  if (numero == static_cast<int32_t>(operations.size()))
    throw Exception("Opération SOAP inconnue : " + std::string(AOperation));
  const TOperationSoap& operation = operations[numero];
  FTransport->BeforeExecute(FInvocable->IID, operation.Nom, numero);
  TMemoryStream reponse;
  // The request is fully encoded before Execute starts, so an encoding failure sends nothing,
  // although BeforeExecute has already run.
  FTransport->Execute(FConvertisseur.EcrireRequete(operation, AParametres), reponse);
  return FConvertisseur.LireReponse(operation, reponse.Octets());
}

}  // namespace calvane
