/*
 * Verifies the whole school base by running thirty table verifiers one after the other, in a fixed
 * order, over the same base, options and report. Each step builds its verifier, initialises it,
 * runs the reference correctors and then the checks, and leaves the report alone when it found
 * nothing. When the options allow correction, a table is verified in the state the earlier ones
 * left. VerifierBaseMrv can be called directly; TVerificationBaseMrv presents it as an IVerifiable
 * and supplies options when the caller has none.
 */
#include "storage/verificateurs/VerificationBaseMrv.h"

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceEleve.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceRessource.h"
#include "storage/verificateurs/VerificateurMrv_AnnulationCours.h"
#include "storage/verificateurs/VerificateurMrv_Authentifiant.h"
#include "storage/verificateurs/VerificateurMrv_Classe.h"
#include "storage/verificateurs/VerificateurMrv_CoefficientGeneral.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"
#include "storage/verificateurs/VerificateurMrv_Devoir.h"
#include "storage/verificateurs/VerificateurMrv_DocumentJoint.h"
#include "storage/verificateurs/VerificateurMrv_DossierProgression.h"
#include "storage/verificateurs/VerificateurMrv_Eleve.h"
#include "storage/verificateurs/VerificateurMrv_EtablissementBase.h"
#include "storage/verificateurs/VerificateurMrv_Groupe.h"
#include "storage/verificateurs/VerificateurMrv_IndisponibiliteConseil.h"
#include "storage/verificateurs/VerificateurMrv_InternetRelationActualitePublic.h"
#include "storage/verificateurs/VerificateurMrv_InternetRelationEvenementPublic.h"
#include "storage/verificateurs/VerificateurMrv_JourFerie.h"
#include "storage/verificateurs/VerificateurMrv_Matiere.h"
#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"
#include "storage/verificateurs/VerificateurMrv_Professeur.h"
#include "storage/verificateurs/VerificateurMrv_RelationCoursEtiquette.h"
#include "storage/verificateurs/VerificateurMrv_RelationCoursRessource.h"
#include "storage/verificateurs/VerificateurMrv_RelationDevoirService.h"
#include "storage/verificateurs/VerificateurMrv_RelationMatiereMEF.h"
#include "storage/verificateurs/VerificateurMrv_RelationRessourceEleve.h"
#include "storage/verificateurs/VerificateurMrv_Responsable.h"
#include "storage/verificateurs/VerificateurMrv_SaisiePrecision.h"
#include "storage/verificateurs/VerificateurMrv_Service.h"
#include "storage/verificateurs/VerificateurMrv_ServicePrevisionnel.h"
#include "storage/verificateurs/VerificateurMrv_TravailAFaire.h"

namespace calvane {

namespace {

using TypeVerificationTableMrv = void (*)(TBaseXiMrv&, IOptionsVerification&, TRef<IErreur>&);

// The order of a complete verification.
constexpr TypeVerificationTableMrv KVerificationsBaseMrv[] = {
    &TVerificateurTableMrv::VerifierTable<TVerificateurCours>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurRelationCoursRessource>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurRelationCoursEtiquette>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurAnnulationCours>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurJourFerie>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurAbsenceEleve>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurAbsenceRessource>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurIndisponibiliteConseil>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurClasse>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurPartieDeClasse>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurGroupe>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurEleve>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurRelationRessourceEleve>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurResponsable>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurAuthentifiant>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurProfesseur>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurMatiere>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurService>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurServicePrevisionnel>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurRelationMatiereMEF>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurDevoir>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurRelationDevoirService>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurTravailAFaire>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurDossierProgression>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurDocumentJoint>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurInternetRelationActualitePublic>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurInternetRelationEvenementPublic>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurEtablissementBase>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurCoefficientGeneral>,
    &TVerificateurTableMrv::VerifierTable<TVerificateurSaisiePrecision>,
};

// An adapter that holds the base and one flag. Creating it verifies nothing; the work starts with
// Verifier, which can be called again on the same object.
class TVerificationBaseMrv final : public TObjetInterfacable, public virtual IVerifiable {
  CALVANE_CLASSE(TVerificationBaseMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerifiable)

 public:
  // Keeps a reference to the base, which must therefore outlive this object.
  TVerificationBaseMrv(TBaseXiMrv& ABase, bool AFinLecture)
      : FBase(ABase), FFinLecture(AFinLecture) {}

  // Without options the base is tested, never corrected.
  void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) override {
    // VerifierBaseMrv adds to the report it receives and does not clear it, so one left from an
    // earlier run is dropped here. If no table finds anything, the caller gets a null error back.
    AErreur.Reset();
    // Declared outside the if so that the options created live until the verification ends. It
    // stays null when the caller gave its own, and is then not dereferenced.
    TRef<IOptionsVerification> test;
    if (!AOptions) test = CreerOptionsVerification(0);
    VerifierBaseMrv(FBase, AOptions ? *AOptions : *test, AErreur);
  }
  // The flag is only kept for the holder of the IVerifiable: Verifier does not read it and runs
  // the same whatever its value.
  bool GetVerificationFinLecture() override { return FFinLecture; }
  void SetVerificationFinLecture(bool AValeur) override { FFinLecture = AValeur; }

 private:
  TBaseXiMrv& FBase;
  bool FFinLecture;
};

}  // namespace

// A table takes part only through its entry in KVerificationsBaseMrv, and its place there decides
// which corrections it sees. TVerificateurSuperpositionCours has no entry, so this list does not
// launch it directly.
void VerifierBaseMrv(TBaseXiMrv& ABase, IOptionsVerification& AOptions,
                     TRef<IErreur>& AErreurMere) {
  // A fault does not stop the loop: if the first and third tables have errors, both go under
  // AErreurMere, the second adds nothing and the fourth still runs. An exception is not caught
  // here and would leave the remaining tables unverified.
  for (const TypeVerificationTableMrv verifier : KVerificationsBaseMrv)
    verifier(ABase, AOptions, AErreurMere);
}

TRef<IVerifiable> CreerVerificationBaseMrv(TBaseXiMrv& ABase, bool AFinLecture) {
  return Creer<TVerificationBaseMrv>(ABase, AFinLecture);
}

}  // namespace calvane
