#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/fichiers/VerrouNomme.h"
#include "shared/application/InformationApplication.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"

namespace calvane {

struct IFournisseurNomUniqueApplication : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F8D63F24-72CB-4558-9E87-E9A09D0FEA02}");
  // The name space ("Local" or "Global"), a backslash and the name.
  virtual std::string GetNomComplet() = 0;
  virtual std::string GetNomCourt() = 0;
  // Stands for the registered window message: the pipe on which the running copy hears that
  // another one was started.
  virtual std::string GetMessageActivation() = 0;
};

// Told, in the running copy, that another copy was started, with that copy's session.
using TypeSurActivationInstance = std::function<void(const std::string& ASession)>;

// The program's name that no other program or version shares, and the slots of the copies
// that may run: an exclusive lock on a file of the private run folder per slot, named after
// the full name and, in the session name space, the session. Main thread.
class TFournisseurNomUniqueApplication : public TObjetInterfacable,
                                         public virtual IFournisseurNomUniqueApplication {
  CALVANE_CLASSE(TFournisseurNomUniqueApplication, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFournisseurNomUniqueApplication)

 public:
  // ANombrePartiesVersion: the version's parts that the name keeps.
  TFournisseurNomUniqueApplication(IInformationApplication& AInformation,
                                   int32_t ANombrePartiesVersion, bool AGlobal);
  ~TFournisseurNomUniqueApplication() override;

  std::string GetNomComplet() override { return FNomComplet; }
  std::string GetNomCourt() override { return FNomCourt; }
  std::string GetMessageActivation() override { return NomActivation(); }
  std::string NomActivation() const { return FNomComplet + "\\Activation"; }

  // The session that the lock files and the activation name: $XDG_SESSION_ID, else the
  // display, else nothing.
  static std::string Session();

  // True when this copy takes one of AMaximum slots (kept for the rest of the process's life;
  // the running copy then hears of later ones). Otherwise shows, when asked, that only
  // AMaximum copies may run, and, when asked, tells the copy of the first slot.
  bool VerifierInstanceUnique(int32_t AMaximum, bool AMessage, bool ADiffusion);
  void SetSurActivation(TypeSurActivationInstance ASurActivation) {
    FSurActivation = std::move(ASurActivation);
  }
  // The slot taken, from 1; 0 before.
  int32_t Rang() const { return FRang; }
  void SurActivation(const std::string& ASession);

 private:
  std::string NomTubeActivation(int32_t ARang) const;
  void Diffuser();

  std::string FNomCourt;
  std::string FNomComplet;
  int32_t FRang = 0;
  std::unique_ptr<TVerrouNomme> FVerrou;
  TRef<IInterlocuteurLocalServiceCommunication> FActivation;
  TRef<IInterface> FServiceActivation;
  TypeSurActivationInstance FSurActivation;
};

// The registered guard; null when none.
TRef<IFournisseurNomUniqueApplication> FournisseurNomUniqueApplication();

void EnregistrerFournisseurNomUniqueApplication();

}  // namespace calvane
