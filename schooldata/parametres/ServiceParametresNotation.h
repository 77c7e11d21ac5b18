#pragma once

// The base service that changes the grading settings. Showing the general
// average is also carried to every report-card template, through the function
// given at creation, which keeps the service on its block. A client reaches it
// through the base's list of services, locally or across the link, by the
// method numbers of its list below.

#include <cstdint>
#include <functional>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametres/TransactionParametres.h"
#include "schooldata/valeurs/TypeGenreNotation.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresNotation(M)                                \
  M(void, ModifierGenreHyperNoteParDefaut, (TypeGenreHyperNote, AGenre))              \
  M(void, ModifierEcartHyperNoteHaut, (uint32_t, AEcart))                             \
  M(void, ModifierEcartHyperNoteBas, (uint32_t, AEcart))                              \
  M(void, ModifierAfficherMoyenneGenerale, (bool, AAfficher))                         \
  M(void, ModifierResultatAfficherRegroupement, (bool, AAfficher))                    \
  M(void, ModifierNotationParDefaut, (TypeGenreNotation, ANotationParDefaut))         \
  M(void, ModifierBaremeServiceNotation, (uint32_t, ABaremeServiceNotation))          \
  M(void, ModifierTailleMaxAppreciation, (TypeGenreAppreciation, AGenreAppreciation), \
    (uint32_t, ATailleMax))                                                           \
  M(void, ModifierAfficherMoyenneAnnuelleDesServices, (bool, AAfficher))              \
  M(void, ModifierAfficherMoyenneGeneraleSuiviPluriannuel, (bool, AAfficher))         \
  M(void, ModifierAfficherAbbreviationNiveauDAcquisition, (bool, AAfficher))          \
  M(void, ModifierVerrouValidationsAnneesPrecedentes, (bool, AVerrouiller))           \
  M(void, ModifierVerrouValidationsAnneesEnCours, (bool, AVerrouiller))               \
  M(void, ModifierVerrouApresNbJours, (int32_t, AApresNbJours))                       \
  M(void, ModifierGestionLPCSimplifie, (bool, AGestionLPCSimplifie))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresNotation, ::calvane::IInterface,
                            "{9BB47BCC-C42B-4BE0-A691-3802D9705B43}",
                            CALVANE_METHODES_IServiceParametresNotation);

// Gives every report-card template the general average's new display.
using TypeReporterMoyenneGeneraleBulletins = std::function<void(bool AAfficher)>;

class TServiceParametresNotation : public TObjetInterfacable,
                                   public virtual IServiceParametresNotation {
  CALVANE_CLASSE(TServiceParametresNotation, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresNotation)

 public:
  TServiceParametresNotation(TParametresNotation& ABloc,
                             TypeReporterMoyenneGeneraleBulletins AReporterBulletins,
                             TTransactionParametres ATransaction = {});

  void ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AGenre) override;
  void ModifierEcartHyperNoteHaut(uint32_t AEcart) override;
  void ModifierEcartHyperNoteBas(uint32_t AEcart) override;
  void ModifierAfficherMoyenneGenerale(bool AAfficher) override;
  void ModifierResultatAfficherRegroupement(bool AAfficher) override;
  void ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) override;
  void ModifierBaremeServiceNotation(uint32_t ABaremeServiceNotation) override;
  void ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation,
                                     uint32_t ATailleMax) override;
  void ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) override;
  void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) override;
  void ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) override;
  void ModifierVerrouValidationsAnneesPrecedentes(bool AVerrouiller) override;
  void ModifierVerrouValidationsAnneesEnCours(bool AVerrouiller) override;
  void ModifierVerrouApresNbJours(int32_t AApresNbJours) override;
  void ModifierGestionLPCSimplifie(bool AGestionLPCSimplifie) override;

 private:
  TParametresNotation& FBloc;
  TypeReporterMoyenneGeneraleBulletins FReporterBulletins;
  TTransactionParametres FTransaction;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresNotation();

}  // namespace calvane
