#pragma once

// The service of the graded assessments: creation, dates, coefficient, scale, periods, the
// correction document, duplication and deletion, and the average and deviations of their
// grades. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_PARAMETRES_CREATION_DEVOIR                                            \
  (uint32_t, ANumeroService), (TDateTime, ADateDevoir), (TypeNote, ACoefficient),     \
      (bool, AVerrouille), (bool, AFacultatif), (bool, ABonus),                       \
      (const std::string&, ACommentaire), (TypeNote, ABareme), (bool, ARamenerSur20), \
      (TDateTime, ADatePublication), (bool, AAPSABrevet)

// An empty correction stream stands for none.
#define CALVANE_METHODES_IServiceDevoir(M)                                                         \
  M(void, CreerSurModele, (TypeDevoir&, ADevoir), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, CreerSimple, CALVANE_PARAMETRES_CREATION_DEVOIR, (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, CALVANE_PARAMETRES_CREATION_DEVOIR, (int32_t, ANombreServices),                   \
    (const std::vector<uint32_t>&, ATableauServices),                                              \
    (const std::vector<uint32_t>&, ATableauPeriodesNotation1),                                     \
    (const std::vector<uint32_t>&, ATableauPeriodesNotation2), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, AffecterCorrige, (uint32_t, ANumeroDevoir), (const std::string&, ALibelleCorrige),       \
    (const std::vector<uint8_t>&, AStreamCorrige))                                                 \
  M(void, Modifier, (uint32_t, ANumeroDevoir), (TypeDevoir&, ADevoir))                             \
  M(void, ModifierService, (uint32_t, ANumeroDevoir), (uint32_t, ANumeroService),                  \
    (bool, AMettreAJourRelationsDevoirService))                                                    \
  M(void, ModifierDate, (uint32_t, ANumeroDevoir), (TDateTime, ADate))                             \
  M(void, Antidate, (uint32_t, ANumeroDevoir), (TDateTime, ADate))                                 \
  M(TRef<IResultat>, AntidateTableau, (const std::vector<uint32_t>&, ATableauDevoirs),             \
    (TDateTime, ADate), (TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierDatePublication, (uint32_t, ANumeroDevoir), (TDateTime, ADatePublication))       \
  M(void, ModifierDateDevoirEtDatePublication, (uint32_t, ANumeroDevoir),                          \
    (TDateTime, ADateDevoir), (TDateTime, ADatePublication))                                       \
  M(void, ModifierCoefficient, (uint32_t, ANumeroDevoir), (TypeNote, ACoefficient))                \
  M(void, ModifierCommentaire, (uint32_t, ANumeroDevoir), (const std::string&, ACommentaire))      \
  M(void, ModifierBareme, (uint32_t, ANumeroDevoir), (TypeNote, ABareme))                          \
  M(void, ModifierRamenerSur20, (uint32_t, ANumeroDevoir), (bool, ARamenerSur20))                  \
  M(void, ModifierModificationClient, (uint32_t, ANumeroDevoir), (bool, AModificationClient))      \
  M(TRef<IResultat>, ModifierModificationClientTableau,                                            \
    (const std::vector<uint32_t>&, ATableauDevoirs), (bool, AModificationClient),                  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierFaculatif, (uint32_t, ANumeroDevoir), (bool, AFacultatif), (bool, AEstBonus))    \
  M(TRef<IResultat>, ModifierFacultatifTableau, (const std::vector<uint32_t>&, ATableauDevoirs),   \
    (bool, AFacultatif), (bool, AEstBonus), (TypeOptionOperationTableau, AOption))                 \
  M(void, ModifierVerrouillage, (uint32_t, ANumeroDevoir), (bool, AVerrouiller))                   \
  M(TRef<IResultat>, ModifierVerrouillageTableau, (const std::vector<uint32_t>&, ATableauDevoirs), \
    (bool, AVerrouiller), (TypeOptionOperationTableau, AOption))                                   \
  M(void, ModifierPeriode, (uint32_t, ANumeroDevoir), (bool, AEstPeriodeNotationPrincipale),       \
    (uint32_t, ANumeroPeriodeNotation))                                                            \
  M(TRef<IResultat>, ModifierPeriodeTableau, (const std::vector<uint32_t>&, ATableauDevoirs),      \
    (bool, AEstPeriodeNotationPrincipale), (uint32_t, ANumeroPeriodeNotation),                     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAPSABrevet, (uint32_t, ANumeroDevoir), (bool, AAPSABrevet))                      \
  M(TRef<IResultat>, ModifierAPSABrevetTableau, (const std::vector<uint32_t>&, ATableauDevoirs),   \
    (bool, AAPSABrevet), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierParametrage, (uint32_t, ANumeroDevoir), (TDateTime, ADateDevoir),                \
    (TypeNote, ACoefficient), (bool, AVerrouille), (bool, AFacultatif), (bool, ABonus),            \
    (const std::string&, ACommentaire), (TypeNote, ABareme), (bool, ARamenerSur20),                \
    (TDateTime, ADatePublication), (bool, AAPSABrevet),                                            \
    (const std::vector<uint32_t>&, ATableauServices),                                              \
    (const std::vector<uint32_t>&, ATableauPeriodesNotation1),                                     \
    (const std::vector<uint32_t>&, ATableauPeriodesNotation2))                                     \
  M(void, CalculerMoyenneEtEcartType, (uint32_t, ANumeroDevoir))                                   \
  M(void, SupprimerCorrige, (uint32_t, ANumeroDevoir))                                             \
  M(void, Supprimer, (uint32_t, ANumeroDevoir))                                                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDevoirs),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, DupliquerDevoirsVersServiceEtPeriode, (const std::vector<uint32_t>&, ANumerosDevoirs),   \
    (uint32_t, ANumeroServiceDest), (uint32_t, ANumeroPeriodeDest))
CALVANE_INTERFACE_INVOCABLE(IServiceDevoir, ::calvane::IInterface,
                            "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}",
                            CALVANE_METHODES_IServiceDevoir);

// The correction document's bytes; empty when the assessment has none.
#define CALVANE_METHODES_IServiceDevoirServeur(M)      \
  M(void, RecupererCorrige, (uint32_t, ANumeroDevoir), \
    (TSortie<std::vector<uint8_t>>, AStreamCorrige))
CALVANE_INTERFACE_INVOCABLE(IServiceDevoirServeur, ::calvane::IInterface,
                            "{5C665D76-5CAF-4C76-81AE-316DEE98FF5C}",
                            CALVANE_METHODES_IServiceDevoirServeur);

// Registers the two interfaces' descriptions; called at start-up.
void EnregistrerServiceDevoir();

}  // namespace calvane
