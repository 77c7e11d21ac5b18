#pragma once

// The before and after steps that frame every changing operation of the course facade: the
// base's publisher stays blocked meanwhile, each course concerned is announced on
// "API", "APICoursNormal", <operation>, <course> once before and once after the change, and
// its "after" path is silenced meanwhile so that nested operations do not announce it. Also
// the resource events of "API", "RESSOURCE", <kind>. Nothing is announced while the base
// is in simulation. Main thread only.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/evenements/Publisher.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TBaseXi;

// The pair of kinds of an operation: the one announced before, the one after.
struct TypeGenresNotificationCours {
  TypeOperation Avant;
  TypeOperation Apres;
};
inline constexpr TypeGenresNotificationCours cNotifCreation{cNotifAvantCreation,
                                                            cNotifApresCreation};
inline constexpr TypeGenresNotificationCours cNotifModification{cNotifAvantModification,
                                                                cNotifApresModification};
inline constexpr TypeGenresNotificationCours cNotifSuppression{cNotifAvantSuppression,
                                                               cNotifApresSuppression};

class TCrochetApiCours {
 public:
  explicit TCrochetApiCours(TBaseXi& ABase) : FBase(ABase) {}

  // AGenreApres cNotifGenerique: unblocks instead of blocking and silences nothing.
  void AvantOperation(const std::vector<uint32_t>& AListe, TypeOperation AGenreApres,
                      TypeOperation AGenreAnnonce);
  void ApresOperation(const std::vector<uint32_t>& AListe, TypeOperation AGenreApres);

  void NotifierRessources(TypeGenreRessource AGenre, const std::vector<uint32_t>& ARessources);
  // The resources of the courses whose relations meet ADomaine, merged per kind.
  void NotifierRessourcesDesCours(const std::vector<uint32_t>& AListe, const TypeDomaine& ADomaine);

  // Runs ACorps between the steps of AListe; the after step runs also when it raises, and
  // the failure then goes on unchanged. A failure of the before step leaves the publisher
  // blocked and runs nothing else.
  template <class F>
  auto Encadrer(const std::vector<uint32_t>& AListe, TypeGenresNotificationCours AGenres,
                F&& ACorps) -> decltype(ACorps()) {
    return EncadrerVers(AListe, AGenres, std::forward<F>(ACorps),
                        [&AListe](const auto&) { return AListe; });
  }
  // A creation: nothing before, the courses answered after (AApres builds the after list
  // from the answer; an empty list when the operation raised).
  template <class F, class L>
  auto EncadrerVers(const std::vector<uint32_t>& AAvant, TypeGenresNotificationCours AGenres,
                    F&& ACorps, L&& AApres) -> decltype(ACorps()) {
    AvantOperation(AAvant, AGenres.Apres, AGenres.Avant);
    using TResultat = decltype(ACorps());
    if constexpr (std::is_void_v<TResultat>) {
      try {
        ACorps();
      } catch (...) {
        ApresOperation(AApres(nullptr), AGenres.Apres);
        throw;
      }
      ApresOperation(AApres(nullptr), AGenres.Apres);
    } else {
      TResultat resultat{};
      try {
        resultat = ACorps();
      } catch (...) {
        ApresOperation(AApres(nullptr), AGenres.Apres);
        throw;
      }
      ApresOperation(AApres(&resultat), AGenres.Apres);
      return resultat;
    }
  }

 private:
  TBaseXi& FBase;
};

}  // namespace calvane
