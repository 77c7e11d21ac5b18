#include "services/structure/ServiceMrv_RelationDisciplineStructurePRV.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationDisciplineStructurePRV,
                                        CALVANE_METHODES_IServiceRelationDisciplineStructurePRV)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationDisciplineStructurePRV() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroStructure", "StructurePRV"},
      {"Creer", "ANumeroDiscipline", "Discipline"},
      {"Creer", "ANumeroCree", "RelationDisciplineStructurePRV"},
      {"ModifierDiscipline", "ANumeroRelationDisciplineStructurePRV",
       "RelationDisciplineStructurePRV"},
      {"ModifierDiscipline", "ANumeroDiscipline", "Discipline"},
      {"ModifierDisciplineTableau", "ATableauRelations.Elements", "RelationDisciplineStructurePRV"},
      {"ModifierDisciplineTableau", "ANumeroDiscipline", "Discipline"},
      {"Supprimer", "ANumeroRelationDisciplineStructurePRV", "RelationDisciplineStructurePRV"},
      {"SupprimerTableau", "ATableauRelations.Elements", "RelationDisciplineStructurePRV"},
  };
  return numeros;
}

void EnregistrerServiceRelationDisciplineStructurePRV() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationDisciplineStructurePRV::Table());
}

}  // namespace calvane
