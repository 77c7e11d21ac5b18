/*
 * Keeps the session dates and decides from them whether a lost session may be taken up again.
 * Opening a session sets both dates to the clock's present time, and later activity moves only the
 * second. The reconnection test measures the session and the inactivity from these dates and may
 * itself close the session.
 */
#include "application/connexion/ImplInformationsMachineAEtats.h"

#include "foundation/temps/CustomTime.h"

namespace calvane {

namespace {
// TDateTime differences are in days, so a gap of 0.5 becomes 720 minutes.
constexpr double kMinutesParJour = 24.0 * 60.0;
}

// An empty std::function throws when called, so a missing clock is replaced here and the other
// methods call FHorloge without a test.
TInformationsMachineAEtats::TInformationsMachineAEtats(TypeHorloge AHorloge)
    : FHorloge(AHorloge ? std::move(AHorloge) : TypeHorloge(&TUtilitaireDateTime::Maintenant)) {
  FLogin.Creer("");
  FLoginEtendu.Creer("");
  FMotDePasse.Creer("");
  FMotDePasseEtendu.Creer("");
}

void TInformationsMachineAEtats::SetSessionEtablie(bool AValeur) {
  FSessionEtablie = AValeur;
  if (AValeur) {
    FDebutSession = FHorloge();
    FDerniereActivite = FDebutSession;
    FActiviteNotee = false;
  }
}

void TInformationsMachineAEtats::NoterActivite() {
  if (!FSessionEtablie) return;
  FDerniereActivite = FHorloge();
  FActiviteNotee = true;
}

bool TInformationsMachineAEtats::PeutSeReconnecter(bool AAttenteProportionnelle,
                                                   double ADelaiInactivite, double ADureeMax) {
  if (!FSessionEtablie) return false;
  const TDateTime maintenant = FHorloge();
  // Zero or a negative maximum means no limit. Past the limit the question itself closes the
  // session, so later calls answer false until SetSessionEtablie(true).
  if (ADureeMax > 0 && (maintenant - FDebutSession) * kMinutesParJour > ADureeMax) {
    FSessionEtablie = false;
    return false;
  }
  const double inactivite = (maintenant - FDerniereActivite) * kMinutesParJour;
  const double duree = (FDerniereActivite - FDebutSession) * kMinutesParJour;
  // Nothing noted since the session was (re)established: at once.
  if (FActiviteNotee) {
    // Session opened at 10:00, last activity at 10:20: a fixed delay of 15 allows the reconnection
    // from 10:35. The proportional wait ignores that delay and asks for as much inactivity as the
    // session had activity, 20 minutes, hence 10:40.
    if (ADelaiInactivite > 0 && !AAttenteProportionnelle && inactivite < ADelaiInactivite)
      return false;
    if (AAttenteProportionnelle && inactivite < duree) return false;
  }
  return true;
}

}  // namespace calvane
