/*
 * Ties the participant unavailability interface to the invocation machinery. The method list from
 * the header is expanded into the implementation, a static table tells which parameters hold row
 * numbers and in which data table, and the last function hands the description to the shared
 * registry.
 */
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// Takes the same list macro that declared the interface, so a method added in the header needs no
// edit on this line, only new rows below if it carries row numbers.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceIndisponibiliteParticipantConseil,
                                        CALVANE_METHODES_IServiceIndisponibiliteParticipantConseil)

const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceIndisponibiliteParticipantConseil() {
  // A row with three texts ties a parameter to a fixed table. With a fourth text, the third names
  // an enumeration and the fourth the parameter holding its value: in Creer, ANumeroParticipant is
  // read according to AGenreParticipant. The texts must match the names in the method list letter
  // for letter, since the compiler does not compare them.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroSession", "SessionConseil"},
      {"Creer", "ANumeroParticipant", "TypeParticipantConseil", "AGenreParticipant"},
      {"Creer", "ANumeroCree", "IndisponibiliteParticipantConseil"},
      {"ModifierPlaces", "ANumeroIndisponibiliteParticipantConseil",
       "IndisponibiliteParticipantConseil"},
      {"DecalerSurModification", "ANumeroIndisponibiliteParticipantConseil",
       "IndisponibiliteParticipantConseil"},
      {"DecalerTableauSurModification", "ATableauIndisposParticipant.Elements",
       "IndisponibiliteParticipantConseil"},
      {"EnleverAuParticipantConseil", "ANumeroSession", "SessionConseil"},
      {"EnleverAuParticipantConseil", "ANumeroParticipant", "TypeParticipantConseil",
       "AGenreParticipant"},
      {"AjouterAuParticipantConseil", "ANumeroSession", "SessionConseil"},
      {"AjouterAuParticipantConseil", "ANumeroParticipant", "TypeParticipantConseil",
       "AGenreParticipant"},
      {"Supprimer", "ANumeroIndisponibiliteParticipantConseil",
       "IndisponibiliteParticipantConseil"},
      {"SupprimerTableau", "ATableauIndisponibilitesParticipantConseil.Elements",
       "IndisponibiliteParticipantConseil"},
  };
  return numeros;
}

void EnregistrerServiceIndisponibiliteParticipantConseil() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceIndisponibiliteParticipantConseil::Table());
}

}  // namespace calvane
