#pragma once

// The mentions of report cards: congratulations, encouragements, warnings.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationMention : uint8_t {
  OCMent_Utilisateur,
  OCMent_Expl_Felicitations,
  OCMent_Expl_Encouragements,
  OCMent_Expl_AvertissementDeTravail,
  OCMent_Expl_AvertissementDeConduite
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMention, OCMent_Utilisateur, OCMent_Expl_Felicitations,
                    OCMent_Expl_Encouragements, OCMent_Expl_AvertissementDeTravail,
                    OCMent_Expl_AvertissementDeConduite)

struct TypeMention {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeOrigineCreationMention OrigineCreation = OCMent_Utilisateur;
};
BOOST_DESCRIBE_STRUCT(TypeMention, (), (Ident, Libelle, OrigineCreation))

// The four predefined mentions are found by their origin; any live mention,
// predefined or not, may change and go.
class TXiMention : public TXiMrv<TypeMention> {
  CALVANE_CLASSE(TXiMention, TXiMrv<TypeMention>)

 public:
  TXiMention();

  bool ArticleModifiable(uint32_t ANumero) override { return ArticleExiste(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return ArticleExiste(ANumero); }

  // Empty when the row is missing.
  std::string Libelle(uint32_t AMention) const;
  // 0 when none, and for the user origin.
  uint32_t MentionDOrigine(TypeOrigineCreationMention AOrigine) const;

 private:
  int32_t PredicatOrigineMention(const TypeMention& AMention) const;

  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
