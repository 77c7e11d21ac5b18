#include "schooldata/tables/CatalogueTablesMrv.h"

#include <algorithm>

#include "schooldata/absences/TablesMrvAbsences.h"
#include "schooldata/annee/TablesMrvAnnee.h"
#include "schooldata/cahierdetexte/TablesMrvCahierDeTexte.h"
#include "schooldata/calculateur/TablesMrvCalculateur.h"
#include "schooldata/calendrier/TablesMrvCalendrier.h"
#include "schooldata/classes/TablesMrvClasses.h"
#include "schooldata/competences/TablesMrvCompetences.h"
#include "schooldata/contacts/TablesMrvContacts.h"
#include "schooldata/courriers/TablesMrvCourriers.h"
#include "schooldata/cours/TablesMrvCours.h"
#include "schooldata/dep/TablesMrvDep.h"
#include "schooldata/droits/TablesMrvDroits.h"
#include "schooldata/entreprises/TablesMrvEntreprises.h"
#include "schooldata/equipes/TablesMrvEquipes.h"
#include "schooldata/etablissements/TablesMrvEtablissements.h"
#include "schooldata/familles/TablesMrvFamilles.h"
#include "schooldata/fichiers/TablesMrvFichiers.h"
#include "schooldata/gep/TablesMrvGep.h"
#include "schooldata/grille/TablesMrvGrille.h"
#include "schooldata/historiques/TablesMrvHistoriques.h"
#include "schooldata/internet/TablesMrvInternet.h"
#include "schooldata/journal/TablesMrvJournal.h"
#include "schooldata/matieres/TablesMrvMatieres.h"
#include "schooldata/modalites/TablesMrvModalites.h"
#include "schooldata/niveaux/TablesMrvNiveaux.h"
#include "schooldata/notation/TablesMrvNotation.h"
#include "schooldata/orientation/TablesMrvOrientation.h"
#include "schooldata/personnels/TablesMrvPersonnels.h"
#include "schooldata/previsionnel/TablesMrvPrevisionnel.h"
#include "schooldata/professeurs/TablesMrvProfesseurs.h"
#include "schooldata/profils/TablesMrvProfils.h"
#include "schooldata/publication/TablesMrvPublication.h"
#include "schooldata/releves/TablesMrvReleves.h"
#include "schooldata/rencontres/TablesMrvRencontres.h"
#include "schooldata/ressources/TablesMrvRessources.h"
#include "schooldata/salles/TablesMrvSalles.h"
#include "schooldata/stages/TablesMrvStages.h"
#include "schooldata/statistiques/TablesMrvStatistiques.h"
#include "schooldata/tables/TablesPersonnesMrv.h"
#include "schooldata/utilisateurs/TablesMrvUtilisateurs.h"
#include "schooldata/viescolaire/TablesMrvVieScolaire.h"

namespace calvane {

void TCatalogueTablesMrv::CreerTables(TBaseXi& ABase) const {
  for (const auto& entree : FEntrees) ABase.AjouterTable(entree.Creer(ABase));
}

namespace {

TCatalogueTablesMrv ConstruireCatalogue() {
  TCatalogueTablesMrv catalogue;
  EnregistrerTablesMrvContacts(catalogue);
  EnregistrerTablesMrvCalendrier(catalogue);
  EnregistrerTablesMrvAnnee(catalogue);
  EnregistrerTablesMrvGrille(catalogue);
  EnregistrerTablesMrvDep(catalogue);
  EnregistrerTablesMrvSalles(catalogue);
  EnregistrerTablesMrvModalites(catalogue);
  EnregistrerTablesMrvUtilisateurs(catalogue);
  EnregistrerTablesPersonnesMrv(catalogue);
  EnregistrerTablesMrvCourriers(catalogue);
  EnregistrerTablesMrvCahierDeTexte(catalogue);
  EnregistrerTablesMrvNiveaux(catalogue);
  EnregistrerTablesMrvMatieres(catalogue);
  EnregistrerTablesMrvPrevisionnel(catalogue);
  EnregistrerTablesMrvOrientation(catalogue);
  EnregistrerTablesMrvCours(catalogue);
  EnregistrerTablesMrvGep(catalogue);
  EnregistrerTablesMrvAbsences(catalogue);
  EnregistrerTablesMrvDroits(catalogue);
  EnregistrerTablesMrvHistoriques(catalogue);
  EnregistrerTablesMrvCompetences(catalogue);
  EnregistrerTablesMrvEquipes(catalogue);
  EnregistrerTablesMrvRessources(catalogue);
  EnregistrerTablesMrvVieScolaire(catalogue);
  EnregistrerTablesMrvEtablissements(catalogue);
  EnregistrerTablesMrvJournal(catalogue);
  EnregistrerTablesMrvStatistiques(catalogue);
  EnregistrerTablesMrvStages(catalogue);
  EnregistrerTablesMrvProfesseurs(catalogue);
  EnregistrerTablesMrvFamilles(catalogue);
  EnregistrerTablesMrvRencontres(catalogue);
  EnregistrerTablesMrvEntreprises(catalogue);
  EnregistrerTablesMrvFichiers(catalogue);
  EnregistrerTablesMrvNotation(catalogue);
  EnregistrerTablesMrvCalculateur(catalogue);
  EnregistrerTablesMrvPersonnels(catalogue);
  EnregistrerTablesMrvProfils(catalogue);
  EnregistrerTablesMrvPublication(catalogue);
  EnregistrerTablesMrvReleves(catalogue);
  EnregistrerTablesMrvInternet(catalogue);
  // The base creates its tables by their rank, whatever the order of the domains above.
  std::vector<TEntreeCatalogueTables> entrees = catalogue.Entrees();
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const TEntreeCatalogueTables& A, const TEntreeCatalogueTables& B) {
                     return A.Rang < B.Rang;
                   });
  TCatalogueTablesMrv ordonne;
  for (auto& entree : entrees) ordonne.Enregistrer(std::move(entree));
  return ordonne;
}

}  // namespace

const TCatalogueTablesMrv& CatalogueTablesMrv() {
  static const TCatalogueTablesMrv catalogue = ConstruireCatalogue();
  return catalogue;
}

}  // namespace calvane
