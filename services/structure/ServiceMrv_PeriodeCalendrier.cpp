/*
 * Connects the calendar period interface to remote invocation. The method list is expanded into
 * the implementation, a static table says which parameters are row numbers of periods, calendars
 * or alternations, and a final function registers the description. The table is built on first use
 * and shared by all callers as a constant reference.
 */
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePeriodeCalendrier,
                                        CALVANE_METHODES_IServicePeriodeCalendrier)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePeriodeCalendrier() {
  // Rows are grouped mostly by parameter, so those of one method can lie far apart: CreerSurModele
  // has its calendar in the first group and its created period in the second, and
  // ModifierAlternance names the period well before the alternation. A lookup by method must
  // therefore read the whole table and not stop at the first match. Dupliquer carries three
  // numbers: the source period, the created one and the target calendar.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCalendrier", "Calendrier"},
      {"ForcerCreerSurModele", "ANumeroCalendrier", "Calendrier"},
      {"CreerCloneAnneeComplete", "ANumeroCalendrier", "Calendrier"},
      {"Creer", "ANumeroCalendrier", "Calendrier"},
      {"CreerPourCalendrier", "ANumeroCalendrier", "Calendrier"},
      {"CreerSurModele", "ANumeroCree", "PeriodeCalendrier"},
      {"ForcerCreerSurModele", "ANumeroCree", "PeriodeCalendrier"},
      {"CreerCloneAnneeComplete", "ANumeroCree", "PeriodeCalendrier"},
      {"Creer", "ANumeroCree", "PeriodeCalendrier"},
      {"ModifierOrigineCreation", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierLibelle", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierDomaine", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ForcerModifierDomaine", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierAlternance", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierAbreviation", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierLibelleRacine", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierCouleur", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierEstCloturee", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"DetacherDesAutresCalendriers", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"MettreAJourHebdoSelonFrequence", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ActualiserCouleurSurModificationCouleurFrequence", "ANumeroPeriodeCalendrier",
       "PeriodeCalendrier"},
      {"ModifierDomaineAvecModificationAlternances", "ANumeroPeriodeCalendrier",
       "PeriodeCalendrier"},
      {"Supprimer", "ANumeroPeriodeCalendrier", "PeriodeCalendrier"},
      {"ModifierAlternance", "ANumeroAlternance", "Alternance"},
      {"ModifierEstClotureeTableau", "ATableauPeriodesCalendrier.Elements", "PeriodeCalendrier"},
      {"ActualiserCouleurSurModificationCouleurFrequenceTableau",
       "ATableauPeriodesCalendrier.Elements", "PeriodeCalendrier"},
      {"SupprimerTableau", "ATableauPeriodesCalendrier.Elements", "PeriodeCalendrier"},
      {"DetacherDesAutresCalendriers", "ANumeroCalendrierDeReference", "Calendrier"},
      {"Dupliquer", "ANumeroPeriodeSource", "PeriodeCalendrier"},
      {"Dupliquer", "ANumeroPeriodeCreee", "PeriodeCalendrier"},
      {"Dupliquer", "ANumeroPourCalendrier", "Calendrier"},
  };
  // Returning a reference avoids a copy, and the static storage keeps it valid after the call.
  return numeros;
}

// Table() comes from the interface type, so the registry receives the method description but not
// the row-number list above.
void EnregistrerServicePeriodeCalendrier() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePeriodeCalendrier::Table());
}

}  // namespace calvane
