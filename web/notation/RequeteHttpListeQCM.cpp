#include "web/notation/RequeteHttpListeQCM.h"

#include <boost/json.hpp>
#include <optional>

#include "web/notation/TableAffMrv_ListeQCM.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeQCM::Traiter(TParametresHttpConsultation& AParametres) {
  const TUtilitaireHttpQCM& qcm = FUtilitaires.QCM();
  TAffichageListeQCM table(FUtilitaires.BaseXi());
  table.RemplirPourProprietaire(AParametres.FParametresSession.FNumeroUtilisateur);
  // In creation order: each quiz, then its runs; a quiz or run that cannot be read is left out,
  // with the runs of a quiz left out.
  boost::json::array liste;
  bool quizEcrit = false;
  for (const TypeAffQCM& ligne : table.Lignes()) {
    if (ligne.ExecutionQCM == 0) {
      std::optional<boost::json::object> element = qcm.QCMToJSON(ligne.QCM, -1);
      quizEcrit = element.has_value();
      if (element) liste.push_back(std::move(*element));
    } else if (quizEcrit) {
      if (std::optional<boost::json::object> run = qcm.ExecutionQCMToJSON(ligne.ExecutionQCM, 0))
        liste.push_back(std::move(*run));
    }
  }
  AParametres.FJSONReponse["listeQCM"] = std::move(liste);
}

}  // namespace calvane
