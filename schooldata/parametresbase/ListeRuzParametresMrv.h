#pragma once

// The 26 stored parameter records of a school base, in the order in which
// they stand in the parameter block of a base file.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "foundation/serialisation/Version.h"
#include "foundation/basestockee/RuzDonneeParametresBase.h"

namespace calvane {

class TObjetSerialisable;

struct TDescriptionRuzParametresMrv {
  std::string_view Nom;   // the record's stored name
  std::string_view Bloc;  // the class of the block it fills
  bool Depuis24;          // stored only by bases after 24 (24.0.0.0 and later)
  bool Scolaire;          // reads the names older versions of the product stored
};

inline constexpr std::array<TDescriptionRuzParametresMrv, 26> kRuzParametresMrv = {{
    {"PROP", "TParametresPropriete", false, true},
    {"GRL", "TParametresGrille", false, true},
    {"ANNEE", "TParametresAnnee", false, true},
    {"LIBL", "TParametresLibelle", false, true},
    {"PCF", "TParametresConfiguration", false, true},
    {"MON", "TParametresMonoposte", false, true},
    {"PTA", "TParametresTachesAuto", false, true},
    {"PRMARCHV", "TParametresArchivage", true, false},
    {"PRMARCHVMONO", "TParametresArchivageMonoposte", true, false},
    {"PRMSAUV", "TParametresSauvegarde", true, false},
    {"PRMSAUVMONO", "TParametresSauvegardeMonoposte", true, false},
    {"PID", "TParametresIdentite", false, true},
    {"CTCT", "TParametresContact", false, true},
    {"IMP", "TParametresImpression", false, true},
    {"SIT", "TParametresSite", false, true},
    {"CALC", "TParametresCalculateur", false, true},
    {"PGEP", "TParametresGEP", false, true},
    {"PRV", "TParametresPrevisionnel", false, true},
    {"RESS", "TParametresRessources", false, true},
    {"STAT", "TParametresStatistiques", false, true},
    {"ABS", "TParametresAbsenceEleve", false, true},
    {"CVL", "TParametresNotation", false, true},
    {"BRE", "TParametresBrevet", false, true},
    {"EXP", "TParametresExportNotanet", false, true},
    {"DEP", "TParametresDEP", true, true},
    {"RENCONTRE", "TParametresRencontres", true, true},
}};

// The position after which the grade-book deletion lists travel.
inline constexpr size_t kPositionArticlesSupprimesRuzParametresMrv = 25;

// Whether a base of that version holds the record: "after 24" puts 24.0.0.0
// and later in, every 23.x and the one-number version 24 out.
bool RuzParametresMrvPresent(const TDescriptionRuzParametresMrv& ADescription,
                             const TypeVersion& AVersionBase);

// Creates the 26 records on the blocks of the base's school base object,
// in order, into ADonnee; answers them in that order. A record whose block the
// base object lacks is created without block. AProduitLu, when given, tells
// the product that wrote the base read.
std::vector<TRuzParametresBase*> CreerRuzParametresMrv(TRuzBaseTrans& ARuzBase,
                                                       TRuzDonneeParametresBase& ADonnee,
                                                       std::function<uint8_t()> AProduitLu = {});

// Reads the records a base of AVersionBase holds, in order; the grade-book
// deletion lists, when given, read themselves before the last record.
void LireRuzParametresMrv(IFormatter& AFormateur, const std::vector<TRuzParametresBase*>& ARecords,
                          const TypeVersion& AVersionBase, TObjetSerialisable* AArticlesSupprimes);
// Writes all 26 records, whatever the version.
void EcrireRuzParametresMrv(IFormatter& AFormateur,
                            const std::vector<TRuzParametresBase*>& ARecords,
                            TObjetSerialisable* AArticlesSupprimes);

}  // namespace calvane
