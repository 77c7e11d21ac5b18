#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "sessions/scolaire/I_GestionnaireRequetesHttpMrv.h"
#include "sessions/securite/I_BaseControleSecuriteHttp.h"

namespace calvane {

class TBaseXi;

// What the web sessions of the server read of the loaded school base: whether a user's row
// exists, its "NAME First-name" description, the display name of a space, and what the
// security controls of the requests ask: the links between people and the users' web rights.
// A missing row, link or profile answers no. Main thread only; it lasts no longer than the
// base.
class TBaseScolaireEspacesServeur : public TObjetInterfacable,
                                    public virtual IBaseScolaireEspaces,
                                    public virtual IBaseControleSecuriteHttp {
  CALVANE_CLASSE(TBaseScolaireEspacesServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseScolaireEspaces, IBaseControleSecuriteHttp)

 public:
  // Whether the server's mail settings are complete enough to send a message.
  using TMessagerieUtilisable = std::function<bool()>;

  // Without AMessagerieUtilisable, the server's stored mail settings are read at each question.
  explicit TBaseScolaireEspacesServeur(TBaseXi& ABase,
                                       TMessagerieUtilisable AMessagerieUtilisable = {});

  bool ArticleValide(TypeTableUtilisateursEspace ATable, uint32_t ANumero) override;
  // Every form gives the name then the first name, until the person formatters give theirs.
  std::string DescriptionArticle(TypeTableUtilisateursEspace ATable, uint32_t ANumero,
                                 int32_t AForme) override;
  std::string NomEspace(TypeGenreEspace AGenreEspace) override;

  // IBaseControleSecuriteHttp
  bool EstEleveDuResponsable(uint32_t AEleve, uint32_t AResponsable) override;
  // An internship of the pupil with the company of the tutor.
  bool EleveEnStageAvecMaitreDeStage(uint32_t AEleve, uint32_t AMaitreDeStage) override;
  // A teacher of one of the disciplines that the inspector follows.
  bool InspecteurVoitProfesseur(uint32_t AInspecteur, uint32_t AProfesseur) override;
  // The web part of the teacher's profile, valid until the next call; null when the teacher
  // or his profile row is missing.
  const TypeAutorisationModeEnseignant* AutorisationsInternetProfesseur(
      uint32_t AProfesseur) override;
  // The web-connection block of the staff member's profile.
  bool DroitInternetPersonnel(uint32_t APersonnel, TypeDroitSaisiePersonnelHttp ADroit) override;
  // A licence of a digital textbook held by the pupil.
  bool EleveAvecManuelNumerique(uint32_t AEleve) override;
  // The space's "AutoriserRecuperationMPD" setting (parents and pupils only) and usable mail
  // settings.
  bool RecuperationMotDePassePossible(TypeGenreEspace AGenreEspace) override;
  // The publication settings of the personal-information tab.
  bool InfosPersoParentModifiables(bool AAutorisations) override;
  // A teacher by his meeting rights, a parent always, anyone else never.
  bool RencontreDesiderataAutorise(uint32_t ANumero, uint8_t AGenre) override;
  // A teacher by his right to book a slot, anyone else never.
  bool ReservationCreneauxLibresAutorisee(uint32_t ANumero, uint8_t AGenre) override;
  bool AccesRencontresAutorise(uint32_t ANumero, uint8_t AGenre) override;
  bool ProfesseurAtteintRessource(uint32_t AProfesseur, uint8_t AGenre, uint32_t ANumero) override;
  bool ProfesseurDonneCours(uint32_t AProfesseur, uint32_t AIdentCours) override;

 private:
  TBaseXi& FBase;
  TMessagerieUtilisable FMessagerieUtilisable;
  TypeAutorisationModeEnseignant FAutorisationsProfesseur;
};

}  // namespace calvane
