#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "sessions/authentification/I_DroitsMiseEnPlaceEspace.h"
#include "sessions/dialogue/GenreEspace.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"

namespace calvane {

// A subject an inspector follows, with its teachers.
struct TypeMatiereInspecteurEspace {
  uint32_t Discipline = 0;
  std::vector<uint32_t> Professeurs;
  bool operator==(const TypeMatiereInspecteurEspace&) const = default;
};

// The flags of a teacher's web profile that the set-up of his space reads: the publisher's
// e-textbooks are open to him; he may use the main teacher's functions on the web.
struct TypeProfilInternetEspace {
  bool IManuelNathan = false;
  bool ProfesseurPrincipal = false;
};

// A meeting session of the set-up's "listeSessions": its row, label and day, and what the
// rights of the web pages show of it.
struct TypeSessionRencontreEspace {
  uint32_t Numero = 0;
  std::string Libelle;
  TDateTime Jour = 0;
  bool VisibleDesiderataIndispo = false;
  bool VisiblePlanning = false;
};

// The addresses the users of the spaces may write to (publication settings "Divers/EnvoiEmail").
struct TypeAdressesEmailEtablissement {
  std::string Webmaster;
  std::string Secretariat;
};

// A class or a group linked to a staff member.
struct TypeClassePersonnelEspace {
  bool Groupe = false;
  uint32_t Numero = 0;
  bool operator==(const TypeClassePersonnelEspace&) const = default;
};

// A teacher of a staff member's "listeProfesseurs", with those of the member's classes and
// groups whose teaching team he belongs to.
struct TypeProfesseurPersonnelEspace {
  uint32_t Professeur = 0;
  std::vector<TypeClassePersonnelEspace> Classes;
  bool operator==(const TypeProfesseurPersonnelEspace&) const = default;
};

// What the login and the set-up of a space read of the loaded school base beyond its user
// and account tables: the publication settings of the spaces, the links between people
// and the rights of profiles.
struct IRequetesEspacesBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7A1D3E58-C2B9-4F06-8E41-95B0D6A2C7F3}");
  using TypeEnsembleOnglets = TParametresHttpSessionMrv::TypeEnsembleOnglets;

  // The tabs published for the space: the publication entries walked depth first from the
  // space's entry, an unpublished entry skipped with what lies below it (except for the
  // teachers' and staff spaces), tab 32 and tabs above 103 never added.
  virtual TypeEnsembleOnglets OngletsPublies(TypeGenreEspace AGenreEspace) = 0;
  virtual bool EspacePublie(TypeGenreEspace AGenreEspace) = 0;
  virtual std::string LibelleEspace(TypeGenreEspace AGenreEspace) = 0;
  virtual uint32_t ThemeEspace(TypeGenreEspace AGenreEspace) = 0;
  // The name of the school.
  virtual std::string NomEtablissement() = 0;

  // The password rules of the school (Configuration parameters): the minimal length and the
  // rule set as its mask.
  virtual int32_t TailleMinMotDePasse() = 0;
  virtual uint32_t OptionsGenerationMotDePasse() = 0;

  // The pupils a responsible person may read in the parents' space (his links that open it), in
  // the order of the relation.
  virtual std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable) = 0;
  // Whether the pupil's class publishes its exam sheet.
  virtual bool ClassePublieBrevet(uint32_t AEleve) = 0;
  // Whether the pupil has the competence tab.
  virtual bool EleveAvecCompetences(uint32_t AEleve) = 0;
  // Whether the pupil holds a licence of one of the publisher's e-textbooks.
  virtual bool EleveAvecIManuel(uint32_t AEleve) = 0;
  // The first flag of the teacher's web authorisations: the web space opens.
  virtual bool ProfesseurAccesInternet(uint32_t AProfesseur) = 0;
  virtual bool ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) = 0;
  // The web entry of the staff member's profile lets him in.
  virtual bool PersonnelAccesInternet(uint32_t APersonnel) = 0;
  virtual bool PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) = 0;
  virtual TypeProfilInternetEspace ProfilInternetProfesseur(uint32_t AProfesseur) = 0;
  // The Configuration parameter "GestionB2I": the B2I tabs are in use.
  virtual bool GestionB2I() = 0;
  // The pupils of the internships the tutor follows, each once, in the order of the
  // internships.
  virtual std::vector<uint32_t> ElevesDeMaitreDeStage(uint32_t AMaitreDeStage) = 0;
  // The name of the tutor's company; empty when none.
  virtual std::string RaisonSocialeDeMaitreDeStage(uint32_t AMaitreDeStage) = 0;
  // The subjects the inspector follows, in the order of the subjects, each with its existing
  // teachers.
  virtual std::vector<TypeMatiereInspecteurEspace> MatieresDInspecteur(uint32_t AInspecteur) = 0;
  // The meeting sessions of a teacher, or of a pupil, in increasing number.
  virtual std::vector<TypeSessionRencontreEspace> SessionsRencontresProfesseur(
      uint32_t AProfesseur) = 0;
  virtual std::vector<TypeSessionRencontreEspace> SessionsRencontresEleve(uint32_t AEleve) = 0;
  // Whether the user of the space may write to the school: a teacher or a staff member by the
  // web authorisation of his profile, the other users by the space's publication setting
  // "AutoriserEmailEtablissement".
  virtual bool EnvoiEmailEtablissementAutorise(TypeGenreEspace AGenreEspace,
                                               uint32_t AUtilisateur) = 0;
  virtual TypeAdressesEmailEtablissement AdressesEmailEtablissement() = 0;
  // Whether the user of the space may download the desktop client: a teacher or a staff member
  // by the web authorisation of his profile; nobody else.
  virtual bool TelechargementClientAutorise(TypeGenreEspace AGenreEspace,
                                            uint32_t AUtilisateur) = 0;
  // Both the address and the port the rich clients connect to are known: those of the
  // rich-client connection parameters when the server registered them, else the publication
  // settings "Divers/AdresseServeur" and "Divers/PortTCP".
  virtual bool ServeurClientRicheConnu() = 0;
  // The Configuration parameter "DomaineVerrouSemaines": the weeks whose entries are locked.
  virtual TypeDomaine DomaineVerrouSemaines() = 0;
  // The existing classes and groups linked to the staff member, each once, in link order.
  virtual std::vector<TypeClassePersonnelEspace> ClassesDePersonnel(uint32_t APersonnel) = 0;
  // The staff member is linked to some resource (a class, a group or a class part).
  virtual bool PersonnelAvecRessource(uint32_t APersonnel) = 0;
  // In the order of the real teachers, every teacher in the teaching team of at least one of
  // the member's classes and groups, with those classes and groups.
  virtual std::vector<TypeProfesseurPersonnelEspace> ProfesseursDePersonnel(
      uint32_t APersonnel) = 0;
  // The base keeps previous school years.
  virtual bool AvecAnneesPrecedentes() = 0;

 protected:
  ~IRequetesEspacesBase() = default;
};

// What the login tells the data server.
struct IDialogueServeurAuthentification : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C3F58A04-6D1E-4B97-A2C8-0E7B9D14F5A6}");
  virtual void ModifierLoginCAS(uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace,
                                const std::string& ALoginCAS) = 0;

 protected:
  ~IDialogueServeurAuthentification() = default;
};

}  // namespace calvane
