#pragma once

// The sanction service, found in the base's list of service proxies: the disciplinary decisions
// about pupils, their periods, suspensions and letters, the day grid of exclusions. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSanction(M)                                                       \
  M(void, Creer, (TypeSanction&, ASanction), (TSortie<uint32_t>, ANumeroCree))                     \
  M(void, CreerAvecDossier, (TypeSanction&, ASanction), (uint32_t, ANumeroObjetDossier),           \
    (uint32_t, ANumeroProfesseur), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, Modifier, (uint32_t, ANumeroSanction), (TypeSanction&, ASanction))                       \
  M(void, ModifierIndividu, (uint32_t, ANumeroSanction),                                           \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                        \
  M(void, ModifierDateEffective, (uint32_t, ANumeroSanction), (TDateTime, ADate))                  \
  M(void, ModifierLettreType, (uint32_t, ANumeroSanction), (uint32_t, ANumeroLettreType))          \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauSanctions), \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierSMSType, (uint32_t, ANumeroSanction), (uint32_t, ANumeroSMSType))                \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauSanctions),    \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierObjetDossier, (uint32_t, ANumeroSanction), (uint32_t, ANumeroObjetDossier))      \
  M(void, ModifierNature, (uint32_t, ANumeroSanction), (uint32_t, ANumeroNatureSanction))          \
  M(void, ModifierPersonnel, (uint32_t, ANumeroSanction), (uint32_t, ANumeroPersonnel))            \
  M(void, ModifierDateDemande, (uint32_t, ANumeroSanction), (TDateTime, ADate))                    \
  M(void, ModifierDateDebut, (uint32_t, ANumeroSanction), (TDateTime, ADate),                      \
    (bool, ARecalculDateDeFin))                                                                    \
  M(void, ModifierDateFin, (uint32_t, ANumeroSanction), (TDateTime, ADate))                        \
  M(void, ModifierCommentaire, (uint32_t, ANumeroSanction), (const std::string&, ACommentaire))    \
  M(void, ModifierEtatLettreEnvoyee, (uint32_t, ANumeroSanction), (bool, ALettreEnvoyee))          \
  M(TRef<IResultat>, ModifierEtatLettreEnvoyeeDuTableau,                                           \
    (const std::vector<uint32_t>&, ATableauSanctions), (bool, ALettreEnvoyee),                     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEtatSMSEnvoye, (uint32_t, ANumeroSanction), (bool, ASMSEnvoye))                  \
  M(TRef<IResultat>, ModifierEtatSMSEnvoyeDuTableau,                                               \
    (const std::vector<uint32_t>&, ATableauSanctions), (bool, ASMSEnvoye),                         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNombreDeJour, (uint32_t, ANumeroSanction), (float, ANombredeJours),              \
    (bool, ARecalculDateDeFin))                                                                    \
  M(void, ModifierDemiJourneeDebut, (uint32_t, ANumeroSanction),                                   \
    (TypeDemiJournee, ADemiJourneeDebut))                                                          \
  M(void, ModifierSursis, (uint32_t, ANumeroSanction), (TypeGenreSursis, ASursis))                 \
  M(void, ModifierDureeSursis, (uint32_t, ANumeroSanction), (float, ADureeSursis))                 \
  M(void, ModifierDateDeFinDeSursis, (uint32_t, ANumeroSanction), (TDateTime, ADateDeFinDeSursis)) \
  M(void, ModifierCirconstances, (uint32_t, ANumeroSanction), (const std::string&, ACirconstance)) \
  M(void, ModifierStructureAccueil, (uint32_t, ANumeroSanction),                                   \
    (uint32_t, ANumeroStructureAccueil))                                                           \
  M(void, AjouterModifierOuSupprimerDeLEleveALaDate, (uint32_t, ANumeroEleve), (TDateTime, ADate), \
    (uint32_t, ANumeroNatureSanction), (uint32_t, ANumeroObjetDossier),                            \
    (uint32_t, ANumeroProfesseur))                                                                 \
  M(void, DepersonnaliserTableau, (const std::vector<uint32_t>&, ATableauSanctions),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroSanction), (bool, APublicationWeb))            \
  M(TRef<IResultat>, ModifierPublicationWebTableau,                                                \
    (const std::vector<uint32_t>&, ATableauSanctions), (bool, APublicationWeb),                    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroSanction))                                                  \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSanctions),          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))                       \
  M(void, SupprimerToutesLesSanctionsDePlusDUnAn)
CALVANE_INTERFACE_INVOCABLE(IServiceSanction, ::calvane::IInterface,
                            "{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}",
                            CALVANE_METHODES_IServiceSanction);

// Registers the interface's description; called at start-up.
void EnregistrerServiceSanction();

}  // namespace calvane
