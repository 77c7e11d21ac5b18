#include "schooldata/tables/CatalogueTablesMrv.h"

#include <algorithm>

#include "schooldata/absences/TablesMrvAbsences.h"
#include "schooldata/annee/TablesMrvAnnee.h"
#include "schooldata/cahierdetexte/TablesMrvCahierDeTexte.h"
#include "schooldata/calculateur/TablesMrvCalculateur.h"
#include "schooldata/calendrier/TablesMrvCalendrier.h"
#include "schooldata/classes/TablesMrvClasses.h"
#include "schooldata/competences/TablesMrvCompetences.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TablesMrvContacts.h"
#include "schooldata/courriers/TablesMrvCourriers.h"
#include "schooldata/cours/TablesMrvCours.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/dep/TablesMrvDep.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/droits/TablesMrvDroits.h"
#include "schooldata/entreprises/TablesMrvEntreprises.h"
#include "schooldata/equipes/TablesMrvEquipes.h"
#include "schooldata/etablissements/TablesMrvEtablissements.h"
#include "schooldata/familles/TablesMrvFamilles.h"
#include "schooldata/fichiers/TablesMrvFichiers.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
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
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/ressources/TablesMrvRessources.h"
#include "schooldata/salles/TablesMrvSalles.h"
#include "schooldata/stages/TablesMrvStages.h"
#include "schooldata/statistiques/TablesMrvStatistiques.h"
#include "schooldata/tables/OrdreTablesMrv.h"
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
  // A table comes after the tables its constructor takes.
  EnregistrerTablesMrvContacts(catalogue);
  EnregistrerTableMrv_CoordonneesMemoire(catalogue);
  EnregistrerTablesMrvCalendrier(catalogue);
  EnregistrerTablesMrvAnnee(catalogue);
  EnregistrerTablesMrvGrille(catalogue);
  EnregistrerTablesMrvDep(catalogue);
  // Establishments, pillars, sites and rooms.
  EnregistrerTablesMrvSalles(catalogue);
  // Subjects, modalities.
  EnregistrerTablesMrvModalites(catalogue);
  // Courses.
  // Staff rights and user copies; class constraints before the classes that point to them.
  EnregistrerTablesMrvUtilisateurs(catalogue);
  EnregistrerTablesPersonnesMrv(catalogue);
  // Letter and SMS templates, absence motives.
  EnregistrerTablesMrvCourriers(catalogue);
  EnregistrerTablesMrvCahierDeTexte(catalogue);
  // The kinships before the links that name them.
  // MEF relations.
  EnregistrerTablesMrvNiveaux(catalogue);
  EnregistrerTablesMrvMatieres(catalogue);
  // Next year's forecast.
  EnregistrerTablesMrvPrevisionnel(catalogue);
  // Orientation.
  EnregistrerTablesMrvOrientation(catalogue);
  // Timetable: after the resources its rows point to.
  EnregistrerTablesMrvCours(catalogue);
  EnregistrerTablesMrvGep(catalogue);
  EnregistrerTablesMrvAbsences(catalogue);
  EnregistrerTablesMrvDroits(catalogue);
  // Staff.
  // Pupils' memberships of classes and class parts.
  // Results of past years and the identities of those who left.
  EnregistrerTablesMrvHistoriques(catalogue);
  EnregistrerTablesMrvHistoriquesDAutresDossiers(catalogue);
  // Councils and school-life convocations.
  // Grading periods by level and by class.
  EnregistrerTablesMrvCompetences(catalogue);
  // Restricted teaching teams, digital textbooks and the optimiser's and
  // publisher's settings of resources.
  EnregistrerTablesMrvEquipes(catalogue);
  EnregistrerTablesMrvRessources(catalogue);
  // Exemptions and school-life files, after the events their elements point to.
  // After the punishments it may have given.
  // After their natures and motives.
  // Memos, observations and the infirmary's acts.
  // Convocations after their motives, their events after the events they point to.
  // The national database's guardians and their pupils, and its teachers' disciplines.
  EnregistrerTableMrv_ResponsableGEP(catalogue);
  EnregistrerTableMrv_RelationEleveGEPResponsableGEP(catalogue);
  EnregistrerTableMrv_RelationProfesseurGEPDisciplineGEP(catalogue);
  EnregistrerTablesMrvVieScolaire(catalogue);
  EnregistrerTablesMrvEtablissements(catalogue);
  // Links of classes, forecast classes, national-database groups and councils.
  // Assessments and grades, after the pupils and meta-subjects they point to.
  // The canteen's daily control.
  // The base's operations journal.
  EnregistrerTablesMrvJournal(catalogue);
  // Timetable violations, after every resource they name.
  // Small teacher links.
  // How the web spaces are used.
  EnregistrerTablesMrvStatistiques(catalogue);
  // Internships, their sessions and follow-up.
  EnregistrerTablesMrvStages(catalogue);
  // Links of subjects and MEF, the forecast, the establishments' offer,
  // teachers and internships.
  EnregistrerTablesMrvProfesseurs(catalogue);
  // Families of elements and of ready-made appraisals.
  EnregistrerTablesMrvFamilles(catalogue);
  // Parent-teacher meeting sessions.
  EnregistrerTablesMrvRencontres(catalogue);
  // Internship companies, the functions of their staff and their tutors.
  EnregistrerTablesMrvEntreprises(catalogue);
  // Documents, lesson contents, progression folders, reference lists,
  // internship dates and import reports.
  EnregistrerTablesMrvFichiers(catalogue);
  // Quizzes and their publishers, the answers of their runs, assessment and
  // detachment links, digital-textbook links and progression folders.
  EnregistrerTablesMrvNotation(catalogue);
  // The journal of sent SMS and the signatures of letters.
  // The pupils' sets of coefficients.
  // The links of homework-book entries to their contents and homework, of documents to them,
  // and of homework to its pupils.
  // The teachers' grading simulations and the classes they cover.
  // The disciplines of forecast structures and the national services of courses.
  EnregistrerTablesMrvCalculateur(catalogue);
  EnregistrerTablesMrvPersonnels(catalogue);
  EnregistrerTablesMrvProfils(catalogue);
  EnregistrerTablesMrvPublication(catalogue);
  EnregistrerTablesMrvReleves(catalogue);
  EnregistrerTablesMrvInternet(catalogue);
  // The base creates them in its own order, which the registrations above
  // need not follow.
  std::vector<TEntreeCatalogueTables> entrees = catalogue.Entrees();
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const TEntreeCatalogueTables& A, const TEntreeCatalogueTables& B) {
                     return PositionTableMrv(A.Nom) < PositionTableMrv(B.Nom);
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
