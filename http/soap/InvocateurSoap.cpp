/*
 * Keeps the registered interfaces and answers SOAP rpc calls against them. Enregistrer checks and
 * stores a description; Distribuer then parses an envelope, picks the interface and operation,
 * decodes the parameters, runs the operation and encodes the reply. The lookups by type name
 * search the same interface list, and the decoder and encoder are handed the invoker itself. An
 * interface must be registered after those whose types it borrows, and options and limits must be
 * set before the call they apply to.
 */
#include "http/soap/InvocateurSoap.h"

#include "http/soap/CodecSoap.h"
#include "platform/erreurs/Exception.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

constexpr std::string_view KEncodage11 = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr std::string_view KEncodage12 = "http://www.w3.org/2003/05/soap-encoding";

}  // namespace

// The carriage return is written as a character reference because an XML parser turns a literal
// one into a line feed. With AAttribut, a<"b" becomes a&lt;&quot;b&quot;; without it the quotes
// stay as they are.
std::string EchapperTexteSoap(std::string_view ATexte, bool AAttribut) {
  std::string sortie;
  sortie.reserve(ATexte.size());
  for (const char c : ATexte) {
    switch (c) {
      case '&':
        sortie += "&amp;";
        break;
      case '<':
        sortie += "&lt;";
        break;
      case '>':
        sortie += "&gt;";
        break;
      case '"':
        sortie += AAttribut ? "&quot;" : "\"";
        break;
      case '\r':
        sortie += "&#13;";
        break;
      default:
        sortie += c;
    }
  }
  return sortie;
}

TInvocateurSoap::TInvocateurSoap(std::string ANamespaceTypes, std::string APrefixeInterfaces)
    : FNamespaceTypes(std::move(ANamespaceTypes)),
      FPrefixeInterfaces(std::move(APrefixeInterfaces)) {}

// Prefix and port name are joined with no separator, so any separator must be part of one of them.
std::string TInvocateurSoap::NamespaceInterface(const TInterfaceSoap& AInterface) const {
  return FPrefixeInterfaces + AInterface.NomPort;
}

// The first match in registration order wins, and null means unknown. The pointer leads into
// FInterfaces, so it must not be kept across a call to Enregistrer, which may move or replace the
// entries; the same holds for Classe and Tableau.
const TEnumerationSoap* TInvocateurSoap::Enumeration(std::string_view ANom) const {
  for (const TInterfaceSoap& interface : FInterfaces)
    for (const TEnumerationSoap& enumeration : interface.Enumerations)
      if (enumeration.Nom == ANom) return &enumeration;
  return nullptr;
}

const TClasseSoap* TInvocateurSoap::Classe(std::string_view ANom) const {
  for (const TInterfaceSoap& interface : FInterfaces)
    for (const TClasseSoap& classe : interface.Classes)
      if (classe.Nom == ANom) return &classe;
  return nullptr;
}

const TTableauSoap* TInvocateurSoap::Tableau(std::string_view ANom) const {
  for (const TInterfaceSoap& interface : FInterfaces)
    for (const TTableauSoap& tableau : interface.Tableaux)
      if (tableau.Nom == ANom) return &tableau;
  return nullptr;
}

// AInterface is not in the list yet, so its own types are searched separately. This lets its
// classes and arrays name each other in any order, or themselves.
bool TInvocateurSoap::TypeConnu(std::string_view AType, const TInterfaceSoap& AInterface) const {
  if (EstTypeScalaireSoap(AType) || Enumeration(AType) || Classe(AType) || Tableau(AType))
    return true;
  for (const TEnumerationSoap& enumeration : AInterface.Enumerations)
    if (enumeration.Nom == AType) return true;
  for (const TClasseSoap& classe : AInterface.Classes)
    if (classe.Nom == AType) return true;
  for (const TTableauSoap& tableau : AInterface.Tableaux)
    if (tableau.Nom == AType) return true;
  return false;
}

// Every check runs before the list is touched, so an unknown type raises and leaves the registered
// interfaces as they were.
void TInvocateurSoap::Enregistrer(TInterfaceSoap AInterface) {
  const auto verifier = [&](const std::string& AType) {
    if (!TypeConnu(AType, AInterface))
      throw Exception("Type SOAP inconnu dans " + AInterface.Nom + " : " + AType);
  };
  for (const TClasseSoap& classe : AInterface.Classes)
    for (const TProprieteSoap& propriete : classe.Proprietes) verifier(propriete.Type);
  for (const TTableauSoap& tableau : AInterface.Tableaux) verifier(tableau.TypeElement);
  for (const TOperationSoap& operation : AInterface.Operations) {
    for (const TParametreSoap& parametre : operation.Parametres) verifier(parametre.Type);
    if (!operation.TypeResultat.empty()) verifier(operation.TypeResultat);
  }
  for (TInterfaceSoap& existante : FInterfaces)
    if (existante.Nom == AInterface.Nom) {
      // Replacing in place keeps the interface's position, and with it the order of the WSDL.
      existante = std::move(AInterface);
      return;
    }
  FInterfaces.push_back(std::move(AInterface));
}

std::string TInvocateurSoap::Distribuer(std::string_view AActionSoap, std::string_view ARequete) {
  // The size is checked before parsing, so an oversized request costs no parsing.
  if (ARequete.size() > FLimites.TailleMax) throw Exception("Enveloppe SOAP trop grande");
  TLimitesLectureXml limites;
  limites.FTailleMax = FLimites.TailleMax;
  // The document nests deeper than the values, which sit inside the envelope, body and call
  // elements; the default limit of 32 gives the parser 40.
  limites.FProfondeurMax = FLimites.ProfondeurMax + 8;
  const TDocumentXml document = TDocumentXml::Charger(ARequete, limites);
  const TNoeudXml enveloppe = document.ElementDocument();
  if (!enveloppe || enveloppe.NomLocal() != "Envelope")
    throw Exception("La requête n'est pas une enveloppe SOAP");
  const TNoeudXml corps = FilsNomme(enveloppe, "Body");
  if (!corps) throw Exception("Enveloppe SOAP sans corps");
  const std::vector<TNoeudXml> elements = ElementsFils(corps);
  if (elements.empty()) throw Exception("Enveloppe SOAP sans appel");
  // Body elements carrying an id are kept for the decoder, which resolves references to them; for
  // a duplicate id, emplace keeps the first. The call itself is the body's first element.
  std::map<std::string, TNoeudXml> references;
  for (const TNoeudXml& element : elements)
    if (element.AttributPresent("id")) references.emplace(element.Attribut("id"), element);
  const TNoeudXml appel = elements.front();
  const std::string nomOperation = appel.NomLocal();

  // The action names the interface by its namespace, then the operation.
  const TInterfaceSoap* interface = nullptr;
  std::string_view action = AActionSoap;
  // The action may arrive in double quotes, which are removed before the comparison with the
  // namespaces.
  if (action.size() >= 2 && action.front() == '"' && action.back() == '"')
    action = action.substr(1, action.size() - 2);
  if (const size_t diese = action.find('#'); diese != std::string_view::npos) {
    for (const TInterfaceSoap& candidate : FInterfaces)
      if (NamespaceInterface(candidate) == action.substr(0, diese)) interface = &candidate;
    if (!interface) throw Exception("Action SOAP inconnue : " + std::string(action));
  } else {
    // Without a "#" in the action, the operation name must belong to exactly one interface; a
    // second match raises rather than letting registration order decide.
    for (const TInterfaceSoap& candidate : FInterfaces)
      if (candidate.Operation(nomOperation)) {
        if (interface) throw Exception("Opération SOAP ambiguë : " + nomOperation);
        interface = &candidate;
      }
  }
  // A missing interface, a missing operation and an operation with no function to run all end in
  // the same exception.
  const TOperationSoap* operation = interface ? interface->Operation(nomOperation) : nullptr;
  if (!operation || !operation->Executer)
    throw Exception("Opération SOAP inconnue : " + nomOperation);

  TDecodeurSoap decodeur(*this, FLimites, std::move(references));
  TAppelSoap donnees;
  // One value is pushed per declared parameter, outputs and absent inputs included, so that the
  // indexes of donnees.Parametres match operation->Parametres. The reply loop below depends on
  // this.
  for (const TParametreSoap& parametre : operation->Parametres) {
    const TNoeudXml noeud = parametre.Sortie ? TNoeudXml() : FilsNomme(appel, parametre.Nom);
    donnees.Parametres.push_back(noeud ? decodeur.Lire(noeud, parametre.Type, 1)
                                       : decodeur.Defaut(parametre.Type));
  }
  if (!operation->TypeResultat.empty()) donnees.Resultat = decodeur.Defaut(operation->TypeResultat);
  // The operation receives its inputs and leaves its result and outputs in the same object, which
  // the reply is then encoded from.
  operation->Executer(donnees);

  const bool soap12 = (FOptions & soSOAP12) != 0;
  const TEncodeurSoap encodeur(*this, soap12, (FOptions & soLiteralArray) != 0,
                               (FOptions & soChampsStructAvecNS) != 0);
  std::string reponse = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  reponse += "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" +
             std::string(soap12 ? KEnveloppe12 : KEnveloppe11) +
             "\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
             " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
  reponse += soap12 ? " xmlns:enc=\"" + std::string(KEncodage12) + "\">"
                    : " xmlns:SOAP-ENC=\"" + std::string(KEncodage11) + "\">";
  reponse += "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"" +
             std::string(soap12 ? KEncodage12 : KEncodage11) + "\">";
  reponse += "<NS1:" + nomOperation + "Response xmlns:NS1=\"" +
             EchapperTexteSoap(NamespaceInterface(*interface), true) + "\" xmlns:NS2=\"" +
             EchapperTexteSoap(FNamespaceTypes, true) + "\">";
  // The result comes first, then the outputs in declaration order, as in the response message of
  // the WSDL.
  if (!operation->TypeResultat.empty())
    encodeur.Ecrire(reponse, "return", donnees.Resultat, operation->TypeResultat);
  for (size_t i = 0; i < operation->Parametres.size(); ++i)
    if (operation->Parametres[i].Sortie)
      encodeur.Ecrire(reponse, operation->Parametres[i].Nom, donnees.Parametres[i],
                      operation->Parametres[i].Type);
  reponse += "</NS1:" + nomOperation + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return reponse;
}

}  // namespace calvane
