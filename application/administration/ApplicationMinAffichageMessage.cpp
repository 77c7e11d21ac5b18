#include "application/administration/ApplicationMinAffichageMessage.h"

#include "foundation/texte/ChaineRessource.h"
#include "platform/journalsysteme/JournalSysteme.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSLancementImpossible{"ApplicationMinAffichageMessage_STitre", 64020,
                                                 "Lancement impossible"};
constexpr TChaineRessource kSServiceRequis{
    "ApplicationMinAffichageMessage_SServiceRequis", 64021,
    "Cette application doit fonctionner en tant que service Windows.\r\nPour la piloter, "
    "utilisez l'application d'administration accessible depuis votre menu « Démarrer »."};

}  // namespace

TApplicationMinAffichageMessage::TApplicationMinAffichageMessage(TBouclePrincipale* ABoucle,
                                                                 std::string ATexte,
                                                                 std::string ATitre)
    : TApplicationQuelm(ABoucle), FTexte(std::move(ATexte)), FTitre(std::move(ATitre)) {}

void TApplicationMinAffichageMessage::Demarrer() {
  TApplicationQuelm::Demarrer();
  SignalerMessageSysteme(FTitre, FTexte);
  SetCodeSortie(KSortieEchec);
  Terminer();
}

bool ChoisirApplicationMessage(TBouclePrincipale* ABoucle,
                               std::unique_ptr<TApplicationQuelm>& AApplication) {
  if (TSingletonServiceNTQuelm::EstLance() ||
      OptionsCommunProduits().autoriserlancementserveursansservicent)
    return false;
  AApplication = CreerPossede<TApplicationMinAffichageMessage>(
      ABoucle, ChaineRessource(kSServiceRequis), ChaineRessource(kSLancementImpossible));
  return true;
}

void EnregistrerApplicationMinAffichageMessage() {
  static constexpr TChaineRessource kChaines[] = {kSLancementImpossible, kSServiceRequis};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
