#include "foundation/formatage/XmlUtilitaire.h"

#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/EntiteSgml.h"
#include "foundation/texte/Utf16.h"
#include "foundation/formatage/HttpChaine.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

TNoeudXml ElementSuivant(TNoeudXml ANoeud, std::string_view ANom) {
  while (ANoeud && !(ANoeud.Type() == TypeNoeudXml::Element && ANoeud.Nom() == ANom))
    ANoeud = ANoeud.Suivant();
  return ANoeud;
}

}  // namespace

void TXmlUtilitaire::GetFirst(TNoeudXml& ACourant, const TNoeudXml& ANoeud, std::string_view ANom) {
  ACourant = ANoeud ? ElementSuivant(ANoeud.PremierFils(), ANom) : TNoeudXml();
}

void TXmlUtilitaire::GetNext(TNoeudXml& ACourant, const TNoeudXml& ANoeud, std::string_view ANom) {
  if (!ACourant || !ANoeud || !(ACourant.Parent() == ANoeud)) {
    ACourant = TNoeudXml();
    return;
  }
  ACourant = ElementSuivant(ACourant.Suivant(), ANom);
}

bool TXmlUtilitaire::Existe(const TNoeudXml& ANoeud, std::string_view ANom) {
  TNoeudXml noeud;
  return GetNoeud(noeud, ANoeud, ANom);
}

TNoeudXml TXmlUtilitaire::AjouterNoeud(const TNoeudXml& AParent, std::string_view ANom) {
  TNoeudXml parent = AParent;
  TNoeudXml noeud = parent.CreerElement(ANom);
  parent.AjouterFils(noeud);
  return noeud;
}

TNoeudXml TXmlUtilitaire::CreerNoeudTexte(const TNoeudXml& AParent, std::string_view ANom,
                                          std::string_view ATexte) {
  TNoeudXml noeud = AjouterNoeud(AParent, ANom);
  TNoeudXml texte;
  try {
    texte = noeud.CreerTexte(ATexte);
  } catch (const Exception&) {
    texte = noeud.CreerTexte("");
  }
  noeud.AjouterFils(texte);
  return noeud;
}

bool TXmlUtilitaire::GetNoeud(TNoeudXml& ANoeud, const TNoeudXml& AParent, std::string_view ANom) {
  if (!AParent)
    ANoeud = TNoeudXml();
  else if (ANom.empty())
    ANoeud = AParent;
  else
    GetFirst(ANoeud, AParent, ANom);
  return static_cast<bool>(ANoeud);
}

bool TXmlUtilitaire::GetNoeudTexte(std::string& ATexte, const TNoeudXml& ANoeud,
                                   std::string_view ANom) {
  TNoeudXml noeud;
  if (!GetNoeud(noeud, ANoeud, ANom)) return false;
  try {
    static const TEntitesXml entites;
    ATexte = DecoderEntites(noeud.Texte(), entites, false);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

bool TXmlUtilitaire::GetAttribut(std::string& AValeur, const TNoeudXml& AParent,
                                 std::string_view AAttribut, std::string_view ANom) {
  TNoeudXml noeud;
  if (!GetNoeud(noeud, AParent, ANom)) return false;
  try {
    if (noeud.Type() != TypeNoeudXml::Element || !noeud.AttributPresent(AAttribut)) return false;
    AValeur = noeud.Attribut(AAttribut);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

uint32_t TXmlUtilitaire::GetCardinalAttribut(const TNoeudXml& AParent, std::string_view AAttribut,
                                             std::string_view ANom) {
  std::string valeur;
  return GetAttribut(valeur, AParent, AAttribut, ANom) ? THttpChaine::StringToCardinal(valeur) : 0;
}

bool TXmlUtilitaire::AjouterAttribut(const TNoeudXml& AParent, std::string_view ANom,
                                     std::string_view AValeur, std::string_view AAttribut) {
  TNoeudXml noeud;
  if (!GetNoeud(noeud, AParent, ANom)) return false;
  noeud.SetAttribut(AAttribut, AValeur);
  return true;
}

void TXmlUtilitaire::DetruireNoeud(const TNoeudXml& ANoeud, std::string_view ANom) {
  TNoeudXml noeud;
  if (!GetNoeud(noeud, ANoeud, ANom)) return;
  TNoeudXml parent = noeud.Parent();
  if (parent) parent.RetirerFils(noeud);
}

bool TXmlUtilitaire::EstTailleCorrecte(std::string& ATexte, int32_t AMax, int32_t AMaxParDefaut) {
  int32_t maximum = AMax == -1 ? AMaxParDefaut : AMax;
  // Characters count as UTF-16 units, and a character is never cut in two.
  if (maximum > 0 && LongueurUtf16(ATexte) > maximum) {
    std::u16string unites = Utf8VersUtf16(ATexte);
    size_t taille = static_cast<size_t>(maximum);
    if (taille > 0 && unites[taille - 1] >= 0xD800 && unites[taille - 1] <= 0xDBFF) --taille;
    ATexte = Utf16VersUtf8(std::u16string_view(unites).substr(0, taille));
  }
  return true;
}

}  // namespace calvane
