#pragma once

#include <cstdint>

#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/droits/I_DonneesDroitsHttp.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// What the user of a web session may do to the timetable and to the parent-teacher meetings,
// from the profiles, precision rights, meeting sessions and room groups of the loaded base.
// Changes nothing; a missing row answers false (a missing teacher reads an empty profile).
// Main thread only.
class TUtilitaireHttpDroitCS : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpDroitCS, TConteneurHttp)

 public:
  TUtilitaireHttpDroitCS(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee, IDonneesDroitsHttp& ADonnees);

  void AutorisationsInternetProfesseur(uint32_t AProfesseur,
                                       TypeAutorisationModeEnseignant& AAutorisations) const;
  bool PeutRechercherCreneauLibre(uint32_t AProfesseur) const;
  bool PeutReserverCreneau(uint32_t AProfesseur) const;
  bool PeutAjouterProfMesCours(uint32_t AProfesseur) const;
  bool PeutModifierSalleMesCours(uint32_t AProfesseur) const;
  bool PeutModifierMemoMesCours(uint32_t AProfesseur) const;
  bool PeutDeplacerMesCours(uint32_t AProfesseur) const;
  bool EstModificationNonLimiteeAuxSemaines(uint32_t AProfesseur) const;
  uint32_t NombreSemainesApresModif(uint32_t AProfesseur) const;
  bool PersonnelPeutRechercherCreneau(uint32_t APersonnel) const;

  // A weekly-booking precision right of the teacher on the room, else on the groups that hold
  // it, up the chain; a group met twice ends the walk with false.
  bool EstSalleReservable(uint32_t ASalle, uint32_t AProfesseur) const;
  bool PeutSupprimerCours(uint32_t AProfesseur, uint32_t ACours) const;
  bool EstCoursSupprimable(uint32_t ACours, uint32_t AProfesseur) const;
  bool EstModificationAnnulable(uint32_t ACours, uint32_t AProfesseur) const;

  bool EstPublicationDesiderata(uint32_t ASession) const;
  // The day of the date, first and last days included.
  bool EstDansPeriodeDesiderata(uint32_t ASession, TDateTime ADate) const;
  bool EstPublicationPlanning(uint32_t ASession) const;
  bool PeutAccederMesRencontres(uint32_t AUtilisateur, TypeHttpRessource AGenre) const;
  bool PeutSaisirDesiderata(uint32_t AUtilisateur, TypeHttpRessource AGenre) const;
  bool PeutSaisirDuree(uint32_t AUtilisateur, TypeHttpRessource AGenre) const;
  bool PeutConsulterPlanningRencontres(uint32_t AUtilisateur, TypeHttpRessource AGenre) const;
  bool PeutSaisirIndisponibilites(uint32_t AUtilisateur, TypeHttpRessource AGenre, TDateTime ADate,
                                  uint32_t ASession) const;

 protected:
  TypeAutorisationProfesseur ProfilProfesseur(uint32_t AProfesseur) const;
  TypeAutorisationModeEnseignant Internet(uint32_t AProfesseur) const {
    return ProfilProfesseur(AProfesseur).AutInternet;
  }

  IDonneesDroitsHttp& FDonnees;
};

}  // namespace calvane
