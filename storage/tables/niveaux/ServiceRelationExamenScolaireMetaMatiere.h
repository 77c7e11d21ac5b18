#pragma once

// The service of the subjects that make up a national exam, with their order, test code,
// coefficient and flags; the loading code reaches it through the base's list of service proxies.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationExamenScolaireMetaMatiere(M)                          \
  M(void, CreerSurModele,                                                                      \
    (TypeRelationExamenScolaireMetaMatiere&, ARelationExamenScolaireMetaMatiere),              \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, AjouterMetaMatiereALExamenScolaire, (uint32_t, ANumeroMetaMatiere),                  \
    (uint32_t, ANumeroExamenScolaire), (uint32_t, AOrdre), (const std::string&, ACodeEpreuve), \
    (uint16_t, ACoefficient), (bool, ANonCalculee), (bool, AFacultatif),                       \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, Modifier, (uint32_t, ANumeroRelationExamenScolaireMetaMatiere),                      \
    (TypeRelationExamenScolaireMetaMatiere&, ARelationExamenScolaireMetaMatiere))              \
  M(void, Supprimer, (uint32_t, ANumeroRelationExamenScolaireMetaMatiere))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationExamenScolaireMetaMatiere, ::calvane::IInterface,
                            "{CA024D8F-D7E8-4C94-BF42-AABC2E2BB828}",
                            CALVANE_METHODES_IServiceRelationExamenScolaireMetaMatiere);

#define CALVANE_PP_DECLARER_SURCHARGE_RELATION_EXAMEN(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable naming it: the base of a stand-in that
// serves only some of them.
class TServiceRelationExamenScolaireMetaMatiereNonApplicable
    : public virtual IServiceRelationExamenScolaireMetaMatiere {
 public:
  CALVANE_METHODES_IServiceRelationExamenScolaireMetaMatiere(
      CALVANE_PP_DECLARER_SURCHARGE_RELATION_EXAMEN)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_RELATION_EXAMEN

}  // namespace calvane
