#include "services/notation/ServiceMrv_MasqueNote.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMasqueNote, CALVANE_METHODES_IServiceMasqueNote)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMasqueNote() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroNoteDEleve", "NoteDEleve"},
      {"Creer", "ANumeroCree", "MasqueNote"},
      {"Modifier", "ANumeroMasqueNote", "MasqueNote"},
      {"Supprimer", "ANumeroMasqueNote", "MasqueNote"},
  };
  return numeros;
}

void EnregistrerServiceMasqueNote() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMasqueNote::Table());
}

}  // namespace calvane
