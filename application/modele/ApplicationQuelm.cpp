#include "application/modele/ApplicationQuelm.h"

#include <filesystem>
#include <iostream>

#include "application/securite/CryptographieMS.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Ressources.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

std::unique_ptr<TApplicationQuelm>& Cellule() {
  static std::unique_ptr<TApplicationQuelm> application;
  return application;
}

// The loop's handling of what a handler raised: EAbort silently, anything else on stderr.
void TraiterException(std::exception_ptr AErreur) {
  try {
    std::rethrow_exception(AErreur);
  } catch (const EAbort&) {
  } catch (const std::exception& erreur) {
    std::cerr << erreur.what() << std::endl;
  } catch (...) {
  }
}

}  // namespace

TApplicationQuelm::TApplicationQuelm(TBouclePrincipale* ABoucle)
    : FBoucle(ABoucle),
      FNomApplication(std::filesystem::path(CheminExecutable()).stem().string()),
      FGestionnaire(std::make_unique<TGestionnaireInvocateursMultiples>()) {}

// An application gone without its free step (a create step that threw before anyone could
// free it) leaves none of its hooks on the loop, which outlives it: they would call into freed
// objects at the next idle pass or the next application's start.
TApplicationQuelm::~TApplicationQuelm() {
  if (FProfondeurCreation <= 0 || !FBoucle) return;
  FBoucle->DefinirCrochetQuitter(nullptr);
  FBoucle->DefinirCrochetException(nullptr);
  if (TServicesApplication::Boucle() == FBoucle) TServicesApplication::Installer(nullptr);
  FBoucle->DefinirCrochetIdle(nullptr);
}

TRef<IInformationApplication> TApplicationQuelm::GetInformationApplication() {
  return nullptr;
}

void TApplicationQuelm::AfficherMessage(const std::string& ATitre, const std::string& AMessage) {
  MessageSimple(KGenreMessageInformation, AMessage, ATitre, 0, KBoutonsOK, 0, false, false);
}

bool TApplicationQuelm::ExecutionAnnulee() {
  return false;
}

void TApplicationQuelm::Run() {
  try {
    if (ExecutionAnnulee()) return;
    bool cree = false;
    try {
      bool boucler = true;
      try {
        CreerObjets();
        cree = true;
        Demarrer();
      } catch (const EAbort&) {
        Terminer();
        boucler = false;
      } catch (const std::exception& erreur) {
        // The system's errors and the libraries' alike: none may end the program unsaid.
        if (*erreur.what() != '\0') MessageErreur(erreur.what(), FNomApplication);
        Terminer();
        boucler = false;
      }
      if (boucler) BouclePrincipale();
    } catch (...) {
      // Swallowed: the objects are still stopped and freed below.
    }
    // The free step runs also when the stop step fails.
    try {
      if (cree) Arreter();
    } catch (...) {
    }
    LibererObjets();
  } catch (...) {
  }
}

void TApplicationQuelm::CreerObjets() {
  if (FProfondeurCreation++ == 0 && FBoucle) {
    TServicesApplication::Installer(FBoucle);
    FBoucle->DefinirCrochetIdle([this] { return SurIdle(); });
    FBoucle->DefinirCrochetQuitter([this] { SurMessageQuitter(); });
    FBoucle->DefinirCrochetException(&TraiterException);
    InitialiserApplication();
  }
  if (TRef<IInformationApplication> information = GetInformationApplication()) {
    // A nested create step publishes its information in place of the previous one.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::Ajouter<IInformationApplication>(information);
  }
}

void TApplicationQuelm::Demarrer() {}

void TApplicationQuelm::BouclePrincipale() {
  if (FBoucle) FBoucle->Executer();
}

void TApplicationQuelm::SurMessageQuitter() {}

void TApplicationQuelm::Arreter() {
  TServicesApplication::Arreter();
}

void TApplicationQuelm::LibererObjets() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  if (--FProfondeurCreation != 0) return;
  InvocateurNotifFermetureApplication()->GetInvocateur()();
  if (FBoucle) {
    FBoucle->DefinirCrochetQuitter(nullptr);
    FBoucle->DefinirCrochetException(nullptr);
    if (TServicesApplication::Boucle() == FBoucle) TServicesApplication::Installer(nullptr);
    FBoucle->DefinirCrochetIdle(nullptr);
  }
}

TRef<IInvocateurMultiple<TNotifFermetureApplication>>
TApplicationQuelm::InvocateurNotifFermetureApplication() {
  return FGestionnaire->InvocateurDeMethode<void()>();
}

bool TApplicationQuelm::SurIdle() {
  if (!FIdleActif) return true;
  return TServicesApplication::Invoquer(dsiIdle);
}

void TApplicationQuelm::Terminer() {
  if (FBoucle) FBoucle->Quitter();
}

void TApplicationQuelm::InitialiserApplication() {
  TSingletonCryptographieMS::Initialiser();
  VerifierTraductionsApplication(TSingletonDictionnaireTraductions::GetDictionnaire().get());
}

void VerifierTraductionsApplication(IDictionnaireTraductions* ADictionnaire) {
  bool charge = false;
  if (ADictionnaire) {
    auto* dictionnaire = dynamic_cast<TDictionnaireTraductions*>(ADictionnaire);
    charge = ADictionnaire->ModuleRessourcesCharge() ||
             (dictionnaire && dictionnaire->Module() == TRessources::ModulePrincipal());
  }
  if (!charge)
    throw Exception("Installation incorrecte : impossible de charger le module de ressources.");
}

void TInstanceApplicationQuelm::Enregistrer(std::unique_ptr<TApplicationQuelm> AApplication) {
  if (!Cellule()) Cellule() = std::move(AApplication);
}

TApplicationQuelm& TInstanceApplicationQuelm::Application() {
  if (!Cellule()) throw Exception("Quelm Sorbalint : Application non initialisée");
  return *Cellule();
}

void TInstanceApplicationQuelm::Finaliser() {
  Cellule().reset();
}

}  // namespace calvane
