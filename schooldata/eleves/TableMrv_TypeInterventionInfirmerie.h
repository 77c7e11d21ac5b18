#pragma once

// The kinds of infirmary intervention: brief, extended, temporary, and the
// school's own.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationTypeInterventionInfirmerie : uint8_t {
  OCTIII_Utilisateur,
  OCTIII_Pre_Brev,
  OCTIII_Pre_Prolongee,
  OCTIII_Pre_Temporaire
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationTypeInterventionInfirmerie, OCTIII_Utilisateur,
                    OCTIII_Pre_Brev, OCTIII_Pre_Prolongee, OCTIII_Pre_Temporaire)

struct TypeTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation = OCTIII_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeTypeInterventionInfirmerie, (), (Ident, OrigineCreation, Libelle))

class TXiTypeInterventionInfirmerie : public TXiMrv<TypeTypeInterventionInfirmerie> {
  CALVANE_CLASSE(TXiTypeInterventionInfirmerie, TXiMrv<TypeTypeInterventionInfirmerie>)

 public:
  TXiTypeInterventionInfirmerie();

  // The row of a predefined origin; 0 for the user origin, an origin out of
  // range or a predefined kind not yet made.
  uint32_t InterventionPredefinie(uint8_t AOrigine);

  // Only the school's own kinds may be changed or deleted.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstPredefini(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstPredefini(ANumero); }

 private:
  int32_t PredicatOrigine(const TypeTypeInterventionInfirmerie& AType) const;
  bool EstPredefini(uint32_t ANumero) const {
    return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation != OCTIII_Utilisateur;
  }

  TIndex* FIndexOrigine;
};

// The label of a predefined kind; empty for a user's kind or a value out of
// range.
std::string LibelleTypeInterventionInfirmerie(
    TypeOrigineCreationTypeInterventionInfirmerie AOrigine);

// Declares the resource texts of the predefined kinds.
void EnregistrerChainesTypeInterventionInfirmerie();

}  // namespace calvane
