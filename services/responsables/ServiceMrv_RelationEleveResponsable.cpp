#include "services/responsables/ServiceMrv_RelationEleveResponsable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveResponsable,
                                        CALVANE_METHODES_IServiceRelationEleveResponsable)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationEleveResponsable() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationEleveResponsable"},
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroResponsable", "Responsable"},
      {"Creer", "ANumeroCree", "RelationEleveResponsable"},
      {"ModifierSurModele", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierDestinataireBulletin", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireBulletinTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosEleve", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosEleveTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosProfesseur", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosProfesseurTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosRencontre", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosRencontreTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierLienParente", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierLienParenteTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierLienParente", "ANumeroLienParente", "LienParente"},
      {"ModifierLienParenteTableau", "ANumeroLienParente", "LienParente"},
      {"ModifierResponsableLegal", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierResponsableLegalTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierAccesEspaceParents", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierAccesEspaceParentsTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves",
       "ATableauEleves.Elements", "Eleve"},
      {"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables",
       "ATableauResponsables.Elements", "Responsable"},
      {"Supprimer", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"SupprimerTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"CreerAvecInfosComplet", "ANumeroEleve", "Eleve"},
      {"CreerAvecInfosComplet", "ANumeroResponsable", "Responsable"},
      {"CreerAvecInfosComplet", "ANumeroLienParente", "LienParente"},
      {"CreerAvecInfosComplet", "ANumeroCree", "RelationEleveResponsable"},
      {"ModifierResponsable", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierResponsable", "ANumeroResponsable", "Responsable"},
      {"PermuterResponsablesLegaux", "ANumeroEleve", "Eleve"},
      {"PermuterResponsablesLegauxDesEleves", "ANumerosEleves.Elements", "Eleve"},
  };
  return numeros;
}

void EnregistrerServiceRelationEleveResponsable() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveResponsable::Table());
}

}  // namespace calvane
