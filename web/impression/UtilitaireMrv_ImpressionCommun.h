#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "http/chaines/ListeRessourceImp.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXi;
class TBaseXiMrv;

// The text that identifies a pupil in a printed document.
class TCleUnique {
 public:
  TCleUnique() = delete;
  // The name with the formatted first name, then ASeparateur and the birth date when he has
  // one; empty for a missing pupil.
  static std::string StrEleve(TBaseXi& ABase, uint32_t ANumeroEleve, std::string_view ASeparateur);
};

// "Année scolaire : 2025", followed by "/2026" when the year spans two calendar years.
std::string LibelleAnneeScolaire(TBaseXi& ABase);

// Printed kinds and the base's resource kinds.
TypeGenreRessource GenreRessourceDeGenreImp(TypeGenreRessourceImp AGenre);
TypeGenreRessourceImp GenreImpDeGenreRessource(TypeGenreRessource AGenre);

// The resources whose courses make up the timetable of a teacher, group, class, class part
// or room under the course filter, in that order and without repeats. A class part's linked
// parts are those linked to it over ADates. A pupil's are read over the days of ADomaine's
// weeks, so that a pupil who changes class within them keeps both: his classes, then their
// parts and his own parts, then (with the groups of classes) his groups, each kind in
// ascending number. Empty for any other kind.
std::vector<TypeRessourceImp> RessourcesComposantEmploi(TBaseXiMrv& ABase,
                                                        const TypeRessourceImp& ARessource,
                                                        TypeOptionsFiltreCours AFiltre,
                                                        const TypeDateEffet& ADates,
                                                        const TypeDomaine& ADomaine);

// The resource kinds of the timetable-change queries.
TypeGenreRessourceEx GenreModificationDeGenreImp(TypeGenreRessourceImp AGenre);

// The kinds of timetable change EmploiModifieDepuis looks at.
inline constexpr uint8_t KModificationsParPeriode = 1u << 0;
inline constexpr uint8_t KModificationsHebdomadaires = 1u << 1;

// True when ADate is 0, or when the resource's timetable over the weeks was changed, in one of
// the kinds asked, on ADate's day or later.
bool EmploiModifieDepuis(TBaseXiMrv& ABase, TypeGenreRessourceImp AGenre, uint32_t ANumero,
                         const TypeDomaine& ADomaine, TDateTime ADate, uint8_t AGenresModification);

// The periods of the set that a calendar links, calendar by calendar in ascending number, each
// calendar's in the order of their weeks then labels; a period no calendar links is left out.
std::vector<uint32_t> OrdonnerPeriodes(TBaseXiMrv& ABase, const std::vector<uint32_t>& APeriodes);

// A day of the grid (0 the week's first) in a week that is a public holiday or not in the school
// year; false when the base cannot date it.
bool EstJourFerieOuHorsAnnee(TBaseXiMrv& ABase, int32_t AJour, int32_t ASemaine);

// Group names are written the timetable product's way unless the program is this one.
bool ImpressionPourProduitCalvane();

// The display name of a printed resource, trimmed, a pupil's with his birth date when asked;
// empty for a kind without one or a missing row.
std::string NomRessourceImp(TBaseXiMrv& ABase, const TypeRessourceImp& ARessource,
                            bool AAvecNaissance);

}  // namespace calvane
