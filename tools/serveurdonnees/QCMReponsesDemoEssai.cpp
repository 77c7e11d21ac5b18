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
#include "schooldata/notation/TableMrv_NoteDEleve.h"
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
TRef<IServiceExecutionQCM> ServiceExecutionsDemo(TBaseXiMrv& ABase,
                                                 const THorlogeQCMDemo& AMaintenant) {
  TRef<IServiceExecutionQCM> service = ServiceListeCliente<IServiceExecutionQCM>(ABase);
  if (!service) {
    static TListeProxiesServicesInvocables listePropre;
    TRuzBase* image = ImageBaseDemoGardee();
    if (!image) return {};
    TListeProxiesServicesInvocables& liste = ListeServicesDemo(ABase, listePropre);
    TServiceInvocable::CreerService<TServiceRelationExecutionQCMRepondant>(liste, *image, ABase);
    service = TServiceInvocable::CreerService<TServiceExecutionQCM>(liste, *image, ABase);
  }
  // The service is kept from one entry to the next: each entry sets the clock it answers by.
  if (auto* propre = dynamic_cast<TServiceExecutionQCM*>(service.get()))
    propre->FixerMaintenant(AMaintenant);
  return service;
}

// Open to answers now, as the web server tells its pages: an assessment's run between its
// publication's start and end, a homework's from its start to the end of its last day, a
// lesson content's always.
bool ExecutionOuverteDemo(TBaseXiMrv& ABase, uint32_t AExecution, TDateTime AMaintenant) {
  const TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(ABase).Donnees(AExecution);
  const auto* requetes = ABase.Requetes<TRequetesExecutionQCM>();
  if (!requetes) return false;
  const TDateTime maintenant = AMaintenant;
  if (execution.NumeroDevoir != 0)
    return execution.DateDebutPublication <= maintenant &&
           maintenant < execution.DateFinPublication;
  if (requetes->EstTravailAFaire(AExecution))
    return execution.DateDebutPublication <= maintenant &&
           std::floor(maintenant) <= execution.DateFinPublication;
  return requetes->EstDeRevision(AExecution);
}

}  // namespace

TResultatSaisieDemo AppliquerQCMReponsesDemo(const boost::json::object& ARacine,
                                             const THorlogeQCMDemo& AMaintenant) {
  const THorlogeQCMDemo horloge =
      AMaintenant ? AMaintenant : THorlogeQCMDemo(&TUtilitaireDateTime::Maintenant);
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return {};
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return {};
  const uint32_t eleve = UtilisateurDeSaisieEssai(ARacine, KGenreEleveWeb,
                                                  TableDeBase<TXiEleve>(*base), cryptage->get());
  if (eleve == 0) return {};

  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& executions = TableDeBase<TXiExecutionQCM>(*base);
  const uint32_t execution = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "executionQCM"),
                                                executions, cryptage->get());
  if (execution == 0) return {};
  // Without a question, the entry only starts the pupil's run.
  int64_t indice = -1;
  const bool avecQuestion = donnees->contains("indiceQuestion");
  std::vector<std::string> reponse;
  if (avecQuestion) {
    const boost::json::array* valeurs = TJSONUtilitaire::GetTableau(donnees, "reponse");
    if (!TJSONUtilitaire::GetInteger(donnees, "indiceQuestion", indice) || indice < 0 ||
        indice > INT32_MAX || !valeurs || valeurs->size() > KMaxValeursReponseQCMDemo)
      return {};
    for (const boost::json::value& valeur : *valeurs) {
      if (!valeur.is_string() || valeur.as_string().size() > KLongueurMaxReponseQCMDemo) return {};
      reponse.emplace_back(valeur.as_string());
    }
  }
  auto* requetes = base->Requetes<TRequetesExecutionQCM>();
  if (!requetes) return {};
  // A pupil answers only the runs given to her, while they are open.
  const std::vector<uint32_t> concernes = requetes->ElevesConcernes(execution);
  if (!std::binary_search(concernes.begin(), concernes.end(), eleve) ||
      !ExecutionOuverteDemo(*base, execution, horloge()))
    return {};
  const TRef<IServiceExecutionQCM> service = ServiceExecutionsDemo(*base, horloge);
  if (!service) return {};

  auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(*base);
  // The grade a closing gives an assessment's pupil is told along with her row.
  TChangementsLignesDemo lignes({&repondants, &TableDeBase<TXiNoteDEleve>(*base)});
  bool dureeDepassee = false;
  try {
    DansTransactionDemo(*base, [&] {
      if (repondants.RelationDeRepondant(execution, GRQ_Eleve, eleve) == 0)
        service->GenererJeuQuestionPourRepondant(execution, GRQ_Eleve, eleve);
      if (!avecQuestion) return;
      try {
        service->RepondreALaQuestion(execution, GRQ_Eleve, eleve, static_cast<int32_t>(indice),
                                     reponse);
      } catch (const EErreurTempsDepasse&) {
        // The answer is refused, but the run it found past its limit stays closed, graded for
        // an assessment: rolling the entry back would leave it open to answers for ever.
        dureeDepassee = true;
      }
    });
  } catch (const std::exception&) {
    return {};
  }
  TResultatSaisieDemo resultat;
  if (!dureeDepassee) {
    resultat.Commandes = lignes.Commandes();
  } else if (auto commandes = lignes.Commandes()) {
    resultat.CommandesDuRefus = std::move(*commandes);
  }
  return resultat;
}

}  // namespace calvane
