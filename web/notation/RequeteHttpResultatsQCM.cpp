/*
 * Turns the element named in the request into a list of quiz runs, has the results table check and
 * compute them, then copies its rows and totals into the JSON reply. The table must accept the
 * selection before it is filled, and it is read only after that. Scores are written as points or
 * as counts of right answers according to whether the run is graded.
 */
#include "web/notation/RequeteHttpResultatsQCM.h"

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Format.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/notation/TableAffMrv_ResultatsQCM.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

// Fixed to two decimals, so 12.5 is sent as "12.50".
std::string DeuxDecimales(double AValeur) {
  return Formater("%.2f", {AValeur});
}

// The feeling of the results is averaged as stars when the application asks so.
bool RessentiAvecEtoiles() {
  const TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  // Without the options extension the answer is no.
  return options && options->Option("ResultatsQCMRessentiAvecEtoiles");
}

// The common shape of the reply's entries: "G" is -1, and "P" appears only for a position of zero
// or more, so passing -1 leaves it out.
boost::json::object ElementSimple(int64_t APosition) {
  boost::json::object element;
  element["G"] = -1;
  if (APosition >= 0) element["P"] = APosition;
  return element;
}

}  // namespace

void TRequeteHttpResultatsQCM::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  boost::json::object& reponse = AParametres.FJSONReponse;
  // A run or a quiz (its runs), named as the lists name them: read by its table's row builder.
  const boost::json::object* element =
      TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "element");
  int64_t genre = 0;
  std::vector<uint32_t> selection;
  // An element without a genre, or one whose number cannot be read, leaves the selection empty;
  // the check below then receives it as such.
  if (TJSONUtilitaire::GetInteger(element, "G", genre)) {
    // Any genre other than a run's is read as a quiz.
    const bool execution = genre == KGenreHttpExecutionQCM;
    TXmlUtilitaireXi lecteur =
        execution ? TXmlUtilitaireXi(TableDeBase<TXiExecutionQCM>(base), nullptr)
                  : TXmlUtilitaireXi(TableDeBase<TXiQCM>(base), nullptr);
    lecteur.SetXmlDonnee(&xml);
    uint32_t numero = 0;
    if (lecteur.GetNumeroJSON(element, numero)) {
      if (execution)
        selection.push_back(numero);
      else
        selection = TableDeBase<TXiExecutionQCM>(base).ExecutionsDeQCM(numero);
    }
  }
  TAffichageResultatsQCM table(base, RessentiAvecEtoiles());
  std::string message;
  // A refusal puts the message alone in the reply, without the lists or averages.
  if (!table.VerifierSelection(selection, message)) {
    reponse["message"] = message;
    return;
  }
  table.Remplir(selection);
  auto& executions = TableDeBase<TXiExecutionQCM>(base);
  boost::json::array eleves;
  // Rows without a pupil, or whose run no longer exists, are skipped: neither could be named or
  // graded.
  for (const TypeLigneResultat& ligne : table.Lignes()) {
    if (ligne.NumeroEleve == 0 || !executions.ArticleExiste(ligne.NumeroExecutionQCM) ||
        !xml.FEleve)
      continue;
    // Asked row by row, because the selection may hold several runs.
    const bool notee = table.EstNotee(ligne.NumeroExecutionQCM);
    boost::json::object element = xml.FEleve->ArticleToJSON(
        ligne.NumeroEleve, {}, static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve), -1,
        true);
    if (ligne.NumeroClasse != 0 && xml.FClasse)
      element["classe"] = xml.FClasse->ArticleToJSON(
          ligne.NumeroClasse, {}, static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe), -1,
          true);
    boost::json::array reponses;
    int32_t bonnes = 0;
    for (const auto& [indice, infos] : ligne.InfosReponseParQuestion) {
      boost::json::object item = ElementSimple(-1);
      item["indice"] = indice;
      // Only an answered question of a graded run shows points. An unanswered one keeps its
      // qualifier, which tells it apart from an answer worth 0.
      if (notee && infos.Qualificatif != qrSansReponse)
        item["note"] = DeuxDecimales(infos.Note.ToDouble());
      else
        item["qualificatif"] = static_cast<int64_t>(infos.Qualificatif);
      // Counted for graded runs too, but used only for the others: seven right answers give the
      // score "7".
      if (infos.Qualificatif == qrBonne) ++bonnes;
      reponses.push_back(std::move(item));
    }
    element["listeReponses"] = std::move(reponses);
    if (ligne.DureeDeReponseMinutes > 0) element["dureeDeReponse"] = ligne.DureeDeReponseMinutes;
    // A numerator of -1 means there is no score, and the member is then absent.
    if (ligne.NoteQCM.Numerateur != -1)
      element["note"] = notee ? DeuxDecimales(ligne.NoteQCM.ToDouble()) : std::to_string(bonnes);
    element["ressenti"] = ligne.Ressenti;
    eleves.push_back(std::move(element));
  }
  reponse["listeEleves"] = std::move(eleves);
  boost::json::array questions;
  const auto& totaux = table.TotauxParQuestion();
  const auto& points = table.PointsParQuestion();
  for (size_t indice = 0; indice < totaux.size(); ++indice) {
    boost::json::object question = ElementSimple(static_cast<int64_t>(indice));
    // The points may cover fewer questions than the totals; those beyond count 0.
    question["ptsQuest"] = indice < points.size() ? points[indice] : 0;
    boost::json::array qualificatifs;
    // The qualifier's own value, 0 to 3, serves both as index in the totals and as the entry's
    // position.
    for (int64_t qualificatif = 0; qualificatif < 4; ++qualificatif) {
      boost::json::object total = ElementSimple(qualificatif);
      total["total"] = totaux[indice][qualificatif];
      qualificatifs.push_back(std::move(total));
    }
    question["listeQualif"] = std::move(qualificatifs);
    questions.push_back(std::move(question));
  }
  reponse["listeQuestions"] = std::move(questions);
  reponse["MoyenneNoteQCM"] = DeuxDecimales(table.MoyenneNote());
  // Sent as text like the average score, whereas the feeling and the counts are passed as the
  // table returns them.
  reponse["MoyenneTpsDeReponseQCM"] = std::to_string(table.MoyenneDuree());
  reponse["MoyenneRessentiQCM"] = table.Ressenti();
  reponse["NombrePtsExeQCM"] = table.NombrePoints();
  reponse["NombreDEleves"] = table.NombreEleves();
  reponse["AfficherColClasse"] = table.PlusieursClasses();
  reponse["AfficherColNoteQCM"] = true;
  reponse["AfficherColRessenti"] = table.AvecRessenti();
  reponse["DureeMaxQCM"] = table.DureeMaxMinutes();
}

}  // namespace calvane
