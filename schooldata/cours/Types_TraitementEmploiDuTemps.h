#pragma once

// How the course operations tell their caller what they refused and why: one
// code per reason, the positions of the refused items in the operation's input,
// and the result of placing a course.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/cours/Type_ObstaclesSuperposition.h"

namespace calvane {

enum TypeCodeRefus : uint8_t {
  CODE_REFUS_OK,
  CODE_REFUS_COURS_INEXISTANT,
  CODE_REFUS_COURS_CLOTURE,
  CODE_REFUS_COURS_VERROUILLE,
  CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
  CODE_REFUS_COURS_FILS,
  CODE_REFUS_COURS_NON_PERE,
  CODE_REFUS_COURS_NON_PLACE,
  CODE_REFUS_COURS_PLACE,
  CODE_REFUS_REFERENCE_INVALIDE,
  CODE_REFUS_COURS_NON_SIMPLE,
  CODE_REFUS_CORRECTION_REFERENCEMENT,
  CODE_REFUS_SUPERPOSITION,
  CODE_REFUS_CONDITIONS_SPECIFIQUES,
  CODE_REFUS_PLACEMENT_INVALIDE,
  CODE_REFUS_COENSEIGNEMENT,
  CODE_REFUS_MULTIPLICITE,
  CODE_REFUS_DOMAINE_INVALIDE,
  CODE_REFUS_CALENDRIER_INCOMPATIBLE,
  CODE_REFUS_SUPERPOSITION_MEME_COURS,
  CODE_REFUS_GROUPE_INVALIDE,
  CODE_REFUS_TRANSACTION,
  CODE_REFUS_CORRECTION_FILS,
  CODE_REFUS_GROUPE_INDIVISIBLE,
  CODE_REFUS_PARTIEL,
  CODE_REFUS_OPERATION_COMPOSANTE,
  CODE_REFUS_STATUS_COURS,
  CODE_REFUS_FRACTIONNEMENT,
  CODE_REFUS_TROP_AGENCEMENTS,
  CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
  CODE_REFUS_GAEV_INCOMPATIBLE,
  CODE_REFUS_DEJA_SALLE,
  CODE_REFUS_PROF_SANS_SALLE_PREF,
  CODE_REFUS_COURS_SANS_PROF,
  CODE_REFUS_COURS_SANS_CLASSE,
  CODE_REFUS_CLASSE_SANS_PROF_PRINC,
  CODE_REFUS_DATE_EFFET_AMBIGUE,
  CODE_REFUS_INDISPONIBLE,
  CODE_REFUS_ANORMAL,
  CODE_REFUS_EXCEPTION,
  CODE_REFUS_NON_IMPLEMENTE
};
BOOST_DESCRIBE_ENUM(
    TypeCodeRefus, CODE_REFUS_OK, CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_CLOTURE,
    CODE_REFUS_COURS_VERROUILLE, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, CODE_REFUS_COURS_FILS,
    CODE_REFUS_COURS_NON_PERE, CODE_REFUS_COURS_NON_PLACE, CODE_REFUS_COURS_PLACE,
    CODE_REFUS_REFERENCE_INVALIDE, CODE_REFUS_COURS_NON_SIMPLE, CODE_REFUS_CORRECTION_REFERENCEMENT,
    CODE_REFUS_SUPERPOSITION, CODE_REFUS_CONDITIONS_SPECIFIQUES, CODE_REFUS_PLACEMENT_INVALIDE,
    CODE_REFUS_COENSEIGNEMENT, CODE_REFUS_MULTIPLICITE, CODE_REFUS_DOMAINE_INVALIDE,
    CODE_REFUS_CALENDRIER_INCOMPATIBLE, CODE_REFUS_SUPERPOSITION_MEME_COURS,
    CODE_REFUS_GROUPE_INVALIDE, CODE_REFUS_TRANSACTION, CODE_REFUS_CORRECTION_FILS,
    CODE_REFUS_GROUPE_INDIVISIBLE, CODE_REFUS_PARTIEL, CODE_REFUS_OPERATION_COMPOSANTE,
    CODE_REFUS_STATUS_COURS, CODE_REFUS_FRACTIONNEMENT, CODE_REFUS_TROP_AGENCEMENTS,
    CODE_REFUS_FAIRE_PLACE_SUBSTITUT, CODE_REFUS_GAEV_INCOMPATIBLE, CODE_REFUS_DEJA_SALLE,
    CODE_REFUS_PROF_SANS_SALLE_PREF, CODE_REFUS_COURS_SANS_PROF, CODE_REFUS_COURS_SANS_CLASSE,
    CODE_REFUS_CLASSE_SANS_PROF_PRINC, CODE_REFUS_DATE_EFFET_AMBIGUE, CODE_REFUS_INDISPONIBLE,
    CODE_REFUS_ANORMAL, CODE_REFUS_EXCEPTION, CODE_REFUS_NON_IMPLEMENTE)

// Six bytes, bit n for code n; empty when nothing was refused.
using TypeRefus = TEnsemble<TypeCodeRefus>;
static_assert(sizeof(TypeRefus) == 6);

struct TypeItemRefusMultiple {
  TypeCodeRefus CodeRefus = CODE_REFUS_OK;
  // Positions, from 0, of the refused items in the operation's input.
  std::vector<int32_t> IndicesRefuses;
};
BOOST_DESCRIBE_STRUCT(TypeItemRefusMultiple, (), (CodeRefus, IndicesRefuses))
// At most one item per code, in the order the codes first appeared; empty when
// nothing was refused.
using TypeRefusMultiple = std::vector<TypeItemRefusMultiple>;

struct TypeResultatPlacement {
  // Courses standing in the way of the placement.
  std::vector<uint32_t> CousinsGenants;
  TypeObstaclesSuperposition ConditionsBloquantes;
  // The course reported for a split during the placement; 0 for none.
  uint32_t NumeroFractionne = 0;
  TypeRefus Refus;

  // A code other than CODE_REFUS_OK, or obstacles with no course to blame.
  bool EstUnRefus() const;
  void Clear();
};

// "[ 1, 12, ]": each code in increasing order followed by ", ".
std::string TexteDeRefus(const TypeRefus& ARefus);
TypeRefus RefusDeRefusMultiple(const TypeRefusMultiple& ARefus);
void AjouterEntier(std::vector<int32_t>& ATableau, int32_t AValeur);
// A position already held by the code's item is appended again.
void AjouterRefus(TypeRefusMultiple& ARefus, TypeCodeRefus ACode, int32_t APosition);
// True when the set was not empty.
bool AjouterRefusEnsemble(TypeRefusMultiple& ARefus, const TypeRefus& ACodes, int32_t APosition);
// A code both hold gets the sorted union of their positions; a code only the
// source holds is appended with its positions as they stand.
void FusionnerRefusMultiple(TypeRefusMultiple& ADestination, const TypeRefusMultiple& ASource);

// The options of a change of the resources of courses; two bytes on the wire.
enum TypeOptionModifRessource : uint8_t {
  cSansAjouterAuPere,
  cPartieFilsAjouteClassePere,
  cSupprimerDePereSiInutilisee,
  cSansGererComposantes,
  cAussiDomaineCloture,
  cCumulerDomainesConjoints,
  cInterdireDomainesConjoints,
  cModificationCollective,
  cAutoriserAjoutFeriePur,
  cSansSupprimerSubstitut,
  cForcerDomainePlein,
  cConserverPereSansProf,
  cRemplacantGaranti,
  cAffecteCalendrierPreferentiel
};
BOOST_DESCRIBE_ENUM(TypeOptionModifRessource, cSansAjouterAuPere, cPartieFilsAjouteClassePere,
                    cSupprimerDePereSiInutilisee, cSansGererComposantes, cAussiDomaineCloture,
                    cCumulerDomainesConjoints, cInterdireDomainesConjoints, cModificationCollective,
                    cAutoriserAjoutFeriePur, cSansSupprimerSubstitut, cForcerDomainePlein,
                    cConserverPereSansProf, cRemplacantGaranti, cAffecteCalendrierPreferentiel)
using TypeOptionsModifRessource = TEnsemble<TypeOptionModifRessource>;
static_assert(sizeof(TypeOptionsModifRessource) == 2);

}  // namespace calvane
