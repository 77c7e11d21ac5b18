#include "timetable/traces/ProfilCalcul.h"

#include <cstdio>

#include "platform/journalsysteme/SortieDebogueur.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {

TProfilCalcul::TProfilCalcul(bool AActif, const std::string& ANom, TFonctionTicks AHorloge)
    : FHorloge(AHorloge ? AHorloge : &TicksSysteme) {
  Initialiser(ANom);
  if (AActif) Lancer();
}

TProfilCalcul::~TProfilCalcul() {
  if (!FProfilPere) return;
  if (!FEstStoppe) Stopper();
  std::vector<TypeLigneProfil>& pere = FProfilPere->FDonnees;
  const size_t debut = static_cast<size_t>(FNiveau > 0 ? FNiveau : 0);
  if (pere.size() < debut + FDonnees.size()) pere.resize(debut + FDonnees.size());
  for (size_t i = 0; i < FDonnees.size(); ++i) {
    TypeLigneProfil& cible = pere[debut + i];
    cible.Total += FDonnees[i].Total;
    cible.NombrePassages += FDonnees[i].NombrePassages;
    if (FDonnees[i].Max > cible.Max) cible.Max = FDonnees[i].Max;
  }
}

void TProfilCalcul::Initialiser(const std::string& ANom) {
  // The pass count starts at 1, so a profile whose passes are never closed prints only its total.
  FDonnees.assign(1, TypeLigneProfil{0, 1, 0});
  FCumulPassage = 0;
  FEstInvalide = false;
  FEstStoppe = true;
  if (!ANom.empty()) FNom = ANom;
}

void TProfilCalcul::Lancer() {
  if (!FEstStoppe) FEstInvalide = true;
  FEstStoppe = false;
  FTickDepart = FHorloge();
}

void TProfilCalcul::Stopper() {
  if (FEstStoppe) {
    FEstInvalide = true;
    return;
  }
  FEstStoppe = true;
  // Unsigned subtraction: a counter that wrapped since the start still gives the elapsed time.
  const uint32_t ecoule = FHorloge() - FTickDepart;
  FDonnees[0].Total += ecoule;
  FCumulPassage += ecoule;
  // The maximum compares whole passes, not single intervals: 30 then 50 ticks in the same pass
  // give a maximum of 80.
  if (FCumulPassage > FDonnees[0].Max) FDonnees[0].Max = FCumulPassage;
}

void TProfilCalcul::ClorePassage() {
  if (!FEstStoppe) Stopper();
  ++FDonnees[0].NombrePassages;
  FCumulPassage = 0;
}

void TProfilCalcul::AssignerPere(TProfilCalcul* APere, int32_t ANiveau) {
  FProfilPere = APere;
  FNiveau = ANiveau;
}

std::string TProfilCalcul::StrTicks(uint32_t AMillisecondes) {
  char texte[48];
  // 5007 gives "5s007" and 75042 gives "1mn15s042"; the minutes are not split into hours.
  const uint32_t secondes = AMillisecondes / 1000;
  if (secondes >= 60)
    std::snprintf(texte, sizeof texte, "%umn%.2us%.3u", secondes / 60, secondes % 60,
                  AMillisecondes % 1000);
  else
    std::snprintf(texte, sizeof texte, "%us%.3u", secondes, AMillisecondes % 1000);
  return texte;
}

std::string TProfilCalcul::Chiffres(const TypeLigneProfil& ALigne) const {
  if (ALigne.NombrePassages < 2) return "total " + StrTicks(ALigne.Total);
  // Adding half the divisor rounds to the nearest: a total of 10 over 4 passes gives (10 + 2) / 4
  // = 3. Counts of 0 and 1 have already returned, so the divisor is at least 2.
  const uint32_t moyenne = (ALigne.Total + ALigne.NombrePassages / 2) / ALigne.NombrePassages;
  return "total " + StrTicks(ALigne.Total) + " nb " + std::to_string(ALigne.NombrePassages) +
         " moy " + StrTicks(moyenne) + " max " + StrTicks(ALigne.Max);
}

std::vector<std::string> TProfilCalcul::TexteProfil(const std::string& APrefixe) {
  if (!FEstStoppe) {
    Stopper();
    // Stopper accepts this stop as regular, so the mark is set here; it stays until Initialiser.
    FEstInvalide = true;
  }
  std::vector<std::string> lignes;
  if (FDonnees.size() == 1) {
    lignes.push_back(APrefixe + "Profilage " + FNom + " : " + Chiffres(FDonnees[0]) + " " +
                     (FEstInvalide ? "! corrompu !" : ""));
    return lignes;
  }
  lignes.push_back(APrefixe + "Profilage " + FNom + " :");
  if (FEstInvalide) lignes.push_back(APrefixe + "! corrompu !");
  for (size_t i = 0; i < FDonnees.size(); ++i)
    lignes.push_back(APrefixe + " " + std::to_string(i) + " : " + Chiffres(FDonnees[i]));
  return lignes;
}

void TProfilCalcul::TracerProfil(const std::string& APrefixe) {
  for (const std::string& ligne : TexteProfil(APrefixe)) Tracer(ligne);
}

std::array<std::unique_ptr<TProfilCalcul>, 21>& TProfilCalcul::ProfilsDebug() {
  static std::array<std::unique_ptr<TProfilCalcul>, 21> profils;
  return profils;
}

void TProfilCalcul::CreerProfilsDebug() {
  auto& profils = ProfilsDebug();
  for (size_t i = 0; i < profils.size(); ++i)
    profils[i] = std::make_unique<TProfilCalcul>(false, "debug" + std::to_string(i));
}

void TProfilCalcul::LibererProfilsDebug() {
  for (auto& profil : ProfilsDebug()) profil.reset();
}

}  // namespace calvane
