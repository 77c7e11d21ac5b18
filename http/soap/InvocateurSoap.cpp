#include "http/soap/InvocateurSoap.h"

#include <map>

#include "platform/erreurs/Exception.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

constexpr std::string_view KEnveloppe11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view KEncodage11 = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr std::string_view KEnveloppe12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr std::string_view KEncodage12 = "http://www.w3.org/2003/05/soap-encoding";

std::vector<TNoeudXml> ElementsFils(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> elements;
  for (TNoeudXml fils = ANoeud.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element) elements.push_back(fils);
  return elements;
}

TNoeudXml FilsNomme(const TNoeudXml& ANoeud, std::string_view ANom) {
  for (TNoeudXml fils = ANoeud.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.NomLocal() == ANom) return fils;
  return {};
}

// Reads the values of one request against the invoker's types.
class TDecodeurSoap {
 public:
  TDecodeurSoap(const TInvocateurSoap& AInvocateur, const TLimitesSoap& ALimites,
                std::map<std::string, TNoeudXml> AReferences)
      : FInvocateur(AInvocateur), FLimites(ALimites), FReferences(std::move(AReferences)) {}

  TValeurSoap Lire(TNoeudXml ANoeud, std::string_view AType, int AProfondeur) {
    if (AProfondeur > FLimites.ProfondeurMax) throw Exception("Enveloppe SOAP trop profonde");
    // rpc/encoded may send an object once and point to it (multiRef).
    for (int sauts = 0; ANoeud.AttributPresent("href"); ++sauts) {
      const std::string reference = ANoeud.Attribut("href");
      auto trouve =
          reference.starts_with("#") ? FReferences.find(reference.substr(1)) : FReferences.end();
      if (trouve == FReferences.end() || sauts > FLimites.ProfondeurMax)
        throw Exception("Référence SOAP inconnue : " + reference);
      ANoeud = trouve->second;
    }
    if (ANoeud.Attribut("nil") == "true" || ANoeud.Attribut("nil") == "1")
      return TValeurSoap::NulleObjet();
    if (EstTypeScalaireSoap(AType)) return LireScalaire(ANoeud.Texte(), AType);
    if (const TEnumerationSoap* enumeration = FInvocateur.Enumeration(AType)) {
      std::string texte = ANoeud.Texte();
      for (const std::string& valeur : enumeration->Valeurs)
        if (valeur == texte) return TValeurSoap::Chaine(std::move(texte));
      throw Exception("Valeur incorrecte pour " + std::string(AType) + " : " + texte);
    }
    if (const TClasseSoap* classe = FInvocateur.Classe(AType)) {
      TValeurSoap valeur;
      for (const TProprieteSoap& propriete : classe->Proprietes) {
        const TNoeudXml champ = FilsNomme(ANoeud, propriete.Nom);
        valeur.AjouterChamp(propriete.Nom, champ ? Lire(champ, propriete.Type, AProfondeur + 1)
                                                 : Defaut(propriete.Type));
      }
      return valeur;
    }
    if (const TTableauSoap* tableau = FInvocateur.Tableau(AType)) {
      TValeurSoap valeur;
      for (const TNoeudXml& element : ElementsFils(ANoeud)) {
        if (valeur.Elements.size() >= FLimites.ElementsTableauMax)
          throw Exception("Tableau SOAP trop long");
        valeur.Elements.push_back(Lire(element, tableau->TypeElement, AProfondeur + 1));
      }
      return valeur;
    }
    throw Exception("Type SOAP inconnu : " + std::string(AType));
  }

  TValeurSoap Defaut(std::string_view AType) const {
    if (AType == KSoapBooleen) return TValeurSoap::Booleen(false);
    if (AType == KSoapCardinal || AType == KSoapEntier || AType == KSoapWord)
      return TValeurSoap::Cardinal(0);
    if (const TEnumerationSoap* enumeration = FInvocateur.Enumeration(AType))
      return TValeurSoap::Chaine(enumeration->Valeurs.empty() ? "" : enumeration->Valeurs[0]);
    if (FInvocateur.Classe(AType)) return TValeurSoap::NulleObjet();
    return {};
  }

 private:
  static TValeurSoap LireScalaire(std::string ATexte, std::string_view AType) {
    if (AType == KSoapChaine) return TValeurSoap::Chaine(std::move(ATexte));
    if (AType == KSoapBooleen) {
      bool valeur = false;
      if (!LireBooleenSoap(ATexte, valeur)) throw Exception("Booléen incorrect : " + ATexte);
      return TValeurSoap::Booleen(valeur);
    }
    int64_t valeur = 0;
    const bool lu = AType == KSoapEntier ? LireEntierSoap(ATexte, INT32_MIN, INT32_MAX, valeur)
                    : AType == KSoapWord ? LireEntierSoap(ATexte, 0, UINT16_MAX, valeur)
                                         : LireEntierSoap(ATexte, 0, UINT32_MAX, valeur);
    if (!lu) throw Exception("Nombre incorrect : " + ATexte);
    return TValeurSoap::Chaine(std::to_string(valeur));
  }

  const TInvocateurSoap& FInvocateur;
  const TLimitesSoap& FLimites;
  std::map<std::string, TNoeudXml> FReferences;
};

// Writes the values of one answer.
class TEncodeurSoap {
 public:
  TEncodeurSoap(const TInvocateurSoap& AInvocateur, bool ASoap12, bool ATableauxLitteraux,
                bool AChampsAvecNS)
      : FInvocateur(AInvocateur),
        FSoap12(ASoap12),
        FTableauxLitteraux(ATableauxLitteraux),
        FChampsAvecNS(AChampsAvecNS) {}

  void Ecrire(std::string& ASortie, const std::string& ANom, const TValeurSoap& AValeur,
              std::string_view AType) const {
    ASortie += "<" + ANom;
    if (EstTypeScalaireSoap(AType)) {
      ASortie += " xsi:type=\"xsd:" + std::string(AType) + "\">" +
                 EchapperTexteSoap(AValeur.Texte) + "</" + ANom + ">";
      return;
    }
    if (FInvocateur.Enumeration(AType)) {
      ASortie += " xsi:type=\"NS2:" + std::string(AType) + "\">" +
                 EchapperTexteSoap(AValeur.Texte) + "</" + ANom + ">";
      return;
    }
    if (AValeur.Nul) {
      ASortie += " xsi:nil=\"true\"/>";
      return;
    }
    if (const TClasseSoap* classe = FInvocateur.Classe(AType)) {
      ASortie += " xsi:type=\"NS2:" + std::string(AType) + "\">";
      for (const TProprieteSoap& propriete : classe->Proprietes) {
        const std::string nom = FChampsAvecNS ? "NS2:" + propriete.Nom : propriete.Nom;
        Ecrire(ASortie, nom, AValeur.Champ(propriete.Nom), propriete.Type);
      }
      ASortie += "</" + ANom + ">";
      return;
    }
    if (const TTableauSoap* tableau = FInvocateur.Tableau(AType)) {
      if (FTableauxLitteraux) {
        ASortie += ">";
      } else {
        const std::string typeElement = EstTypeScalaireSoap(tableau->TypeElement)
                                            ? "xsd:" + tableau->TypeElement
                                            : "NS2:" + tableau->TypeElement;
        ASortie += FSoap12 ? " enc:itemType=\"" + typeElement + "\" enc:arraySize=\"" +
                                 std::to_string(AValeur.Elements.size()) + "\">"
                           : " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"" + typeElement +
                                 "[" + std::to_string(AValeur.Elements.size()) + "]\">";
      }
      for (const TValeurSoap& element : AValeur.Elements)
        Ecrire(ASortie, "item", element, tableau->TypeElement);
      ASortie += "</" + ANom + ">";
      return;
    }
    throw Exception("Type SOAP inconnu : " + std::string(AType));
  }

 private:
  const TInvocateurSoap& FInvocateur;
  bool FSoap12;
  bool FTableauxLitteraux;
  bool FChampsAvecNS;
};

}  // namespace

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

std::string TInvocateurSoap::NamespaceInterface(const TInterfaceSoap& AInterface) const {
  return FPrefixeInterfaces + AInterface.NomPort;
}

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
      existante = std::move(AInterface);
      return;
    }
  FInterfaces.push_back(std::move(AInterface));
}

std::string TInvocateurSoap::Distribuer(std::string_view AActionSoap, std::string_view ARequete) {
  if (ARequete.size() > FLimites.TailleMax) throw Exception("Enveloppe SOAP trop grande");
  TLimitesLectureXml limites;
  limites.FTailleMax = FLimites.TailleMax;
  limites.FProfondeurMax = FLimites.ProfondeurMax + 8;
  const TDocumentXml document = TDocumentXml::Charger(ARequete, limites);
  const TNoeudXml enveloppe = document.ElementDocument();
  if (!enveloppe || enveloppe.NomLocal() != "Envelope")
    throw Exception("La requête n'est pas une enveloppe SOAP");
  const TNoeudXml corps = FilsNomme(enveloppe, "Body");
  if (!corps) throw Exception("Enveloppe SOAP sans corps");
  const std::vector<TNoeudXml> elements = ElementsFils(corps);
  if (elements.empty()) throw Exception("Enveloppe SOAP sans appel");
  std::map<std::string, TNoeudXml> references;
  for (const TNoeudXml& element : elements)
    if (element.AttributPresent("id")) references.emplace(element.Attribut("id"), element);
  const TNoeudXml appel = elements.front();
  const std::string nomOperation = appel.NomLocal();

  // The action names the interface by its namespace, then the operation.
  const TInterfaceSoap* interface = nullptr;
  std::string_view action = AActionSoap;
  if (action.size() >= 2 && action.front() == '"' && action.back() == '"')
    action = action.substr(1, action.size() - 2);
  if (const size_t diese = action.find('#'); diese != std::string_view::npos) {
    for (const TInterfaceSoap& candidate : FInterfaces)
      if (NamespaceInterface(candidate) == action.substr(0, diese)) interface = &candidate;
    if (!interface) throw Exception("Action SOAP inconnue : " + std::string(action));
  } else {
    for (const TInterfaceSoap& candidate : FInterfaces)
      if (candidate.Operation(nomOperation)) {
        if (interface) throw Exception("Opération SOAP ambiguë : " + nomOperation);
        interface = &candidate;
      }
  }
  const TOperationSoap* operation = interface ? interface->Operation(nomOperation) : nullptr;
  if (!operation || !operation->Executer)
    throw Exception("Opération SOAP inconnue : " + nomOperation);

  TDecodeurSoap decodeur(*this, FLimites, std::move(references));
  TAppelSoap donnees;
  for (const TParametreSoap& parametre : operation->Parametres) {
    const TNoeudXml noeud = parametre.Sortie ? TNoeudXml() : FilsNomme(appel, parametre.Nom);
    donnees.Parametres.push_back(noeud ? decodeur.Lire(noeud, parametre.Type, 1)
                                       : decodeur.Defaut(parametre.Type));
  }
  if (!operation->TypeResultat.empty()) donnees.Resultat = decodeur.Defaut(operation->TypeResultat);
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
