#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "sessions/authentification/I_DroitsMiseEnPlaceEspace.h"
#include "sessions/authentification/I_RequetesEspacesBase.h"

namespace calvane {

class TBaseXi;

// What the login and the set-up of the spaces read of a loaded school base: the publication
// settings tree, the school's name and password rules, the teachers' web profiles, the pupils
// of a responsible person (the existing pupils of its links, in link order, each once), whether
// the class of a pupil's year publishes its exam sheet, the staff members' web entry, the mail
// to the school. The tab rights of teachers and staff, the pupils' competence tab and the
// meeting sessions follow the rules of the web pages the server program registered; without
// them they answer the cautious way: no competence tab, no tab right, no session.
class TRequetesEspacesBase : public TObjetInterfacable, public virtual IRequetesEspacesBase {
  CALVANE_CLASSE(TRequetesEspacesBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IRequetesEspacesBase)

 public:
  explicit TRequetesEspacesBase(TBaseXi& ABase) : FBase(ABase) {}
  ~TRequetesEspacesBase() override;

  // The rules every later instance asks for its base; an empty maker withdraws them.
  static void EnregistrerFabriqueDroits(TFabriqueDroitsMiseEnPlaceEspace AFabrique);

  TypeEnsembleOnglets OngletsPublies(TypeGenreEspace AGenreEspace) override;
  bool EspacePublie(TypeGenreEspace AGenreEspace) override;
  std::string LibelleEspace(TypeGenreEspace AGenreEspace) override;
  uint32_t ThemeEspace(TypeGenreEspace AGenreEspace) override;
  std::string NomEtablissement() override;
  int32_t TailleMinMotDePasse() override;
  uint32_t OptionsGenerationMotDePasse() override;
  std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable) override;
  bool ClassePublieBrevet(uint32_t AEleve) override;
  bool EleveAvecCompetences(uint32_t AEleve) override;
  bool EleveAvecIManuel(uint32_t AEleve) override;
  bool ProfesseurAccesInternet(uint32_t AProfesseur) override;
  bool ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) override;
  bool PersonnelAccesInternet(uint32_t APersonnel) override;
  bool PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) override;
  TypeProfilInternetEspace ProfilInternetProfesseur(uint32_t AProfesseur) override;
  bool GestionB2I() override;
  std::vector<uint32_t> ElevesDeMaitreDeStage(uint32_t AMaitreDeStage) override;
  std::string RaisonSocialeDeMaitreDeStage(uint32_t AMaitreDeStage) override;
  std::vector<TypeMatiereInspecteurEspace> MatieresDInspecteur(uint32_t AInspecteur) override;
  std::vector<TypeSessionRencontreEspace> SessionsRencontresProfesseur(
      uint32_t AProfesseur) override;
  std::vector<TypeSessionRencontreEspace> SessionsRencontresEleve(uint32_t AEleve) override;
  bool EnvoiEmailEtablissementAutorise(TypeGenreEspace AGenreEspace,
                                       uint32_t AUtilisateur) override;
  TypeAdressesEmailEtablissement AdressesEmailEtablissement() override;
  bool TelechargementClientAutorise(TypeGenreEspace AGenreEspace, uint32_t AUtilisateur) override;
  bool ServeurClientRicheConnu() override;
  TypeDomaine DomaineVerrouSemaines() override;
  std::vector<TypeClassePersonnelEspace> ClassesDePersonnel(uint32_t APersonnel) override;
  bool PersonnelAvecRessource(uint32_t APersonnel) override;
  // The teaching teams count the grading services' teachers and the main teachers, over normal
  // and history teaching; a team the base cannot compute counts nobody.
  std::vector<TypeProfesseurPersonnelEspace> ProfesseursDePersonnel(uint32_t APersonnel) override;
  bool AvecAnneesPrecedentes() override;

 private:
  // The registered rules over this base, made at the first question; null without them.
  IDroitsMiseEnPlaceEspace* Droits();
  // The label and day of each session the rules list.
  std::vector<TypeSessionRencontreEspace> DecrireSessions(
      const std::vector<TypeSessionRencontreMiseEnPlace>& ASessions);

  TBaseXi& FBase;
  std::unique_ptr<IDroitsMiseEnPlaceEspace> FDroits;
  bool FDroitsCherches = false;
};

}  // namespace calvane
