#pragma once

#include <array>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TParametresGrille;
class TParametresAnnee;
class TParametresCalculateur;
class TParametresDEP;

// The parameter blocks of a school base, in the order the base creates and
// registers them: a block given another one comes after it (the grid before
// the year and the calculator, the year before the configuration).
inline constexpr std::array<std::string_view, 27> kBlocsBaseXiMrv = {
    "TParametresAbsenceEleve",  "TParametresArchivage",    "TParametresArchivageMonoposte",
    "TParametresBrevet",        "TParametresContact",      "TParametresDEP",
    "TParametresExportNotanet", "TParametresGEP",          "TParametresGrille",
    "TParametresAnnee",         "TParametresCalculateur",  "TParametresConfiguration",
    "TParametresIdentite",      "TParametresImpression",   "TParametresLibelle",
    "TParametresMonoposte",     "TParametresNotation",     "TParametresPrevisionnel",
    "TParametresDalvarin",      "TParametresPropriete",    "TParametresRencontres",
    "TParametresRessources",    "TParametresSauvegarde",   "TParametresSauvegardeMonoposte",
    "TParametresSite",          "TParametresStatistiques", "TParametresTachesAuto"};

// The order in which an emptied base takes its defaults again.
inline constexpr std::array<std::string_view, 27> kReinitialisationBlocsBaseXiMrv = {
    "TParametresAbsenceEleve",
    "TParametresGrille",
    "TParametresAnnee",
    "TParametresBrevet",
    "TParametresCalculateur",
    "TParametresConfiguration",
    "TParametresContact",
    "TParametresDEP",
    "TParametresExportNotanet",
    "TParametresGEP",
    "TParametresIdentite",
    "TParametresImpression",
    "TParametresLibelle",
    "TParametresMonoposte",
    "TParametresNotation",
    "TParametresPrevisionnel",
    "TParametresDalvarin",
    "TParametresPropriete",
    "TParametresRencontres",
    "TParametresRessources",
    "TParametresSite",
    "TParametresStatistiques",
    "TParametresTachesAuto",
    "TParametresArchivage",
    "TParametresArchivageMonoposte",
    "TParametresSauvegarde",
    "TParametresSauvegardeMonoposte"};

// The blocks of a school base that this layer builds, created and registered
// with the base in the order above; the base owns them.
struct TBlocsParametresMrv {
  TParametresGrille* Grille = nullptr;
  TParametresAnnee* Annee = nullptr;
  TParametresCalculateur* Calculateur = nullptr;
  TParametresDEP* Dep = nullptr;

  // Called from the base's CreerParametres.
  void Creer(TBaseXi& ABase);
  // Every registered block of the base takes its defaults, in the order above.
  static void Reinitialiser(TBaseXi& ABase);
};

}  // namespace calvane
