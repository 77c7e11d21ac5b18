/*
 * Passes each change of a grading setting to the settings block, which is held by reference and so
 * must outlive the service. Showing the general average does more: it runs inside a transaction
 * and also reports the new state to the report cards. The method table is built from the header's
 * list and has to be registered before a proxy or skeleton is made from it.
 */
#include "schooldata/parametres/ServiceParametresNotation.h"

#include <utility>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresNotation,
                                        CALVANE_METHODES_IServiceParametresNotation)

void EnregistrerServiceParametresNotation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresNotation::Table());
}

// The reporting function may be empty, and a change of the average's display then stays in the
// block. It is taken by value and moved into the field, which spares a second copy.
TServiceParametresNotation::TServiceParametresNotation(
    TParametresNotation& ABloc, TypeReporterMoyenneGeneraleBulletins AReporterBulletins,
    TTransactionParametres ATransaction)
    : FBloc(ABloc), FReporterBulletins(std::move(AReporterBulletins)), FTransaction(ATransaction) {}

void TServiceParametresNotation::ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AGenre) {
  FBloc.SetGenreHyperNoteParDefaut(AGenre);
}

void TServiceParametresNotation::ModifierEcartHyperNoteHaut(uint32_t AEcart) {
  FBloc.SetEcartHyperNoteHaut(AEcart);
}

void TServiceParametresNotation::ModifierEcartHyperNoteBas(uint32_t AEcart) {
  FBloc.SetEcartHyperNoteBas(AEcart);
}

// The setting and its report are handed to the transaction as one piece of work. The lambda
// captures AAfficher by reference, so it has to run before this method returns.
void TServiceParametresNotation::ModifierAfficherMoyenneGenerale(bool AAfficher) {
  FTransaction.Executer([&] {
    FBloc.SetAfficherMoyenneGenerale(AAfficher);
    // Reports the value read back from the block after the set, not the argument, so the templates
    // follow what the block holds. The test is needed because calling an empty std::function
    // throws.
    if (FReporterBulletins) FReporterBulletins(FBloc.GetAfficherMoyenneGenerale());
  });
}

void TServiceParametresNotation::ModifierResultatAfficherRegroupement(bool AAfficher) {
  FBloc.SetResultatAfficherRegroupement(AAfficher);
}

void TServiceParametresNotation::ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) {
  FBloc.SetNotationParDefaut(ANotationParDefaut);
}

void TServiceParametresNotation::ModifierBaremeServiceNotation(uint32_t ABaremeServiceNotation) {
  FBloc.SetBaremeServiceNotation(ABaremeServiceNotation);
}

void TServiceParametresNotation::ModifierTailleMaxAppreciation(
    TypeGenreAppreciation AGenreAppreciation, uint32_t ATailleMax) {
  FBloc.SetTailleMaxAppreciation(AGenreAppreciation, ATailleMax);
}

void TServiceParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) {
  FBloc.SetAfficherMoyenneAnnuelleDesServices(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) {
  FBloc.SetAfficherMoyenneGeneraleSuiviPluriannuel(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) {
  FBloc.SetAfficherAbbreviationNiveauDAcquisition(AAfficher);
}

void TServiceParametresNotation::ModifierVerrouValidationsAnneesPrecedentes(bool AVerrouiller) {
  FBloc.SetVerrouValidationsAnneesPrecedentes(AVerrouiller);
}

void TServiceParametresNotation::ModifierVerrouValidationsAnneesEnCours(bool AVerrouiller) {
  FBloc.SetVerrouValidationsAnneesEnCours(AVerrouiller);
}

// The number of days is signed; zero and negative values are passed on as they come.
void TServiceParametresNotation::ModifierVerrouApresNbJours(int32_t AApresNbJours) {
  FBloc.SetVerrouApresNbJours(AApresNbJours);
}

void TServiceParametresNotation::ModifierGestionLPCSimplifie(bool AGestionLPCSimplifie) {
  FBloc.SetGestionLPCSimplifie(AGestionLPCSimplifie);
}

}  // namespace calvane
