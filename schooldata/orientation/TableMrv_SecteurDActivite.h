/*
 * Declares a sector row and its table, and separates the sectors created by users from the
 * predefined ones through OrigineCreation. The table indexes the origin under a filter, so that
 * rule applies to predefined rows alone.
 */
#pragma once

// Sectors of activity that orientation specialities belong to; five are
// predefined, one row each.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationSecteurDActivite : uint8_t {
  // Has value 0 and is the default of a new row, so a sector counts as predefined only if its
  // origin is set explicitly.
  OCSDA_Utilisateur,
  OCSDA_Expl_EnsAgricole,
  OCSDA_Expl_EnsGeneral,
  OCSDA_Expl_EnsTechHotelier,
  OCSDA_Expl_EnsTechIndustriel,
  OCSDA_Expl_EnsTechTertiaire
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationSecteurDActivite, OCSDA_Utilisateur, OCSDA_Expl_EnsAgricole,
                    OCSDA_Expl_EnsGeneral, OCSDA_Expl_EnsTechHotelier, OCSDA_Expl_EnsTechIndustriel,
                    OCSDA_Expl_EnsTechTertiaire)

struct TypeSecteurDActivite {
  uint32_t Ident = 0;
  TypeOrigineCreationSecteurDActivite OrigineCreation = OCSDA_Utilisateur;
  std::string Libelle;
  uint32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSecteurDActivite, (), (Ident, OrigineCreation, Libelle, Ordre))

using TXiSecteurDActivite_Base = TXiMrv<TypeSecteurDActivite>;

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
  CALVANE_CLASSE(TXiSecteurDActivite, TXiSecteurDActivite_Base)

 public:
  TXiSecteurDActivite();
  // Chooses how the origin index treats a row. A row with OCSDA_Expl_EnsGeneral gets modeUnique,
  // so that origin can occur once; a row with OCSDA_Utilisateur gets modeNonIndexe and stays out,
  // so users can create many.
  int32_t PredicatIndexOrigine(const TypeSecteurDActivite& ASecteur) const {
    return ASecteur.OrigineCreation != OCSDA_Utilisateur ? modeUnique : modeNonIndexe;
  }

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrdre;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
