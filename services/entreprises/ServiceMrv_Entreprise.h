#pragma once

// The service of the host companies: their own fields, their contact details (changed through
// the contacts' service), their trades, their head office, and their deletion with what belongs
// to them. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceEntreprise(M)                                                    \
  M(void, CreerSurModele, (TypeEntreprise&, AEntreprise), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (const std::string&, ARaisonSociale), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, Modifier, (uint32_t, ANumeroEntreprise), (TypeEntreprise&, AEntreprise))                \
  M(void, ModifierAdresse1, (uint32_t, ANumeroEntreprise), (const std::string&, AAdresse1))       \
  M(void, ModifierAdresse2, (uint32_t, ANumeroEntreprise), (const std::string&, AAdresse2))       \
  M(void, ModifierAdresse3, (uint32_t, ANumeroEntreprise), (const std::string&, AAdresse3))       \
  M(void, ModifierAdresse4, (uint32_t, ANumeroEntreprise), (const std::string&, AAdresse4))       \
  M(void, ModifierCodePostal, (uint32_t, ANumeroEntreprise), (const std::string&, ACodePostal))   \
  M(void, ModifierVille, (uint32_t, ANumeroEntreprise), (uint32_t, ANumeroVille))                 \
  M(void, ModifierPays, (uint32_t, ANumeroEntreprise), (uint32_t, ANumeroPays))                   \
  M(void, ModifierTelFixe, (uint32_t, ANumeroEntreprise), (const std::string&, ATelFixe))         \
  M(void, ModifierTelMobile, (uint32_t, ANumeroEntreprise),                                       \
    (const TypeTelephonePortable&, ATelMobile))                                                   \
  M(void, ModifierFax, (uint32_t, ANumeroEntreprise), (const std::string&, AFax))                 \
  M(void, ModifierEMail, (uint32_t, ANumeroEntreprise), (const std::string&, AEMail))             \
  M(void, ModifierDomaineProfessionnel, (uint32_t, ANumeroEntreprise),                            \
    (uint32_t, ANumeroDomaineProfessionnel))                                                      \
  M(TRef<IResultat>, ModifierDomaineProfessionnelTableau,                                         \
    (const std::vector<uint32_t>&, ATableauEntreprise), (uint32_t, ANumeroDomaineProfessionnel),  \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierRaisonSociale, (uint32_t, ANumeroEntreprise),                                   \
    (const std::string&, ARaisonSociale))                                                         \
  M(void, ModifierNoSIRET, (uint32_t, ANumeroEntreprise), (const std::string&, ANoSIRET))         \
  M(void, ModifierNoAPE, (uint32_t, ANumeroEntreprise), (const std::string&, ANoAPE))             \
  M(void, ModifierNoURSSAF, (uint32_t, ANumeroEntreprise), (const std::string&, ANoURSSAF))       \
  M(void, ModifierCompagnieAssurance, (uint32_t, ANumeroEntreprise),                              \
    (uint32_t, ANumeroCompagnieAssurance))                                                        \
  M(void, ModifierPoliceAssurance, (uint32_t, ANumeroEntreprise),                                 \
    (const std::string&, APoliceAssurance))                                                       \
  M(void, ModifierHebergement, (uint32_t, ANumeroEntreprise), (bool, AHebergement))               \
  M(void, InverserHebergement, (uint32_t, ANumeroEntreprise))                                     \
  M(void, ModifierCommentaire, (uint32_t, ANumeroEntreprise), (const std::string&, ACommentaire)) \
  M(void, ModifierMetiers, (uint32_t, ANumeroEntreprise),                                         \
    (const std::vector<uint32_t>&, ATableauMetier))                                               \
  M(TRef<IResultat>, ModifierMetiersTableau, (const std::vector<uint32_t>&, ATableauEntreprise),  \
    (const std::vector<uint32_t>&, ATableauMetier), (TypeOptionOperationTableau, AOption))        \
  M(void, ModifierSiegeSocial, (uint32_t, ANumeroEntreprise), (uint32_t, ANumeroSiegeSocial))     \
  M(void, ModifierCoordonneesSiegeSocial, (uint32_t, ANumeroEntreprise),                          \
    (const TypeCoordonnees&, ACoordonnees))                                                       \
  M(void, ModifierSiegeSocialSurModele, (uint32_t, ANumeroEntreprise),                            \
    (const TypeSiegeSocial&, ASiegeSocial))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroEntreprise))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauEntreprises),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceEntreprise, ::calvane::IInterface,
                            "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}",
                            CALVANE_METHODES_IServiceEntreprise);

// Registers the interface's description; called at start-up.
void EnregistrerServiceEntreprise();

}  // namespace calvane
