/*
 * Makes the request objects about pupils, groups, resources and pupils' courses, and publishes the
 * steps that do so as one table. A step takes settings with Parametres, tables with Table and
 * request objects made earlier with Faite, then passes them to Creer, which makes its own object.
 * Faite ties steps together: ModificationRessource needs the object of Ressource, and
 * PassageInfirmerie that of CoursDEleve, so the producers must run first. The steps share no state
 * but the factory.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_DossierMedicalEleve.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"
#include "schooldata/eleves/Requetes_RegimeEleve.h"
#include "schooldata/eleves/Requetes_StatutEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/Requetes_Effectif.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/Requetes_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/Requetes_ModificationRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/ressources/RessourcesLiees.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

// Static functions with one common signature, so that the table below can hold their addresses as
// plain function pointers.
struct TEtapesRequetesMrvEleves {
  static void AuthentifiantEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    auto& authentifiants = AFabrique.Table<TXiAuthentifiant>();
    AFabrique.Creer<TRequetesAuthentifiantEleve>(authentifiants, configuration,
                                                 AFabrique.Table<TXiEleve>());
  }
  // Takes tables alone, without settings or another request object, so it depends on no other
  // step.
  static void DossierMedicalEleve(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesDossierMedicalEleve>(
        AFabrique.Table<TXiEleve>(), AFabrique.Table<TXiRelationDossierInfoMedical>(),
        AFabrique.Table<TXiInfoMedicale>(), AFabrique.Table<TXiDossierMedical>());
  }
  static void Effectif(TFabriqueRequetesMrv& AFabrique) {
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    // No step of this table makes TRequetesEleve, yet seven of them ask for it; it has to be in
    // the factory before this one, the first of the seven in the table.
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    // The arguments follow the constructor, not the order of the lookups: the links are looked up
    // first but passed fifth.
    AFabrique.Creer<TRequetesEffectif>(groupes, classes, parties, composantes, liens, eleves);
  }
  static void Groupe(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    // Two tables are looked up inside the argument list, where C++ leaves the relative order of
    // evaluation open, so no lookup there may count on another having run.
    AFabrique.Creer<TRequetesGroupe>(annee, classes, groupes, AFabrique.Table<TXiNiveau>(), parties,
                                     composantes, AFabrique.Table<TXiRelationPersonnelRessource>(),
                                     eleves);
  }
  static void GAEV(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    AFabrique.Creer<TRequetesGAEV>(cours, parties, liens, eleves);
  }
  // Pupils arrive as a request object, not as the TXiEleve table, so this step cannot run before
  // TRequetesEleve is made.
  static void Orientation(TFabriqueRequetesMrv& AFabrique) {
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    AFabrique.Creer<TRequetesOrientation>(AFabrique.Table<TXiOrientationEleve>(), eleves);
  }
  static void RegimeEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    // TRequetesPlaces must be ready by this step; Ressource, CoursDEleve and PassageInfirmerie ask
    // for it again later in the table.
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesRegimeEleve>(AFabrique.Table<TXiEleve>(),
                                          AFabrique.Table<TXiRegimeEleve>(), places, grille);
  }
  static void Ressource(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& salles = AFabrique.Table<TXiSalle>();
    auto& relationsSalles = AFabrique.Table<TXiRelationSalles>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    auto& domaines = AFabrique.Faite<TRequetesDomaines>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    // Fourteen arguments: nine tables, three request objects, then two sets of settings. The
    // object made here is the one ModificationRessource asks for.
    AFabrique.Creer<TRequetesRessource>(
        professeurs, groupes, classes, parties, salles, composantes,
        AFabrique.Table<TXiRelationPartiesDeClasse>(), relationsSalles,
        AFabrique.Table<TXiRelationRessourceEleve>(), domaines, eleves, places, annee, grille);
  }
  static void ModificationRessource(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& ressources = AFabrique.Faite<TRequetesRessource>();
    // TRequetesModificationRessource receives this function and not TRequetesRessource itself. The
    // function is obtained from that object, so the Ressource step must have run before.
    const TFonctionRessourcesLiees ressourcesLiees = ressources.FonctionRessourcesLiees();
    AFabrique.Creer<TRequetesModificationRessource>(AFabrique.Table<TXiModificationRessource>(),
                                                    ressourcesLiees, eleves, annee);
  }
  // Like DossierMedicalEleve, needs nothing from another step: two tables are enough.
  static void StatutEleve(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesStatutEleve>(AFabrique.Table<TXiEleve>(),
                                          AFabrique.Table<TXiStatutEleve>());
  }
  static void CoursDEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    // Substitutes, pupils and places are all request objects that must exist before this step.
    auto& substituts = AFabrique.Faite<TRequetesSubstituts>();
    AFabrique.Creer<TRequetesCoursDEleve>(annee, places, substituts, eleves, liens, parties, cours,
                                          matieres);
  }
  static void PassageInfirmerie(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& requetesCours = AFabrique.Faite<TRequetesCours>();
    // This is the object the CoursDEleve step makes. Running this step first would ask the factory
    // for an object not yet made.
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    AFabrique.Creer<TRequetesPassageInfirmerie>(AFabrique.Table<TXiPassageInfirmerie>(), cours,
                                                matieres, places, coursDEleve, requetesCours,
                                                annee);
  }
};

// Each entry gives a phase, a number and a function. The twelve steps are in the same phase, and
// their numbers rise from 30 to 840 in the order of the entries. That order respects the
// dependencies: Ressource at 530 precedes ModificationRessource at 590, and CoursDEleve at 790
// precedes PassageInfirmerie at 840. A new step belongs after the producers of what it takes with
// Faite.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvEleves[] = {
    {TPhaseRequetesMrv::Requetes, 30, &TEtapesRequetesMrvEleves::AuthentifiantEleve},
    {TPhaseRequetesMrv::Requetes, 190, &TEtapesRequetesMrvEleves::DossierMedicalEleve},
    {TPhaseRequetesMrv::Requetes, 230, &TEtapesRequetesMrvEleves::Effectif},
    {TPhaseRequetesMrv::Requetes, 260, &TEtapesRequetesMrvEleves::Groupe},
    {TPhaseRequetesMrv::Requetes, 270, &TEtapesRequetesMrvEleves::GAEV},
    {TPhaseRequetesMrv::Requetes, 340, &TEtapesRequetesMrvEleves::Orientation},
    {TPhaseRequetesMrv::Requetes, 490, &TEtapesRequetesMrvEleves::RegimeEleve},
    {TPhaseRequetesMrv::Requetes, 530, &TEtapesRequetesMrvEleves::Ressource},
    {TPhaseRequetesMrv::Requetes, 590, &TEtapesRequetesMrvEleves::ModificationRessource},
    {TPhaseRequetesMrv::Requetes, 730, &TEtapesRequetesMrvEleves::StatutEleve},
    {TPhaseRequetesMrv::Requetes, 790, &TEtapesRequetesMrvEleves::CoursDEleve},
    {TPhaseRequetesMrv::Requetes, 840, &TEtapesRequetesMrvEleves::PassageInfirmerie},
};

}  // namespace

// The steps and their table are local to this source, so this function is the way to reach them.
// The array has static storage, so the span outlives the call, and its entries are read-only.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEleves() {
  return kEtapesRequetesMrvEleves;
}

}  // namespace calvane
