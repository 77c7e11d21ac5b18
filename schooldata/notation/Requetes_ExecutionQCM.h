#pragma once

// Quiz runs: reads a respondent's answers document, evaluates it against the
// right answers kept in the quiz row, gives the respondent's mark, counts the
// results, finds the next question, tests the time limit and tells whether a
// run or a quiz is locked. Answers a neutral value (false, 0, -1, empty) for
// a missing row or element and for a value that is not a number; an answers
// document that cannot be read counts as no answers. Holds no state; main
// thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/valeurs/UtilitairesCalculFraction.h"

namespace calvane {

class TRequetesCahierDeTexte;
class TRequetesDevoir;
class TRequetesServiceNotation;
class TXiDevoir;
class TXiExecutionQCM;
class TXiQCM;
class TXiRelationCahierDeTexteElement;
class TXiRelationExecutionQCMRepondant;
class TXiTravailAFaire;
struct TypeXMLCompresse;

// What the evaluation of one question gave.
enum TypeResultatQuestion : uint8_t { RQ_Juste, RQ_Partiel, RQ_Faux, RQ_NonEvalue };

// The kind of a question from the XML type name of the quiz format and its
// "desc" (both trimmed and lower-cased first); 0 for an unknown name.
uint8_t GenreExerciceDepuisTypeXML(std::string_view AType, std::string_view ADesc);

// The document of a compressed XML field: none when the field is empty or
// cannot be read (a damaged stream or text).
std::optional<TDocumentXml> LireDocumentXMLCompresse(const TypeXMLCompresse& AChamp);
// The field holding the document's text; emptied for a document without root.
void EcrireDocumentXMLCompresse(TypeXMLCompresse& AChamp, const TDocumentXml& ADocument);

class TRequetesExecutionQCM : public TRequetesXi {
  CALVANE_CLASSE(TRequetesExecutionQCM, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesExecutionQCM(TXiDevoir& ADevoirs, TXiTravailAFaire& ATravaux,
                        TXiRelationCahierDeTexteElement& ARelationsCDT,
                        TXiExecutionQCM& AExecutions, TXiQCM& AQCM,
                        TXiRelationExecutionQCMRepondant& ARepondants,
                        TRequetesServiceNotation& AServicesNotation,
                        TRequetesDevoir& ARequetesDevoirs, TRequetesCahierDeTexte& ACahiersDeTexte);

  // Now for the time limit (the machine's clock by default).
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // Readers of a solution or answer element.
  static bool LireBareme(const TNoeudXml& ANoeud, uint16_t& ABareme);
  static std::string LireValeur(const TNoeudXml& ANoeud);
  static int32_t LireValeurEntiere(const TNoeudXml& ANoeud);
  // The "solutions/question" elements of a quiz row.
  std::vector<TNoeudXml> SolutionsQCM(uint32_t ANumeroQCM) const;
  // The "reponses/question" elements of a respondent row whose run and quiz
  // exist.
  std::vector<TNoeudXml> ReponsesRepondant(uint32_t ANumeroRelation) const;
  // The order of the answers shown ("item" texts minus 1); false and empty
  // when one is not a number.
  static bool LirePermutation(const TNoeudXml& AQuestion, std::vector<int32_t>& APermutation);
  // The first question presented at that position: its file index (-1 when
  // not a number) and its answer order.
  bool TirageQuestion(uint32_t ANumeroRelation, int32_t AIndicePresente,
                      std::vector<int32_t>& APermutation, int32_t& AIndiceFichier) const;
  // The responses of the one question presented at that position, once
  // answered.
  bool ReponsesQuestion(uint32_t ANumeroRelation, int32_t AIndicePresente,
                        std::vector<std::string>& AReponses) const;
  // The position of the first question not answered yet; -1 when none.
  int32_t IndiceProchaineQuestion(uint32_t ANumeroRelation) const;

  // Evaluates one question of an answers document: true once it is a
  // gradable answered question (its points then count in the total).
  static bool EvaluerReponse(const TNoeudXml& AReponse, const std::vector<TNoeudXml>& ASolutions,
                             TypeResultatQuestion& AResultat, int32_t& AIndiceFichier,
                             uint16_t& ABareme, TFraction& AFraction);
  // The respondent's mark in points of the quiz as a grade value (units x
  // 256 + hundredths); all bits set when the row or its run is missing.
  uint16_t NoteRepondant(uint32_t ANumeroRelation) const;
  // Counts per result of the evaluated questions (right, partly right,
  // wrong, not evaluated).
  bool CompterResultats(uint32_t ANumeroRelation, std::array<int32_t, 4>& ANombres) const;

  std::vector<uint16_t> BaremesQCM(uint32_t ANumeroQCM) const;
  bool BaremeUniforme(uint32_t ANumeroQCM) const;
  // The points of the first ANombre questions (all of them for 0).
  int32_t TotalPoints(uint32_t ANumeroQCM, int32_t ANombre) const;
  int32_t TotalPointsQCM(uint32_t ANumeroQCM) const { return TotalPoints(ANumeroQCM, 0); }
  int32_t TotalPointsSoumis(uint32_t ANumeroQCM) const;
  int32_t TotalPointsExecution(uint32_t ANumeroExecution) const;

  // A run that is not revision material is locked once someone answered.
  bool ExecutionVerrouillee(uint32_t ANumeroExecution) const;
  bool QCMVerrouille(uint32_t ANumeroQCM) const;
  // A run attached to a lesson's element that is not a homework, or whose
  // link no longer exists.
  bool EstDeRevision(uint32_t ANumeroExecution) const;
  // A run attached to a homework, not to an assessment.
  bool EstTravailAFaire(uint32_t ANumeroExecution) const;
  // The first run attached to one of the homework's links, with that link;
  // 0 and no link when none.
  uint32_t ExecutionDeTravailAFaire(uint32_t ANumeroTravailAFaire, uint32_t& ANumeroRelation) const;
  // The runs attached to any link of the lesson content, sorted, once each.
  std::vector<uint32_t> ExecutionsDeContenuDeCours(uint32_t ANumeroContenu) const;
  // The date of the run's assessment, or the due date of its homework.
  TDateTime DateTravailExecution(uint32_t ANumeroExecution) const;
  // The run's time limit has passed since the respondent started.
  bool DureeDepassee(uint32_t ANumeroRelation) const;
  // The same at the time a caller's own clock gives.
  bool DureeDepasseeA(uint32_t ANumeroRelation, TDateTime AMaintenant) const;

  // Sorted: the pupils of the assessment's service over the publication days, or those the
  // homework concerns; none for another run.
  std::vector<uint32_t> ElevesConcernes(uint32_t ANumeroExecution);
  // Over the run's pupil respondents: those who finished (or ran out of time) and those still
  // answering; the pupils concerned, and how many distinct pupils are concerned or answered.
  void CompterRepondants(uint32_t ANumeroExecution, int32_t& ANombreTermines,
                         int32_t& ANombreConcernes, int32_t& ANombreTotal, int32_t& ANombreEnCours);
  // Sorted: the runs of the assessments of the pupil's services over the period whose
  // publication meets it, bounds included.
  std::vector<uint32_t> ExecutionsDevoirsDEleve(uint32_t ANumeroEleve, TDateTime ADebut,
                                                TDateTime AFin);

 private:
  std::optional<TDocumentXml> DocumentReponses(uint32_t ANumeroRelation) const;

  TXiDevoir& FDevoirs;
  TXiTravailAFaire& FTravaux;
  TXiRelationCahierDeTexteElement& FRelationsCDT;
  TXiExecutionQCM& FExecutions;
  TXiQCM& FQCM;
  TXiRelationExecutionQCMRepondant& FRepondants;
  TRequetesServiceNotation& FServicesNotation;
  TRequetesDevoir& FRequetesDevoirs;
  TRequetesCahierDeTexte& FCahiersDeTexte;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
