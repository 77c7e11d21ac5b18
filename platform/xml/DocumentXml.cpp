#include "platform/xml/DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace calvane {

struct TDonneesDocumentXml {
  xmlDocPtr FDoc = nullptr;
  // Nodes created here or removed from the tree: freed with the document unless they sit in
  // a tree again by then.
  std::unordered_set<xmlNodePtr> FDetaches;
  // Prefixes bound for XPath selections, with their URIs.
  std::vector<std::pair<std::string, std::string>> FPrefixesXPath;

  explicit TDonneesDocumentXml(xmlDocPtr ADoc) : FDoc(ADoc) {}
  ~TDonneesDocumentXml() {
    std::vector<xmlNodePtr> racines;
    for (xmlNodePtr noeud : FDetaches)
      if (noeud->parent == nullptr) racines.push_back(noeud);
    for (xmlNodePtr noeud : racines) xmlFreeNode(noeud);
    xmlFreeDoc(FDoc);
  }
  TDonneesDocumentXml(const TDonneesDocumentXml&) = delete;
  TDonneesDocumentXml& operator=(const TDonneesDocumentXml&) = delete;
};

namespace {

const xmlChar* TexteLibxml(const std::string& ATexte) {
  return reinterpret_cast<const xmlChar*>(ATexte.c_str());
}

std::string Chaine(const xmlChar* ATexte) {
  return ATexte ? reinterpret_cast<const char*>(ATexte) : "";
}

// Takes over a string that libxml2 allocated.
std::string ChaineLiberee(xmlChar* ATexte) {
  std::string resultat = Chaine(ATexte);
  xmlFree(ATexte);
  return resultat;
}

xmlNodePtr NoeudLibxml(void* APointeur) {
  return static_cast<xmlNodePtr>(APointeur);
}

bool EstDocument(xmlNodePtr ANoeud) {
  return ANoeud->type == XML_DOCUMENT_NODE || ANoeud->type == XML_HTML_DOCUMENT_NODE;
}

int Profondeur(xmlNodePtr ARacine, int AMax) {
  // Iterative walk: the depth of what was read must not drive our own recursion.
  int profondeur = 0, maximum = 0;
  xmlNodePtr n = ARacine;
  while (n) {
    if ((n->type == XML_ELEMENT_NODE || n == ARacine) && n->children) {
      n = n->children;
      if (++profondeur > maximum) maximum = profondeur;
      if (maximum > AMax) return maximum;
      continue;
    }
    while (n && !n->next && n != ARacine) {
      n = n->parent;
      --profondeur;
    }
    if (!n || n == ARacine) break;
    n = n->next;
  }
  return maximum;
}

}  // namespace

// ---- TNoeudXml ----

void TNoeudXml::Verifier() const {
  if (!FNoeud) throw EXmlPlateforme("noeud XML nul");
}

TypeNoeudXml TNoeudXml::Type() const {
  if (!FNoeud) return TypeNoeudXml::Aucun;
  switch (NoeudLibxml(FNoeud)->type) {
    case XML_ELEMENT_NODE:
      return TypeNoeudXml::Element;
    case XML_ATTRIBUTE_NODE:
      return TypeNoeudXml::Attribut;
    case XML_TEXT_NODE:
      return TypeNoeudXml::Texte;
    case XML_CDATA_SECTION_NODE:
      return TypeNoeudXml::CData;
    case XML_COMMENT_NODE:
      return TypeNoeudXml::Commentaire;
    case XML_PI_NODE:
      return TypeNoeudXml::Instruction;
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
      return TypeNoeudXml::Document;
    default:
      return TypeNoeudXml::Autre;
  }
}

std::string TNoeudXml::Nom() const {
  Verifier();
  const xmlNodePtr n = NoeudLibxml(FNoeud);
  switch (Type()) {
    case TypeNoeudXml::Element:
    case TypeNoeudXml::Attribut:
      if (n->ns && n->ns->prefix) return Chaine(n->ns->prefix) + ":" + Chaine(n->name);
      return Chaine(n->name);
    case TypeNoeudXml::Texte:
      return "#text";
    case TypeNoeudXml::CData:
      return "#cdata-section";
    case TypeNoeudXml::Commentaire:
      return "#comment";
    case TypeNoeudXml::Document:
      return "#document";
    default:
      return Chaine(n->name);
  }
}

std::string TNoeudXml::NomLocal() const {
  Verifier();
  switch (Type()) {
    case TypeNoeudXml::Element:
    case TypeNoeudXml::Attribut:
    case TypeNoeudXml::Instruction:
      return Chaine(NoeudLibxml(FNoeud)->name);
    default:
      return Nom();
  }
}

std::string TNoeudXml::Valeur() const {
  Verifier();
  switch (Type()) {
    case TypeNoeudXml::Texte:
    case TypeNoeudXml::CData:
    case TypeNoeudXml::Commentaire:
    case TypeNoeudXml::Instruction:
    case TypeNoeudXml::Attribut:
      return ChaineLiberee(xmlNodeGetContent(NoeudLibxml(FNoeud)));
    default:
      return {};
  }
}

void TNoeudXml::SetValeur(std::string_view AValeur) {
  Verifier();
  switch (Type()) {
    case TypeNoeudXml::Texte:
    case TypeNoeudXml::CData:
    case TypeNoeudXml::Commentaire:
    case TypeNoeudXml::Instruction: {
      const std::string valeur(AValeur);
      xmlNodeSetContentLen(NoeudLibxml(FNoeud), TexteLibxml(valeur),
                           static_cast<int>(valeur.size()));
      return;
    }
    default:
      throw EXmlPlateforme("ce noeud XML n'a pas de valeur modifiable");
  }
}

std::string TNoeudXml::Texte() const {
  Verifier();
  return ChaineLiberee(xmlNodeGetContent(NoeudLibxml(FNoeud)));
}

TNoeudXml TNoeudXml::Parent() const {
  Verifier();
  return {FDocument, NoeudLibxml(FNoeud)->parent};
}
TNoeudXml TNoeudXml::PremierFils() const {
  Verifier();
  return {FDocument, NoeudLibxml(FNoeud)->type == XML_ATTRIBUTE_NODE
                         ? nullptr
                         : NoeudLibxml(FNoeud)->children};
}
TNoeudXml TNoeudXml::DernierFils() const {
  Verifier();
  return {FDocument,
          NoeudLibxml(FNoeud)->type == XML_ATTRIBUTE_NODE ? nullptr : NoeudLibxml(FNoeud)->last};
}
TNoeudXml TNoeudXml::Precedent() const {
  Verifier();
  return {FDocument, NoeudLibxml(FNoeud)->prev};
}
TNoeudXml TNoeudXml::Suivant() const {
  Verifier();
  return {FDocument, NoeudLibxml(FNoeud)->next};
}

std::vector<TNoeudXml> TNoeudXml::Fils() const {
  std::vector<TNoeudXml> fils;
  for (TNoeudXml n = PremierFils(); n; n = n.Suivant()) fils.push_back(n);
  return fils;
}

size_t TNoeudXml::NombreFils() const {
  size_t nombre = 0;
  for (TNoeudXml n = PremierFils(); n; n = n.Suivant()) ++nombre;
  return nombre;
}

TNoeudXml TNoeudXml::Document() const {
  Verifier();
  return {FDocument, reinterpret_cast<xmlNodePtr>(FDocument->FDoc)};
}

bool TNoeudXml::AttributPresent(std::string_view ANom) const {
  if (Type() != TypeNoeudXml::Element) throw EXmlPlateforme("attribut d'un noeud non élément");
  return xmlHasProp(NoeudLibxml(FNoeud), TexteLibxml(std::string(ANom))) != nullptr;
}

std::string TNoeudXml::Attribut(std::string_view ANom) const {
  if (Type() != TypeNoeudXml::Element) throw EXmlPlateforme("attribut d'un noeud non élément");
  return ChaineLiberee(xmlGetProp(NoeudLibxml(FNoeud), TexteLibxml(std::string(ANom))));
}

void TNoeudXml::SetAttribut(std::string_view ANom, std::string_view AValeur) {
  if (Type() != TypeNoeudXml::Element) throw EXmlPlateforme("attribut d'un noeud non élément");
  if (!xmlSetProp(NoeudLibxml(FNoeud), TexteLibxml(std::string(ANom)),
                  TexteLibxml(std::string(AValeur))))
    throw EXmlPlateforme("attribut XML refusé : " + std::string(ANom));
}

void TNoeudXml::SupprimerAttribut(std::string_view ANom) {
  if (Type() != TypeNoeudXml::Element) throw EXmlPlateforme("attribut d'un noeud non élément");
  if (xmlAttrPtr attribut = xmlHasProp(NoeudLibxml(FNoeud), TexteLibxml(std::string(ANom))))
    xmlRemoveProp(attribut);
}

TNoeudXml TNoeudXml::CreerElement(std::string_view ANom) const {
  Verifier();
  const std::string nom(ANom);
  if (xmlValidateName(TexteLibxml(nom), 0) != 0)
    throw EXmlPlateforme("nom d'élément XML invalide : " + nom);
  xmlNodePtr n = xmlNewDocNode(FDocument->FDoc, nullptr, TexteLibxml(nom), nullptr);
  if (!n) throw EXmlPlateforme("création d'élément XML impossible");
  FDocument->FDetaches.insert(n);
  return {FDocument, n};
}

TNoeudXml TNoeudXml::CreerTexte(std::string_view ATexte) const {
  Verifier();
  const std::string texte(ATexte);
  xmlNodePtr n =
      xmlNewDocTextLen(FDocument->FDoc, TexteLibxml(texte), static_cast<int>(texte.size()));
  if (!n) throw EXmlPlateforme("création de texte XML impossible");
  FDocument->FDetaches.insert(n);
  return {FDocument, n};
}

TNoeudXml TNoeudXml::CreerCommentaire(std::string_view ATexte) const {
  Verifier();
  xmlNodePtr n = xmlNewDocComment(FDocument->FDoc, TexteLibxml(std::string(ATexte)));
  if (!n) throw EXmlPlateforme("création de commentaire XML impossible");
  FDocument->FDetaches.insert(n);
  return {FDocument, n};
}

TNoeudXml TNoeudXml::CreerCData(std::string_view ATexte) const {
  Verifier();
  const std::string texte(ATexte);
  xmlNodePtr n =
      xmlNewCDataBlock(FDocument->FDoc, TexteLibxml(texte), static_cast<int>(texte.size()));
  if (!n) throw EXmlPlateforme("création de section CDATA impossible");
  FDocument->FDetaches.insert(n);
  return {FDocument, n};
}

TNoeudXml TNoeudXml::ImporterCopie(const TNoeudXml& ASource) const {
  Verifier();
  ASource.Verifier();
  if (ASource.Type() == TypeNoeudXml::Document || ASource.Type() == TypeNoeudXml::Attribut)
    throw EXmlPlateforme("ce noeud XML ne peut pas être copié");
  xmlNodePtr n = xmlDocCopyNode(NoeudLibxml(ASource.FNoeud), FDocument->FDoc, 1);
  if (!n) throw EXmlPlateforme("copie de noeud XML impossible");
  FDocument->FDetaches.insert(n);
  return {FDocument, n};
}

void TNoeudXml::InsererAvant(const TNoeudXml& ANouveau, const TNoeudXml& AReference) {
  Verifier();
  ANouveau.Verifier();
  const xmlNodePtr parent = NoeudLibxml(FNoeud);
  const xmlNodePtr nouveau = NoeudLibxml(ANouveau.FNoeud);
  const xmlNodePtr reference = NoeudLibxml(AReference.FNoeud);
  if (ANouveau.FDocument != FDocument) throw EXmlPlateforme("noeud XML d'un autre document");
  if (parent->type != XML_ELEMENT_NODE && !EstDocument(parent))
    throw EXmlPlateforme("ce noeud XML ne peut pas avoir de fils");
  if (nouveau->type == XML_ATTRIBUTE_NODE || EstDocument(nouveau))
    throw EXmlPlateforme("ce noeud XML ne peut pas être inséré");
  if (reference && reference->parent != parent)
    throw EXmlPlateforme("le noeud de référence n'est pas un fils");
  if (reference == nouveau) return;
  for (xmlNodePtr a = parent; a; a = a->parent)
    if (a == nouveau) throw EXmlPlateforme("un noeud XML ne peut pas contenir son ancêtre");
  if (nouveau->parent) {
    xmlUnlinkNode(nouveau);
    FDocument->FDetaches.insert(nouveau);
  }
  // Linked by hand: the library's own insertions merge neighbouring texts, which would lose
  // the layout texts that are kept as separate nodes.
  nouveau->parent = parent;
  if (reference) {
    nouveau->next = reference;
    nouveau->prev = reference->prev;
    if (reference->prev)
      reference->prev->next = nouveau;
    else
      parent->children = nouveau;
    reference->prev = nouveau;
  } else {
    nouveau->next = nullptr;
    nouveau->prev = parent->last;
    if (parent->last)
      parent->last->next = nouveau;
    else
      parent->children = nouveau;
    parent->last = nouveau;
  }
}

void TNoeudXml::RetirerFils(const TNoeudXml& AFils) {
  Verifier();
  AFils.Verifier();
  if (NoeudLibxml(AFils.FNoeud)->parent != NoeudLibxml(FNoeud))
    throw EXmlPlateforme("ce noeud XML n'est pas un fils");
  xmlUnlinkNode(NoeudLibxml(AFils.FNoeud));
  FDocument->FDetaches.insert(NoeudLibxml(AFils.FNoeud));
}

std::vector<TNoeudXml> TNoeudXml::SelectionnerNoeuds(std::string_view AXPath) const {
  Verifier();
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> contexte(
      xmlXPathNewContext(FDocument->FDoc), &xmlXPathFreeContext);
  if (!contexte) throw EXmlPlateforme("contexte XPath impossible");
  contexte->node = NoeudLibxml(FNoeud);
  contexte->error = [](void*, xmlErrorPtr) {};  // reported by the exception below
  for (const auto& [prefixe, uri] : FDocument->FPrefixesXPath)
    if (xmlXPathRegisterNs(contexte.get(), TexteLibxml(prefixe), TexteLibxml(uri)) != 0)
      throw EXmlPlateforme("préfixe XPath invalide : " + prefixe);
  const std::string expression(AXPath);
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> resultat(
      xmlXPathEvalExpression(TexteLibxml(expression), contexte.get()), &xmlXPathFreeObject);
  if (!resultat) throw EXmlPlateforme("expression XPath invalide : " + expression);
  std::vector<TNoeudXml> noeuds;
  if (resultat->type == XPATH_NODESET && resultat->nodesetval) {
    const xmlNodeSetPtr ensemble = resultat->nodesetval;
    for (int i = 0; i < ensemble->nodeNr; ++i) {
      xmlNodePtr n = ensemble->nodeTab[i];
      if (n->type == XML_NAMESPACE_DECL) continue;
      noeuds.push_back({FDocument, n});
    }
  } else if (resultat->type != XPATH_NODESET) {
    throw EXmlPlateforme("l'expression XPath ne désigne pas des noeuds : " + expression);
  }
  return noeuds;
}

TNoeudXml TNoeudXml::SelectionnerNoeud(std::string_view AXPath) const {
  auto noeuds = SelectionnerNoeuds(AXPath);
  return noeuds.empty() ? TNoeudXml() : noeuds.front();
}

// ---- TDocumentXml ----

TDocumentXml::TDocumentXml()
    : FDonnees(std::make_shared<TDonneesDocumentXml>(xmlNewDoc(BAD_CAST "1.0"))) {
  if (!FDonnees->FDoc) throw EXmlPlateforme("document XML impossible");
}

TDocumentXml TDocumentXml::Charger(std::string_view AContenu, const TLimitesLectureXml& ALimites) {
  if (AContenu.size() > ALimites.FTailleMax) throw EXmlPlateforme("texte XML trop grand");
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> contexte(xmlNewParserCtxt(),
                                                                        &xmlFreeParserCtxt);
  if (!contexte) throw EXmlPlateforme("analyseur XML impossible");
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                      (ALimites.FSansBlancs ? XML_PARSE_NOBLANKS : 0);
  xmlDocPtr doc = xmlCtxtReadMemory(contexte.get(), AContenu.data(),
                                    static_cast<int>(AContenu.size()), nullptr, nullptr, options);
  if (!doc) {
    std::string message = "XML mal formé";
    if (contexte->lastError.message)
      message += " : " + Chaine(BAD_CAST contexte->lastError.message);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
      message.pop_back();
    throw EXmlPlateforme(message);
  }
  TDocumentXml document(std::make_shared<TDonneesDocumentXml>(doc));
  if (Profondeur(reinterpret_cast<xmlNodePtr>(doc), ALimites.FProfondeurMax) >
      ALimites.FProfondeurMax)
    throw EXmlPlateforme("XML trop profond");
  return document;
}

TDocumentXml TDocumentXml::ChargerFichier(const std::string& ANomFichier,
                                          const TLimitesLectureXml& ALimites) {
  std::error_code erreur;
  const auto taille = std::filesystem::file_size(ANomFichier, erreur);
  if (erreur) throw EXmlPlateforme("fichier XML illisible : " + ANomFichier);
  if (taille > ALimites.FTailleMax) throw EXmlPlateforme("fichier XML trop grand : " + ANomFichier);
  std::ifstream fichier(ANomFichier, std::ios::binary);
  if (!fichier) throw EXmlPlateforme("fichier XML illisible : " + ANomFichier);
  std::string contenu;
  contenu.resize(static_cast<size_t>(taille));
  fichier.read(contenu.data(), static_cast<std::streamsize>(contenu.size()));
  contenu.resize(static_cast<size_t>(fichier.gcount()));
  return Charger(contenu, ALimites);
}

TNoeudXml TDocumentXml::Noeud() const {
  return {FDonnees, reinterpret_cast<xmlNodePtr>(FDonnees->FDoc)};
}

TNoeudXml TDocumentXml::ElementDocument() const {
  return {FDonnees, xmlDocGetRootElement(FDonnees->FDoc)};
}

void TDocumentXml::SetElementDocument(const TNoeudXml& AElement) {
  if (AElement.Type() != TypeNoeudXml::Element || AElement.FDocument != FDonnees)
    throw EXmlPlateforme("élément de document invalide");
  TNoeudXml ancien = ElementDocument();
  TNoeudXml document = Noeud();
  if (ancien == AElement) return;
  document.InsererAvant(AElement, ancien);
  if (ancien) document.RetirerFils(ancien);
}

void TDocumentXml::DeclarerPrefixeXPath(std::string_view APrefixe, std::string_view AUri) {
  for (auto& [prefixe, uri] : FDonnees->FPrefixesXPath)
    if (prefixe == APrefixe) {
      uri = AUri;
      return;
    }
  FDonnees->FPrefixesXPath.emplace_back(APrefixe, AUri);
}

std::vector<std::string> TDocumentXml::EspacesDeNomsDeclares() const {
  std::vector<std::string> uris;
  std::unordered_set<std::string> vus;
  // Iterative walk, as for the depth: the tree was read from outside.
  const xmlNodePtr racine = xmlDocGetRootElement(FDonnees->FDoc);
  xmlNodePtr n = racine;
  while (n) {
    if (n->type == XML_ELEMENT_NODE)
      for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
        std::string uri = Chaine(ns->href);
        if (vus.insert(uri).second) uris.push_back(std::move(uri));
      }
    if (n->type == XML_ELEMENT_NODE && n->children) {
      n = n->children;
      continue;
    }
    while (n && n != racine && !n->next) n = n->parent;
    if (!n || n == racine) break;
    n = n->next;
  }
  return uris;
}

namespace {

// Rewrites line breaks outside markup: "&#13;" (a carriage return of a text) becomes a raw
// CR, and a lone LF becomes CR LF. Comments, CDATA sections, processing instructions and tags
// (attribute values keep their references) are copied as they are.
std::string LignesCRLF(const std::string& ATexte) {
  std::string sortie;
  sortie.reserve(ATexte.size() + ATexte.size() / 16);
  size_t i = 0;
  auto copierJusqua = [&](std::string_view AFin) {
    const size_t fin = ATexte.find(AFin, i);
    const size_t limite = fin == std::string::npos ? ATexte.size() : fin + AFin.size();
    sortie.append(ATexte, i, limite - i);
    i = limite;
  };
  while (i < ATexte.size()) {
    const std::string_view reste(ATexte.data() + i, ATexte.size() - i);
    if (reste.starts_with("<!--")) {
      copierJusqua("-->");
    } else if (reste.starts_with("<![CDATA[")) {
      copierJusqua("]]>");
    } else if (reste.starts_with("<?")) {
      copierJusqua("?>");
    } else if (reste.front() == '<') {
      copierJusqua(">");
    } else if (reste.starts_with("&#13;")) {
      sortie += '\r';
      i += 5;
    } else if (reste.front() == '\n') {
      if (sortie.empty() || sortie.back() != '\r') sortie += '\r';
      sortie += '\n';
      ++i;
    } else {
      sortie += reste.front();
      ++i;
    }
  }
  return sortie;
}

}  // namespace

std::string TDocumentXml::EnTexte(bool AIndenter, bool ALignesCRLF) const {
  xmlChar* memoire = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(FDonnees->FDoc, &memoire, &taille, "UTF-8", AIndenter ? 1 : 0);
  if (!memoire) throw EXmlPlateforme("écriture XML impossible");
  std::string texte(reinterpret_cast<const char*>(memoire), static_cast<size_t>(taille));
  xmlFree(memoire);
  return ALignesCRLF ? LignesCRLF(texte) : texte;
}

void TDocumentXml::Enregistrer(const std::string& ANomFichier, bool AIndenter,
                               bool ALignesCRLF) const {
  const std::string texte = EnTexte(AIndenter, ALignesCRLF);
  const std::string temporaire = ANomFichier + ".tmp";
  {
    std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
    fichier.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    fichier.close();
    if (!fichier) {
      std::error_code ignore;
      std::filesystem::remove(temporaire, ignore);
      throw EXmlPlateforme("fichier XML non enregistré : " + ANomFichier);
    }
  }
  std::error_code erreur;
  std::filesystem::rename(temporaire, ANomFichier, erreur);
  if (erreur) {
    std::filesystem::remove(temporaire, erreur);
    throw EXmlPlateforme("fichier XML non enregistré : " + ANomFichier);
  }
}

}  // namespace calvane
