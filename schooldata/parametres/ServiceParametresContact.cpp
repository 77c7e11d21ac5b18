/*
 * Changes the phone prefix held in the settings block and, when asked, first has the numbers
 * bearing the old prefix rewritten, both inside one run of the transaction. The rest builds the
 * interface's invocation code and registers its table.
 */
#include "schooldata/parametres/ServiceParametresContact.h"

#include <utility>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresContact,
                                        CALVANE_METHODES_IServiceParametresContact)

void EnregistrerServiceParametresContact() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresContact::Table());
}

TServiceParametresContact::TServiceParametresContact(
    IParametresContactRW& ABloc, TypeMettreAJourIndicatifs AMettreAJourIndicatifs,
    TTransactionParametres ATransaction)
    : FBloc(ABloc),
      FMettreAJourIndicatifs(std::move(AMettreAJourIndicatifs)),
      FTransaction(ATransaction) {}

void TServiceParametresContact::ModifierIndicatifTelephonique(
    const std::string& AIndicatifTelephonique, bool AMiseAjourDonnees) {
  FTransaction.Executer([&] {
    // The numbers are found by the prefix the block holds before it changes.
    if (AMiseAjourDonnees && FMettreAJourIndicatifs)
      FMettreAJourIndicatifs(FBloc.GetIndicatifTelephonique(), AIndicatifTelephonique);
    // Reached only if the update of the numbers did not raise; otherwise the block's setter is
    // never called.
    FBloc.SetIndicatifTelephonique(AIndicatifTelephonique);
  });
}

}  // namespace calvane
