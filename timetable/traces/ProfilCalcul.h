#pragma once

// Timing profiles of the engine's constraints and passes, for its developers:
// per line a total time, a number of passes and the longest pass, in
// milliseconds of a wrapping 32-bit tick counter. A start while running or a
// stop while stopped marks the figures unreliable ("! corrompu !").
// Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calvane {

class TProfilCalcul {
 public:
  using TFonctionTicks = uint32_t (*)();
  struct TypeLigneProfil {
    uint32_t Total = 0;
    uint32_t NombrePassages = 0;
    uint32_t Max = 0;
  };

  // Running from now when AActif; the ticks come from AHorloge (the system's by default).
  TProfilCalcul(bool AActif, const std::string& ANom, TFonctionTicks AHorloge = nullptr);
  // With a parent, the lines are merged into the parent's from FNiveau on.
  ~TProfilCalcul();
  TProfilCalcul(const TProfilCalcul&) = delete;
  TProfilCalcul& operator=(const TProfilCalcul&) = delete;

  // One zero line, valid, stopped; the name kept when ANom is empty.
  void Initialiser(const std::string& ANom = {});
  void Lancer();
  void Stopper();
  void ClorePassage();
  uint32_t Cumul() const { return FDonnees[0].Total; }
  void AssignerPere(TProfilCalcul* APere, int32_t ANiveau = 0);
  // Writes the profile as trace lines (stopping it first when running).
  void TracerProfil(const std::string& APrefixe);
  // The lines that TracerProfil writes.
  std::vector<std::string> TexteProfil(const std::string& APrefixe);

  static std::string StrTicks(uint32_t AMillisecondes);

  const std::vector<TypeLigneProfil>& Donnees() const { return FDonnees; }
  bool EstInvalide() const { return FEstInvalide; }
  bool EstStoppe() const { return FEstStoppe; }

  // The 21 inactive profiles "debug0" .. "debug20" for ad-hoc measurements,
  // made when the program starts; null before and after.
  static std::array<std::unique_ptr<TProfilCalcul>, 21>& ProfilsDebug();
  static void CreerProfilsDebug();
  static void LibererProfilsDebug();

 private:
  std::string Chiffres(const TypeLigneProfil& ALigne) const;

  TFonctionTicks FHorloge;
  std::string FNom;
  bool FEstStoppe = true;
  bool FEstInvalide = false;
  uint32_t FTickDepart = 0;
  uint32_t FCumulPassage = 0;
  TProfilCalcul* FProfilPere = nullptr;
  int32_t FNiveau = 0;
  std::vector<TypeLigneProfil> FDonnees;
};

}  // namespace calvane
