#include "application/bases/SynchronisationFichiersPubliesServeur.h"

#include "application/bases/RacinesFichiersExternes.h"
#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "web/fichiers/GestionnaireFichiersPublies.h"

namespace calvane {

TSynchronisationFichiersPubliesServeur::~TSynchronisationFichiersPubliesServeur() {
  StopperSynchronisation();
}

TypeCallbackNotification TSynchronisationFichiersPubliesServeur::Rappel() {
  return TypeCallbackNotification::Methode<&TSynchronisationFichiersPubliesServeur::SurChangement>(
      this);
}

void TSynchronisationFichiersPubliesServeur::DemarrerSynchronisation(TRuzBase& ABase,
                                                                     TXiFichierExterne& ATable) {
  StopperSynchronisation();
  if (!FFichiers) return;
  FFichiers->DemarrerSynchronisation(ATable, GenresFichiersPublies(ATable));
  FTable = &ATable;
  FBase = ABase.GetBaseXi();
  if (FBase) FBase->Publisher().AbonnerATable(FTable, cNotifGenerique, 0, Rappel());
}

void TSynchronisationFichiersPubliesServeur::StopperSynchronisation() {
  if (!FTable) return;
  if (FBase) FBase->Publisher().DesabonnerDeTable(FTable, cNotifGenerique, 0, Rappel());
  FBase = nullptr;
  FTable = nullptr;
  FFichiers->StopperSynchronisation();
}

void TSynchronisationFichiersPubliesServeur::RacinesRedeclarees(TXiFichierExterne& ATable) {
  if (FTable != &ATable || !FFichiers) return;
  // The rows keep their paths; the published names hold the kinds' folders, which moved.
  FFichiers->StopperSynchronisation();
  FFichiers->DemarrerSynchronisation(ATable, GenresFichiersPublies(ATable));
}

void TSynchronisationFichiersPubliesServeur::Detacher() {
  StopperSynchronisation();
  FFichiers = nullptr;
}

void TSynchronisationFichiersPubliesServeur::SurChangement(TPublisher&,
                                                           const TypeSegments& AEvenement,
                                                           std::any&) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  if (numero > 0 && FFichiers)
    FFichiers->OnChangeFichiersExternes(operation, static_cast<uint32_t>(numero));
}

}  // namespace calvane
