#pragma once

#include <cstdint>
#include <functional>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// A window of the toolkit; 0 is none.
using TypeFenetre = uint64_t;

// A control that lets the user type a value in place.
struct IControleDynamiqueSaisie : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6E0B51D2-3C47-4A8E-9F16-2B7D40C5E893}");
  // Ends (validates) the input; false when it could not.
  virtual bool TerminerSaisie() = 0;
  virtual TypeFenetre Fenetre() = 0;
};

// What the toolkit gives: a mouse hook on the main thread and the relations of
// its windows.
class ISourceSouris {
 public:
  virtual ~ISourceSouris() = default;
  // AProcedure receives the hook's action code, the message and the window
  // under the mouse, and answers true to swallow the message. Answers a handle.
  virtual uint64_t InstallerCrochet(
      std::function<bool(int32_t ACode, uint32_t AMessage, TypeFenetre AFenetre)> AProcedure) = 0;
  virtual void RetirerCrochet(uint64_t ACrochet) = 0;
  virtual TypeFenetre Parent(TypeFenetre AFenetre) = 0;
  // The form that holds the window.
  virtual TypeFenetre Forme(TypeFenetre AFenetre) = 0;
  virtual bool EstActive(TypeFenetre AForme) = 0;
};

// How the last input ended.
inline constexpr uint8_t kFinSaisieSurDemande = 3;
inline constexpr uint8_t kFinSaisieParClicExterieur = 25;

// The one input in progress of the program: while it lasts, a click outside
// the edited control ends it and does not reach what was clicked. Main thread
// only.
class TGestionSaisieEnCours {
 public:
  explicit TGestionSaisieEnCours(ISourceSouris& ASource);
  ~TGestionSaisieEnCours();
  TGestionSaisieEnCours(const TGestionSaisieEnCours&) = delete;
  TGestionSaisieEnCours& operator=(const TGestionSaisieEnCours&) = delete;

  // Registers the control and watches the mouse; null forgets the control and
  // stops watching.
  void DebuterSaisie(const TRef<IControleDynamiqueSaisie>& AControle);
  // Asks the ending procedure; when it answers true, the flags become 3 (on
  // request) or 25 (a click outside). Answers the procedure's answer.
  bool TerminerSaisieEnCours(bool ASurDemande);
  uint8_t EtatFinSaisie() const { return FEtatFinSaisie; }
  // Replaces the flags, or adds the bits of the value.
  void ModifierEtatFinSaisie(uint8_t AValeur, bool ARemplacer);
  // The ending procedure; empty restores the default, which asks the
  // registered control (false when none).
  void DefinirProcedureFin(std::function<bool()> AProcedure);

  const TRef<IControleDynamiqueSaisie>& ControleDynamiqueSaisie() const { return FControle; }

 private:
  bool TraiterSouris(int32_t ACode, uint32_t AMessage, TypeFenetre AFenetre);
  bool FaitPartieDuControle(TypeFenetre AFenetre);
  void RetirerCrochet();

  ISourceSouris& FSource;
  TRef<IControleDynamiqueSaisie> FControle;
  uint64_t FCrochet = 0;
  uint8_t FEtatFinSaisie = 0;
  std::function<bool()> FProcedureFin;
};

}  // namespace calvane
