#pragma once

// The stored forms of the competences ("COMPETENCE", with the reader of bases
// written before the booklet identifier, 21) and of the elements of the
// competence pillars ("ELEMENTPILIERDECOMPETENCE").

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_Competence.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzCompetenceAvant21 {
  uint32_t Ident = 0;
  uint32_t IdentElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  std::string IdCompetence;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCompetenceAvant21, (),
                      (Ident, IdentElementPilierDeCompetence, Ordre, CodeReference, Libelle,
                       IdCompetence, DepuisXML))

struct TypeRuzCompetence {
  uint32_t Ident = 0;
  uint32_t IdentElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  std::string IdCompetence;
  bool DepuisXML = false;
  std::string IdLPC;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCompetence, (),
                      (Ident, IdentElementPilierDeCompetence, Ordre, CodeReference, Libelle,
                       IdCompetence, DepuisXML, IdLPC))

struct TypeRuzElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t IdentPilierDeCompetence = 0;
  uint32_t IdentPalier = 0;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzElementPilierDeCompetence, (),
                      (Ident, IdentPilierDeCompetence, IdentPalier, Ordre, CodeReference, Libelle,
                       DepuisXML))

class TRuzCompetence : public TRuzXiMrvGenerique<TXiCompetence, TypeRuzCompetence> {
  CALVANE_CLASSE(TRuzCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzCompetenceAvant21 : public TRuzXiMrvTypeAncien<TXiCompetence, TypeRuzCompetenceAvant21> {
  CALVANE_CLASSE(TRuzCompetenceAvant21, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzCompetenceAvant21& ARuz, TypeCompetence& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

class TRuzElementPilierDeCompetence
    : public TRuzXiMrvGenerique<TXiElementPilierDeCompetence, TypeRuzElementPilierDeCompetence> {
  CALVANE_CLASSE(TRuzElementPilierDeCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzXi* InstancierTableStockee(const TXiCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

TRuzElementPilierDeCompetence RuzDeTable(const TXiElementPilierDeCompetence*);

}  // namespace calvane
