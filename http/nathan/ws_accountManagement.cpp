#include "http/nathan/ws_accountManagement.h"

#include "http/sortant/TransportSoapWinHTTP.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

const char* const KMarques[] = {"NATH", "BORD", "RETZ"};

void Ajouter(TNoeudXml& AParent, const char* ANom, const std::string& ATexte) {
  TNoeudXml element = AParent.CreerElement(ANom);
  element.AjouterFils(element.CreerTexte(ATexte));
  AParent.AjouterFils(element);
}

std::string TexteDe(const TNoeudXml& ARacine, const char* ANom) {
  TNoeudXml noeud = ARacine.SelectionnerNoeud(std::string(".//*[local-name()='") + ANom + "']");
  return noeud ? noeud.Texte() : std::string();
}

}  // namespace

std::string TEnveloppesAccountManagement::Action(const std::string& AOperation) {
  return "WSAccountManagement#" + AOperation;
}

std::string TEnveloppesAccountManagement::CreateAccount(const createAccountParameters& AParametres,
                                                        const std::string& AEspaceNoms) {
  TDocumentXml document;
  TNoeudXml enveloppe = document.Noeud().CreerElement("SOAP-ENV:Envelope");
  enveloppe.SetAttribut("xmlns:SOAP-ENV", KEspaceEnveloppeSoap11);
  document.SetElementDocument(enveloppe);
  TNoeudXml corps = enveloppe.CreerElement("SOAP-ENV:Body");
  enveloppe.AjouterFils(corps);
  TNoeudXml parametres = corps.CreerElement("createAccountParameters");
  parametres.SetAttribut("xmlns", AEspaceNoms);
  corps.AjouterFils(parametres);
  Ajouter(parametres, "login", AParametres.login);
  Ajouter(parametres, "password", AParametres.password);
  Ajouter(parametres, "marque", KMarques[static_cast<int>(AParametres.marque)]);
  if (AParametres.site) Ajouter(parametres, "site", *AParametres.site);
  if (AParametres.profil) Ajouter(parametres, "profil", *AParametres.profil);
  if (AParametres.provenance) Ajouter(parametres, "provenance", *AParametres.provenance);
  Ajouter(parametres, "origine", AParametres.origine);
  Ajouter(parametres, "urlProxy", AParametres.urlProxy);
  TNoeudXml post = parametres.CreerElement("post");
  parametres.AjouterFils(post);
  for (const item& i : AParametres.post) {
    TNoeudXml element = post.CreerElement("item");
    post.AjouterFils(element);
    Ajouter(element, "key", i.key);
    Ajouter(element, "value", i.value);
  }
  return document.EnTexte();
}

createAccountResponse TEnveloppesAccountManagement::LireCreateAccount(const std::string& AReponse) {
  TDocumentXml document = TDocumentXml::Charger(AReponse);
  TNoeudXml racine = document.Noeud();
  if (TNoeudXml faute =
          racine.SelectionnerNoeud(std::string("//*[local-name()='Fault' and namespace-uri()='") +
                                   KEspaceEnveloppeSoap11 + "']"))
    throw EFauteSoap(TexteDe(faute, "faultstring"), TexteDe(faute, "faultcode"));
  TNoeudXml reponse = racine.SelectionnerNoeud("//*[local-name()='createAccountResponse']");
  if (!reponse) throw Exception("Réponse inattendue du service de comptes");
  createAccountResponse resultat;
  resultat.display = TexteDe(reponse, "display");
  if (TNoeudXml id = reponse.SelectionnerNoeud(".//*[local-name()='idUser']")) {
    try {
      resultat.idUser = std::stoi(id.Texte());
    } catch (const std::exception&) {
      throw Exception("Réponse inattendue du service de comptes");
    }
  }
  return resultat;
}

}  // namespace calvane
