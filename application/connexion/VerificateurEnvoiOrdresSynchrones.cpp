#include "application/connexion/VerificateurEnvoiOrdresSynchrones.h"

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

void TVerificateur::AvantEnvoiOrdreSynchrone(TEvenement&) {
  // Only read: the place where a debugger stops to see a synchronous order sent during a call.
  [[maybe_unused]] const volatile bool appel = FAppelEnCours;
}

}  // namespace calvane
