#pragma once

#include <cstdint>

#include "foundation/objet/Interface.h"
#include "sessions/dialogue/GenreEspace.h"

namespace calvane {

struct TypeAutorisationModeEnseignant;

// The web-connection rights of a staff member that the write requests of the establishment
// space need.
enum class TypeDroitSaisiePersonnelHttp : uint8_t {
  AutAbsence_AutoriserSaisie_AncienAppel,
  AutAbsence_AutoriserSaisie_Suivi,
  AutInfos_ModifierFichePersonnel,
  AutCompetence_SaisirEvaluations,
  AutVieEtablissement_AutoriserSaisieAgendas,
  AutPunition_AutoriserSaisie_DefautCarnet,
  AutPunition_AutoriserSaisie_ObservationsParents,
};

// What the security controls of the web requests ask of the school base beyond the rows of
// the users: the relations between people and the users' web rights.
struct IBaseControleSecuriteHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A0D3E58-91C4-4B7F-8E2A-D53C17F9B046}");
  virtual bool EstEleveDuResponsable(uint32_t AEleve, uint32_t AResponsable) = 0;
  // The pupil has at least one internship with the user's company.
  virtual bool EleveEnStageAvecMaitreDeStage(uint32_t AEleve, uint32_t AMaitreDeStage) = 0;
  virtual bool InspecteurVoitProfesseur(uint32_t AInspecteur, uint32_t AProfesseur) = 0;
  // The web part of the teacher's rights profile; null without a profile.
  virtual const TypeAutorisationModeEnseignant* AutorisationsInternetProfesseur(
      uint32_t AProfesseur) = 0;
  virtual bool DroitInternetPersonnel(uint32_t APersonnel, TypeDroitSaisiePersonnelHttp ADroit) = 0;
  // The pupil owns an e-textbook of the publisher.
  virtual bool EleveAvecManuelNumerique(uint32_t AEleve) = 0;
  // The space's publication allows password recovery and the mail settings are usable.
  virtual bool RecuperationMotDePassePossible(TypeGenreEspace AGenreEspace) = 0;
  // The school lets the parents change, on their personal page, their consents (true) or their
  // contact details (false).
  virtual bool InfosPersoParentModifiables(bool AAutorisations) = 0;
  // What the meetings helper lets the user (row and kind) do.
  virtual bool RencontreDesiderataAutorise(uint32_t ANumero, uint8_t AGenre) = 0;
  virtual bool ReservationCreneauxLibresAutorisee(uint32_t ANumero, uint8_t AGenre) = 0;
  virtual bool AccesRencontresAutorise(uint32_t ANumero, uint8_t AGenre) = 0;
  // The teacher reaches the row of that web kind ("G": a class, a group or a pupil) through his
  // grading services (co-teaching included), his lessons of the year or the classes of which he
  // is a principal teacher. Rows of any other kind are not his to judge here: true.
  virtual bool ProfesseurAtteintRessource(uint32_t AProfesseur, uint8_t AGenre,
                                          uint32_t ANumero) = 0;
  // The teacher is one of the teachers of the lesson that the identifier (as the web replies
  // name lessons) designates.
  virtual bool ProfesseurDonneCours(uint32_t AProfesseur, uint32_t AIdentCours) = 0;

 protected:
  ~IBaseControleSecuriteHttp() = default;
};

}  // namespace calvane
