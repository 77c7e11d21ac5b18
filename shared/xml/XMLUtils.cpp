/*
 * Reads and edits XML nodes through XPath and keeps a readable layout when it changes a tree.
 * Typed reads fall back to a default from the caller, and the XmlAjouter functions append without
 * layout. TXMLFormateur instead stores line breaks and tabs as text nodes around the children: its
 * adding methods end in one AjouterElement that writes them, and removing and moving count on
 * finding them there. Moving an element takes a neighbouring comment along, and sorting is a
 * series of such moves.
 */
#include "shared/xml/XMLUtils.h"

#include <algorithm>
#include <charconv>

#include "foundation/texte/Utf16.h"
#include "platform/texte/Casse.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

namespace {

constexpr std::string_view KFinDeLigne = "\r\n";

// Mise(2) gives CR LF and two tabs; a negative depth gives no tabs.
std::string Mise(int32_t AProfondeur) {
  return std::string(KFinDeLigne) +
         std::string(static_cast<size_t>(std::max(0, AProfondeur)), '\t');
}

bool EstTexte(const TNoeudXml& ANoeud) {
  return ANoeud.Type() == TypeNoeudXml::Texte;
}
bool EstCommentaire(const TNoeudXml& ANoeud) {
  return ANoeud.Type() == TypeNoeudXml::Commentaire;
}

// A decimal 32-bit integer with an optional sign, nothing around it.
std::optional<int32_t> EntierDecimal(std::string_view ATexte) {
  // from_chars accepts a minus sign but no plus, so the plus is taken off first.
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  // Text left over counts as a failure, as does overflow: "12 " and "2147483648" give no value.
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    return std::nullopt;
  return valeur;
}

}  // namespace

std::vector<TNoeudXml> XmlSelectionnerNoeuds(const TNoeudXml& ANoeud, std::string_view AXPath) {
  return ANoeud.SelectionnerNoeuds(AXPath);
}

TNoeudXml XmlSelectionnerNoeud(const TNoeudXml& ANoeud, std::string_view AXPath) {
  return ANoeud.SelectionnerNoeud(AXPath);
}

bool XmlNoeudExiste(const TNoeudXml& ANoeud, std::string_view AXPath) {
  return static_cast<bool>(ANoeud.SelectionnerNoeud(AXPath));
}

std::string XmlTexteDuChemin(const TNoeudXml& ANoeud, std::string_view AXPath) {
  const TNoeudXml noeud = ANoeud.SelectionnerNoeud(AXPath);
  return noeud ? noeud.Valeur() : std::string();
}

// Looks at direct text children only: text inside a child element is not returned.
std::string XmlTexteNoeud(const TNoeudXml& ANoeud) {
  return XmlTexteDuChemin(ANoeud, "text()");
}

std::string XmlLireTexte(const TNoeudXml& ANoeud, std::string_view AXPath,
                         std::string_view ADefaut) {
  // ADefaut stands in only for a missing node; a node that exists without text gives "".
  const TNoeudXml noeud = ANoeud.SelectionnerNoeud(AXPath);
  return noeud ? XmlTexteNoeud(noeud) : std::string(ADefaut);
}

int32_t XmlLireEntier(const TNoeudXml& ANoeud, std::string_view AXPath, int32_t ADefaut) {
  return EntierDecimal(XmlLireTexte(ANoeud, AXPath, "")).value_or(ADefaut);
}

bool XmlLireBooleen(const TNoeudXml& ANoeud, std::string_view AXPath, bool ADefaut) {
  const std::string texte = XmlLireTexte(ANoeud, AXPath, "");
  // After this test, anything but "true" in whatever case is false, "1" included.
  if (texte.empty()) return ADefaut;
  return EnMinuscules(texte) == "true";
}

namespace {

// Nom is a view into the parsed data, so it holds only while that string is unchanged; Debut and
// Fin are byte offsets. In href="a.xsl" type="x" the pairs span 0 to 12 and 13 to 21.
struct TPseudoAttribut {
  size_t Debut = 0;  // from the name
  size_t Fin = 0;    // past the closing quote
  std::string_view Nom;
};

bool EstBlanc(char ACaractere) {
  return ACaractere == ' ' || ACaractere == '\t' || ACaractere == '\r' || ACaractere == '\n';
}

// The name="value" pairs of a processing instruction's data; nothing when the data is not made
// of such pairs only (the instruction then has no attribute map).
std::optional<std::vector<TPseudoAttribut>> PseudoAttributs(std::string_view AData) {
  std::vector<TPseudoAttribut> attributs;
  size_t i = 0;
  auto blancs = [&] {
    while (i < AData.size() && EstBlanc(AData[i])) ++i;
  };
  blancs();
  while (i < AData.size()) {
    TPseudoAttribut attribut;
    attribut.Debut = i;
    while (i < AData.size() && !EstBlanc(AData[i]) && AData[i] != '=' && AData[i] != '"' &&
           AData[i] != '\'')
      ++i;
    attribut.Nom = AData.substr(attribut.Debut, i - attribut.Debut);
    blancs();
    if (attribut.Nom.empty() || i >= AData.size() || AData[i] != '=') return std::nullopt;
    ++i;
    blancs();
    if (i >= AData.size() || (AData[i] != '"' && AData[i] != '\'')) return std::nullopt;
    // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
    const size_t fin = AData.find(AData[i], i + 1);
    if (fin == std::string_view::npos) return std::nullopt;
    i = attribut.Fin = fin + 1;
    if (i < AData.size() && !EstBlanc(AData[i])) return std::nullopt;
    attributs.push_back(attribut);
    blancs();
  }
  return attributs;
}

// Sets or removes a pseudo-attribute of a processing instruction (such as href of
// xml-stylesheet); the value is written between double quotes, its markup as entities.
void EcrirePseudoAttribut(TNoeudXml ANoeud, std::string_view ANom,
                          const std::optional<std::string>& AValeur) {
  std::string data = ANoeud.Valeur();
  const auto attributs = PseudoAttributs(data);
  if (!attributs) return;
  std::string nouveau;
  if (AValeur) {
    nouveau = std::string(ANom) + "=\"";
    for (char c : *AValeur) {
      switch (c) {
        case '&':
          nouveau += "&amp;";
          break;
        case '<':
          nouveau += "&lt;";
          break;
        case '>':
          nouveau += "&gt;";
          break;
        case '"':
          nouveau += "&quot;";
          break;
        default:
          nouveau += c;
      }
    }
    nouveau += '"';
  }
  const auto present = std::find_if(attributs->begin(), attributs->end(),
                                    [&](const TPseudoAttribut& a) { return a.Nom == ANom; });
  if (present != attributs->end()) {
    // Setting a value replaces the pair in place. Removing b from a="1" b="2" widens 6..11 to
    // 5..11 and leaves a="1"; removing a widens 0..5 to 0..6 and leaves b="2".
    size_t debut = present->Debut, fin = present->Fin;
    if (!AValeur) {
      // The attribute goes with the blanks that separated it from the previous one.
      while (debut > 0 && EstBlanc(data[debut - 1])) --debut;
      if (debut == 0)
        while (fin < data.size() && EstBlanc(data[fin])) ++fin;
    }
    data.replace(debut, fin - debut, nouveau);
  } else if (AValeur) {
    while (!data.empty() && EstBlanc(data.back())) data.pop_back();
    data += (data.empty() ? "" : " ") + nouveau;
  } else {
    return;
  }
  ANoeud.SetValeur(data);
}

}  // namespace

// No value removes the attribute, while an empty string sets it to empty.
void XmlEcrireAttribut(TNoeudXml ANoeud, std::string_view ANom,
                       const std::optional<std::string>& AValeur) {
  switch (ANoeud.Type()) {
    case TypeNoeudXml::Element:
      if (AValeur)
        ANoeud.SetAttribut(ANom, *AValeur);
      else
        ANoeud.SupprimerAttribut(ANom);
      return;
    case TypeNoeudXml::Instruction:
      EcrirePseudoAttribut(ANoeud, ANom, AValeur);
      return;
    default:
      // No other node kind has attributes.
      return;
  }
}

std::string XmlLireAttribut(const TNoeudXml& ANoeud, std::string_view ANom) {
  return ANoeud.Attribut(ANom);
}

TNoeudXml XmlAjouterElementTexte(TNoeudXml APere, std::string_view ANom, std::string_view ATexte) {
  TNoeudXml element = APere.CreerElement(ANom);
  // An empty text adds no node, so the element stays without children.
  if (!ATexte.empty()) element.AjouterFils(element.CreerTexte(ATexte));
  APere.AjouterFils(element);
  return element;
}

TNoeudXml XmlAjouterElementBooleen(TNoeudXml APere, std::string_view ANom, bool AValeur) {
  return XmlAjouterElementTexte(APere, ANom, AValeur ? "true" : "false");
}

TNoeudXml XmlAjouterElementEntier(TNoeudXml APere, std::string_view ANom, int32_t AValeur) {
  return XmlAjouterElementTexte(APere, ANom, std::to_string(AValeur));
}

// XPath 1.0 literals have no escape, so a text holding both kinds of quote is built by concat:
// a"b'c becomes concat("a",'"',"b'c"). Each piece ends in a comma, and the last comma becomes the
// closing parenthesis.
std::string XmlLitteralXPath(std::string_view ATexte) {
  if (ATexte.find('"') == std::string_view::npos) return "\"" + std::string(ATexte) + "\"";
  if (ATexte.find('\'') == std::string_view::npos) return "'" + std::string(ATexte) + "'";
  std::string litteral = "concat(";
  size_t debut = 0;
  while (debut < ATexte.size()) {
    const size_t guillemet = ATexte.find('"', debut);
    if (guillemet != debut) {
      const size_t fin = guillemet == std::string_view::npos ? ATexte.size() : guillemet;
      litteral += "\"" + std::string(ATexte.substr(debut, fin - debut)) + "\",";
      debut = fin;
    }
    if (debut < ATexte.size()) {
      litteral += "'\"',";
      ++debut;
    }
  }
  litteral.back() = ')';
  return litteral;
}

// ---- TXMLFormateur ----

int32_t TXMLFormateur::Indentation(const TNoeudXml& ADOMNode) {
  // Starts at -1 so that the root element has depth 0 and its children 1; the document itself
  // gives -1.
  int32_t profondeur = -1;
  for (TNoeudXml n = ADOMNode; n && n.Type() != TypeNoeudXml::Document; n = n.Parent())
    ++profondeur;
  return profondeur;
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANodePere, TNoeudXml ANodeSource,
                                        const TNoeudXml& ANodeBefore) {
  const int32_t profondeur = Indentation(ANodePere);
  // An empty parent at depth 1 gets CR LF and two tabs before the child, then CR LF and one tab
  // after it for its closing tag.
  if (!ANodePere.PremierFils()) {
    ANodePere.AjouterFils(ANodePere.CreerTexte(Mise(profondeur + 1)));
  } else if (!ANodeBefore) {
    TNoeudXml dernier = ANodePere.DernierFils();
    // In a parent already laid out, the last text indents the closing tag; one more tab turns it
    // into the indentation of a child.
    if (EstTexte(dernier)) dernier.SetValeur(dernier.Valeur() + "\t");
  }
  if (ANodeBefore) {
    ANodePere.InsererAvant(ANodeSource, ANodeBefore);
    // The new node takes over the indentation already standing before ANodeBefore, so ANodeBefore
    // needs a fresh one.
    ANodePere.InsererAvant(ANodePere.CreerTexte(Mise(profondeur + 1)), ANodeBefore);
  } else {
    ANodePere.AjouterFils(ANodeSource);
    ANodePere.AjouterFils(ANodePere.CreerTexte(Mise(profondeur)));
  }
  return ANodeSource;
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANodePere, TNoeudXml ANodeSource,
                                        int32_t APosition) {
  TNoeudXml avant;
  // The position counts sibling nodes of whatever kind, layout texts and comments included; a
  // negative one, or one past the end, appends.
  if (APosition >= 0) {
    avant = ANodePere.PremierFils();
    for (int32_t i = 0; avant && i < APosition; ++i) avant = avant.Suivant();
  }
  return AjouterElement(ANodePere, ANodeSource, avant);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANodePere, std::string_view ATag,
                                        int32_t APosition) {
  return AjouterElement(ANodePere, ANodePere.CreerElement(ATag), APosition);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANodePere, std::string_view ATag,
                                        const TNoeudXml& ANodeBefore) {
  return AjouterElement(ANodePere, ANodePere.CreerElement(ATag), ANodeBefore);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANodePere, std::string_view ATag,
                                        const TNoeudXml& ANodeBefore, std::string_view AValeur) {
  TNoeudXml element = AjouterElement(ANodePere, ATag, ANodeBefore);
  element.AjouterFils(element.CreerTexte(AValeur));
  return element;
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANodePere, std::string_view ATag,
                                        int32_t APosition, std::string_view AValeur) {
  TNoeudXml element = AjouterElement(ANodePere, ATag, APosition);
  element.AjouterFils(element.CreerTexte(AValeur));
  return element;
}

TNoeudXml TXMLFormateur::AjouterCommentaire(TNoeudXml ANodePere, std::string_view ACommentaire,
                                            const TNoeudXml& ANodeBefore) {
  std::string texte;
  if (ACommentaire == "*") {
    // The row loses four characters per level of the parent, 89 at depth 0 and 81 at depth 2, so
    // that rows end in the same column where a tab shows as four.
    texte.assign(static_cast<size_t>(std::max(0, 89 - 4 * Indentation(ANodePere))), '*');
  } else {
    texte.assign(ACommentaire);
    // XML forbids "--" inside a comment; "a---b" becomes "a==-b".
    for (size_t i = texte.find("--"); i != std::string::npos; i = texte.find("--", i + 2))
      texte.replace(i, 2, "==");
    // A comment may not end with "-" either: the file would not read back.
    if (!texte.empty() && texte.back() == '-') texte.back() = '=';
  }
  return AjouterElement(ANodePere, ANodePere.CreerCommentaire(texte), ANodeBefore);
}

void TXMLFormateur::AjouterCommentaireTitre(TNoeudXml ANodePere, std::string_view ACommentaire,
                                            const TNoeudXml& ANodeBefore) {
  AjouterCommentaire(ANodePere, "*", ANodeBefore);
  if (!ACommentaire.empty()) {
    // Pads the title to the width of the star rows: 7 letters under a parent at depth 1 need 85 -
    // 4 - 7 = 74 blanks, which with the title and its four side blanks makes 85. Counting UTF-16
    // units makes "é" one, not two bytes. A longer title is not cut.
    const int32_t blancs = 85 - 4 * Indentation(ANodePere) - LongueurUtf16(ACommentaire);
    std::string titre = "  " + std::string(ACommentaire) + "  ";
    titre.append(static_cast<size_t>(std::max(0, blancs)), ' ');
    AjouterCommentaire(ANodePere, titre, ANodeBefore);
  }
  AjouterCommentaire(ANodePere, "*", ANodeBefore);
}

void TXMLFormateur::AjouterXML(TNoeudXml ANodePere, std::string_view AContenu) {
  // The wrapper lets AContenu hold several top-level nodes. Parsing comes before ANodePere is
  // touched, and the nodes belong to another document, hence the imported copies.
  const TDocumentXml fragment = TDocumentXml::Charger("<root>" + std::string(AContenu) + "</root>");
  for (const TNoeudXml& fils : fragment.ElementDocument().Fils())
    AjouterElement(ANodePere, ANodePere.ImporterCopie(fils), TNoeudXml());
}

void TXMLFormateur::SupprimerElement(TNoeudXml ANode) {
  TNoeudXml pere = ANode.Parent();
  if (!pere) return;
  const TNoeudXml precedent = ANode.Precedent();
  const TNoeudXml suivant = ANode.Suivant();
  TNoeudXml cp = precedent;
  while (cp && EstTexte(cp)) cp = cp.Precedent();
  TNoeudXml cn = suivant;
  while (cn && EstTexte(cn)) cn = cn.Suivant();

  if (precedent && !suivant && EstTexte(precedent)) {
    TNoeudXml texte = precedent;
    // With the last child gone, this text stands before the parent's closing tag, so it takes the
    // parent's indentation.
    texte.SetValeur(Mise(Indentation(pere)));
  } else if (cp && EstCommentaire(cp) && ((cn && EstCommentaire(cn)) || !suivant)) {
    while (ANode.Precedent() != cp) pere.RetirerFils(ANode.Precedent());
    // A comment right before is taken as the node's own when another comment follows or nothing
    // does, and goes with it.
    SupprimerElement(cp);
  } else if (cn && EstCommentaire(cn) && !precedent) {
    while (ANode.Suivant() != cn) pere.RetirerFils(ANode.Suivant());
    SupprimerElement(cn);
  } else if (precedent && suivant && EstTexte(precedent) && EstTexte(suivant)) {
    // Of the two texts around the node one is enough; the later one stays, as it indents what
    // follows.
    pere.RetirerFils(precedent);
  }
  pere.RetirerFils(ANode);
}

namespace {

// The comment next to ANode on one side, directly or past one text node.
TNoeudXml CommentaireVoisin(const TNoeudXml& ANode, bool AApres) {
  auto voisin = [AApres](const TNoeudXml& n) { return AApres ? n.Suivant() : n.Precedent(); };
  TNoeudXml n = voisin(ANode);
  if (n && EstTexte(n)) n = voisin(n);
  return n && EstCommentaire(n) ? n : TNoeudXml();
}

void Deplacer(TNoeudXml ANode, const TNoeudXml& AX) {
  TNoeudXml pere = ANode.Parent();
  // The comment is looked for after ANode first when AX is a node other than a comment, otherwise
  // before it; the other side is the second choice.
  const bool apresDAbord = AX && !EstCommentaire(AX);
  bool apres = apresDAbord;
  TNoeudXml commentaire = CommentaireVoisin(ANode, apres);
  if (!commentaire) {
    apres = !apres;
    commentaire = CommentaireVoisin(ANode, apres);
  }
  if (commentaire && commentaire != AX) {
    auto versNode = [apres](const TNoeudXml& n) { return apres ? n.Precedent() : n.Suivant(); };
    auto auDela = [apres](const TNoeudXml& n) { return apres ? n.Suivant() : n.Precedent(); };
    if (TNoeudXml entre = versNode(commentaire); entre && EstTexte(entre)) pere.RetirerFils(entre);
    if (TNoeudXml autre = auDela(commentaire); autre && EstTexte(autre) && autre != AX)
      pere.RetirerFils(autre);
    // The comment goes in before ANode does, so it ends up just ahead of it.
    TXMLFormateur::AjouterElement(pere, commentaire, AX);
  }
  // ANode can be its own insertion point, as when DescendreElement finds it right after ADest; it
  // then stays in place.
  if (ANode != AX) TXMLFormateur::AjouterElement(pere, ANode, AX);
}

}  // namespace

void TXMLFormateur::MonterElement(TNoeudXml ANode, TNoeudXml ADest) {
  TNoeudXml x = ADest;
  if (!EstCommentaire(ADest)) {
    TNoeudXml avant = ADest.Precedent();
    if (avant && EstTexte(avant)) {
      // The comment ahead of ADest becomes the insertion point, so the moved node does not come
      // between the two.
      if (TNoeudXml c = avant.Precedent(); c && EstCommentaire(c)) x = c;
    } else if (avant && EstCommentaire(avant)) {
      x = avant;
    }
  }
  Deplacer(ANode, x);
}

// The first node after ADest that is not text is the insertion point; with none, ANode is appended
// at the end.
void TXMLFormateur::DescendreElement(TNoeudXml ANode, TNoeudXml ADest) {
  TNoeudXml x = ADest.Suivant();
  while (x && EstTexte(x)) x = x.Suivant();
  Deplacer(ANode, x);
}

// Each pass walks the children, building a sorted list of the values seen so far. The first
// element with a greater value already seen moves up before it, and the walk restarts because the
// siblings changed: b, a, c becomes a, b, c in one pass, and a second finds nothing to move.
bool TXMLFormateur::TrierNoeudsFils(TNoeudXml ANodePere, std::string_view AAttribut) {
  if (!ANodePere) return false;
  struct TValeur {
    std::string FTexte;
    TNoeudXml FElement;
  };
  bool deplace = false;
  // Each pass moves one element towards its place; the bound only guards against a loop.
  const size_t nombre = ANodePere.NombreFils();
  for (size_t passe = 0; passe <= nombre * nombre + 1; ++passe) {
    std::vector<TValeur> valeurs;
    bool bouge = false;
    for (TNoeudXml fils = ANodePere.PremierFils(); fils; fils = fils.Suivant()) {
      if (fils.Type() != TypeNoeudXml::Element) continue;
      std::string texte = fils.Attribut(AAttribut);
      size_t bas = 0, haut = valeurs.size();
      bool trouve = false;
      while (bas < haut) {
        const size_t milieu = (bas + haut) / 2;
        const int c = ComparerSelonLocale(valeurs[milieu].FTexte, texte, kComparaisonIgnorerCasse);
        if (c < 0) {
          bas = milieu + 1;
        } else {
          // An equal value is not listed twice; its element moves behind its equals, before the
          // next greater value: a, c, A becomes a, A, c.
          if (c == 0) trouve = true;
          haut = milieu;
        }
      }
      if (!trouve) valeurs.insert(valeurs.begin() + static_cast<ptrdiff_t>(bas), {texte, fils});
      if (bas + 1 < valeurs.size()) {
        MonterElement(fils, valeurs[bas + 1].FElement);
        bouge = true;
        break;
      }
    }
    if (!bouge) break;
    deplace = true;
  }
  return deplace;
}

}  // namespace calvane
