/*
 * Keeps the records of parameter blocks in a dictionary and replays parameter changes on them: the
 * command's name selects the record, then its index and values go to that record's block.
 */
#include "foundation/basestockee/RuzDonneeParametresBase.h"

#include "foundation/basestockee/CommandeModificationParametreBase.h"

namespace calvane {

void TRuzDonneeParametresBase::AjouterRuzParametresBase(
    std::unique_ptr<TRuzParametresBase> ARuzParametresBase) {
  if (ARuzParametresBase) FDictionnaire.AjouterRuzParametresBase(std::move(ARuzParametresBase));
}

void TRuzDonneeParametresBase::TraiterCommande(TCommandeModification& ACommande,
                                               TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* modification = dynamic_cast<TCommandeModificationParametreBase*>(&ACommande);
  if (!modification) throw EInvalidCast("Transtypage de classe incorrect");
  TRuzParametresBase* record = FDictionnaire.GetParametre(modification->GetNomParametres());
  // Leaves AErreur empty, so the caller cannot tell a skipped change from an applied one.
  if (!record || !record->GetParametres()) return;
  record->GetParametres()->AppliquerModification(modification->GetIndice(),
                                                 modification->GetValeurs());
}

}  // namespace calvane
