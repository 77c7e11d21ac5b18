/*
 * Turns changes of calculation options into calls on the parameter block that FBloc refers to.
 * Operations that set one value mostly pass it straight to one setter, while those that write
 * several related values group the calls in one FTransaction.Executer call. The relaxation
 * operations keep the active flag and the violation count in step with each other, and the
 * automatic week spreading picks its values from FPays. The header's method list also generates
 * the bodies of a second implementation here, one whose operations throw.
 */
#include "schooldata/calculateur/ServiceParametresCalculateur.h"

#include <utility>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Takes the same method list as the header's declaration, so an operation added to the list needs
// no edit here.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresCalculateur,
                                        CALVANE_METHODES_IServiceParametresCalculateur)

#define CALVANE_PP_TYPE_PARAMETRE_CALCULATEUR(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_CALCULATEUR_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_CALCULATEUR_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_CALCULATEUR(Resultat, Nom, ...)                       \
  Resultat TServiceParametresCalculateurNonApplicable::Nom(                      \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_CALCULATEUR, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                               \
        "Opération non applicable : IServiceParametresCalculateur." #Nom);       \
  }

CALVANE_METHODES_IServiceParametresCalculateur(CALVANE_PP_REFUSER_CALCULATEUR)
#undef CALVANE_PP_REFUSER_CALCULATEUR
#undef CALVANE_PP_TYPE_PARAMETRE_CALCULATEUR_I
#undef CALVANE_PP_TYPE_PARAMETRE_CALCULATEUR

    void EnregistrerServiceParametresCalculateur() {
  // Must run before a proxy or skeleton of this service is made, since they are built from the
  // table registered here.
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresCalculateur::Table());
}

// Only binds and stores its arguments; nothing is written to the block until an operation is
// called.
TServiceParametresCalculateur::TServiceParametresCalculateur(IParametresCalculateurRW& ABloc,
                                                             TypeParametresSelonPays APays,
                                                             TTransactionParametres ATransaction)
    : FBloc(ABloc), FPays(std::move(APays)), FTransaction(ATransaction) {}

void TServiceParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) {
  FBloc.SetOptionsCalcul(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierBornesMultiCalculDebutFin(int32_t ACritere,
                                                                      int32_t ADebut,
                                                                      int32_t AFin) {
  // Both bounds of the criterion are written within one transaction, start first. They are passed
  // on as received, without being compared with each other; the step has its own operation.
  FTransaction.Executer([&] {
    FBloc.SetBornesMultiCalculDebut(ACritere, ADebut);
    FBloc.SetBornesMultiCalculFin(ACritere, AFin);
  });
}

void TServiceParametresCalculateur::ModifierBornesMultiCalculPas(int32_t ACritere, int32_t APas) {
  FBloc.SetBornesMultiCalculPas(ACritere, APas);
}

void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(bool AValeur) {
  FBloc.SetRegrouperAutourDemiPension(AValeur);
}

void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(
    TypeOptionsCalculQuinzaines AValeur) {
  FBloc.SetOptionsCalculQuinzaines(AValeur);
}

void TServiceParametresCalculateur::ModifierInfosPoidsLimiteMatin(int32_t ALimite) {
  FBloc.SetInfosPoidsLimiteMatin(ALimite);
}

void TServiceParametresCalculateur::ModifierInfosPoidsLimiteJournee(int32_t ALimite) {
  FBloc.SetInfosPoidsLimiteJournee(ALimite);
}

void TServiceParametresCalculateur::ModifierInfosPoidsLimiteApMidi(int32_t ALimite) {
  FBloc.SetInfosPoidsLimiteApMidi(ALimite);
}

void TServiceParametresCalculateur::ModifierJourneesAIgnorer(TypeJoursSemaine AValeur) {
  FBloc.SetJourneesAIgnorer(AValeur);
}

void TServiceParametresCalculateur::ModifierRepartitionServicesDP(bool AValeur) {
  FBloc.SetRepartitionServicesDP(AValeur);
}

void TServiceParametresCalculateur::ModifierRegroupementRencontres(
    TypeRegroupementRencontre AValeur) {
  FBloc.SetRegroupementRencontres(AValeur);
}

void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(uint32_t AValeur) {
  FBloc.SetMaxContraintesParRessource(AValeur);
}

void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
  FBloc.SetIndispANePasAppliquer(AValeur);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool AValeur) {
  FBloc.SetEtalerCoursSurSemaineOptim(AValeur);
}

void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(bool AValeur) {
  FBloc.SetAutoriserDepassementSeuils(AValeur);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(
    TypeGenreAssouplissement AGenre, bool AActif) {
  // With a stored count of 0, activating writes 1 and then the flag; a stored count of 3 stays 3.
  // Deactivating leaves the count alone, so a later activation finds it again.
  FTransaction.Executer([&] {
    // An active relaxation that allows no violation would relax nothing.
    if (AActif && FBloc.GetAssouplissementNbViolations(AGenre) == 0)
      FBloc.SetAssouplissementNbViolations(AGenre, 1);
    // Written after the count, so that the relaxation does not become active while its count is
    // still 0.
    FBloc.SetAssouplissementActif(AGenre, AActif);
  });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(
    TypeGenreAssouplissement AGenre, int32_t ANbViolations) {
  FTransaction.Executer([&] {
    // The flag goes off before the 0 is stored, the mirror of the order used on activation. Going
    // from 2 to 0 and back to 2 restores the count but leaves the relaxation inactive, because a
    // nonzero count does not touch the flag.
    if (ANbViolations == 0) FBloc.SetAssouplissementActif(AGenre, false);
    FBloc.SetAssouplissementNbViolations(AGenre, ANbViolations);
  });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(
    TypeGenreAssouplissement AGenre, int32_t AVal) {
  FBloc.SetAssouplissementSeuil1(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(
    TypeGenreAssouplissement AGenre, int32_t AVal1, int32_t AVal2) {
  FTransaction.Executer([&] {
    FBloc.SetAssouplissementSeuil1(AGenre, AVal1);
    FBloc.SetAssouplissementSeuil2(AGenre, AVal2);
  });
}

void TServiceParametresCalculateur::ModifierViolationsActives(bool AValeur) {
  FBloc.SetViolationsActives(AValeur);
}

void TServiceParametresCalculateur::ModifierPrioritesOptimisation(
    TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) {
  FTransaction.Executer([&] {
    // Priorities count from 1 and the array from 0: priority 1 takes AListe[0] and priority 3
    // takes AListe[2]. All three positions are rewritten on each call, so no earlier choice for
    // this AGenre survives.
    for (TypeOrdreOptim ordre = 1; ordre <= 3; ++ordre)
      FBloc.SetChoixOptim(AGenre, ordre, AListe[ordre - 1]);
  });
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Auto(bool APourProfs,
                                                                       bool /*APourClasses*/) {
  FTransaction.Executer([&] {
    const TypeOptionsSecondairesEtalementCours& secondaires =
        FPays.OptionsSecondairesEtalementCours;
    // True when the choice matches the country's EtatCoche, whichever way that is set. If
    // EtatCoche is false, APourProfs false selects the secondary values and APourProfs true the
    // ordinary defaults.
    const bool secondairesPays = APourProfs == secondaires.EtatCoche;
    // Both options follow the same test, so they come from the same source: either both from the
    // secondary options or both from OptionsCalculDef.
    FBloc.SetOptionsCalcul(Regroupement, secondairesPays ? secondaires.Regroupement
                                                         : FPays.OptionsCalculDef[Regroupement]);
    FBloc.SetOptionsCalcul(JourneeLibre, secondairesPays ? secondaires.JourneeLibre
                                                         : FPays.OptionsCalculDef[JourneeLibre]);
  });
}

void TServiceParametresCalculateur::ModifierIncompatibiliteMatiere2jours(bool AValeur) {
  FTransaction.Executer([&] { FBloc.SetIncompatibiliteMatiere2jours(AValeur); });
}

}  // namespace calvane
