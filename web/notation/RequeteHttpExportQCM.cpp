#include "web/notation/RequeteHttpExportQCM.h"

#include <memory>

#include "foundation/serialisation/Flux.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

std::string TRequeteHttpExportQCM::NomFichier(const std::string& ATitre) {
  return (ATitre.empty() ? std::string("fichier") : ATitre) + ".xml";
}

void TRequeteHttpExportQCM::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  uint32_t numero = 0;
  uint8_t genre = 0;
  LireElementRessourceHttp(AParametres.FParametresSession,
                           TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "qcm"), numero,
                           genre);
  auto flux = std::make_unique<TMemoryStream>();
  int32_t filtrees = 0;
  std::string titre;
  auto& qcms = TableDeBase<TXiQCM>(base);
  if (numero != 0 && qcms.ArticleExiste(numero)) {
    TQuestionnaire questionnaire(base);
    if (questionnaire.Exporter(numero, flux.get(), filtrees))
      titre = qcms.Donnees(numero).Libelle;
    else
      flux = std::make_unique<TMemoryStream>();
  }
  std::string url;
  AParametres.FParametresSession.CreerUrlUnique(std::move(flux), NomFichier(titre),
                                                "application/octet-stream", "", url);
  TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "url", url);
  TJSONUtilitaire::SetInteger(&AParametres.FJSONReponse, "filtrees", filtrees);
}

}  // namespace calvane
