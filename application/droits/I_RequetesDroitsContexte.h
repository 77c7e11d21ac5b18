#pragma once

#include <cstdint>

#include "foundation/objet/Interface.h"

namespace calvane {

// The rights queries of the grades module on the current context of the main thread: the
// connected teacher, staff member or administrative user and its rights profile.
struct IRequetesDroitsContexte : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C3F1E0A7-5D28-4B96-A1E4-7B09D2F6C835}");
  // The connected teacher's number; 0 when none.
  virtual uint32_t ProfesseurConnecte() = 0;
  virtual bool PersonnelConnecte() = 0;
  virtual bool DroitUtilisateurSurServeurDonnees() = 0;
  virtual bool UtilisateurConnecteActif() = 0;
  // 'A' to 'F'.
  virtual bool DroitProfilAdministratif(char ALettre) = 0;
  virtual bool DroitProfilBaseModifiable() = 0;
  virtual bool DroitProfilOuProfesseur() = 0;
  virtual bool DroitModificationProfilOuProfesseur() = 0;
  virtual bool DroitConsultationEleves() = 0;
  virtual bool DroitProfesseurAutoriseOuProfil() = 0;
  virtual bool DroitCoursModifiables() = 0;
  virtual bool DroitModificationClasseCourante() = 0;
  virtual bool DroitSurRessourceParEquipe(uint32_t ARessource) = 0;
  virtual bool DroitSurRessourceParEquipeB(uint32_t ARessource) = 0;
  virtual bool DroitConsultationEleve(uint32_t AEleve) = 0;
  virtual bool DroitModificationEleve(uint32_t AEleve) = 0;
  virtual bool DroitModificationParEquipe(uint32_t ARessource) = 0;
  virtual bool DroitPersonnelSurLuiMeme(uint32_t APersonnel) = 0;
  virtual bool DroitEnvoiSMS() = 0;
  // The resource that the base's user copies associate with the connected user.
  virtual uint32_t RessourceUtilisateurConnecte(IInterface* ABase) = 0;
  // The restriction mode of the connected-user service.
  virtual bool ModeRestrictionRessources() = 0;

 protected:
  ~IRequetesDroitsContexte() = default;
};

}  // namespace calvane
