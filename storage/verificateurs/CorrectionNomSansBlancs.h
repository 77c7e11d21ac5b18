#pragma once

// The correction of a name with blanks at its ends: once, the trimmed name,
// numbered while it is taken, is given through the service; a second
// correction of the same article, the renaming having not cured it, deletes
// the article, losing its blocking data.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "storage/verificateurs/ForcagesDonneesBloquantes.h"

namespace calvane {

// How a taken candidate is numbered: Cumule appends to the last candidate
// (X_1, X_1_2, X_1_2_3…), Remplace to the trimmed name (X_1, X_2…).
enum class TypeSuffixeNom : uint8_t { Cumule, Remplace };

// The trimmed name, numbered while ANomPris holds, 98 numbers at most.
std::string NomSansBlancsLibre(std::string_view ANom, TypeSuffixeNom ASuffixe,
                               const std::function<bool(const std::string&)>& ANomPris);

// The texts of the two outcomes, as the report shows them.
struct TypeRapportsNomSansBlancs {
  std::string Correction;
  std::string Suppression;
};

template <class S>
void CorrigerNomSansBlancs(S& AService, void (S::*ARenommer)(uint32_t, const std::string&),
                           uint32_t ANumeroArticle, std::string_view ANom, TypeSuffixeNom ASuffixe,
                           const std::function<bool(const std::string&)>& ANomPris,
                           const TypeRapportsNomSansBlancs& ARapports,
                           TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  if (AOptions.FNombreCorrections == 1) {
    (AService.*ARenommer)(ANumeroArticle, NomSansBlancsLibre(ANom, ASuffixe, ANomPris));
    AErreur = Creer<TErreur>(ARapports.Correction);
    AOptions.FContinuer = true;
    return;
  }
  AOptions.SetArret(true);
  AService.Supprimer(ANumeroArticle, TousForcagesDonneesBloquantes(), TypeEnsembleStatut{});
  AErreur = Creer<TErreur>(ARapports.Suppression);
}

}  // namespace calvane
