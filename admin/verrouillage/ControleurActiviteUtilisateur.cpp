/*
 * Watches for user inactivity and calls a lock function once the configured delay has run out.
 * Activity moves the start time forward, and a service run when the program is idle compares the
 * clock with that start. The delay is kept in seconds, read from the parameters at construction
 * and written back by SetDelai. A separate function turns the remaining time into the text shown
 * to the user.
 */
#include "admin/verrouillage/ControleurActiviteUtilisateur.h"

#include <charconv>
#include <cstdio>

namespace calvane {

namespace {

constexpr std::string_view KSection = "ControleurActiviteUtilisateur";
constexpr std::string_view KDelai = "Delai";

// Carries idle passes to the controller. It holds a plain reference, so the controller's
// destructor must withdraw it.
class TServicePassageActivite : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServicePassageActivite, TServiceQuelmNonReentrant)

 public:
  explicit TServicePassageActivite(TControleurActiviteUtilisateur& AControleur)
      : FControleur(AControleur) {}
  ~TServicePassageActivite() override { TServicesApplication::SignalerDestruction(this); }
  bool Executer() override {
    FControleur.SurPassage();
    return true;
  }

 private:
  TControleurActiviteUtilisateur& FControleur;
};

// The child of that name, created when asked.
TNoeudXml Fils(TNoeudXml& AParent, std::string_view ANom, bool ACreer) {
  for (const TNoeudXml& fils : AParent.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) return fils;
  // Without creation an absent child gives an empty node, which the caller tests as false.
  if (!ACreer) return {};
  TNoeudXml nouveau = AParent.CreerElement(ANom);
  AParent.AjouterFils(nouveau);
  return nouveau;
}

}  // namespace

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(
    TRef<IPersistanceParametresApplicatif> AParametres, std::function<void()> AVerrouiller,
    TypeHorlogeAdmin AHorloge)
    : FParametres(std::move(AParametres)),
      FVerrouiller(std::move(AVerrouiller)),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorlogeAdmin(&HorlogeSystemeAdmin)) {
  if (FParametres) {
    TNoeudXml section;
    int32_t version = 0;
    bool depuisDefauts = false;
    if (FParametres->ChercherElement(KSection, section, version, depuisDefauts) && section)
      if (const TNoeudXml delai = Fils(section, KDelai, false)) {
        // A text that is not a number leaves the default.
        const std::string texte = delai.Texte();
        uint32_t secondes = 0;
        const auto [fin, erreur] =
            std::from_chars(texte.data(), texte.data() + texte.size(), secondes);
        // The whole text must be digits that fit 32 bits: "240" is taken, while "abc", "12x" or "
        // 240" are not.
        if (erreur == std::errc() && fin == texte.data() + texte.size() && !texte.empty())
          FDelai = secondes;
      }
  }
  FDebut = FHorloge();
  FHeureVerrouillage = FDebut;
  FService = Creer<TServicePassageActivite>(*this);
  TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, true);
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur() {
  TServicesApplication::Enlever(FService.get());
}

void TControleurActiviteUtilisateur::Desactiver() {
  FActif = false;
}

void TControleurActiviteUtilisateur::Activer() {
  if (FDelai == 0) {
    Desactiver();
    return;
  }
  // Arming an already active controller does not restart the countdown.
  if (!FActif) Relancer();
  FActif = true;
}

void TControleurActiviteUtilisateur::Relancer() {
  FDebut = FHorloge();
  FHeureVerrouillage = FDebut + FDelai * 1000;
}

// A running countdown uses the new delay at its next check, with its start unchanged. Zero does
// not disarm by itself; Activer does that.
void TControleurActiviteUtilisateur::SetDelai(uint32_t ASecondes) {
  FDelai = ASecondes;
  if (FParametres) {
    TNoeudXml section;
    FParametres->ObtenirElement(KSection, 0, section, false);
    TNoeudXml delai = Fils(section, KDelai, true);
    for (const TNoeudXml& fils : delai.Fils()) delai.RetirerFils(fils);
    delai.AjouterFils(delai.CreerTexte(std::to_string(ASecondes)));
    FParametres->Sauver();
  }
}

void TControleurActiviteUtilisateur::SurActivite(bool AEstMouvement, int32_t AX, int32_t AY,
                                                 bool AApplicationActive) {
  if (!FActif) return;
  if (AEstMouvement) {
    if (!AApplicationActive) return;
    // A move event at the last known position does not count as activity.
    if (FPositionConnue && AX == FDernierX && AY == FDernierY) return;
    FPositionConnue = true;
    FDernierX = AX;
    FDernierY = AY;
  }
  Relancer();
}

uint32_t TControleurActiviteUtilisateur::RestantMs() {
  if (!FActif) return 0;
  // Unsigned subtraction stays right when the clock wraps: from 4294967000 to 500 gives 796 ms.
  const uint32_t ecoule = FHorloge() - FDebut;
  const uint32_t delai = FDelai * 1000;
  return ecoule >= delai ? 0 : delai - ecoule;
}

void TControleurActiviteUtilisateur::SurPassage() {
  if (!FActif || FHorloge() - FDebut < FDelai * 1000) return;
  // Cleared before the call, so one expiry locks once and the function called may arm the
  // controller again.
  FActif = false;
  if (FVerrouiller) FVerrouiller();
}

std::string TexteDelaiAvantVerrouillage(bool ATousVerrouilles, bool AActif, uint32_t ARestantMs) {
  if (ATousVerrouilles || !AActif) return "off";
  // Whole seconds still to run, the one under way counted.
  const uint32_t secondes = (ARestantMs + 999) / 1000;
  // Below 3600 s the text is minutes and seconds: 179 s gives 02'59''. Above, seconds are dropped.
  char texte[32];
  if (secondes < 3600)
    std::snprintf(texte, sizeof texte, "%02u'%02u''", secondes / 60, secondes % 60);
  else
    std::snprintf(texte, sizeof texte, "%02u:%02u", secondes / 3600, secondes / 60 % 60);
  return texte;
}

}  // namespace calvane
