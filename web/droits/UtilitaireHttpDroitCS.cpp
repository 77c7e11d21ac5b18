/*
 * Answers questions about timetable and meeting rights by reading the loaded base anew each time,
 * so a changed profile counts at the next question. The simple answers are one flag of the
 * teacher's web profile, and the compound ones call them and add a precision right or the state of
 * a meeting session taken from FDonnees. Meeting questions first branch on the kind of user: a
 * teacher depends on his profile, a Responsable has no profile to consult, and other kinds are
 * refused.
 */
#include "web/droits/UtilitaireHttpDroitCS.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Plain linear search, which assumes no order in the list and answers false for an empty one.
bool ContientSessionDroits(const std::vector<uint32_t>& ASessions, uint32_t ASession) {
  return std::find(ASessions.begin(), ASessions.end(), ASession) != ASessions.end();
}

}  // namespace

TUtilitaireHttpDroitCS::TUtilitaireHttpDroitCS(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                               IDonneesDroitsHttp& ADonnees)
    : TConteneurHttp(ABaseXi, AXmlDonnee), FDonnees(ADonnees) {}

// The profile is returned by value, so callers hold a snapshot and not a reference into the table.
// Each question that goes through Internet pays for one such read.
TypeAutorisationProfesseur TUtilitaireHttpDroitCS::ProfilProfesseur(uint32_t AProfesseur) const {
  return TableDeBase<TXiProfesseur>(FBaseXi).AutorisationDeProfesseur(AProfesseur);
}

void TUtilitaireHttpDroitCS::AutorisationsInternetProfesseur(
    uint32_t AProfesseur, TypeAutorisationModeEnseignant& AAutorisations) const {
  AAutorisations = Internet(AProfesseur);
}

bool TUtilitaireHttpDroitCS::PeutRechercherCreneauLibre(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.RechercherCreneauLibre;
}

bool TUtilitaireHttpDroitCS::PeutReserverCreneau(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.ReserverCreneau;
}

bool TUtilitaireHttpDroitCS::PeutAjouterProfMesCours(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.AjouterProfMesCours;
}

bool TUtilitaireHttpDroitCS::PeutModifierSalleMesCours(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.ModifierSalleMesCours;
}

bool TUtilitaireHttpDroitCS::PeutModifierMemoMesCours(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.ModifierMemoMesCours;
}

bool TUtilitaireHttpDroitCS::PeutDeplacerMesCours(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.DeplacerMesCours;
}

bool TUtilitaireHttpDroitCS::EstModificationNonLimiteeAuxSemaines(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.ModificationNonLimiteeAuxSemaines;
}

uint32_t TUtilitaireHttpDroitCS::NombreSemainesApresModif(uint32_t AProfesseur) const {
  return Internet(AProfesseur).AutGestionSemaine.NbSemainesApresModif;
}

// Staff rights are kept in blocks indexed by rubric; this one comes from MCP_Trv, the block that
// the staff tabs read too.
bool TUtilitaireHttpDroitCS::PersonnelPeutRechercherCreneau(uint32_t APersonnel) const {
  return TableDeBase<TXiPersonnel>(FBaseXi)
      .AutorisationDePersonnel(APersonnel)
      .Autorisations[MCP_Trv]
      .RechercherCreneau;
}

bool TUtilitaireHttpDroitCS::EstSalleReservable(uint32_t ASalle, uint32_t AProfesseur) const {
  TXiRelationSalles& groupes = TableDeBase<TXiRelationSalles>(FBaseXi);
  std::set<uint32_t> visitees;
  // Room 12 in group 40, itself in group 7, is tested as 12, 40, then 7, and the walk ends when
  // GroupeDeSalle gives 0. Should 7 lead back to 40, the insertion into the set fails and stops
  // what would otherwise be an endless loop. Room 0 is refused without a lookup.
  for (uint32_t salle = ASalle; salle != 0 && visitees.insert(salle).second;
       salle = groupes.GroupeDeSalle(salle))
    if (FDonnees.PrecisionDroitExiste(GPD_ReservationSalleHebdo, AProfesseur, GPDS_Salle, salle))
      return true;
  return false;
}

bool TUtilitaireHttpDroitCS::PeutSupprimerCours(uint32_t AProfesseur, uint32_t ACours) const {
  return FDonnees.PrecisionDroitExiste(GPD_SuppressionCours, AProfesseur, GPDS_Cours, ACours);
}

// The profile is asked first, so the precision right is not looked up for a teacher who may not
// reserve at all.
bool TUtilitaireHttpDroitCS::EstCoursSupprimable(uint32_t ACours, uint32_t AProfesseur) const {
  return PeutReserverCreneau(AProfesseur) && PeutSupprimerCours(AProfesseur, ACours);
}

// One of the three editing rights is enough, but the precision right on the course is needed in
// every case. It is the same right as for a deletion.
bool TUtilitaireHttpDroitCS::EstModificationAnnulable(uint32_t ACours, uint32_t AProfesseur) const {
  return (PeutDeplacerMesCours(AProfesseur) || PeutAjouterProfMesCours(AProfesseur) ||
          PeutModifierSalleMesCours(AProfesseur)) &&
         PeutSupprimerCours(AProfesseur, ACours);
}

bool TUtilitaireHttpDroitCS::EstPublicationDesiderata(uint32_t ASession) const {
  TypeSessionRencontreDroits session;
  return FDonnees.SessionRencontre(ASession, session) && session.PublicationDesiderata;
}

// A period counts only while the wishes are published, whatever its dates say.
bool TUtilitaireHttpDroitCS::EstDansPeriodeDesiderata(uint32_t ASession, TDateTime ADate) const {
  TypeSessionRencontreDroits session;
  if (!FDonnees.SessionRencontre(ASession, session) || !session.PublicationDesiderata) return false;
  // A TDateTime holds the day in its whole part and the time in its fraction. With a period from
  // 45000.5 to 45002.25, the moment 45002.9 becomes day 45002 and is accepted, where comparing the
  // raw values would refuse the evening of the last day.
  const TDateTime jour = std::floor(ADate);
  return jour >= std::floor(session.DebutPublicationDesiderata) &&
         jour <= std::floor(session.FinPublicationDesiderata);
}

bool TUtilitaireHttpDroitCS::EstPublicationPlanning(uint32_t ASession) const {
  TypeSessionRencontreDroits session;
  return FDonnees.SessionRencontre(ASession, session) && session.PublicationPlanning;
}

bool TUtilitaireHttpDroitCS::PeutAccederMesRencontres(uint32_t AUtilisateur,
                                                      TypeHttpRessource AGenre) const {
  if (AGenre == TypeHttpRessource::HttpRessource_Enseignant)
    return Internet(AUtilisateur).AutRencontres.AccesMesRencontres;
  return AGenre == TypeHttpRessource::HttpRessource_Responsable;
}

bool TUtilitaireHttpDroitCS::PeutSaisirDesiderata(uint32_t AUtilisateur,
                                                  TypeHttpRessource AGenre) const {
  if (AGenre == TypeHttpRessource::HttpRessource_Enseignant) {
    // One copy serves both flags, which saves a second read of the profile.
    const TypeAutorisationRencontre droits = Internet(AUtilisateur).AutRencontres;
    return droits.AccesMesRencontres && droits.SaisieDesiderataProfMesRencontres;
  }
  return AGenre == TypeHttpRessource::HttpRessource_Responsable;
}

bool TUtilitaireHttpDroitCS::PeutSaisirDuree(uint32_t AUtilisateur,
                                             TypeHttpRessource AGenre) const {
  // Durations belong to teachers alone: a Responsable is refused here although he may enter
  // wishes.
  if (AGenre != TypeHttpRessource::HttpRessource_Enseignant) return false;
  const TypeAutorisationRencontre droits = Internet(AUtilisateur).AutRencontres;
  return droits.AccesMesRencontres && droits.SaisieDureeProfMesRencontres;
}

bool TUtilitaireHttpDroitCS::PeutConsulterPlanningRencontres(uint32_t AUtilisateur,
                                                             TypeHttpRessource AGenre) const {
  if (AGenre == TypeHttpRessource::HttpRessource_Enseignant)
    return Internet(AUtilisateur).AutRencontres.ConsulterMonPlanningRencontres;
  return AGenre == TypeHttpRessource::HttpRessource_Responsable;
}

bool TUtilitaireHttpDroitCS::PeutSaisirIndisponibilites(uint32_t AUtilisateur,
                                                        TypeHttpRessource AGenre, TDateTime ADate,
                                                        uint32_t ASession) const {
  // Three conditions in rising order of work: the profile flag, the open period of the session,
  // then the list of the teacher's sessions, which is fetched only when the first two hold.
  if (AGenre == TypeHttpRessource::HttpRessource_Enseignant)
    return Internet(AUtilisateur).AutRencontres.SaisieIProfMesRencontres &&
           EstDansPeriodeDesiderata(ASession, ADate) &&
           ContientSessionDroits(FDonnees.SessionsRencontresProfesseur(AUtilisateur), ASession);
  if (AGenre == TypeHttpRessource::HttpRessource_Responsable) {
    if (!EstDansPeriodeDesiderata(ASession, ADate)) return false;
    // One pupil with a meeting in the session is enough. With pupils 5 and 9 where only 9 has one,
    // the second turn answers true; without pupils the loop does not run and the answer is false.
    for (uint32_t eleve : FDonnees.ElevesDuResponsable(AUtilisateur))
      if (ContientSessionDroits(FDonnees.SessionsRencontresEleve(eleve), ASession)) return true;
  }
  return false;
}

}  // namespace calvane
