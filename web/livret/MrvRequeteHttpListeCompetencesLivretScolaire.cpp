/*
 * Answers with two fixed lists of evaluation levels, one for the common teachings and one for the
 * languages, each under its own key.
 */
#include "web/livret/MrvRequeteHttpListeCompetencesLivretScolaire.h"

#include <boost/json.hpp>

#include "schooldata/visu/Type_EvaluationsLivretScolaire.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"

namespace calvane {

namespace {

boost::json::array ListeEvaluations(TypeGenreEnseignement AGenre, int32_t ADernierNiveau) {
  boost::json::array liste;
  // The last level is included, so 4 gives five entries, from 0 to 4.
  for (int32_t niveau = 0; niveau <= ADernierNiveau; ++niveau) {
    boost::json::object evaluation;
    evaluation["G"] = niveau;
    // Level 0 has its label fixed here, while its abbreviation still comes from the shared
    // utility.
    evaluation["L"] = niveau == 0 ? std::string("Aucune")
                                  : TUtilitaireEvaluations::LibelleDEvaluation(AGenre, niveau);
    evaluation["abbreviation"] = TUtilitaireEvaluations::AbreviationDEvaluation(AGenre, niveau);
    liste.push_back(std::move(evaluation));
  }
  return liste;
}

}  // namespace

void TRequeteHttpListeCompetencesLivretScolaire::Traiter(TParametresHttpConsultation& AParametres) {
  boost::json::object donnees;
  donnees["listeEvaluationsLS"] = ListeEvaluations(EnsCommun, 4);
  donnees["listeEvaluationsLSLV"] = ListeEvaluations(EnsLV, 6);
  TXmlUtilitaireProduit::CreerJSON(AParametres.FJSONReponse, "Donnees", &donnees);
}

}  // namespace calvane
