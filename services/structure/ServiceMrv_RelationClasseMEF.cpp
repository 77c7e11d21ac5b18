/*
 * Implements the interface that links classes to their MEF, describes its row-number parameters
 * and registers its table.
 */
#include "services/structure/ServiceMrv_RelationClasseMEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationClasseMEF,
                                        CALVANE_METHODES_IServiceRelationClasseMEF)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseMEF() {
  // CreerSurModele has a row for its output alone; the numbers held inside the record it receives
  // are not described here. Creer lists its two inputs and then the created link, following the
  // parameter order.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationClasseMEF"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroMEF", "MEF"},
      {"Creer", "ANumeroCree", "RelationClasseMEF"},
      {"Supprimer", "ANumeroRelationClasseMEF", "RelationClasseMEF"},
      {"SupprimerTableau", "ATableauRelations.Elements", "RelationClasseMEF"},
  };
  return numeros;
}

void EnregistrerServiceRelationClasseMEF() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationClasseMEF::Table());
}

}  // namespace calvane
