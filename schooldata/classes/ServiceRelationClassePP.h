#pragma once

// The classes' main teachers: links made one by one or for many, deleted, and a class's whole
// set replaced. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationClassePP(M)                                            \
  M(void, Creer, (uint32_t, ANumeroClasse), (uint32_t, ANumeroProfesseur),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(TRef<IResultat>, CreerTableauAvecProfesseurs, (uint32_t, ANumeroClasse),                    \
    (const std::vector<uint32_t>&, ATableauProfesseurs), (TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, CreerTableauAvecClasses, (uint32_t, ANumeroProfesseur),                    \
    (const std::vector<uint32_t>&, ATableauClasses), (TypeOptionOperationTableau, AOption))     \
  M(void, Supprimer, (uint32_t, ANumeroRelationClassePP))                                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),       \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, SupprimerPPxDeClasse, (uint32_t, ANumeroClasse))                                      \
  M(void, SubstituerPPxDeClasseAvecProfesseurs, (uint32_t, ANumeroClasse),                      \
    (const std::vector<uint32_t>&, ATableauProfesseurs))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationClassePP, ::calvane::IInterface,
                            "{5B770AFA-D8BC-4911-8A64-C1CB0C37F199}",
                            CALVANE_METHODES_IServiceRelationClassePP);

#define CALVANE_PP_DECLARER_SURCHARGE_CLASSE_PP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceRelationClassePPNonApplicable : public virtual IServiceRelationClassePP {
 public:
  CALVANE_METHODES_IServiceRelationClassePP(CALVANE_PP_DECLARER_SURCHARGE_CLASSE_PP)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_CLASSE_PP

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationClassePP();

}  // namespace calvane
