#pragma once

// The service of the weights of the subjects in the classes, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationClasseMatiere(M)                                          \
  M(void, CreerSurModele, (TypeRelationClasseMatiere&, ARelationClasseMatiere),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroClasse), (uint32_t, ANumeroMatiere), (int32_t, APoids),         \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierPoids, (uint32_t, ANumeroRelationClasseMatiere), (int32_t, APoids))              \
  M(void, Construire, (uint32_t, ANumeroClasse), (const std::vector<uint32_t>&, ATableauMatieres)) \
  M(void, NormaliserPoids)                                                                         \
  M(void, Supprimer, (uint32_t, ANumeroRelationClasseMatiere))                                     \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, AffecterPoids, (int32_t, APoids), (const std::vector<uint32_t>&, AClasses),              \
    (const std::vector<uint32_t>&, AMatieres))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationClasseMatiere, ::calvane::IInterface,
                            "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}",
                            CALVANE_METHODES_IServiceRelationClasseMatiere);

#define CALVANE_PP_DECLARER_SURCHARGE_CLASSE_MATIERE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceRelationClasseMatiereNonApplicable : public virtual IServiceRelationClasseMatiere {
 public:
  CALVANE_METHODES_IServiceRelationClasseMatiere(CALVANE_PP_DECLARER_SURCHARGE_CLASSE_MATIERE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_CLASSE_MATIERE

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationClasseMatiere();

}  // namespace calvane
