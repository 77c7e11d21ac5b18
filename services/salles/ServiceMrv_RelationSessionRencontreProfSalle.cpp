/*
 * Supplies the runtime description of the interface that gives teachers their meeting rooms. The
 * method table comes from the macro list in the header, a second list says which parameters hold
 * row numbers and of which table, and the last function puts the interface in the registry.
 */
#include "services/salles/ServiceMrv_RelationSessionRencontreProfSalle.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSessionRencontreProfSalle,
                                        CALVANE_METHODES_IServiceRelationSessionRencontreProfSalle)

const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceRelationSessionRencontreProfSalle() {
  // A row number is tied to its table here, not by its parameter name: the session is
  // ANumeroSessionRencontre in Creer and ANumeroSession in the assignment method, yet both name
  // SessionRencontre. An array is listed with the suffix .Elements, since its items are the row
  // numbers. A parameter renamed in the header must be renamed here too.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroSalle", "Salle"},
      {"Creer", "ANumeroSessionRencontre", "SessionRencontre"},
      {"Creer", "ANumeroCree", "RelationSessionRencontreProfSalle"},
      {"AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", "ANumeroProfesseur",
       "Professeur"},
      {"AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", "ANumeroSession",
       "SessionRencontre"},
      {"AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", "ANumeroSalle", "Salle"},
      {"AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", "ANumeroCree",
       "RelationSessionRencontreProfSalle"},
      {"ModifierSalle", "ANumeroRelationSessionRencontreProfSalle",
       "RelationSessionRencontreProfSalle"},
      {"ModifierSalle", "ANumeroSalle", "Salle"},
      {"Supprimer", "ANumeroRelationSessionRencontreProfSalle",
       "RelationSessionRencontreProfSalle"},
      {"SupprimerTableau", "ATableauMachs.Elements", "RelationSessionRencontreProfSalle"},
  };
  return numeros;
}

void EnregistrerServiceRelationSessionRencontreProfSalle() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationSessionRencontreProfSalle::Table());
}

}  // namespace calvane
