#include "application/connexion/GestionMemorisationServeurPourMaj.h"

namespace calvane {

TGestionMemorisationServeurPourMaj::TGestionMemorisationServeurPourMaj(
    TQsClient& AClient, TRef<IStockageConnexionServeurPourMaj> AStockage)
    : FClient(AClient), FStockage(std::move(AStockage)) {
  FClient.Abonner<TEvenementReponseLogin>(
      TGestionnaireEvenement<TEvenementReponseLogin>::De<
          &TGestionMemorisationServeurPourMaj::SurReponseLogin>(this));
}

TGestionMemorisationServeurPourMaj::~TGestionMemorisationServeurPourMaj() {
  FClient.Desabonner<TEvenementReponseLogin>(
      TGestionnaireEvenement<TEvenementReponseLogin>::De<
          &TGestionMemorisationServeurPourMaj::SurReponseLogin>(this));
}

void TGestionMemorisationServeurPourMaj::SurReponseLogin(TEvenementReponseLogin&) {
  if (FStockage) FStockage->Memoriser(FClient.Tcp().FAdresseDistant, FClient.Tcp().FPortDistant);
}

}  // namespace calvane
