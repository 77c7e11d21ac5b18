#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schooldata/collections/PermutationAleatoire.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TQuestion;

// The row kinds of quizzes and quiz runs in the replies.
inline constexpr int64_t KGenreHttpQCM = 55;
inline constexpr int64_t KGenreHttpExecutionQCM = 56;

// Builds the JSON objects through which the web spaces show quizzes and quiz runs: a quiz as
// its author sees it, a run (an assessment, a homework or revision material) as a pupil or a
// teacher sees it, and the questions of a quiz or of a pupil's run with, as the run allows,
// their corrections and the pupil's responses. Every object belongs to the caller. Reads the
// loaded base and the quizzes' content files only; main thread only.
class TUtilitaireHttpQCM : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpQCM, TConteneurHttp)

 public:
  TUtilitaireHttpQCM(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                     const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TConteneurHttp(ABaseXi, AXmlDonnee), FHorloge(AHorloge) {}

  // The run seen by the pupil, or by its teacher with pupil 0; none for a missing run.
  std::optional<boost::json::object> ExecutionQCMToJSON(uint32_t ANumeroExecutionQCM,
                                                        uint32_t ANumeroEleve) const;
  // The same for the run of an assessment.
  std::optional<boost::json::object> ExecutionDeDevoirToJSON(uint32_t ANumeroDevoir,
                                                             uint32_t ANumeroEleve) const;
  // The same for the run of a homework.
  std::optional<boost::json::object> ExecutionDeTravailAFaireToJSON(uint32_t ANumeroTravailAFaire,
                                                                    uint32_t ANumeroEleve) const;
  // "ListeExecutionsQCM": the run of every run of the lesson content.
  void AjouterExecutionsDeContenuDeCours(uint32_t ANumeroContenuDeCours, uint32_t ANumeroEleve,
                                         boost::json::object& AObjet) const;
  // The quiz with its settings and points; APosition below 0 writes no "P"; none for a
  // missing quiz.
  std::optional<boost::json::object> QCMToJSON(uint32_t ANumeroQCM, int64_t APosition) const;

  // One question: its kind, title, statement, points and publisher, its picture (put in
  // AJSONCollections when given), its answers as far as the respondent may see them (their
  // corrections with AAvecCorrection, the right ones read in AOriginale, the question as
  // stored) and the responses given.
  boost::json::object QuestionToJSON(const TQuestion& AQuestion, int64_t APosition,
                                     boost::json::array* AJSONCollections,
                                     const std::vector<std::string>* AReponses,
                                     const TQuestion* AOriginale, bool AAvecCorrection) const;
  // The questions of the quiz (of the run's quiz for ANumeroQCM 0): with a pupil and a draw,
  // those of his run that he may see now (only AIndiceQuestion while he answers, all once he
  // finished and the corrections or the kind of run allow); for the teacher, those of a draw
  // of the run or of the quiz, or the quiz's in order. None for a missing quiz or one whose
  // content cannot be read (yet).
  std::optional<boost::json::object> QuestionsToJSON(uint32_t ANumeroQCM,
                                                     uint32_t ANumeroExecutionQCM,
                                                     uint32_t ANumeroEleve, int32_t AIndiceQuestion,
                                                     bool AAvecBrassage,
                                                     boost::json::array* AJSONCollections) const;
  // The draws of the questions and their answers (the machine's strong source unless set).
  void SetTirage(TTirageAleatoire ATirage) { FTirage = std::move(ATirage); }

  // Assessment runs: between their publication start and end; homework runs: from their
  // start to the end of their last day; revision material: always.
  bool EstEnPublication(uint32_t ANumeroExecutionQCM) const;

 private:
  void AjouterRessourcesDevoir(boost::json::object& AObjet, uint32_t ANumeroDevoir) const;
  void AjouterRessourcesCahierDeTexte(boost::json::object& AObjet,
                                      uint32_t ANumeroExecutionQCM) const;
  // Whether the pupil sees the corrections of the run.
  bool CorrectionsVisibles(uint32_t ANumeroExecutionQCM) const;
  const THorlogeSessions& FHorloge;
  TTirageAleatoire FTirage = TirageAleatoireSysteme();
};

// Declares the texts of the quiz replies.
void EnregistrerUtilitaireHttpQCM();

}  // namespace calvane
