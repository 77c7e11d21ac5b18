/*
 * Implements the interface for the links between alternations, periods and calendars, and
 * describes which of its parameters are row numbers and of which table. The method list produces
 * the implementation, while the number table is written by hand and has to be kept in step with
 * it. Registration passes on the interface's own table, not the number table, which is read
 * through its accessor.
 */
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceRelationAlternancePeriodeCalendrierCalendrier,
    CALVANE_METHODES_IServiceRelationAlternancePeriodeCalendrierCalendrier)

const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceRelationAlternancePeriodeCalendrierCalendrier() {
  // Shared spellings for the tables that recur in the rows below, so that a table name is changed
  // in one place.
  constexpr const char* kLien = "Lien";
  constexpr const char* kPeriode = "PeriodeCalendrier";
  constexpr const char* kCalendrier = "Calendrier";
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Flags, options and creation origins have no row because they are not row numbers. For
  // example, Copier(3, 7, 9) is read through its rows as calendar 3, source period 7 and
  // destination period 9.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", kLien},
      {"Creer", "ANumeroAlternance", "Alternance"},
      {"Creer", "ANumeroPeriodeCalendrier", kPeriode},
      {"Creer", "ANumeroCalendrier", kCalendrier},
      {"Creer", "ANumeroCree", kLien},
      {"ModifierPeriodeCalendrier", "ANumeroRelationAlternancePeriodeCalendrierCalendrier", kLien},
      {"ModifierPeriodeCalendrier", "ANumeroPeriodeCalendrier", kPeriode},
      {"ModifierPeriodeCalendrierTableau", "ATableauRelations.Elements", kLien},
      {"ModifierPeriodeCalendrierTableau", "ANumeroPeriodeCalendrier", kPeriode},
      {"CreerAnnuellesCalendrier", "ANumeroCalendrier", kCalendrier},
      {"DetacherPeriodeCalendrierDuCalendrier", "ANumeroPeriodeCalendrier", kPeriode},
      {"DetacherPeriodeCalendrierDuCalendrier", "ANumeroCalendrier", kCalendrier},
      {"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier", "ANumeroPeriodeARemplacer",
       kPeriode},
      {"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier", "ANumeroCalendrier",
       kCalendrier},
      {"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier", "ANumeroPeriodeRemplacante",
       kPeriode},
      {"Supprimer", "ANumeroRelationAlternancePeriodeCalendrierCalendrier", kLien},
      {"SupprimerTableau", "ATableauRelations.Elements", kLien},
      {"Copier", "ANumeroCalendrier", kCalendrier},
      {"Copier", "ANumeroDepuisPeriode", kPeriode},
      {"Copier", "ANumeroVersPeriode", kPeriode},
  };
  return numeros;
}

void EnregistrerServiceRelationAlternancePeriodeCalendrierCalendrier() {
  TRegistreInterfacesInvocables::Enregistrer(
      IServiceRelationAlternancePeriodeCalendrierCalendrier::Table());
}

}  // namespace calvane
