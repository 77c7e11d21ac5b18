/*
 * Defines the current and the older row layouts for one table class, building both from a shared
 * list of nine fields. The current row adds two texts at the end. The current class relies on the
 * generic conversion base, while the older one overrides the reading step to give those texts a
 * value. InstancierTableStockee picks between them for a given base.
 */
#pragma once

// The stored form of the table "RELATIONPALIERPILIERDECOMPETENCE": the
// competence pillars of each stage. Bases before 21 had neither the national
// identifiers nor the exam code: they load empty.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Any change here alters both layouts, including the one that describes rows in older bases. A
// field new to the current layout therefore belongs in the current struct alone.
#define CALVANE_CHAMPS_RUZ_PALIER_PILIER \
  uint32_t Ident = 0;                    \
  uint32_t IdentPalier = 0;              \
  uint32_t IdentPilierDeCompetence = 0;  \
  bool LectureSeule = false;             \
  bool AvecSousItems = false;            \
  std::string ReferenceBO;               \
  bool AvecValidationDomaine = false;    \
  bool DepuisXML = false;                \
  int32_t OrdreDansPalier = 0;

// Must name the same fields as the macro above: a declared field missing here compiles but stays
// out of the description of both structs.
#define CALVANE_NOMS_RUZ_PALIER_PILIER                                                   \
  Ident, IdentPalier, IdentPilierDeCompetence, LectureSeule, AvecSousItems, ReferenceBO, \
      AvecValidationDomaine, DepuisXML, OrdreDansPalier

struct TypeRuzRelationPalierPilierDeCompetence {
  // Expands to nine fields, which with the two texts below makes eleven.
  CALVANE_CHAMPS_RUZ_PALIER_PILIER
  std::string IdLPC;
  std::string CodeNOTANET;
};
// The macro expands inside the parentheses, so the shared names and the two extra ones form a
// single member list.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPalierPilierDeCompetence, (),
                      (CALVANE_NOMS_RUZ_PALIER_PILIER, IdLPC, CodeNOTANET))

struct TypeRuzRelationPalierPilierDeCompetenceAvant21 {
  CALVANE_CHAMPS_RUZ_PALIER_PILIER
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPalierPilierDeCompetenceAvant21, (),
                      (CALVANE_NOMS_RUZ_PALIER_PILIER))

#undef CALVANE_CHAMPS_RUZ_PALIER_PILIER
#undef CALVANE_NOMS_RUZ_PALIER_PILIER

class TRuzRelationPalierPilierDeCompetence
    : public TRuzXiMrvGenerique<TXiRelationPalierPilierDeCompetence,
                                TypeRuzRelationPalierPilierDeCompetence> {
  CALVANE_CLASSE(TRuzRelationPalierPilierDeCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzRelationPalierPilierDeCompetenceAvant21
    : public TRuzXiMrvTypeAncien<TXiRelationPalierPilierDeCompetence,
                                 TypeRuzRelationPalierPilierDeCompetenceAvant21> {
  CALVANE_CLASSE(TRuzRelationPalierPilierDeCompetenceAvant21, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Needed because the older row has no source for two of the article's fields.
  void RuzVersArticle(const TypeRuzRelationPalierPilierDeCompetenceAvant21& ARuz,
                      TypeRelationPalierPilierDeCompetence& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiRelationPalierPilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
