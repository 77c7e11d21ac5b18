#pragma once

// The sent-letter services of a school base, found in the base's list of service proxies: the
// reading of a letter's file (served by the data server too), the changes of one row, the
// deletions, the purge by date and the switch that decides whether a deletion takes the physical
// file with it; the school's creation of a letter with its file, the forgetting of a deleted
// person, and (for callers of this process only) the creation of a letter that has no file. File
// contents travel as their whole bytes. The slot numbers travel on the wire.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The result is null; a file that cannot be read raises.
#define CALVANE_METHODES_IServiceLettreEnvoyeeServeur(M)                       \
  M(TRef<IResultat>, RecupererStreamFichier, (uint32_t, ANumeroLettreEnvoyee), \
    (TSortie<std::vector<uint8_t>>, AStreamFichier))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeServeur, ::calvane::IInterface,
                            "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}",
                            CALVANE_METHODES_IServiceLettreEnvoyeeServeur);

#define CALVANE_METHODES_IServiceLettreEnvoyeeCP(M)                                                \
  M(TRef<IResultat>, ModifierLettreType, (uint32_t, ANumeroLettreEnvoyee),                         \
    (uint32_t, ANumeroLettreType))                                                                 \
  M(TRef<IResultat>, ModifierLettreTypeTableau,                                                    \
    (std::span<const uint32_t>, ATableauLettresEnvoyees), (uint32_t, ANumeroLettreType),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ModifierDateEnvoi, (uint32_t, ANumeroLettreEnvoyee), (TDateTime, ADateEnvoi)) \
  M(TRef<IResultat>, ModifierMedia, (uint32_t, ANumeroLettreEnvoyee),                              \
    (TypeMediaLettreEnvoyee, AMedia))                                                              \
  M(TRef<IResultat>, ModifierMediaTableau, (std::span<const uint32_t>, ATableauLettresEnvoyees),   \
    (TypeMediaLettreEnvoyee, AMedia), (TypeOptionOperationTableau, AOption))                       \
  M(TRef<IResultat>, ChangeModeSuppressionFichierExterne, (bool, AOn),                             \
    (TSortie<bool>, AOnPrecedent))                                                                 \
  M(TRef<IResultat>, SupprimerToutesAvant, (TDateTime, ADateLimite),                               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroLettreEnvoyee))                                  \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableauLettresEnvoyees),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeCP, ::calvane::IInterface,
                            "{37557083-4338-4BE0-AAA0-AABC05773E2F}",
                            CALVANE_METHODES_IServiceLettreEnvoyeeCP);

#define CALVANE_METHODES_IServiceLettreEnvoyee(M)                                              \
  M(TRef<IResultat>, Creer, (const std::string&, ANomFichier),                                 \
    (const std::vector<uint8_t>&, AStreamFichier), (TypeGenreIndividu, AGenreDestinataire),    \
    (const std::string&, ANomDestinataire), (uint32_t, ANumeroDestinataire),                   \
    (TypeGenreIndividu, AGenreCible), (const std::string&, ANomCible),                         \
    (const std::string&, ANomClasseCible), (uint32_t, ANumeroCible),                           \
    (TypeCategorieMessage, ACategorie), (TDateTime, ADateEnvoi),                               \
    (const std::string&, ALibelleLettreType), (uint32_t, ANumeroLettreType),                   \
    (uint32_t, ANumeroEntete), (TypeMediaLettreEnvoyee, AMedia),                               \
    (TypeProduitQuelmSorbalint, AProduitEnvoyeur), (TSortie<uint32_t>, ANumeroCree))           \
  M(void, GererSuppressionCibleOuDestinataire, (TypeGenreIndividu, AGenreCibleOuDestinataire), \
    (uint32_t, ANumeroCibleOuDestinataire))
#define CALVANE_METHODES_COMPLETES_IServiceLettreEnvoyee(M) \
  CALVANE_METHODES_IServiceLettreEnvoyeeCP(M) CALVANE_METHODES_IServiceLettreEnvoyee(M)
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyee, IServiceLettreEnvoyeeCP,
                            "{E6AABD7E-E761-4926-9315-5BDB60BF5097}",
                            CALVANE_METHODES_IServiceLettreEnvoyee);

#define CALVANE_METHODES_IServiceLettreEnvoyeeLocal(M)                               \
  M(TRef<IResultat>, CreerSansFichier, (TypeGenreIndividu, AGenreDestinataire),      \
    (const std::string&, ANomDestinataire), (uint32_t, ANumeroDestinataire),         \
    (TypeGenreIndividu, AGenreCible), (const std::string&, ANomCible),               \
    (const std::string&, ANomClasseCible), (uint32_t, ANumeroCible),                 \
    (TypeCategorieMessage, ACategorie), (TDateTime, ADateEnvoi),                     \
    (const std::string&, ALibelleLettreType), (uint32_t, ANumeroLettreType),         \
    (TypeMediaLettreEnvoyee, AMedia), (TypeProduitQuelmSorbalint, AProduitEnvoyeur), \
    (TSortie<uint32_t>, ANumeroCree))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeLocal, ::calvane::IInterface,
                            "{556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}",
                            CALVANE_METHODES_IServiceLettreEnvoyeeLocal);

// A person about to be deleted: the letters sent to them or about them forget their number
// (nothing when the base lists no sent-letter service).
inline void OublierDansLettresEnvoyees(const TBaseXi& ABase, TypeGenreIndividu AGenre,
                                       uint32_t ANumero) {
  if (const TRef<IServiceLettreEnvoyee> lettres = ServiceDeBase<IServiceLettreEnvoyee>(&ABase))
    lettres->GererSuppressionCibleOuDestinataire(AGenre, ANumero);
}

}  // namespace calvane
