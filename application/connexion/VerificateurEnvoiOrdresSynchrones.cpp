#include "application/connexion/VerificateurEnvoiOrdresSynchrones.h"

#include "http/commun/CustomJournal.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "web/saisie/I_ServiceTrelvix.h"

namespace calvane {

namespace {

using TEvenement = TEvenementDebugAvantEnvoiOrdreSynchrone;
using TVerificateur = TVerificateurEnvoiOrdresSynchrones;

// The services whose synchronous calls a web call makes on purpose. IServiceTrelvix: the web
// dialogue's own service, whose calls wait because the web call reports an entry that the data
// server did not take.
const TGUID KServicesAttendus[] = {IServiceTrelvix::IID};

// Whether an invocation order calls one of those.
bool ServiceAttendu(const TOrdreReseau* AOrdre) {
  const auto* invocation = dynamic_cast<const TOrdreInvocationService*>(AOrdre);
  if (!invocation) return false;
  TGUID liste, service;
  int32_t methode = 0;
  if (!LireEnteteRequete(invocation->FOctetsRequete, liste, service, methode)) return false;
  for (const TGUID& attendu : KServicesAttendus)
    if (attendu == service) return true;
  return false;
}

}  // namespace

TVerificateur::TVerificateurEnvoiOrdresSynchrones(TGestionnaireInvocateursMultiples& AGestionnaire)
    : FGestionnaire(AGestionnaire) {
  FGestionnaire.InvocateurDeMethode<void(TEvenement&)>()->Abonner(
      TPtrMethode<void(TEvenement&)>::De<&TVerificateur::AvantEnvoiOrdreSynchrone>(this));
}

TVerificateur::~TVerificateurEnvoiOrdresSynchrones() {
  FGestionnaire.InvocateurDeMethode<void(TEvenement&)>()->Desabonner(
      TPtrMethode<void(TEvenement&)>::De<&TVerificateur::AvantEnvoiOrdreSynchrone>(this));
}

void TVerificateur::AvantEnvoiOrdreSynchrone(TEvenement& AEvenement) {
  if (!FAppelEnCours || ServiceAttendu(AEvenement.AOrdre)) return;
  const std::string ordre = "Ordre synchrone \"" + AEvenement.ANomOrdre + "\"";
  const std::string cause = " au serveur pendant un appel de fonction web";
  if (!FRefuser) {
    if (FOrdresSignales.insert(AEvenement.ANomOrdre).second)
      TCustomJournal::TracerDansJournal(
          "Exceptions", "[TVerificateurEnvoiOrdresSynchrones] " + ordre + " envoyé" + cause);
    return;
  }
  const std::string message = ordre + " refusé : il serait envoyé" + cause;
  TCustomJournal::TracerDansJournal("Exceptions",
                                    "[TVerificateurEnvoiOrdresSynchrones] " + message);
  throw EOrdreSynchronePendantAppel(message);
}

}  // namespace calvane
