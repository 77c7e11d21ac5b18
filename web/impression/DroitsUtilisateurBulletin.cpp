/*
 * Works out, for one web user, what a report card or transcript shows him and what he may enter on
 * it, from the rights of his profile and his link to the class. Many answers start from
 * Professeur(), whose 0 stands both for another user and for a missing base: the checks on masking
 * and school life then leave everything visible, and the entry checks refuse. Rights are looked up
 * again at each call; the object itself holds only the user and the mode.
 */
#include "web/impression/DroitsUtilisateurBulletin.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TDroitsUtilisateurBulletin::TDroitsUtilisateurBulletin(TBaseXiMrv& ABase, TypeHttpRessource AGenre,
                                                       uint32_t ANumero, bool AModeConseil)
    : FBase(&ABase), FGenre(AGenre), FNumero(ANumero), FModeConseil(AModeConseil) {}

// A non-zero result also proves that FBase is set, which lets EstProfPrincipal and
// MasquerAutresAppreciations dereference it without a test of their own.
uint32_t TDroitsUtilisateurBulletin::Professeur() const {
  return FBase && FGenre == TypeHttpRessource::HttpRessource_Enseignant ? FNumero : 0;
}

const TypeAutorisationModeEnseignant* TDroitsUtilisateurBulletin::Bloc() const {
  TRequetesAutorisation* droits = FBase ? FBase->Requetes<TRequetesAutorisation>() : nullptr;
  if (!droits || Professeur() == 0) return nullptr;
  return droits->BlocProf(Professeur(), TypeLectureDroitProf::K, GenreApplicationCourant());
}

bool TDroitsUtilisateurBulletin::EstProfPrincipal(uint32_t AClasse) const {
  return Professeur() != 0 &&
         TableDeBase<TXiRelationClassePP>(*FBase).EstProfesseurPrincipal(Professeur(), AClasse);
}

bool TDroitsUtilisateurBulletin::DroitConseil(uint32_t AClasse) const {
  const TypeAutorisationModeEnseignant* bloc = Bloc();
  // The profile's flag is tested first, so the class table is read only for a teacher whose
  // profile opens the mode.
  return bloc && bloc->AutProfPrincipal.AccesModeConseilDeClasse && EstProfPrincipal(AClasse);
}

bool TDroitsUtilisateurBulletin::MasquerAutresAppreciations(uint32_t AClasse) const {
  if (Professeur() == 0 || EstProfPrincipal(AClasse)) return false;
  TRequetesAutorisation* droits = FBase->Requetes<TRequetesAutorisation>();
  // Masking is a right of the profile: a teacher without one sees every appraisal.
  return droits && !droits->ProfAppreciationsVisibles(Professeur(), GenreApplicationCourant());
}

bool TDroitsUtilisateurBulletin::VoitVieScolaire(uint32_t AClasse) const {
  // A principal teacher passes before his profile is read; for another teacher, a block that
  // cannot be read counts as a refusal.
  if (Professeur() == 0 || EstProfPrincipal(AClasse)) return true;
  const TypeAutorisationModeEnseignant* bloc = Bloc();
  return bloc && bloc->AutAbsence.AccederToutesAbsences;
}

bool TDroitsUtilisateurBulletin::PeutSaisirAppreciationsService(uint32_t AService, uint32_t AClasse,
                                                                uint32_t AEleve) const {
  TRequetesAutorisation* droits = FBase ? FBase->Requetes<TRequetesAutorisation>() : nullptr;
  if (!droits || Professeur() == 0) return false;
  // Council mode replaces the ordinary right instead of adding to it: neither the service nor the
  // pupil counts any more, only the class.
  if (FModeConseil) return DroitConseil(AClasse);
  return AEleve != 0
             ? droits->ProfPeutSaisirAppreciationServiceEleve(Professeur(), AService, AEleve)
             : droits->ProfPeutSaisirAppreciationService(Professeur(), AService, AClasse);
}

// The period and the pupil do not affect the answer, so a class's general appraisals and those of
// its pupils open together.
bool TDroitsUtilisateurBulletin::PeutSaisirAppreciationGenerale(uint32_t APeriode, uint32_t AClasse,
                                                                uint32_t AEleve) const {
  (void)APeriode;
  (void)AEleve;
  TRequetesAutorisation* droits = FBase ? FBase->Requetes<TRequetesAutorisation>() : nullptr;
  if (!droits || Professeur() == 0) return false;
  if (FModeConseil) return DroitConseil(AClasse);
  return droits->ProfPeutSaisirAppreciationGenerale(Professeur(), AClasse);
}

// No base test is needed here: without a base both paths refuse, through Bloc() or Professeur().
bool TDroitsUtilisateurBulletin::PeutSaisirCertificats(uint32_t AClasse) const {
  if (FModeConseil) return DroitConseil(AClasse);
  return EstProfPrincipal(AClasse);
}

bool TDroitsUtilisateurBulletin::PeutImprimerVieScolaire() const {
  if (Professeur() == 0) return true;
  const TypeAutorisationModeEnseignant* bloc = Bloc();
  return bloc && bloc->AutProfPrincipal.ImpressionBulletin;
}

bool TDroitsUtilisateurBulletin::VoitPhotoEleve() const {
  switch (FGenre) {
    case TypeHttpRessource::HttpRessource_Enseignant: {
      TRequetesAutorisation* droits = FBase ? FBase->Requetes<TRequetesAutorisation>() : nullptr;
      return droits && droits->ProfAccesPhotoEleve(Professeur(), GenreApplicationCourant());
    }
    case TypeHttpRessource::HttpRessource_Personnel: {
      // The web rubric of his profile: the desktop's says nothing of what he sees here.
      TRequetesAutorisation* droits = FBase ? FBase->Requetes<TRequetesAutorisation>() : nullptr;
      // FNumero is passed directly because Professeur() is 0 for a staff member.
      return droits && droits->PersConsulterTrombinoscopeDansMode(FNumero, MCP_Trv);
    }
    // Families, and prints without a user, pass without any lookup.
    default:
      return true;
  }
}

}  // namespace calvane
