#pragma once

// The service of the establishments the base itself manages (the principal one and its
// secondary sites): creation with its establishment, field setters and the merge of several
// sites into one. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceEtablissementBase(M)                                         \
  M(void, Creer, (TypeRangEtablissement, ARang), (const std::string&, ANom),                  \
    (const std::string&, ANumeroRNE), (TSortie<uint32_t>, ANumeroCree))                       \
  M(void, ModifierRang, (uint32_t, ANumeroEtablissementBase), (TypeRangEtablissement, ARang)) \
  M(void, ModifierSensible, (uint32_t, ANumeroEtablissementBase), (bool, ASensible))          \
  M(void, ModifierNumeroRNESconet, (uint32_t, ANumeroEtablissementBase),                      \
    (const std::string&, ANumeroRNESconet))                                                   \
  M(void, ModifierDateFichiersSconet, (uint32_t, ANumeroEtablissementBase),                   \
    (TDateTime, ADateFichiersSconet))                                                         \
  M(void, ModifierAnneeScolaireSconet, (uint32_t, ANumeroEtablissementBase),                  \
    (int32_t, AAnneeScolaireSconet))                                                          \
  M(void, ModifierMotDePasseSynchroSconet, (uint32_t, ANumeroEtablissementBase),              \
    (const TypeMotDePasseChiffre&, AMotDePasse))                                              \
  M(void, ModifierInfosSynchroSconet, (uint32_t, ANumeroEtablissementBase),                   \
    (const std::vector<uint8_t>&, ACertificat), (const TypeMotDePasseChiffre&, AMotDePasse),  \
    (const std::string&, AReferenceClient))                                                   \
  M(void, ModifierOrigineConstruction, (uint32_t, ANumeroEtablissementBase),                  \
    (TypeOrigineConstruction, AOrigineConstruction))                                          \
  M(TRef<IResultat>, ModifierOrigineConstructionTableau,                                      \
    (const std::vector<uint32_t>&, ATableauEtablissements),                                   \
    (TypeOrigineConstruction, AOrigineConstruction), (TypeOptionOperationTableau, AOption))   \
  M(void, ModifierCheminExportCalVane, (uint32_t, ANumeroEtablissementBase),                  \
    (const std::string&, ACheminExportCalVane))                                               \
  M(void, ModifierNumeroHebergement, (uint32_t, ANumeroEtablissementBase),                    \
    (const std::string&, ANumeroHebergement))                                                 \
  M(void, ModifierCheminExportSocleEnt, (uint32_t, ANumeroEtablissementBase),                 \
    (const std::string&, ACheminExportSocleEnt))                                              \
  M(void, ModifierExportationSocleEnt, (uint32_t, ANumeroEtablissementBase),                  \
    (const TypeExportationSocleEnt&, AExportationSocleEnt))                                   \
  M(void, ModifierSocleEntPartenaire, (uint32_t, ANumeroEtablissementBase),                   \
    (TypeSocleEntPartenaire, ASocleEntPartenaire))                                            \
  M(void, ModifierEtablissement, (uint32_t, ANumeroEtablissementBase),                        \
    (uint32_t, ANumeroEtablissement))                                                         \
  M(void, ModifierEnteteParDefaut, (uint32_t, ANumeroEtablissementBase),                      \
    (uint32_t, ANumeroEntete))                                                                \
  M(TRef<IResultat>, ModifierEnteteParDefautTableau,                                          \
    (const std::vector<uint32_t>&, ATableauEtablissementsBase), (uint32_t, ANumeroEntete),    \
    (TypeOptionOperationTableau, AOption))                                                    \
  M(void, TransfererEtablissementsDansUnEtablissement, (uint32_t, ANumeroEtablissementDest),  \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                   \
  M(void, Supprimer, (uint32_t, ANumeroEtablissementBase))
CALVANE_INTERFACE_INVOCABLE(IServiceEtablissementBase, ::calvane::IInterface,
                            "{DCA30121-CDF0-490C-B863-C402429402F1}",
                            CALVANE_METHODES_IServiceEtablissementBase);

// Registers the interface's description; called at start-up.
void EnregistrerServiceEtablissementBase();

}  // namespace calvane
