#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>

#include "sessions/dialogue/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// The row kinds of quizzes and quiz runs in the replies.
inline constexpr int64_t KGenreHttpQCM = 55;
inline constexpr int64_t KGenreHttpExecutionQCM = 56;

// Builds the JSON objects through which the web spaces show quizzes and quiz runs: a quiz as
// its author sees it, and a run (an assessment, a homework or revision material) as a pupil or
// a teacher sees it. Every object belongs to the caller. Reads the loaded base only; main
// thread only.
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

  // Assessment runs: between their publication start and end; homework runs: from their
  // start to the end of their last day; revision material: always.
  bool EstEnPublication(uint32_t ANumeroExecutionQCM) const;

 private:
  void AjouterRessourcesDevoir(boost::json::object& AObjet, uint32_t ANumeroDevoir) const;
  void AjouterRessourcesCahierDeTexte(boost::json::object& AObjet,
                                      uint32_t ANumeroExecutionQCM) const;
  const THorlogeSessions& FHorloge;
};

// Declares the texts of the quiz replies.
void EnregistrerUtilitaireHttpQCM();

}  // namespace calvane
