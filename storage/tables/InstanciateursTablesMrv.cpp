#include "storage/tables/InstanciateursTablesMrv.h"

#include <algorithm>

#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/TablesStockeesAbsences.h"
#include "storage/tables/annee/TablesStockeesAnnee.h"
#include "storage/tables/cahierdetexte/TablesStockeesCahierDeTexte.h"
#include "storage/tables/calculateur/TablesStockeesCalculateur.h"
#include "storage/tables/calendrier/TablesStockeesCalendrier.h"
#include "storage/tables/classes/TablesStockeesClasses.h"
#include "storage/tables/competences/TablesStockeesCompetences.h"
#include "storage/tables/contacts/TablesStockeesContacts.h"
#include "storage/tables/courriers/TablesStockeesCourriers.h"
#include "storage/tables/cours/TablesStockeesCours.h"
#include "storage/tables/dep/TablesStockeesDep.h"
#include "storage/tables/droits/TablesStockeesDroits.h"
#include "storage/tables/eleves/TablesStockeesEleves.h"
#include "storage/tables/entreprises/TablesStockeesEntreprises.h"
#include "storage/tables/equipes/TablesStockeesEquipes.h"
#include "storage/tables/etablissements/TablesStockeesEtablissements.h"
#include "storage/tables/familles/TablesStockeesFamilles.h"
#include "storage/tables/fichiers/TablesStockeesFichiers.h"
#include "storage/tables/gep/TablesStockeesGep.h"
#include "storage/tables/grille/TablesStockeesGrille.h"
#include "storage/tables/groupes/TablesStockeesGroupes.h"
#include "storage/tables/historiques/TablesStockeesHistoriques.h"
#include "storage/tables/internet/TablesStockeesInternet.h"
#include "storage/tables/journal/TablesStockeesJournal.h"
#include "storage/tables/matieres/TablesStockeesMatieres.h"
#include "storage/tables/modalites/TablesStockeesModalites.h"
#include "storage/tables/niveaux/TablesStockeesNiveaux.h"
#include "storage/tables/notation/TablesStockeesNotation.h"
#include "storage/tables/orientation/TablesStockeesOrientation.h"
#include "storage/tables/personnels/TablesStockeesPersonnels.h"
#include "storage/tables/previsionnel/TablesStockeesPrevisionnel.h"
#include "storage/tables/professeurs/TablesStockeesProfesseurs.h"
#include "storage/tables/profils/TablesStockeesProfils.h"
#include "storage/tables/publication/TablesStockeesPublication.h"
#include "storage/tables/releves/TablesStockeesReleves.h"
#include "storage/tables/rencontres/TablesStockeesRencontres.h"
#include "storage/tables/responsables/TablesStockeesResponsables.h"
#include "storage/tables/ressources/TablesStockeesRessources.h"
#include "storage/tables/salles/TablesStockeesSalles.h"
#include "storage/tables/stages/TablesStockeesStages.h"
#include "storage/tables/statistiques/TablesStockeesStatistiques.h"
#include "storage/tables/utilisateurs/TablesStockeesUtilisateurs.h"
#include "storage/tables/viescolaire/TablesStockeesVieScolaire.h"

namespace calvane {

const std::vector<TInstanciateurRange>& InstanciateursTablesMrvParRang() {
  static const std::vector<TInstanciateurRange> instanciateurs = [] {
    std::vector<TInstanciateurRange> liste;
    // The domains that list their tables themselves.
    AjouterInstanciateursAnnee(liste);
    AjouterInstanciateursEleves(liste);
    AjouterInstanciateursFamilles(liste);
    AjouterInstanciateursRessources(liste);
    AjouterInstanciateursContacts(liste);
    AjouterInstanciateursCahierDeTexte(liste);
    AjouterInstanciateursMatieres(liste);
    AjouterInstanciateursNotation(liste);
    AjouterInstanciateursProfesseurs(liste);
    AjouterInstanciateursPrevisionnel(liste);
    AjouterInstanciateursVieScolaire(liste);
    AjouterInstanciateursCours(liste);
    AjouterInstanciateursGep(liste);
    AjouterInstanciateursOrientation(liste);
    AjouterInstanciateursStages(liste);
    AjouterInstanciateursEtablissements(liste);
    AjouterInstanciateursCalendrier(liste);
    AjouterInstanciateursClasses(liste);
    AjouterInstanciateursCompetences(liste);
    AjouterInstanciateursNiveaux(liste);
    AjouterInstanciateursRencontres(liste);
    AjouterInstanciateursResponsables(liste);
    AjouterInstanciateursFichiers(liste);
    AjouterInstanciateursEntreprises(liste);
    AjouterInstanciateursAbsences(liste);
    AjouterInstanciateursCourriers(liste);
    AjouterInstanciateursDep(liste);
    AjouterInstanciateursDroits(liste);
    AjouterInstanciateursGrille(liste);
    AjouterInstanciateursGroupes(liste);
    AjouterInstanciateursModalites(liste);
    AjouterInstanciateursStatistiques(liste);
    AjouterInstanciateursUtilisateurs(liste);
    AjouterInstanciateursSalles(liste);
    AjouterInstanciateursEquipes(liste);
    AjouterInstanciateursHistoriques(liste);
    AjouterInstanciateursJournal(liste);
    AjouterInstanciateursCalculateur(liste);
    AjouterInstanciateursPersonnels(liste);
    AjouterInstanciateursProfils(liste);
    AjouterInstanciateursPublication(liste);
    AjouterInstanciateursReleves(liste);
    AjouterInstanciateursInternet(liste);
    // Listed by folder here; registered by their rank in the load order.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TInstanciateurRange& AGauche, const TInstanciateurRange& ADroite) {
                       return AGauche.Rang < ADroite.Rang;
                     });
    return liste;
  }();
  return instanciateurs;
}

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = [] {
    std::vector<TInstanciateurTable> liste;
    for (const TInstanciateurRange& instanciateur : InstanciateursTablesMrvParRang())
      liste.push_back(instanciateur.Instanciateur);
    return liste;
  }();
  return instanciateurs;
}

const TInstanciateurTable& InstanciateurTableMrv(std::string_view ANom) {
  for (const TInstanciateurTable& instanciateur : InstanciateursTablesMrv())
    if (instanciateur.Nom == ANom) return instanciateur;
  throw Exception("Table stockée inconnue : " + std::string(ANom));
}

}  // namespace calvane
