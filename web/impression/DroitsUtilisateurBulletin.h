#pragma once

#include <cstdint>

#include "sessions/reponses/XmlDonnee.h"

namespace calvane {

class TBaseXiMrv;
struct TypeAutorisationModeEnseignant;

// The web user a report card or a transcript is made for, and what his rights let him see and
// enter on it. Without a user (the administration's prints) the template alone decides what
// shows and nothing is entered. Only a teacher's profile narrows what is seen; entering is a
// teacher's. In class-council mode a teacher enters a pupil's appraisals only as a principal
// teacher of the class whose profile opens that mode. Main thread only.
class TDroitsUtilisateurBulletin {
 public:
  TDroitsUtilisateurBulletin() = default;
  TDroitsUtilisateurBulletin(TBaseXiMrv& ABase, TypeHttpRessource AGenre, uint32_t ANumero,
                             bool AModeConseil);

  // The same user in or out of class-council mode.
  TDroitsUtilisateurBulletin EnMode(bool AModeConseil) const {
    TDroitsUtilisateurBulletin droits = *this;
    droits.FModeConseil = AModeConseil;
    return droits;
  }

  bool AvecUtilisateur() const {
    return FBase && FGenre != TypeHttpRessource::HttpRessource_Aucune;
  }
  TypeHttpRessource Genre() const { return FGenre; }
  uint32_t Numero() const { return FNumero; }
  // The teacher's number; 0 for another user.
  uint32_t Professeur() const;

  // A teacher sees only his own appraisals when his profile masks the others', unless he is a
  // principal teacher of the class.
  bool MasquerAutresAppreciations(uint32_t AClasse) const;
  // A teacher sees the absences, lateness, punishments and sanctions of a card of AClasse when
  // his profile opens every absence to him, or as one of its principal teachers, who reads them
  // on the card's page and at the class council.
  bool VoitVieScolaire(uint32_t AClasse) const;
  // The appraisals of a service on the pupil's card (AEleve 0: the class's card).
  bool PeutSaisirAppreciationsService(uint32_t AService, uint32_t AClasse, uint32_t AEleve) const;
  // The general appraisals of the pupil (AEleve 0: of the class) on the period.
  bool PeutSaisirAppreciationGenerale(uint32_t APeriode, uint32_t AClasse, uint32_t AEleve) const;
  // The road-safety and first-aid certificates: a principal teacher of the class.
  bool PeutSaisirCertificats(uint32_t AClasse) const;
  // The school-life zone of the administration's edition: no teacher, or one whose
  // principal-teacher rights let him print report cards.
  bool PeutImprimerVieScolaire() const;
  // The pupil's photo on a web document: a teacher needs the profile's access to pupils'
  // photos, a staff member the photo board of his profile's web rubric; the families see
  // their own.
  bool VoitPhotoEleve() const;

 private:
  const TypeAutorisationModeEnseignant* Bloc() const;
  bool EstProfPrincipal(uint32_t AClasse) const;
  // In council mode: a principal teacher of the class whose profile opens the mode.
  bool DroitConseil(uint32_t AClasse) const;

  TBaseXiMrv* FBase = nullptr;
  TypeHttpRessource FGenre = TypeHttpRessource::HttpRessource_Aucune;
  uint32_t FNumero = 0;
  bool FModeConseil = false;
};

}  // namespace calvane
