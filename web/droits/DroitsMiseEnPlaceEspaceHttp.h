#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objet/Interface.h"
#include "sessions/authentification/I_DroitsMiseEnPlaceEspace.h"

namespace calvane {

class IDonneesDroitsHttp;
class TBaseXiMrv;
class TUtilitaireDivers;
class TUtilitaireHttpDroits;
class TUtilitaireHttpListeDEleve;
class TXmlDonnee;

// The answers of the web pages' helpers to the set-up of a space, over one loaded base: the
// tab rights of teachers and staff (the rights helper over the base's precision rights and
// meetings), the competence tab of a pupil (he has a competence pillar, as the pupil's list
// helper writes them) and the meeting sessions of a teacher or a pupil. Main thread only.
class TDroitsMiseEnPlaceEspaceHttp : public IDroitsMiseEnPlaceEspace {
 public:
  explicit TDroitsMiseEnPlaceEspaceHttp(TBaseXiMrv& ABaseXi);
  ~TDroitsMiseEnPlaceEspaceHttp() override;
  TDroitsMiseEnPlaceEspaceHttp(const TDroitsMiseEnPlaceEspaceHttp&) = delete;
  TDroitsMiseEnPlaceEspaceHttp& operator=(const TDroitsMiseEnPlaceEspaceHttp&) = delete;

  bool ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) override;
  bool PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) override;
  bool EleveAvecCompetences(uint32_t AEleve) override;
  // Each session shows its wishes and unavailabilities while their entry is published, its
  // planning once published.
  std::vector<TypeSessionRencontreMiseEnPlace> SessionsRencontresProfesseur(
      uint32_t AProfesseur) override;
  std::vector<TypeSessionRencontreMiseEnPlace> SessionsRencontresEleve(uint32_t AEleve) override;

 private:
  std::vector<TypeSessionRencontreMiseEnPlace> DecrireSessions(
      const std::vector<uint32_t>& ASessions) const;

  std::unique_ptr<TXmlDonnee> FXmlDonnee;
  std::unique_ptr<IDonneesDroitsHttp> FDonnees;
  TRef<TUtilitaireHttpDroits> FDroits;
  TRef<TUtilitaireDivers> FDivers;
  TRef<TUtilitaireHttpListeDEleve> FListeDEleve;
};

// Lets the set-up of every space ask these rules of its base.
void EnregistrerDroitsMiseEnPlaceEspace();

}  // namespace calvane
