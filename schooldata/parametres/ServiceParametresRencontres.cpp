/*
 * Routes each change of a meeting setting to the parents' or the teachers' setter of the block,
 * and registers the method table built from the header's list.
 */
#include "schooldata/parametres/ServiceParametresRencontres.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresRencontres,
                                        CALVANE_METHODES_IServiceParametresRencontres)

void EnregistrerServiceParametresRencontres() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresRencontres::Table());
}

// Both sides are tested by name, with no final else: the enum's uint8_t could also hold 2, say,
// and such a value must not fall to the teachers' side.
void TServiceParametresRencontres::ModifierAutoriserPasDeRencontre(
    TypeParametresRencontre ATypeRencontre, bool AAutoriser) {
  if (ATypeRencontre == TypeParametresRencontre::Parent)
    FBloc.SetAutoriserPasDeRencontreParent(AAutoriser);
  else if (ATypeRencontre == TypeParametresRencontre::Professeur)
    FBloc.SetAutoriserPasDeRencontreProf(AAutoriser);
}

// The side picks the setter and the wish picks the legend within it, so one call changes one
// side's legend.
void TServiceParametresRencontres::ModifierLegendePourVoeu(TypeParametresRencontre ATypeRencontre,
                                                           TypeVoeuRencontre AVoeuRencontre,
                                                           const std::string& ALegende) {
  if (ATypeRencontre == TypeParametresRencontre::Parent)
    FBloc.SetLegendesParent(AVoeuRencontre, ALegende);
  else if (ATypeRencontre == TypeParametresRencontre::Professeur)
    FBloc.SetLegendesProf(AVoeuRencontre, ALegende);
}

}  // namespace calvane
