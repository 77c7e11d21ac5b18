#include "application/connexion/VerificateurEnvoiOrdresSynchrones.h"

#include "http/journaux/CustomJournal.h"

namespace calvane {

namespace {

using TEvenement = TEvenementDebugAvantEnvoiOrdreSynchrone;
using TVerificateur = TVerificateurEnvoiOrdresSynchrones;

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
  if (!FAppelEnCours) return;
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
