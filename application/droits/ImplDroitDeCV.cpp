/*
 * Answers rights questions by switching on a kind number and passing the question to the context
 * held in FRequetes, with false for a kind that has no case. Results are not cached, so an answer
 * follows the context at the moment of the call. DroitSelonAcces and two cases of
 * DroitFonctionnalite go back through the other methods, so a change to DroitModification reaches
 * them too. The last function puts one instance in the extension dictionary, where callers find it
 * under IDroitDeMRV.
 */
#include "application/droits/ImplDroitDeCV.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TDroitDeCV::TDroitDeCV(TRef<IRequetesDroitsContexte> ARequetes) : FRequetes(std::move(ARequetes)) {}

// Kinds 20 and 22 to 26 are refused here although DroitSurRessource knows them: they need a
// resource number to be answered.
bool TDroitDeCV::DroitGeneral(uint8_t AGenre) {
  IRequetesDroitsContexte* requetes = FRequetes.get();
  switch (AGenre) {
    case 0:
    case 19:
      return true;
    case 4:
    case 5:
    case 6:
      return requetes && requetes->DroitUtilisateurSurServeurDonnees();
    case 8:
    case 9:
      return requetes && requetes->DroitProfilOuProfesseur();
    case 15:
      return requetes && requetes->DroitProfilAdministratif('B');
    case 21:
      return requetes && requetes->DroitConsultationEleves();
    case 30:
      return requetes && requetes->UtilisateurConnecteActif();
    default:
      return false;
  }
}

// The number counts for kinds 20 to 26; kinds 4 to 6, 9 and 30 give the same answer for every
// resource. A general right does not imply this one: kind 8 can be true in DroitGeneral and is
// false here.
bool TDroitDeCV::DroitSurRessource(uint8_t AGenre, uint32_t ANumeroRessource) {
  IRequetesDroitsContexte* requetes = FRequetes.get();
  switch (AGenre) {
    case 0:
      return true;
    case 4:
    case 5:
    case 6:
      return requetes && requetes->DroitUtilisateurSurServeurDonnees();
    case 9:
      return requetes && requetes->DroitProfilOuProfesseur();
    case 20:
    case 22:
    case 23:
    case 24:
    case 26:
      return requetes && requetes->DroitSurRessourceParEquipe(ANumeroRessource);
    case 21:
      return requetes && requetes->DroitConsultationEleve(ANumeroRessource);
    case 25:
      return requetes && requetes->DroitSurRessourceParEquipeB(ANumeroRessource);
    case 30:
      return requetes && requetes->UtilisateurConnecteActif();
    default:
      return false;
  }
}

// Also the body of DroitModificationBis, so a new kind here opens both questions. Kinds 2 and 7
// are granted here but refused by DroitGeneral.
bool TDroitDeCV::DroitGeneralBis(uint8_t AGenre) {
  if (AGenre == 0 || AGenre == 2 || AGenre == 7) return true;
  return AGenre == 30 && FRequetes && FRequetes->UtilisateurConnecteActif();
}

// Kind 15 asks for letter 'C' where DroitGeneral asks for 'B', so consulting and modifying are
// granted separately.
bool TDroitDeCV::DroitModification(uint8_t AGenre) {
  IRequetesDroitsContexte* requetes = FRequetes.get();
  switch (AGenre) {
    case 0:
    case 2:
    case 7:
      return true;
    case 4:
    case 5:
    case 6:
      return requetes && requetes->DroitUtilisateurSurServeurDonnees();
    case 8:
    case 9:
      return requetes && requetes->DroitModificationProfilOuProfesseur();
    case 15:
      return requetes && requetes->DroitProfilAdministratif('C');
    case 17:
    case 18:
      return requetes && requetes->DroitProfilAdministratif('D');
    case 20:
    case 23:
    case 24:
    case 25:
      return requetes && requetes->DroitProfilAdministratif('A');
    case 21:
      return requetes && requetes->DroitModificationClasseCourante();
    case 22:
      return requetes && requetes->DroitProfilBaseModifiable();
    case 27:
      return requetes && requetes->DroitProfesseurAutoriseOuProfil();
    case 28:
      return requetes && requetes->DroitCoursModifiables();
    case 30:
      return requetes && requetes->UtilisateurConnecteActif();
    default:
      return false;
  }
}

// Kinds 2, 7, 20 and 23 to 25 may be granted by DroitModification but have no case here, so naming
// a resource refuses them.
bool TDroitDeCV::DroitModificationSurRessource(uint8_t AGenre, uint32_t ANumeroRessource) {
  IRequetesDroitsContexte* requetes = FRequetes.get();
  switch (AGenre) {
    case 0:
      return true;
    case 4:
    case 5:
    case 6:
      return requetes && requetes->DroitUtilisateurSurServeurDonnees();
    case 9:
      return requetes && requetes->DroitModificationProfilOuProfesseur();
    case 15:
      return requetes && requetes->DroitPersonnelSurLuiMeme(ANumeroRessource);
    case 21:
      return requetes && requetes->DroitModificationEleve(ANumeroRessource);
    case 22:
      return requetes && requetes->DroitProfilBaseModifiable();
    case 26:
      return requetes && requetes->DroitModificationParEquipe(ANumeroRessource);
    case 27:
      return requetes && requetes->DroitProfesseurAutoriseOuProfil();
    case 28:
      return requetes && requetes->DroitCoursModifiables();
    case 30:
      return requetes && requetes->UtilisateurConnecteActif();
    default:
      return false;
  }
}

// These numbers are a series of their own, not the right kinds of the other methods: 17 stands for
// modification kind 27, and 4 is granted outright while right kind 4 needs a query.
bool TDroitDeCV::DroitFonctionnalite(uint8_t AGenre) {
  IRequetesDroitsContexte* requetes = FRequetes.get();
  switch (AGenre) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return true;
    case 10:
      return requetes && requetes->DroitEnvoiSMS();
    case 16:
      return requetes && requetes->DroitProfilAdministratif('F');
    case 17:
      return DroitModification(27);
    case 18:
      return DroitModification(28);
    case 19:
    case 21:
      return requetes && requetes->DroitUtilisateurSurServeurDonnees();
    case 20:
      return requetes && requetes->DroitProfilAdministratif('E');
    default:
      return false;
  }
}

bool TDroitDeCV::DroitParGenreUtilisateur(uint8_t AGenreUtilisateur, uint32_t ANumero) {
  IRequetesDroitsContexte* requetes = FRequetes.get();
  if (!requetes) return false;
  switch (AGenreUtilisateur) {
    case 0: {
      uint32_t professeur = requetes->ProfesseurConnecte();
      // ANumero 0 means whichever teacher is connected. With teacher 12 connected, 0 and 12 give
      // true and 15 gives false. Without the first test, 0 would be granted when no teacher is
      // connected.
      return professeur != 0 && (ANumero == 0 || ANumero == professeur);
    }
    case 1:
      return requetes->PersonnelConnecte();
    case 2:
    case 3:
      return requetes->DroitUtilisateurSurServeurDonnees();
    default:
      return false;
  }
}

// Access 0 is answered as consultation and 1 as modification; other values ask for no right.
bool TDroitDeCV::DroitSelonAcces(uint8_t AAcces, uint8_t AGenre) {
  if (AAcces == 0) return DroitGeneral(AGenre);
  if (AAcces == 1) return DroitModification(AGenre);
  return true;
}

uint32_t TDroitDeCV::NumeroProfesseurConnecte() {
  return FRequetes ? FRequetes->ProfesseurConnecte() : 0;
}

// The result tells whether AFiltre names a resource to filter on. Teacher 12 gives {3, 12} and
// true, whatever AAvecRestriction is, because mode stays false. A staff member gives {3, 0} and
// false. Another user gives {1, n}, true when n is not 0, unless AAvecRestriction and the
// service's mode are both set.
bool TDroitDeCV::RestrictionRessources(IInterface* ABase, TypeFiltreRessourcesDroit& AFiltre,
                                       bool AAvecRestriction) {
  // Cleared before the first exit, so the caller's earlier filter does not survive a false answer.
  AFiltre = {};
  bool mode = false;
  if (!FRequetes) return false;
  if (uint32_t professeur = FRequetes->ProfesseurConnecte(); professeur != 0) {
    AFiltre = {3, professeur};
  } else if (FRequetes->PersonnelConnecte()) {
    AFiltre = {3, 0};
  } else {
    AFiltre = {1, FRequetes->RessourceUtilisateurConnecte(ABase)};
    mode = FRequetes->ModeRestrictionRessources();
  }
  return AFiltre.Numero != 0 && !(AAvecRestriction && mode);
}

void EnregistrerDroitDeCV(TRef<IRequetesDroitsContexte> ARequetes) {
  if (TSingletonDictionnaireExtensions::GetExtension(IDroitDeMRV::IID)) return;
  TSingletonDictionnaireExtensions::Ajouter<IDroitDeMRV>(Creer<TDroitDeCV>(std::move(ARequetes)));
}

}  // namespace calvane
