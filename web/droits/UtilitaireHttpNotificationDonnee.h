#pragma once

#include <boost/json/object.hpp>
#include <cstdint>

#include "sessions/scolaire/Type_HttpNotificationDonnes.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;
class TParametresHttpSessionMrv;
class TUtilitaireDivers;
class TUtilitaireHttpDroits;

// The rights a teacher's or a staff member's page keeps for the whole session, sent once per
// session (the kind is then marked sent, which subscribes the session to its changes) and again
// only once a change of the rights' tables has cleared the kind. Every right is read afresh
// from the loaded base; a missing person or profile reads as the empty profile. Main thread only.
class TUtilitaireHttpNotificationDonnee : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpNotificationDonnee, TConteneurHttp)

 public:
  // How the absence-entry dates are chosen.
  enum class TypeModeDatesSaisieAbsence : uint8_t { Professeur, Personnel };

  // Keeps the helpers by reference; they outlive it.
  TUtilitaireHttpNotificationDonnee(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                    TUtilitaireDivers& ADivers, TUtilitaireHttpDroits& ADroits);

  // The rights of the space's user in ASignature: the teacher's in a teacher's space, the staff
  // member's in the staff space; nothing elsewhere. True when something was added.
  bool AjouterNotifications(TParametresHttpSessionMrv& ASession, boost::json::object& ASignature);
  // "autorisations" of the kind (teacher or staff rights) for AUtilisateur in ACible, then the
  // kind marked sent; false, and nothing written, when the session already has it or for
  // another kind. Of the Booleans only the true ones are written, but the staff's
  // "AvecSaisiePunition" (always false) and the teacher's "nbSemainesModifiables".
  bool AjouterAutorisations(TParametresHttpSessionMrv& ASession, TypeHttpNotificationDonnes AGenre,
                            uint32_t AUtilisateur, boost::json::object& ACible) const;
  // The list of the kind, an array named by the kind's number, in "listeDonnees" of the
  // reply's signature, once per session until a change of its tables: the school's attached
  // documents published as files (0), the classes with their levels (2), the groups (3), the
  // teachers (4); the classes alone (1) and the rights build nothing. True when "listeDonnees"
  // holds a list.
  bool AjouterListesDonnees(TParametresHttpConsultation& AParametres,
                            TypeHttpNotificationDonnes AGenre) const;
  // "DateSaisieAbsence", the days on which absences may be entered, latest first, and
  // "DateSaisieAbsenceCouranteActive", whether today (the previous working day for staff when
  // today is not one) is one of them. A teacher also gets as many earlier working days as his
  // right "SaisieNbJoursAvant" says, never before the first day of the school year.
  void AjouterDatesSaisieAbsence(boost::json::object& AObjet, uint32_t AUtilisateur,
                                 TypeModeDatesSaisieAbsence AMode) const;

 private:
  void AutorisationsProfesseur(uint32_t AProfesseur, boost::json::object& AAutorisations) const;
  void AutorisationsPersonnel(uint32_t APersonnel, boost::json::object& AAutorisations) const;
  // The base holds at least one course.
  bool AvecSaisieCours() const;

  TUtilitaireDivers& FDivers;
  TUtilitaireHttpDroits& FDroits;
};

// Lets the set-up of the teachers' and staff spaces write the rights object over its base.
void EnregistrerAutorisationsMiseEnPlaceEspace();

}  // namespace calvane
