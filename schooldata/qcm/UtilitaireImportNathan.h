#pragma once

// Reading the publisher's exercise base (root "bdExoInteract"): its subjects,
// domains and notions as a tree of groupings, and each exercise it
// understands as a quiz question of its notion. The base's elements are in
// the publisher's "exo" and "voc" namespaces, which the import document binds
// for selections. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/qcm/Question.h"
#include "schooldata/qcm/Questionnaire.h"

namespace calvane {

class TGroupementNathan;

// An owning list of groupings: freeing it frees its groupings, their children
// and their questions.
class TGroupementsNathan {
 public:
  enum TypeGroupementNathan : uint8_t { gnMatiere, gnDomaine, gnNotion };

  // The first grouping of this list of that identifier; none otherwise.
  TGroupementNathan* GroupementById(const std::string& AId) const;
  // The first grouping of that type and identifier found down the tree.
  TGroupementNathan* RecurseGroupementById(const std::string& AId,
                                           TypeGroupementNathan AType) const;
  // None for an empty identifier or name; the grouping of that identifier
  // when the list holds one (left as it is); else a new grouping appended.
  TGroupementNathan* AddGpt(const std::string& AId, const std::string& ADesc,
                            TGroupementNathan* AParent, TypeGroupementNathan AType);

  size_t Count() const { return FGroupements.size(); }
  TGroupementNathan& operator[](size_t AIndice) const { return *FGroupements.at(AIndice); }

 private:
  std::vector<std::unique_ptr<TGroupementNathan>> FGroupements;
};

// A subject, domain or notion of the base; a notion holds its questions.
class TGroupementNathan {
 public:
  using TypeGroupementNathan = TGroupementsNathan::TypeGroupementNathan;

  std::string Id;
  std::string Desc;
  std::vector<TQuestion> Questions;
  TypeGroupementNathan TypeGpt = TGroupementsNathan::gnMatiere;
  // One level up; none for a subject. Not owned.
  TGroupementNathan* Parent = nullptr;
  TGroupementsNathan Childs;
};

class TUtilitaireImportNathan {
 public:
  // The subjects of the base with their domains, notions and questions; the
  // counters and the school level of the whole base are set.
  static std::unique_ptr<TGroupementsNathan> ImportNathanTree(const TDocumentXml& ADocument,
                                                              const std::string& AFichier,
                                                              TypeCompteursImportQCM& ACompteurs,
                                                              std::string& ANiveau);
  static void LireGroupements(const TNoeudXml& ARacine, TGroupementsNathan& AGroupements,
                              std::string& ANiveau);

  // The readers of one exercise element into one question; each answers
  // whether the exercise is accepted. Two lists of values or two entries of
  // one list with the same identifier raise Exception.
  // A picture that cannot be decoded is left out alone, its line added to AImagesRefusees,
  // and the exercise kept.
  static bool LireEnonce(const TNoeudXml& AExercice, TQuestion& AQuestion,
                         const std::string& AFichier, std::vector<std::string>& AImagesRefusees);
  static bool LireReponsesQCMU(const TNoeudXml& AExercice, TQuestion& AQuestion);
  static bool LireTrousSaisie(const TNoeudXml& AExercice, TQuestion& AQuestion);
  static bool LireTrousClozeSaisie(const TNoeudXml& AExercice, TQuestion& AQuestion);
  static bool LireRelations(const TNoeudXml& AExercice, TQuestion& AQuestion);
  static bool LireTrousListes(const TNoeudXml& AExercice, TQuestion& AQuestion);
  static bool CalculerFractions(TQuestion& AQuestion);
  static void LireMessages(const TNoeudXml& AExercice, TQuestion& AQuestion);

  // The text of a node and its descendants, tags removed; entity references
  // give nothing, as they are never expanded.
  static std::string TexteNoeud(const TNoeudXml& ANoeud);
  static bool TexteNoeudNonVide(const TNoeudXml& ANoeud, std::string& ATexte);
  // A span's text inside the tags of its style attributes, nested.
  static std::string TexteStyle(const TNoeudXml& ASpan);
  // The instructions as HTML; whether they are not empty.
  static bool LireConsigne(const TNoeudXml& AConsigne, std::string& ATexte);

  // The picture path of an imgBloc source, or empty when it leads out of
  // the base file's folder.
  static std::string CheminImage(const std::string& AFichier, const std::string& ASource);
};

}  // namespace calvane
