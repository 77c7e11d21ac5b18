/*
 * Completes the reply to a pupil's quiz entry once the data server has answered. The entry's
 * forwarded parameters are parsed again to find the run, then the pupil's own link to that run
 * gives its state. The run's correction mode and that state together decide which questions are
 * sent back corrected. The common write report is added last.
 */
#include "web/notation/RequeteHttpSaisieQCMReponses.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/qcm/Question.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpSaisieQCMReponses::TraiterReponse(TParametresHttpConsultation& AParametres,
                                                   const boost::json::object& AReponse,
                                                   const std::string& AParametresSaisie) {
  // May stop early on any missing piece without harm to the report, which is added in every case.
  AjouterCorrections(AParametres, AParametresSaisie);
  // The data server's report too, as for every write: without it an answer that the data server
  // refused would read as taken. Last, since a key added to the reply's root moves its data.
  TRequeteHttpSaisie::TraiterReponse(AParametres, AReponse, AParametresSaisie);
}

void TRequeteHttpSaisieQCMReponses::AjouterCorrections(TParametresHttpConsultation& AParametres,
                                                       const std::string& AParametresSaisie) {
  // The entry's own parameters, as they were forwarded.
  std::optional<boost::json::object> racine = TJSONUtilitaire::Parse(AParametresSaisie);
  const boost::json::object* donnees =
      racine ? TJSONUtilitaire::GetObjet(&*racine, "donnees") : nullptr;
  // Text that is not JSON, or that has no data object, yields no correction.
  if (!donnees) return;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& executions = TableDeBase<TXiExecutionQCM>(base);
  // The run as the pupil's pages name it, read by the runs' row builder.
  TXmlUtilitaireXi lecteur(executions, nullptr);
  lecteur.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  uint32_t execution = 0;
  if (!lecteur.GetNumeroJSON(TJSONUtilitaire::GetObjet(donnees, "executionQCM"), execution)) return;
  TUtilitaireHttpQCM& utilitaire = FUtilitaires.QCM();
  // A run withdrawn from publication gives neither state nor corrections.
  if (!executions.ArticleExiste(execution) || !utilitaire.EstEnPublication(execution)) return;
  const TypeExecutionQCM ligne = executions.Donnees(execution);
  auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(base);
  // The respondent is the session's user, not a pupil named in the parameters, so the answers read
  // below are his own.
  const uint32_t relation = repondants.RelationDeRepondant(
      execution, GRQ_Eleve, AParametres.FParametresSession.FNumeroUtilisateur);
  const bool existe = relation != 0 && repondants.ArticleExiste(relation);
  // Without a link the run counts as in progress, and no closing state is announced.
  const auto etat = existe ? repondants.Donnees(relation).EtatExecutionQCM : EQR_EnCours;
  boost::json::object& reponse = AParametres.FJSONReponse;
  if (existe && etat != EQR_EnCours) TJSONUtilitaire::SetInteger(&reponse, "etatCloture", etat);
  // Comes after the closing state, which is thus sent even when the run gives no correction; the
  // list of questions is then absent rather than empty.
  if (ligne.ModeDiffusionCorrige == FBQ_CorrigeSans) return;
  std::vector<int32_t> indices;
  if (ligne.ModeDiffusionCorrige == FBQ_CorrigeApresQuestion) {
    // Stays at -1 when the index is missing, so that a missing and a negative index both select
    // nothing.
    int64_t indice = -1;
    if (TJSONUtilitaire::GetInteger(donnees, "indiceQuestion", indice) && indice >= 0)
      indices.push_back(static_cast<int32_t>(indice));
  } else if (existe && etat != EQR_EnCours) {
    // In the other modes the corrections wait until the run is over. A submitted count of 0 means
    // the whole quiz: 5 gives indices 0 to 4, while 0 with a quiz of 12 questions gives 0 to 11.
    int32_t nombre = ligne.NombreQuestionsSoumises;
    auto& qcms = TableDeBase<TXiQCM>(base);
    if (nombre == 0 && qcms.ArticleExiste(ligne.NumeroQCM))
      nombre = qcms.Donnees(ligne.NumeroQCM).NombreQuestionsTotal;
    for (int32_t i = 0; i < nombre; ++i) indices.push_back(i);
  }
  boost::json::array questions;
  if (existe && !indices.empty()) {
    TQuestionnaire questionnaire(base);
    const auto* requetes = base.Requetes<TRequetesExecutionQCM>();
    if (questionnaire.AssignerQCM(ligne.NumeroQCM))
      for (int32_t indice : indices) {
        // The pupil's version of the question and its original are fetched together, as both are
        // needed to build the correction. A question that cannot be found is skipped and the rest
        // continue.
        TQuestion originale, question;
        if (!questionnaire.GetQuestionRepondantParIndice(relation, indice, originale, question))
          continue;
        std::vector<std::string> reponses;
        const bool avecReponses =
            requetes && requetes->ReponsesQuestion(relation, indice, reponses);
        // A null pointer, not an empty list, says that no answers were found.
        questions.push_back(
            utilitaire.QuestionToJSON(question, indice, AParametres.CreerTableauImagesBase64(),
                                      avecReponses ? &reponses : nullptr, &originale, true));
      }
  }
  // Written even when empty, once the correction mode allows corrections.
  reponse["listeQuestions"] = std::move(questions);
}

}  // namespace calvane
