#pragma once

// The meta-subjects' service of the school base, found in the base's list of service proxies.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "shared/images/Couleurs.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMetaMatiere(M)                                                    \
  M(void, CreerSurModele, (TypeMetaMatiere&, AMetaMatiere), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (const std::string&, ALibelle), (const std::string&, ALibelleLong),               \
    (uint32_t, ANumeroPilierDeCompetence), (TSortie<uint32_t>, ANumeroCree))                       \
  M(void, ChercherOuCreerNonDesignee, (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, Modifier, (uint32_t, ANumeroMetaMatiere), (TypeMetaMatiere&, AMetaMatiere),              \
    (bool, AForcerModification))                                                                   \
  M(void, ModifierLibelle, (uint32_t, ANumeroMetaMatiere), (const std::string&, ALibelle))         \
  M(void, ModifierCouleur, (uint32_t, ANumeroMetaMatiere), (TColor, ACouleur))                     \
  M(TRef<IResultat>, ModifierCouleurTableau, (const std::vector<uint32_t>&, ATableauMetaMatieres), \
    (TColor, ACouleur), (TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierPilierDeCompetence, (uint32_t, ANumeroMetaMatiere),                              \
    (uint32_t, ANumeroPilierDeCompetence))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroMetaMatiere))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMetaMatieres),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerInutilisees, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMetaMatiere, ::calvane::IInterface,
                            "{690CA196-816F-42EB-B26A-23D8C6E0844B}",
                            CALVANE_METHODES_IServiceMetaMatiere);

#define CALVANE_PP_DECLARER_SURCHARGE_META(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceMetaMatiereNonApplicable : public virtual IServiceMetaMatiere {
 public:
  CALVANE_METHODES_IServiceMetaMatiere(CALVANE_PP_DECLARER_SURCHARGE_META)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_META

// Registers the interface's description; called at start-up.
void EnregistrerServiceMetaMatiere();

}  // namespace calvane
