#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/Traduction.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

class TBouclePrincipale;

// The application's closing, told to its subscribers by the last free step.
using TNotifFermetureApplication = TPtrMethode<void()>;

// The base of every application object. `Run` is a template method: a veto, then create,
// start, main loop, stop and free, with a fixed failure policy:
//   - EAbort from CreerObjets or Demarrer ends the program silently; any other Exception
//     shows its message (when not empty) first; neither runs the main loop;
//   - Arreter runs whenever CreerObjets completed, LibererObjets always;
//   - nothing escapes Run.
// The application binds to the main loop it is given: the first create step hooks the loop
// (idle services, main-loop pass services, quit hook) and the free step that brings the
// creation depth back to 0 unhooks it. Without a loop the steps run without hooks and the
// main loop step does nothing. Main thread only.
class TApplicationQuelm : public TObjetInterfacable {
  CALVANE_CLASSE(TApplicationQuelm, TObjetInterfacable)

 public:
  // The name is the program file's name without folder and extension.
  explicit TApplicationQuelm(TBouclePrincipale* ABoucle);
  ~TApplicationQuelm() override;

  // The information published under IInformationApplication while the objects exist;
  // none in the base.
  virtual TRef<IInformationApplication> GetInformationApplication();
  // Shows AMessage through the simple-message facility.
  virtual void AfficherMessage(const std::string& ATitre, const std::string& AMessage);
  // True: Run does nothing.
  virtual bool ExecutionAnnulee();
  virtual void Run();
  virtual void CreerObjets();
  virtual void Demarrer();
  virtual void BouclePrincipale();
  // Called when the quit message is taken, before the loop is marked terminated.
  virtual void SurMessageQuitter();
  // Switches every main-loop service off.
  virtual void Arreter();
  virtual void LibererObjets();

  const std::string& NomApplication() const { return FNomApplication; }
  int32_t ProfondeurCreation() const { return FProfondeurCreation; }
  // When off, the idle step does nothing at all.
  bool IdleActif() const { return FIdleActif; }
  void SetIdleActif(bool AValeur) { FIdleActif = AValeur; }
  TGestionnaireInvocateursMultiples& GestionnaireInvocateurs() { return *FGestionnaire; }
  TRef<IInvocateurMultiple<TNotifFermetureApplication>> InvocateurNotifFermetureApplication();

  // The idle step: runs the idle services; answers Done (false asks to be called again
  // without waiting).
  bool SurIdle();

 protected:
  TBouclePrincipale* Boucle() const { return FBoucle; }
  // Asks the loop to end (posts the quit message).
  void Terminer();
  // What the framework runs when the application initialises: acquires the cryptographic
  // provider, then requires the translations (VerifierTraductionsApplication).
  virtual void InitialiserApplication();

 private:
  TBouclePrincipale* FBoucle;
  std::string FNomApplication;
  int32_t FProfondeurCreation = 0;
  bool FIdleActif = true;
  std::unique_ptr<TGestionnaireInvocateursMultiples> FGestionnaire;
};

// The process's application object, in one process-wide cell.
class TInstanceApplicationQuelm {
 public:
  TInstanceApplicationQuelm() = delete;

  // Only the first application registered is kept; a later one is freed. The object is an
  // owned one (CreerPossede): interface references never free it.
  static void Enregistrer(std::unique_ptr<TApplicationQuelm> AApplication);
  // Raises Exception "Quelm Sorbalint : Application non initialisée" when none is registered.
  static TApplicationQuelm& Application();
  // The end of the program: frees the application object and clears the cell.
  static void Finaliser();
};

// The translations through which the program's texts are resolved must be there: raises
// Exception "Installation incorrecte : impossible de charger le module de ressources." without
// a dictionary, or when a resource module of another language is attached but not loaded. The
// program's own texts, compiled into it, are its resource module when no other is attached.
void VerifierTraductionsApplication(IDictionnaireTraductions* ADictionnaire);

}  // namespace calvane
