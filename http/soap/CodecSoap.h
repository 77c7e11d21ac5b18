/*
 * Turns the XML nodes of an envelope into values and values back into XML text, both by recursion
 * over named types looked up in the invoker's tables. Reading follows references first, then
 * settles nil, then tries scalar, enumeration, class and array in turn; a type name found nowhere
 * throws. Writing appends to a string the caller owns and takes either the encoded or the literal
 * path, fixed at construction. Neither side keeps state between calls beyond its settings, so one
 * object can handle several values of the same envelope.
 */
#pragma once

// The value codec of SOAP envelopes, shared by the server side (TInvocateurSoap) and the
// client side (TConvertisseurSoapClient). Included by their sources only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// The envelope namespaces of SOAP 1.1 and 1.2.
inline constexpr std::string_view KEnveloppe11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view KEnveloppe12 = "http://www.w3.org/2003/05/soap-envelope";

// Skips text, comments and other non-element nodes, so the indentation between items does not
// count as an item.
inline std::vector<TNoeudXml> ElementsFils(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> elements;
  for (TNoeudXml fils = ANoeud.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element) elements.push_back(fils);
  return elements;
}

// Compares local names only, so a field matches whatever its namespace prefix: NS2:Nom answers to
// Nom. The first match in document order wins over duplicates, and no match gives an empty node,
// which tests false.
inline TNoeudXml FilsNomme(const TNoeudXml& ANoeud, std::string_view ANom) {
  for (TNoeudXml fils = ANoeud.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.NomLocal() == ANom) return fils;
  return {};
}

// Reads the values of one envelope against the invoker's types. AAbsentsNuls: a field that
// the envelope leaves out is read as nil (an optional member not sent), not as its default.
class TDecodeurSoap {
 public:
  // The invoker and the limits are held by reference and must outlive the decoder. The keys of
  // AReferences are the ids without their leading #.
  TDecodeurSoap(const TInvocateurSoap& AInvocateur, const TLimitesSoap& ALimites,
                std::map<std::string, TNoeudXml> AReferences, bool AAbsentsNuls = false)
      : FInvocateur(AInvocateur),
        FLimites(ALimites),
        FReferences(std::move(AReferences)),
        FAbsentsNuls(AAbsentsNuls) {}

  // AType comes from the tables; an xsi:type in the envelope is not consulted. The caller gives
  // the starting depth, and each step into a field or array item adds one, which also ends data
  // that refers back to itself through its fields.
  TValeurSoap Lire(TNoeudXml ANoeud, std::string_view AType, int AProfondeur) {
    if (AProfondeur > FLimites.ProfondeurMax) throw Exception("Enveloppe SOAP trop profonde");
    // rpc/encoded may send an object once and point to it (multiRef).
    for (int sauts = 0; ANoeud.AttributPresent("href"); ++sauts) {
      // The chain of references is followed until a node has no href. Hops do not add to the
      // depth, so they have their own count: with ProfondeurMax at 2, three hops pass and a fourth
      // throws, which stops two nodes that point to each other.
      const std::string reference = ANoeud.Attribut("href");
      auto trouve =
          reference.starts_with("#") ? FReferences.find(reference.substr(1)) : FReferences.end();
      if (trouve == FReferences.end() || sauts > FLimites.ProfondeurMax)
        throw Exception("Référence SOAP inconnue : " + reference);
      ANoeud = trouve->second;
    }
    // Tested after the references, so a nil mark on the target counts, and before the type, so a
    // nil number is not parsed as empty text.
    if (ANoeud.Attribut("nil") == "true" || ANoeud.Attribut("nil") == "1")
      return TValeurSoap::NulleObjet();
    if (EstTypeScalaireSoap(AType)) return LireScalaire(ANoeud.Texte(), AType);
    if (const TEnumerationSoap* enumeration = FInvocateur.Enumeration(AType)) {
      std::string texte = ANoeud.Texte();
      // The text must equal a listed value exactly, case and spaces included.
      for (const std::string& valeur : enumeration->Valeurs)
        if (valeur == texte) return TValeurSoap::Chaine(std::move(texte));
      throw Exception("Valeur incorrecte pour " + std::string(AType) + " : " + texte);
    }
    if (const TClasseSoap* classe = FInvocateur.Classe(AType)) {
      TValeurSoap valeur;
      // Driven by the table, not the envelope: fields come out in declared order whatever order
      // they were sent in, and elements the class does not declare are ignored.
      for (const TProprieteSoap& propriete : classe->Proprietes) {
        const TNoeudXml champ = FilsNomme(ANoeud, propriete.Nom);
        valeur.AjouterChamp(propriete.Nom, champ ? Lire(champ, propriete.Type, AProfondeur + 1)
                                           : FAbsentsNuls ? TValeurSoap::NulleObjet()
                                                          : Defaut(propriete.Type));
      }
      return valeur;
    }
    if (const TTableauSoap* tableau = FInvocateur.Tableau(AType)) {
      TValeurSoap valeur;
      // Items are taken by position and their element names are not checked. The limit is tested
      // before each item is read, so exactly ElementsTableauMax items are accepted.
      for (const TNoeudXml& element : ElementsFils(ANoeud)) {
        if (valeur.Elements.size() >= FLimites.ElementsTableauMax)
          throw Exception("Tableau SOAP trop long");
        valeur.Elements.push_back(Lire(element, tableau->TypeElement, AProfondeur + 1));
      }
      return valeur;
    }
    throw Exception("Type SOAP inconnu : " + std::string(AType));
  }

  // An absent class is nil rather than an object filled with defaults, so a class that contains
  // itself does not recurse. An enumeration takes its first listed value; strings and arrays take
  // the empty value.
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
    // The last branch serves KSoapCardinal, the one scalar left once Lire has checked the type.
    // The parsed number is then stored as decimal text, the form the encoder writes out.
    const bool lu = AType == KSoapEntier ? LireEntierSoap(ATexte, INT32_MIN, INT32_MAX, valeur)
                    : AType == KSoapWord ? LireEntierSoap(ATexte, 0, UINT16_MAX, valeur)
                                         : LireEntierSoap(ATexte, 0, UINT32_MAX, valeur);
    if (!lu) throw Exception("Nombre incorrect : " + ATexte);
    return TValeurSoap::Chaine(std::to_string(valeur));
  }

  const TInvocateurSoap& FInvocateur;
  const TLimitesSoap& FLimites;
  std::map<std::string, TNoeudXml> FReferences;
  bool FAbsentsNuls;
};

// Writes the values of one envelope: rpc/encoded (each value with its xsi:type), or literal
// (plain elements, a nil value left out: an optional member not set).
class TEncodeurSoap {
 public:
  TEncodeurSoap(const TInvocateurSoap& AInvocateur, bool ASoap12, bool ATableauxLitteraux,
                bool AChampsAvecNS, bool ALitteral = false)
      : FInvocateur(AInvocateur),
        FSoap12(ASoap12),
        FTableauxLitteraux(ATableauxLitteraux || ALitteral),
        FChampsAvecNS(AChampsAvecNS),
        FLitteral(ALitteral) {}

  // Scalars and enumerations are handled before the nil test, so xsi:nil appears only for the
  // other types. The prefixes xsi, xsd, NS2, SOAP-ENC and enc are not declared here; an enclosing
  // element must do it.
  void Ecrire(std::string& ASortie, const std::string& ANom, const TValeurSoap& AValeur,
              std::string_view AType) const {
    if (FLitteral) return EcrireLitteral(ASortie, ANom, AValeur, AType);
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
        // For three strings, SOAP 1.2 gets enc:itemType="xsd:string" enc:arraySize="3", and SOAP
        // 1.1 gets SOAP-ENC:arrayType="xsd:string[3]".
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
  void EcrireLitteral(std::string& ASortie, const std::string& ANom, const TValeurSoap& AValeur,
                      std::string_view AType) const {
    // Applies at every level: a nil item disappears from its array too, so three items with one
    // nil are written as two.
    if (AValeur.Nul) return;
    ASortie += "<" + ANom + ">";
    if (const TClasseSoap* classe = FInvocateur.Classe(AType)) {
      for (const TProprieteSoap& propriete : classe->Proprietes)
        EcrireLitteral(ASortie, propriete.Nom, AValeur.Champ(propriete.Nom), propriete.Type);
    } else if (const TTableauSoap* tableau = FInvocateur.Tableau(AType)) {
      for (const TValeurSoap& element : AValeur.Elements)
        EcrireLitteral(ASortie, "item", element, tableau->TypeElement);
    } else if (EstTypeScalaireSoap(AType) || FInvocateur.Enumeration(AType)) {
      ASortie += EchapperTexteSoap(AValeur.Texte);
    } else {
      throw Exception("Type SOAP inconnu : " + std::string(AType));
    }
    ASortie += "</" + ANom + ">";
  }

  const TInvocateurSoap& FInvocateur;
  bool FSoap12;
  bool FTableauxLitteraux;
  // Prefixes class fields with NS2 in the encoded form; array items and the literal form ignore
  // it.
  bool FChampsAvecNS;
  bool FLitteral;
};

}  // namespace calvane
