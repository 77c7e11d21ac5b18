#pragma once

// The service of the teachers' authorisation profiles, found in the base's list of service
// proxies. A teacher profile is edited as a whole row; the preset profiles may be replaced
// whole but neither renamed nor deleted. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceAutorisationProfesseur(M)                                    \
  M(void, CreerSurModele, (TypeAutorisationProfesseur&, AAutorisationProfesseur),             \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, ModifierSurModele, (uint32_t, ANumeroAutorisationProfesseur),                       \
    (TypeAutorisationProfesseur&, AAutorisationProfesseur))                                   \
  M(void, ModifierLibelle, (uint32_t, ANumeroAutorisationProfesseur),                         \
    (const std::string&, ALibelle))                                                           \
  M(void, ModifierOptionsDeconnexionAutomatique, (uint32_t, ANumeroAutorisationProfesseur),   \
    (bool, AActive), (uint32_t, ADelai))                                                      \
  M(TRef<IResultat>, ModifierOptionsDeconnexionAutomatiqueTableau,                            \
    (const std::vector<uint32_t>&, ATableauAutorisationProfesseur), (bool, ADeconnexionAuto), \
    (uint32_t, ADelaiDeconnexion), (TypeOptionOperationTableau, AOption))                     \
  M(void, ReInitialiserTout)                                                                  \
  M(void, Supprimer, (uint32_t, ANumeroAutorisationProfesseur))                               \
  M(TRef<IResultat>, SupprimerTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauAutorisationsProfesseur),                          \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAutorisationProfesseur, ::calvane::IInterface,
                            "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}",
                            CALVANE_METHODES_IServiceAutorisationProfesseur);

#define CALVANE_PP_DECLARER_SURCHARGE_AUTORISATION_PROFESSEUR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceAutorisationProfesseurNonApplicable : public virtual IServiceAutorisationProfesseur {
 public:
  CALVANE_METHODES_IServiceAutorisationProfesseur(
      CALVANE_PP_DECLARER_SURCHARGE_AUTORISATION_PROFESSEUR)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_AUTORISATION_PROFESSEUR

// Registers the interface's description; called at start-up.
void EnregistrerServiceAutorisationProfesseur();

}  // namespace calvane
