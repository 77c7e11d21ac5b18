#include "services/notation/LivretsXml.h"

#include <filesystem>

#include "foundation/chemins/QSPath.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

struct TLecture {
  size_t Noeuds = 0;
  bool Depasse = false;
  // Counts a node before anything is kept for it.
  bool Compter() {
    if (++Noeuds > TLivretsXml::KNombreNoeudsMax) Depasse = true;
    return !Depasse;
  }
};

// The node's own text (text() of the node): its text and CDATA children, not its descendants'.
std::string TexteDirect(const TNoeudXml& ANoeud) {
  std::string texte;
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Texte || fils.Type() == TypeNoeudXml::CData)
      texte += fils.Valeur();
  return texte;
}

std::string AttributElement(const TNoeudXml& ANoeud, std::string_view ANom) {
  if (ANoeud.Type() != TypeNoeudXml::Element) return {};
  return ANoeud.Attribut(ANom);
}

TypeEnseignementLivret LireEnseignement(const TNoeudXml& ANoeud, int32_t ARang,
                                        TLecture& ALecture) {
  TypeEnseignementLivret enseignement{ARang, AttributElement(ANoeud, "nom"), {}};
  if (ANoeud.Type() != TypeNoeudXml::Element) return enseignement;
  int32_t rang = 0;
  for (const TNoeudXml& item : ANoeud.Fils()) {
    if (!ALecture.Compter()) break;
    ++rang;
    if (item.Type() != TypeNoeudXml::Element) continue;
    std::string libelle = TexteDirect(item);
    if (!libelle.empty()) enseignement.Items.push_back({rang, std::move(libelle)});
  }
  return enseignement;
}

TLimitesLectureXml LimitesLivrets() {
  TLimitesLectureXml limites;
  limites.FTailleMax = TLivretsXml::KTailleMax;
  limites.FProfondeurMax = TLivretsXml::KProfondeurMax;
  // Blank text between elements is no node of the structure: it takes no position.
  limites.FSansBlancs = true;
  return limites;
}

}  // namespace

bool TLivretsXml::Lire(std::string_view AContenu) {
  FFilieres.clear();
  if (AContenu.size() > KTailleMax) return false;
  try {
    return LireDocument(TDocumentXml::Charger(AContenu, LimitesLivrets()));
  } catch (const std::exception&) {
    FFilieres.clear();
    return false;
  }
}

bool TLivretsXml::LireFichier(const std::string& ANomFichier) {
  FFilieres.clear();
  try {
    return LireDocument(TDocumentXml::ChargerFichier(ANomFichier, LimitesLivrets()));
  } catch (const std::exception&) {
    FFilieres.clear();
    return false;
  }
}

bool TLivretsXml::LireDocument(const TDocumentXml& ADocument) {
  // A document type could declare entities that the labels would take in: the file's layout
  // has none, such a file is not read.
  for (TNoeudXml noeud = ADocument.Noeud().PremierFils(); noeud; noeud = noeud.Suivant())
    if (noeud.Type() == TypeNoeudXml::Autre) return false;
  TLecture lecture;
  for (const TNoeudXml& filiere : ADocument.Noeud().SelectionnerNoeuds("//filiere")) {
    if (!lecture.Compter()) break;
    TypeFiliereLivret lue{filiere.Attribut("nom"), {}};
    for (const TNoeudXml& bloc : filiere.Fils()) {
      if (!lecture.Compter()) break;
      TypeGenreLivret genre;
      if (!GenreEnseignementDeLibelle(AttributElement(bloc, "genre"), genre.Genre)) continue;
      int32_t rang = 0;
      for (const TNoeudXml& enseignement : bloc.Fils()) {
        if (!lecture.Compter()) break;
        ++rang;
        if (enseignement.Type() != TypeNoeudXml::Element) continue;
        genre.Enseignements.push_back(LireEnseignement(enseignement, rang, lecture));
      }
      lue.Genres.push_back(std::move(genre));
    }
    FFilieres.push_back(std::move(lue));
  }
  // A file beyond the bound is not read in part.
  if (lecture.Depasse) FFilieres.clear();
  return !lecture.Depasse;
}

std::string TLivretsXml::Fichier(const std::string& ADossier) {
  const std::string dossier = ADossier.empty() ? TPath::RepertoireModule() : ADossier;
  return (std::filesystem::path(dossier) / "Livrets.xml").string();
}

}  // namespace calvane
