#include "schooldata/tables/CatalogueTablesMrv.h"

#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/TablesPersonnesMrv.h"

namespace calvane {

void TCatalogueTablesMrv::CreerTables(TBaseXi& ABase) const {
  for (const auto& entree : FEntrees) ABase.AjouterTable(entree.Creer(ABase));
}

namespace {

TCatalogueTablesMrv ConstruireCatalogue() {
  TCatalogueTablesMrv catalogue;
  // A table comes after the tables its constructor takes.
  EnregistrerTableMrv_Authentifiant(catalogue);
  EnregistrerTableMrv_Civilite(catalogue);
  EnregistrerTableMrv_CompagnieAssurance(catalogue);
  EnregistrerTableMrv_Departement(catalogue);
  EnregistrerTableMrv_Pays(catalogue);
  EnregistrerTableMrv_Ville(catalogue);
  EnregistrerTableMrv_Coordonnees(catalogue);
  EnregistrerTableMrv_CoordonneesMemoire(catalogue);
  EnregistrerTableMrv_JourFerie(catalogue);
  EnregistrerTableMrv_Alternance(catalogue);
  EnregistrerTableMrv_Calendrier(catalogue);
  EnregistrerTableMrv_PeriodeCalendrier(catalogue);
  EnregistrerTableMrv_RelationAlternancePeriodeCalendrierCalendrier(catalogue);
  EnregistrerTableMrv_LibelleHoraire(catalogue);
  EnregistrerTableMrv_DemiJourneeFermeeDEP(catalogue);
  EnregistrerTablesPersonnesMrv(catalogue);
  return catalogue;
}

}  // namespace

const TCatalogueTablesMrv& CatalogueTablesMrv() {
  static const TCatalogueTablesMrv catalogue = ConstruireCatalogue();
  return catalogue;
}

}  // namespace calvane
