/*
 * Relays the state of one progress display to the listeners behind a multicast invoker. The
 * constructor announces a new identifier, later calls carry it so that listeners can tell displays
 * apart, and the destructor releases it. Values are kept here and sent at a limited rate, while
 * titles, texts, bounds and options go out at once.
 */
#include "application/journaux/ProgressionNotificationsAS.h"

#include <algorithm>

#include "platform/reseau/SocketTcp.h"

namespace calvane {

TProgressionNotificationsAS::TProgressionNotificationsAS(
    TRef<IInvocateurMultipleInterface> AMulticast, const std::string& ACaption,
    TQSPatienceOptions AOptions, TypeHorlogeProgression AHorloge)
    : FMulticast(std::move(AMulticast)),
      FHorloge(std::move(AHorloge)),
      FIdentifiant(TGUID::Nouveau()),
      FOptions(AOptions) {
  if (TRef<INotificationsProgression> cible = Cible())
    cible->Instancier(FIdentifiant, ACaption, FOptions);
}

TProgressionNotificationsAS::~TProgressionNotificationsAS() {
  try {
    if (TRef<INotificationsProgression> cible = Cible()) cible->Liberer(FIdentifiant);
  } catch (...) {
    // Nobody to tell any more.
  }
}

// Null without a multicast, which turns the notifications into no-ops while the local values are
// still updated.
TRef<INotificationsProgression> TProgressionNotificationsAS::Cible() {
  return FMulticast ? FMulticast->Invocateur<INotificationsProgression>() : nullptr;
}

void TProgressionNotificationsAS::SetChangeTitre(const std::string& ATexte) {
  if (TRef<INotificationsProgression> cible = Cible()) cible->SetChangeTitre(FIdentifiant, ATexte);
}

void TProgressionNotificationsAS::SetTexteInfo(const std::string& ATexte) {
  if (TRef<INotificationsProgression> cible = Cible()) cible->SetTexteInfo(FIdentifiant, ATexte);
}

void TProgressionNotificationsAS::SetValeur(uint32_t AValeur) {
  FValeur = AValeur;
  EnvoyerValeur();
}

void TProgressionNotificationsAS::SetValeurMin(uint32_t AValeur) {
  // The current value is not adjusted here; EnvoyerValeur brings it within the new bounds at its
  // next call.
  FMinimum = AValeur;
  if (TRef<INotificationsProgression> cible = Cible()) cible->SetValeurMin(FIdentifiant, AValeur);
}

void TProgressionNotificationsAS::SetValeurMax(uint32_t AValeur) {
  FMaximum = AValeur;
  if (TRef<INotificationsProgression> cible = Cible()) cible->SetValeurMax(FIdentifiant, AValeur);
}

void TProgressionNotificationsAS::Progresser(uint32_t AVariation) {
  // The values are unsigned, so a decrease stops at 0 instead of wrapping: 3 less 5 gives 0, which
  // EnvoyerValeur then raises to the minimum.
  if (FOptions.Contient(QSPODecroissant))
    FValeur = FValeur > AVariation ? FValeur - AVariation : 0;
  else
    FValeur += AVariation;
  EnvoyerValeur();
}

void TProgressionNotificationsAS::SetOptions(TQSPatienceOptions AOptions) {
  FOptions = AOptions;
  if (TRef<INotificationsProgression> cible = Cible()) cible->SetOptions(FIdentifiant, AOptions);
}

void TProgressionNotificationsAS::Afficher() {
  if (TRef<INotificationsProgression> cible = Cible()) cible->Afficher(FIdentifiant);
}

void TProgressionNotificationsAS::Masquer() {
  if (TRef<INotificationsProgression> cible = Cible()) cible->Masquer(FIdentifiant);
}

void TProgressionNotificationsAS::EnvoyerValeur() {
  // std::clamp requires ordered bounds. With a minimum of 10 and a maximum still at 0, the upper
  // bound becomes 10.
  FValeur = std::clamp(FValeur, FMinimum, std::max(FMinimum, FMaximum));
  // A value sent too soon is skipped but stays in FValeur, so the next one sent includes it.
  // Reaching the maximum bypasses the delay, so completion is reported.
  const uint32_t maintenant = FHorloge ? FHorloge() : CompteurMillisecondes();
  // The difference is unsigned, so the wrap of the counter does not stop the sending.
  if (FValeur != FMaximum && maintenant - FDernierEnvoi <= kIntervalleMinimalMs) return;
  FDernierEnvoi = maintenant;
  if (TRef<INotificationsProgression> cible = Cible()) cible->SetValeur(FIdentifiant, FValeur);
}

TInstanciateurPatienceNotificationsAS::TInstanciateurPatienceNotificationsAS(
    TypeHorlogeProgression AHorloge)
    : FMulticast(TInvocateurMultiple::CreerPourInterface<INotificationsProgression>()),
      FHorloge(std::move(AHorloge)) {}

TRef<IProgression> TInstanciateurPatienceNotificationsAS::CreerProgression(
    const std::string& ACaption, TQSPatienceOptions AOptions) {
  // All progressions made here share one multicast and differ by their identifiers.
  return Creer<TProgressionNotificationsAS>(FMulticast, ACaption, AOptions, FHorloge);
}

}  // namespace calvane
