/*
 * Replies with the questions of one quiz or one quiz run. The genre of the JSON element picks the
 * table whose row builder turns that element into a row number, the kind of space decides the
 * respondent and whether answers go along, and the quiz utility builds the object stored under
 * "QCM". When the element yields no genre or no row number, the reply is left as it was.
 */
#include "web/notation/RequeteHttpQCMQuestions.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpQCMQuestions::Traiter(TParametresHttpConsultation& AParametres) {
  // A quiz or a run, named as the lists name their rows: each table's row builder reads its own.
  const boost::json::object* element = TJSONUtilitaire::GetObjet(AParametres.FJSONParametres,
                                                                 "element");
  int64_t genre = 0;
  if (!TJSONUtilitaire::GetInteger(element, "G", genre)) return;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  // Every genre other than a run's falls back to the quiz table.
  TXmlUtilitaireXi lecteur =
      genre == KGenreHttpExecutionQCM
          ? TXmlUtilitaireXi(TableDeBase<TXiExecutionQCM>(base), nullptr)
          : TXmlUtilitaireXi(TableDeBase<TXiQCM>(base), nullptr);
  lecteur.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  uint32_t numero = 0;
  if (!lecteur.GetNumeroJSON(element, numero)) return;
  int64_t indice = -1;
  const bool avecIndice =
      TJSONUtilitaire::GetInteger(AParametres.FJSONParametres, "indiceQuestion", indice);
  // Puts -1 back whatever the failed read left in the variable, as -1 stands for no question
  // named.
  if (!avecIndice) indice = -1;
  uint32_t repondant = 0;
  bool avecReponses = false;
  switch (AParametres.GenreEspace()) {
    case Espace_Eleve:
    case Mobile_Eleve:
      repondant = AParametres.FParametresSession.FNumeroUtilisateur;
      avecReponses = true;
      break;
    case Espace_Parent:
    case Espace_Entreprise:
      repondant = AParametres.NumeroMembre;
      avecReponses = true;
      break;
    case Espace_Professeur:
    case Espace_Academie:
      avecReponses = avecIndice;
      break;
    default:
      // Any other space gets nothing, not even the waiting message.
      return;
  }
  const bool execution = genre == KGenreHttpExecutionQCM;
  // The row number goes into one of the first two arguments and 0 into the other: quiz 12 gives
  // (12, 0), run 12 gives (0, 12).
  std::optional<boost::json::object> qcm = FUtilitaires.QCM().QuestionsToJSON(
      execution ? 0 : numero, execution ? numero : 0, repondant, static_cast<int32_t>(indice),
      avecReponses, AParametres.CreerTableauImagesBase64());
  if (qcm)
    AParametres.FJSONReponse["QCM"] = std::move(*qcm);
  else
    TJSONUtilitaire::SetString(&AParametres.FJSONReponse, "message", "Veuillez patienter ...");
}

}  // namespace calvane
