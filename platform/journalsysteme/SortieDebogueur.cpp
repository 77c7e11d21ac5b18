/*
 * Sends debug lines to nowhere, the standard error or a file, and supplies a millisecond counter.
 * One shared state, reached through Sortie, holds the current destination; the environment sets it
 * on first use and the redirecting functions replace it later. Each redirection first cuts the
 * previous output.
 */
#include "platform/journalsysteme/SortieDebogueur.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/fichiers/EcrivainJournaux.h"

namespace calvane {

namespace {

enum class TypeDestinationDebogueur : uint8_t { Aucune, ErreurStandard, Fichier };

// Ecrivain is set exactly while Destination is Fichier; EcrireSortieDebogueur relies on this.
// Source is a number issued by that writer, so the two are replaced together.
struct TSortieDebogueur {
  TypeDestinationDebogueur Destination = TypeDestinationDebogueur::Aucune;
  std::string Chemin;
  std::unique_ptr<TEcrivainJournaux> Ecrivain;
  uint64_t Source = 0;
};

void DirigerSelonEnvironnement(TSortieDebogueur& ASortie);

TSortieDebogueur& Sortie() {
  static TSortieDebogueur sortie;
  // Runs once, at the first call. The state is passed by reference because calling Sortie from
  // there would re-enter this initialisation.
  static const bool dirigee = (DirigerSelonEnvironnement(sortie), true);
  (void)dirigee;
  return sortie;
}

// CALVANE_SORTIE_CALCULATEUR: "stderr", or the path of a file; unset, the output is off.
void DirigerSelonEnvironnement(TSortieDebogueur& ASortie) {
  const char* valeur = std::getenv("CALVANE_SORTIE_CALCULATEUR");
  if (!valeur || !*valeur) return;
  if (std::string_view(valeur) == "stderr") {
    ASortie.Destination = TypeDestinationDebogueur::ErreurStandard;
    return;
  }
  ASortie.Ecrivain = std::make_unique<TEcrivainJournaux>();
  ASortie.Source = ASortie.Ecrivain->NouvelleSource();
  ASortie.Chemin = valeur;
  ASortie.Destination = TypeDestinationDebogueur::Fichier;
}

}  // namespace

// Going through Sortie reads the environment before the state is changed, so an explicit choice is
// not overwritten later.
void CouperSortieDebogueur() {
  TSortieDebogueur& sortie = Sortie();
  sortie.Destination = TypeDestinationDebogueur::Aucune;
  sortie.Ecrivain.reset();
}

void DirigerSortieDebogueurVersErreurStandard() {
  CouperSortieDebogueur();
  Sortie().Destination = TypeDestinationDebogueur::ErreurStandard;
}

void DirigerSortieDebogueurVersFichier(const std::string& AChemin) {
  CouperSortieDebogueur();
  TSortieDebogueur& sortie = Sortie();
  sortie.Ecrivain = std::make_unique<TEcrivainJournaux>();
  sortie.Source = sortie.Ecrivain->NouvelleSource();
  sortie.Chemin = AChemin;
  sortie.Destination = TypeDestinationDebogueur::Fichier;
}

void EcrireSortieDebogueur(std::string_view ALigne) {
  TSortieDebogueur& sortie = Sortie();
  switch (sortie.Destination) {
    case TypeDestinationDebogueur::Aucune:
      return;
    case TypeDestinationDebogueur::ErreurStandard:
      // A string_view need not end in a null character, so its length is given as the precision.
      std::fprintf(stderr, "%.*s\n", static_cast<int>(ALigne.size()), ALigne.data());
      return;
    case TypeDestinationDebogueur::Fichier: {
      TypeLigneJournal ligne;
      ligne.Source = sortie.Source;
      ligne.Fichier = sortie.Chemin;
      ligne.Texte.assign(ALigne);
      ligne.Texte += '\n';
      sortie.Ecrivain->Ecrire(std::move(ligne));
      return;
    }
  }
}

// The clock's starting point is unspecified, so only differences have a meaning. The value wraps
// after 2^32 ms, about 49.7 days; unsigned subtraction still works across the wrap: 5 - 4294967290
// gives 11.
uint32_t TicksSysteme() {
  const auto depuis = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(depuis).count());
}

}  // namespace calvane
