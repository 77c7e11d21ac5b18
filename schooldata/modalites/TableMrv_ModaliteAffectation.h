/*
 * Defines the rows of a predefined list whose origin tells the user's rows (0) from the built-in
 * ones (1 and 2).
 */
#pragma once

// Assignment modalities of a teacher's post: permanent post or replacement.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/modalites/XiListePredefinie.h"

namespace calvane {

// The order gives the ordinals: TXiListePredefinie takes 1 up to OCMA_Pre_Remplacement as
// predefined, so a value added after it needs the template argument changed.
enum TypeOrigineCreationModaliteAffectation : uint8_t {
  OCMA_Utilisateur,
  OCMA_Pre_PosteDefinitif,
  OCMA_Pre_Remplacement
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationModaliteAffectation, OCMA_Utilisateur,
                    OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement)

struct TypeModaliteAffectation {
  uint32_t Ident = 0;
  TypeOrigineCreationModaliteAffectation OrigineCreation = OCMA_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeModaliteAffectation, (), (Ident, OrigineCreation, Libelle))

using TXiModaliteAffectation_Base =
    TXiListePredefinie<TypeModaliteAffectation, OCMA_Pre_Remplacement>;

class TXiModaliteAffectation : public TXiModaliteAffectation_Base {
  CALVANE_CLASSE(TXiModaliteAffectation, TXiModaliteAffectation_Base)
};

}  // namespace calvane
