/*
 * Watches the mouse while an input is in progress and ends that input when a click lands outside
 * its control. DebuterSaisie stores the control and installs the hook, whose calls go to
 * TraiterSouris; this filters them and asks TerminerSaisieEnCours to end the input. Ending by
 * itself neither forgets the control nor removes the hook here: that takes DebuterSaisie with
 * null, or the destructor for the hook.
 */
#include "shared/saisie/Saisies.h"

namespace calvane {

namespace {

// Left button down; left double-click; right and middle buttons down, up and double-click.
bool EstClic(uint32_t AMessage) {
  return AMessage == 513 || (AMessage >= 515 && AMessage <= 521);
}

// Windows are never nested deeper than this.
constexpr int kNiveauxMax = 1024;

}  // namespace

TGestionSaisieEnCours::TGestionSaisieEnCours(ISourceSouris& ASource) : FSource(ASource) {}

TGestionSaisieEnCours::~TGestionSaisieEnCours() {
  // The hook's procedure captures this, so it must be gone before the object is.
  RetirerCrochet();
}

void TGestionSaisieEnCours::RetirerCrochet() {
  if (FCrochet) FSource.RetirerCrochet(std::exchange(FCrochet, 0));
}

void TGestionSaisieEnCours::DebuterSaisie(const TRef<IControleDynamiqueSaisie>& AControle) {
  if (!AControle) {
    RetirerCrochet();
    FControle.Reset();
    return;
  }
  FControle = AControle;
  // One hook serves successive controls, since its procedure reads FControle at each message.
  if (!FCrochet)
    FCrochet =
        FSource.InstallerCrochet([this](int32_t ACode, uint32_t AMessage, TypeFenetre AFenetre) {
          return TraiterSouris(ACode, AMessage, AFenetre);
        });
}

bool TGestionSaisieEnCours::TerminerSaisieEnCours(bool ASurDemande) {
  bool termine;
  if (FProcedureFin) {
    termine = FProcedureFin();
  } else {
    // The local reference keeps the control alive even if ending the input clears FControle.
    const TRef<IControleDynamiqueSaisie> controle = FControle;
    termine = controle && controle->TerminerSaisie();
  }
  if (termine) FEtatFinSaisie = ASurDemande ? kFinSaisieSurDemande : kFinSaisieParClicExterieur;
  return termine;
}

void TGestionSaisieEnCours::ModifierEtatFinSaisie(uint8_t AValeur, bool ARemplacer) {
  FEtatFinSaisie = ARemplacer ? AValeur : static_cast<uint8_t>(FEtatFinSaisie | AValeur);
}

void TGestionSaisieEnCours::DefinirProcedureFin(std::function<bool()> AProcedure) {
  FProcedureFin = std::move(AProcedure);
}

bool TGestionSaisieEnCours::FaitPartieDuControle(TypeFenetre AFenetre) {
  const TypeFenetre fenetre = FControle->Fenetre();
  if (AFenetre == fenetre) return true;
  // While a modal dialog is open the control's form is disabled: leave the clicks alone.
  if (const TypeFenetre forme = FSource.Forme(fenetre); forme && !FSource.EstActive(forme))
    return true;
  TypeFenetre parent = FSource.Parent(AFenetre);
  // The bound ends the walk even if the parent links form a loop.
  for (int niveau = 0; parent && niveau < kNiveauxMax; ++niveau, parent = FSource.Parent(parent))
    if (parent == fenetre) return true;
  return false;
}

bool TGestionSaisieEnCours::TraiterSouris(int32_t ACode, uint32_t AMessage, TypeFenetre AFenetre) {
  // FControle is tested before FaitPartieDuControle, which dereferences it.
  if (ACode != 0 || !EstClic(AMessage) || !FControle || FaitPartieDuControle(AFenetre))
    return false;
  // The click is swallowed even when the input refuses to end.
  TerminerSaisieEnCours(false);
  return true;
}

}  // namespace calvane
