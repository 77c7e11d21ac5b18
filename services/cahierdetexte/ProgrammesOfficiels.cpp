/*
 * Turns the curriculum XML into an in-memory tree of levels, subjects and nodes, then answers
 * lookups on it by exact label. LireFichier checks the size on disk and passes the bytes to Lire,
 * which parses them under limits and walks the elements, LireNoeud taking over below each subject.
 * One TLecture goes through the whole walk, so its count covers the file and not one branch. A
 * text that is refused or does not parse gives an object with no levels.
 */
#include "services/cahierdetexte/ProgrammesOfficiels.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/processus/Processus.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

constexpr std::string_view KDescriptif = "Descriptif";

// The count shared by the nested loops. The 200000th element still passes; the 200001st sets
// Depasse, which stays set, so every enclosing loop breaks at its next Compter and Lire can tell a
// cut walk from a finished one.
struct TLecture {
  size_t Elements = 0;
  bool Depasse = false;
  bool Compter() {
    if (++Elements > TProgrammesOfficiels::KNombreElementsMax) Depasse = true;
    return !Depasse;
  }
};

// Keeps text and other non-element nodes out of the walk, so white space between tags is neither
// counted nor taken for a node.
std::vector<TNoeudXml> Elements(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> elements;
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element) elements.push_back(fils);
  return elements;
}

// AElement was counted by the caller; this loop counts its children. The recursion is as deep as
// the nesting, which Lire bounds through FProfondeurMax when the document is loaded.
TypeNoeudProgramme LireNoeud(const TNoeudXml& AElement, TLecture& ALecture) {
  TypeNoeudProgramme noeud;
  noeud.Libelle = AElement.Attribut("Libelle");
  for (const TNoeudXml& fils : Elements(AElement)) {
    if (!ALecture.Compter()) break;
    // The flag tells an empty Descriptif from none at all. With several, the last text stays.
    if (fils.NomLocal() == KDescriptif) {
      noeud.AvecDescriptif = true;
      noeud.Descriptif = fils.Texte();
    } else {
      noeud.Fils.push_back(LireNoeud(fils, ALecture));
    }
  }
  return noeud;
}

}  // namespace

TProgrammesOfficiels TProgrammesOfficiels::Lire(std::string_view AContenu) {
  TProgrammesOfficiels programmes;
  if (AContenu.size() > KTailleMax) return programmes;
  try {
    TLimitesLectureXml limites;
    limites.FTailleMax = KTailleMax;
    limites.FProfondeurMax = KProfondeurMax;
    const TDocumentXml document = TDocumentXml::Charger(AContenu, limites);
    // A document type could declare entities that the labels would take in: the file's layout
    // has none, such a file is not read.
    for (TNoeudXml noeud = document.Noeud().PremierFils(); noeud; noeud = noeud.Suivant())
      if (noeud.Type() == TypeNoeudXml::Autre) return programmes;
    const TNoeudXml racine = document.ElementDocument();
    if (!racine || racine.NomLocal() != "PROGRAMMES") return programmes;
    TLecture lecture;
    for (const TNoeudXml& niveau : Elements(racine)) {
      if (!lecture.Compter()) break;
      // An element of another name has been counted by now, but its descendants are neither read
      // nor counted.
      if (niveau.NomLocal() != "NIVEAU") continue;
      TypeNiveauProgramme lu{niveau.Attribut("Libelle"), {}};
      for (const TNoeudXml& matiere : Elements(niveau)) {
        if (!lecture.Compter()) break;
        if (matiere.NomLocal() != "MATIERE") continue;
        TypeMatiereProgramme ligne{matiere.Attribut("Libelle"),
                                   matiere.Attribut("TitreProgramme"),
                                   matiere.Attribut("Filiere"),
                                   {}};
        for (const TNoeudXml& element : Elements(matiere)) {
          if (!lecture.Compter()) break;
          ligne.Elements.push_back(LireNoeud(element, lecture));
        }
        lu.Matieres.push_back(std::move(ligne));
      }
      programmes.FNiveaux.push_back(std::move(lu));
    }
    // A file beyond the bound is not read in part.
    if (lecture.Depasse) programmes.FNiveaux.clear();
  } catch (const std::exception&) {
    programmes.FNiveaux.clear();
  }
  return programmes;
}

TProgrammesOfficiels TProgrammesOfficiels::LireFichier(const std::string& ANomFichier) {
  std::error_code erreur;
  const auto taille = std::filesystem::file_size(ANomFichier, erreur);
  // With an error code, file_size does not throw on a missing file. Testing the size here avoids
  // loading a huge file; Lire tests it again on the bytes really read.
  if (erreur || taille > KTailleMax) return {};
  std::ifstream flux(ANomFichier, std::ios::binary);
  if (!flux) return {};
  const std::string contenu((std::istreambuf_iterator<char>(flux)),
                            std::istreambuf_iterator<char>());
  return Lire(contenu);
}

std::string TProgrammesOfficiels::FichierParDefaut() {
  return (std::filesystem::path(CheminExecutable()).parent_path() / "Programmes.xml").string();
}

// The pointer leads into FNiveaux, so it is valid only as long as this object lives unchanged. If
// two levels share a label, the first is found.
const TypeNiveauProgramme* TProgrammesOfficiels::Niveau(std::string_view ALibelle) const {
  for (const TypeNiveauProgramme& niveau : FNiveaux)
    if (niveau.Libelle == ALibelle) return &niveau;
  return nullptr;
}

const TypeMatiereProgramme* TProgrammesOfficiels::Matiere(std::string_view ANiveau,
                                                          std::string_view AMatiere) const {
  const TypeNiveauProgramme* niveau = Niveau(ANiveau);
  if (!niveau) return nullptr;
  for (const TypeMatiereProgramme& matiere : niveau->Matieres)
    if (matiere.Libelle == AMatiere) return &matiere;
  return nullptr;
}

std::string TProgrammesOfficiels::TexteDescriptif(std::string_view ADescriptif) {
  std::string texte;
  for (size_t i = 0; i < ADescriptif.size(); ++i) {
    const char c = ADescriptif[i];
    if (c == '\r' || c == '\n') {
      texte += "<br/>";
      // A CR LF pair is one break, so the LF is skipped: "a\r\nb\nc" gives "a<br/>b<br/>c", while
      // two LF in a row give two breaks.
      if (c == '\r' && i + 1 < ADescriptif.size() && ADescriptif[i + 1] == '\n') ++i;
    } else {
      texte += c;
    }
  }
  return texte;
}

}  // namespace calvane
