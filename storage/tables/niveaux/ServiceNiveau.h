#pragma once

// The levels' service of the school base: levels made, changed and deleted with what points to
// them. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceNiveau(M)                                              \
  M(void, CreerSurModele, (TypeNiveau&, ANiveau), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Modifier, (uint32_t, ANumeroNiveau), (TypeNiveau&, ANiveau))                  \
  M(void, ModifierLibelle, (uint32_t, ANumeroNiveau), (const std::string&, ALibelle))   \
  M(void, ModifierTexteInformatif, (uint32_t, ANumeroNiveau),                           \
    (const std::string&, ATexteInformatif))                                             \
  M(void, ModifierPublierTexteInformatif, (uint32_t, ANumeroNiveau),                    \
    (bool, APublierTexteInformatif))                                                    \
  M(void, Supprimer, (uint32_t, ANumeroNiveau))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauNiveaux), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceNiveau, ::calvane::IInterface,
                            "{D3C6C929-6D19-4034-831A-D74E16907927}",
                            CALVANE_METHODES_IServiceNiveau);

#define CALVANE_PP_DECLARER_SURCHARGE_NIVEAU(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceNiveauNonApplicable : public virtual IServiceNiveau {
 public:
  CALVANE_METHODES_IServiceNiveau(CALVANE_PP_DECLARER_SURCHARGE_NIVEAU)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_NIVEAU

// Registers the interface's description; called at start-up.
void EnregistrerServiceNiveau();

}  // namespace calvane
