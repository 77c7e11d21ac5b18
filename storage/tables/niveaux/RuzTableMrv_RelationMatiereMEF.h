#pragma once

// The stored forms of the tables "RELATIONMATIEREMEF" (the subjects of each
// MEF) and "RELATIONRELATIONSMATIEREMEF" (the mother of each daughter
// subject). A mother is stored with its own ident as mother and a flag; in a
// base file read whole, the mothers get themselves back through the flag and
// the daughters get their mother through the links, read right after.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/temps/Duree.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMEF = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentRelationMere = 0;
  uint32_t Effectif = 0;
  uint32_t EffectifParGroupe = 0;
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool EstMere = false;
  bool DepuisGEP = false;
  bool Desactivee = false;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationMatiereMEF, (),
                      (Ident, IdentMatiere, IdentMEF, IdentPonderation, IdentDiscipline,
                       IdentRelationMere, Effectif, EffectifParGroupe, DureeMinimum, DureeMaximum,
                       DureeDedoublee, DureeClasseEtablissement, DureeDedoubleeEtablissement,
                       DureeReduiteEtablissement, ModaliteDElection, EstMere, DepuisGEP, Desactivee,
                       CreationManuelle))

class TRuzRelationMatiereMEF
    : public TRuzXiMrvType<TXiRelationMatiereMEF, TypeRuzRelationMatiereMEF> {
  CALVANE_CLASSE(TRuzRelationMatiereMEF, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationMatiereMEF& ARuz, TypeRelationMatiereMEF& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationMatiereMEF& AArticle, TypeRuzRelationMatiereMEF& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
  // A mother becomes its own mother.
  void ApresCreationArticleLu(const TypeRuzRelationMatiereMEF& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur,
                              const TypeRelationMatiereMEF& AArticle) override;
};

struct TypeRuzRelationRelationsMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentRelationMere = 0;
  uint32_t IdentRelationFille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRelationsMatiereMEF, (),
                      (Ident, IdentRelationMere, IdentRelationFille))

class TRuzRelationRelationsMatiereMEF
    : public TRuzXiMrvGenerique<TXiRelationRelationsMatiereMEF,
                                TypeRuzRelationRelationsMatiereMEF> {
  CALVANE_CLASSE(TRuzRelationRelationsMatiereMEF, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;

 protected:
  // The daughter gets the link's mother.
  void ApresCreationArticleLu(const TypeRuzRelationRelationsMatiereMEF& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur,
                              const TypeRelationRelationsMatiereMEF& AArticle) override;
};

TRuzRelationMatiereMEF RuzDeTable(const TXiRelationMatiereMEF*);

TRuzRelationRelationsMatiereMEF RuzDeTable(const TXiRelationRelationsMatiereMEF*);

}  // namespace calvane
