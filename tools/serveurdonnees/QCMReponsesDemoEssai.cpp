#include "tools/serveurdonnees/QCMReponsesDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The runs' service of the kept base: the base's own when it runs one, else one made here over
// the base's image, as the data server runs it on its copy.
TRef<IServiceExecutionQCM> ServiceExecutionsDemo(TBaseXiMrv& ABase) {
  if (TRef<IServiceExecutionQCM> service = ServiceListeCliente<IServiceExecutionQCM>(ABase))
    return service;
  static TListeProxiesServicesInvocables listePropre;
  TRuzBase* image = ImageBaseDemoGardee();
  if (!image) return {};
  TListeProxiesServicesInvocables& liste = ListeServicesDemo(ABase, listePropre);
  TServiceInvocable::CreerService<TServiceRelationExecutionQCMRepondant>(liste, *image, ABase);
  return TServiceInvocable::CreerService<TServiceExecutionQCM>(liste, *image, ABase);
}

// Open to answers now, as the web server tells its pages: an assessment's run between its
// publication's start and end, a homework's from its start to the end of its last day, a
// lesson content's always.
bool ExecutionOuverteDemo(TBaseXiMrv& ABase, uint32_t AExecution) {
  const TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(ABase).Donnees(AExecution);
  const auto* requetes = ABase.Requetes<TRequetesExecutionQCM>();
  if (!requetes) return false;
  const TDateTime maintenant = TUtilitaireDateTime::Maintenant();
  if (execution.NumeroDevoir != 0)
    return execution.DateDebutPublication <= maintenant &&
           maintenant < execution.DateFinPublication;
  if (requetes->EstTravailAFaire(AExecution))
    return execution.DateDebutPublication <= maintenant &&
           std::floor(maintenant) <= execution.DateFinPublication;
  return requetes->EstDeRevision(AExecution);
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerQCMReponsesDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const uint32_t eleve = UtilisateurDeSaisieEssai(ARacine, KGenreEleveWeb,
                                                  TableDeBase<TXiEleve>(*base), cryptage->get());
  if (eleve == 0) return std::nullopt;

  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& executions = TableDeBase<TXiExecutionQCM>(*base);
  const uint32_t execution = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "executionQCM"),
                                                executions, cryptage->get());
  if (execution == 0) return std::nullopt;
  // Without a question, the entry only starts the pupil's run.
  int64_t indice = -1;
  const bool avecQuestion = donnees->contains("indiceQuestion");
  std::vector<std::string> reponse;
  if (avecQuestion) {
    const boost::json::array* valeurs = TJSONUtilitaire::GetTableau(donnees, "reponse");
    if (!TJSONUtilitaire::GetInteger(donnees, "indiceQuestion", indice) || indice < 0 ||
        indice > INT32_MAX || !valeurs || valeurs->size() > KMaxValeursReponseQCMDemo)
      return std::nullopt;
    for (const boost::json::value& valeur : *valeurs) {
      if (!valeur.is_string() || valeur.as_string().size() > KLongueurMaxReponseQCMDemo)
        return std::nullopt;
      reponse.emplace_back(valeur.as_string());
    }
  }
  auto* requetes = base->Requetes<TRequetesExecutionQCM>();
  if (!requetes) return std::nullopt;
  // A pupil answers only the runs given to her, while they are open.
  const std::vector<uint32_t> concernes = requetes->ElevesConcernes(execution);
  if (!std::binary_search(concernes.begin(), concernes.end(), eleve) ||
      !ExecutionOuverteDemo(*base, execution))
    return std::nullopt;
  const TRef<IServiceExecutionQCM> service = ServiceExecutionsDemo(*base);
  if (!service) return std::nullopt;

  auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(*base);
  TChangementsLignesDemo lignes({&repondants});
  try {
    DansTransactionDemo(*base, [&] {
      if (repondants.RelationDeRepondant(execution, GRQ_Eleve, eleve) == 0)
        service->GenererJeuQuestionPourRepondant(execution, GRQ_Eleve, eleve);
      if (avecQuestion)
        service->RepondreALaQuestion(execution, GRQ_Eleve, eleve, static_cast<int32_t>(indice),
                                     reponse);
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return lignes.Commandes();
}

}  // namespace calvane
