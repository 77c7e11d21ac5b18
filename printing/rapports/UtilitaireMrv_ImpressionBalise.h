#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "printing/rapports/BaliseTexte.h"

namespace calvane {

// The kind of resource a tag of a printed title speaks of.
enum TypeGenreBalise : uint8_t {
  GenreProfesseurImp,
  GenreGroupeImp,
  GenreClasseImp,
  GenreSalleImp,
  GenreCoursImp,
  GenreEleveImp,
  GenreDomaineImp,
  GenreSessionImp,
  GenrePersonnelImp,
  GenreEleveDelegueImp,
  GenreResponsableDelegueImp,
  GenreResponsableImp,
  GenrePoleImp,
  GenreIndifferentImp
};
inline constexpr int32_t kNombreGenresBalise = GenreIndifferentImp + 1;

enum TypeImpBalise : uint8_t {
  BaliseImpAbreviation,
  BaliseImpCivilite,
  BaliseImpNom,
  BaliseImpPrenom,
  BaliseImpInitialePrenom,
  BaliseImpDiscipline,
  BaliseImpDateDerniereInspection,
  BaliseImpCapacite,
  BaliseImpInfosSalle,
  BaliseImpNbSalle,
  BaliseImpGroupeSalle,
  BaliseImpDate,
  BaliseImpJour,
  BaliseImpPeriode,
  BaliseImpQuinzaine,
  BaliseImpSemaine,
  BaliseImpNomClasse,
  BaliseImpNomSession,
  BaliseImpDateSession,
  BaliseImpPoleActivite,
  BaliseImpOptions,
  BaliseImpRegime,
  BaliseImpNomEleve,
  BaliseImpNomProfesseur,
  BaliseImpNomClassePartie,
  BaliseImpNomClasseGroupePartie,
  BaliseImpNomResponsable,
  BaliseImpNomPersonnel,
  BaliseImpNomSalle,
  BaliseImpNomObjet,
  BaliseImpClasseGroupe,
  BaliseImpCVNomClasse,
  BaliseImpCVNomEleve,
  BaliseImpCVNomPeriode,
  BaliseImpCVNomGroupe,
  BaliseImpCivNomPrenom,
  BaliseImpCivPrenomNom,
  BaliseImpCivsNomsPrenoms,
  BaliseImpSite
};
inline constexpr int32_t kNombreTypesBalise = BaliseImpSite + 1;

// "Professeurs", "Groupes", ...; "x" for a tag of no particular kind.
std::string_view TexteGenreBalise(TypeGenreBalise AGenre);
// Groups, classes, rooms, courses, periods, sessions and poles have no first name.
bool GenreBaliseAvecPrenom(TypeGenreBalise AGenre);
std::string_view MotTypeBalise(TypeImpBalise AType);
std::string_view DescriptionTypeBalise(TypeImpBalise AType);

// The tags offered in a printed title.
class TImpBaliseListe : public TBalisesListe {
 public:
  void Add(TypeGenreBalise AGenre, TypeImpBalise AType);
  static std::string GetTexteBaliseType(TypeImpBalise AType);
  // GenreProfesseurImp when no kind has the tag's kind text.
  TypeGenreBalise GenreBaliseNumero(int32_t APosition) const;
  // The first type of the table with the tag's text (so "Nom" is BaliseImpNom, never
  // BaliseImpNomObjet); BaliseImpAbreviation when none has it.
  TypeImpBalise TypeBaliseNumero(int32_t APosition) const;
};

}  // namespace calvane
