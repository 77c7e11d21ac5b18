#include "web/notation/RequeteHttpListeQCM.h"

#include <algorithm>
#include <boost/json.hpp>
#include <optional>
#include <vector>

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeQCM::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TUtilitaireHttpQCM& qcm = FUtilitaires.QCM();
  auto& executions = TableDeBase<TXiExecutionQCM>(base);
  boost::json::array liste;
  auto& questionnaires = TableDeBase<TXiQCM>(base);
  std::vector<uint32_t> siens = questionnaires.QCMsDeProprietaire(
      GPQ_Professeur, AParametres.FParametresSession.FNumeroUtilisateur);
  // In title order, case aside; a quiz or run that cannot be read is left out.
  std::stable_sort(siens.begin(), siens.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return ComparerChainesSelon(questionnaires.Donnees(AGauche).Libelle,
                                questionnaires.Donnees(ADroite).Libelle,
                                kComparaisonIgnorerCasse) < 0;
  });
  for (uint32_t questionnaire : siens) {
    std::optional<boost::json::object> element = qcm.QCMToJSON(questionnaire, -1);
    if (!element) continue;
    liste.push_back(std::move(*element));
    for (uint32_t execution : executions.ExecutionsDeQCM(questionnaire))
      if (std::optional<boost::json::object> run = qcm.ExecutionQCMToJSON(execution, 0))
        liste.push_back(std::move(*run));
  }
  AParametres.FJSONReponse["listeQCM"] = std::move(liste);
}

}  // namespace calvane
