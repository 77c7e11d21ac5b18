/*
 * Translates a tab into the profile flags that open it, through one switch for teachers and
 * another for staff, with EstOngletAutorise choosing between them by the kind of user. Each switch
 * works on a copy of the profile read at its start. A few cases hand over to the inherited
 * timetable and meeting questions, which read the profile again, or to FDonnees for facts that are
 * not in the profile. The two switches are independent, so a rule added to one does not reach the
 * other.
 */
#include "web/droits/UtilitaireHttpDroits.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Connection modes that read the main teacher's rights elsewhere than in the desktop profile.
constexpr int32_t KModeConnexionServeurHttpDroits = 4;
// Modes other than these two fall back on the AutModeEnseignant block of the profile.
constexpr int32_t KModeConnexionDalvarinDroits = 12;

}  // namespace

bool TUtilitaireHttpDroits::EstOngletAutorise(uint32_t AUtilisateur, TypeHttpRessource AGenre,
                                              TypeGenreOngletInternet AOnglet) const {
  if (AGenre == TypeHttpRessource::HttpRessource_Enseignant)
    return OngletAutoriseProfesseur(AUtilisateur, AOnglet);
  if (AGenre == TypeHttpRessource::HttpRessource_Personnel)
    return OngletAutorisePersonnel(AUtilisateur, AOnglet);
  // Users who are neither teachers nor staff are not looked up at all, so their number is not
  // checked here.
  return true;
}

bool TUtilitaireHttpDroits::OngletAutoriseProfesseur(uint32_t AProfesseur,
                                                     TypeGenreOngletInternet AOnglet) const {
  using enum TypeGenreOngletInternet;
  // The whole profile is kept, not just its web part: the reference below points into this copy,
  // and the general appreciations also need two of its other blocks.
  const TypeAutorisationProfesseur profil = ProfilProfesseur(AProfesseur);
  const TypeAutorisationModeEnseignant& droits = profil.AutInternet;
  switch (AOnglet) {
    case Onglet_Accueil:
      return droits.AccesPageAccueil;
    case Onglet_Actualites:
      return droits.AutTRV.AccesActualites;
    case Onglet_Agenda:
      return droits.AccesAgenda;
    case Onglet_Menus:
      return droits.AccesMenu;
    case Onglet_Vacances:
      return droits.AccesVacances;
    case Onglet_CahierDeTexte:
      // Reading everything or writing is enough here, while the class tab further down asks for
      // ToutConsulter alone. A teacher who has only SaisieCahierDeTexte therefore opens this tab
      // and the writing tabs, but not Onglet_CahierDeTextesClasse.
      return droits.AutCahierDeTexte.ToutConsulter || droits.AutCahierDeTexte.SaisieCahierDeTexte;
    case Onglet_Dossier:
      return droits.AutDossierVieScolaire.AccesDossierVieScolaire;
    case Onglet_Compte:
      return droits.AccesIdentifiantConnexion;
    case Onglet_Saisie_Notes:
      return droits.AccesNotesEtDevoirs;
    // The same right exists in three blocks, and the running application decides which one counts:
    // mode 4 reads the web block, mode 12 the AutDalvarin block, and another mode, such as 1, the
    // AutModeEnseignant block. The mode is asked only for this tab.
    case Onglet_Saisie_AppreciationsGenerales: {
      const int32_t mode = FDonnees.ModeConnexionApplication();
      if (mode == KModeConnexionServeurHttpDroits) return droits.AutProfPrincipal.SaisieAppGenerale;
      if (mode == KModeConnexionDalvarinDroits)
        return profil.AutDalvarin.AutProfPrincipal.SaisieAppGenerale;
      return profil.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;
    }
    case Onglet_Saisie_CahierDeTextes:
    case Onglet_CahierDeTexte_Progression:
    case Onglet_Affectation_Progression:
      return droits.AutCahierDeTexte.SaisieCahierDeTexte;
    case Onglet_Saisie_Absences:
      return droits.AutAbsence.AfficherSaisieAppelEtVS ||
             droits.AutAbsence.AfficherSaisieAncienAppel;
    case Onglet_ConseilDeClasse:
      // This depends on the classes, not on the profile: being named main teacher of one class
      // opens the tab with no change of rights.
      return FDonnees.EstProfesseurPrincipal(AProfesseur);
    case Onglet_Saisie_AppreciationDeFinDeStage:
      return droits.AutStage.ConsulterStage;
    case Onglet_SuiviPluriannuel:
      return droits.AccesHistorique;
    case Onglet_Competences_Releve:
      return droits.AutCompetence.SaisirCompetences;
    case Onglet_B2I_ParEleve:
    case Onglet_B2I_ParPilier:
      // Both flags are required, so SaisirCompetences alone opens Onglet_Competences_Releve but
      // neither of these tabs.
      return droits.AutCompetence.SaisirCompetences && droits.AutCompetence.SaisirPilier4;
    case Onglet_Evaluation:
    case Onglet_ListeEvaluation:
    case Onglet_ListeEvaluationHistorique:
      return droits.AutCompetence.SaisirEvaluations;
    case Onglet_EmploiDuTempsClasse:
      return droits.AccesZAVMesEleves || droits.AccesZAVClasses;
    case Onglet_CahierDeTextesClasse:
      return droits.AutCahierDeTexte.ToutConsulter;
    case Onglet_Competences_Grille:
      return droits.AutCompetence.AccesBilanClasse;
    case Onglet_TrombinoscopeClasse:
      return droits.AccesPhotoEleve;
    case Onglet_EmploiDuTempsSalle:
      return droits.AccesZAVSalle;
    case Onglet_Rencontre_Indisponibilites:
    case Onglet_Rencontre_Desiderata:
      // Goes through the shared meeting rule, so the tab and the other users of that rule cannot
      // disagree. The kind is fixed because this method is only about teachers.
      return PeutAccederMesRencontres(AProfesseur, TypeHttpRessource::HttpRessource_Enseignant);
    case Onglet_CreneauxLibres:
      return PeutRechercherCreneauLibre(AProfesseur);
    case Onglet_Rencontre_Planning:
      return PeutConsulterPlanningRencontres(AProfesseur,
                                             TypeHttpRessource::HttpRessource_Enseignant);
    case Onglet_EmploiDuTempsProfesseur:
      return droits.AccesZAVMonEquipe || droits.AutCompetence.AccesZAVProfs;
    default:
      return true;
  }
}

bool TUtilitaireHttpDroits::OngletAutorisePersonnel(uint32_t APersonnel,
                                                    TypeGenreOngletInternet AOnglet) const {
  using enum TypeGenreOngletInternet;
  // Only the MCP_Trv block is copied, and the copy stays valid whatever the lifetime of the object
  // it was read from.
  const personnel::TypeRubriqueAutorisation droits =
      TableDeBase<TXiPersonnel>(FBaseXi).AutorisationDePersonnel(APersonnel).Autorisations[MCP_Trv];
  switch (AOnglet) {
    case Onglet_Accueil:
      return droits.AutInfos.AccesPageAccueil;
    case Onglet_Actualites:
      return droits.AutVieEtablissement.ConsulterActualites;
    case Onglet_Agenda:
      return droits.AutVieEtablissement.ConsulterAgenda;
    case Onglet_Menus:
      return droits.AutVieEtablissement.ConsulterMenus;
    case Onglet_Saisie_Absences:
      return droits.AutAbsence.AutoriserSaisie_AncienAppel;
    case Onglet_Competences_Releve:
    // Staff have one right for both competence tabs, where teachers need SaisirCompetences for the
    // first and AccesBilanClasse for the second.
    case Onglet_Competences_Grille:
      return droits.AutCompetence.AccesCompetences;
    case Onglet_Evaluation:
    case Onglet_ListeEvaluation:
    case Onglet_ListeEvaluationHistorique:
      return droits.AutCompetence.SaisirEvaluations;
    case Onglet_CahierDeTextesClasse:
      return droits.AccesTravailAFaire;
    case Onglet_Punitions:
      return droits.AutPunition.ConsulterRetenuesEtTIG;
    case Onglet_Dispenses:
      return droits.AutAbsence.ConsulterDispense;
    case Onglet_AbsencesEtRetards:
      return droits.AutAbsence.ConsulterAbsence;
    case Onglet_SuivisAbsenceRetard:
      return droits.AutAbsence.AutoriserSaisie_Suivi;
    case Onglet_TrombinoscopeClasse:
      return droits.AutEleve.ConsulterTrombinoscope;
    case Onglet_Saisie_CarnetCorrespondance:
      // Either of the two entries is enough to open the tab, even if the other is refused.
      return droits.AutPunition.AutoriserSaisie_DefautCarnet ||
             droits.AutPunition.AutoriserSaisie_ObservationsParents;
    case Onglet_EmploiDuTempsSalle:
      return droits.AccesZAVSalles;
    case Onglet_CreneauxLibres:
      return PersonnelPeutRechercherCreneau(APersonnel);
    default:
      return true;
  }
}

}  // namespace calvane
