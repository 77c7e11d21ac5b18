/*
 * Implements IServiceRelationMatiereEleveGEP from the method list of its header, lists the
 * parameters that carry row numbers, and registers the interface's table.
 */
#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationMatiereEleveGEP,
                                        CALVANE_METHODES_IServiceRelationMatiereEleveGEP)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationMatiereEleveGEP() {
  // The names are plain strings, which the compiler does not compare with the header's method
  // list: a method or parameter renamed there must be renamed here too. ARang, AModaliteDElection
  // and AOption have no entry, since they carry no row number.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleveGEP", "EleveGEP"},
      {"Creer", "ANumeroMatiereGEP", "MatiereGEP"},
      {"Creer", "ANumeroCree", "Relation"},
      {"ModifierMatiereGEP", "ANumeroRelationMatiereEleveGEP", "Relation"},
      {"ModifierMatiereGEP", "ANumeroMatiereGEP", "MatiereGEP"},
      {"ModifierMatiereGEPTableau", "ATableauRelationsMatiereEleveGEP.Elements", "Relation"},
      {"ModifierMatiereGEPTableau", "ANumeroMatiereGEP", "MatiereGEP"},
      {"Supprimer", "ANumeroRelationMatiereEleveGEP", "Relation"},
      {"SupprimerTableau", "ATableauRelationsMatiereEleveGEP.Elements", "Relation"},
  };
  return numeros;
}

void EnregistrerServiceRelationMatiereEleveGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationMatiereEleveGEP::Table());
}

}  // namespace calvane
