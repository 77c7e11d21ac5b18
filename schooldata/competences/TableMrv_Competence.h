#pragma once

// The elements of the competence pillars and the competences under them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeElementPilierDeCompetence, (),
                      (Ident, NumeroPilierDeCompetence, NumeroPalier, Ordre, CodeReference, Libelle,
                       DepuisXML))

struct TypeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  std::string IdCompetence;
  bool DepuisXML = false;
  std::string IdLPC;
};
BOOST_DESCRIBE_STRUCT(TypeCompetence, (),
                      (Ident, NumeroElementPilierDeCompetence, Ordre, CodeReference, Libelle,
                       IdCompetence, DepuisXML, IdLPC))

// One element per pillar, stage and order.
class TXiElementPilierDeCompetence : public TXiMrv<TypeElementPilierDeCompetence> {
  CALVANE_CLASSE(TXiElementPilierDeCompetence, TXiMrv<TypeElementPilierDeCompetence>)

 public:
  TXiElementPilierDeCompetence();

  // 0 when none.
  uint32_t ChercherElement(uint32_t APilier, uint32_t APalier, int32_t AOrdre);
  // The elements of the pair by order, from order 0 on: an element of
  // negative order is not listed.
  std::vector<uint32_t> ListerElementsDuPilierEtDuPalier(uint32_t APilier, uint32_t APalier);

 private:
  TIndex* FIndexPilierPalierOrdre;
};

// One competence per element and order, one per referential identifier; a
// non-empty external identifier is unique too.
class TXiCompetence : public TXiMrv<TypeCompetence> {
  CALVANE_CLASSE(TXiCompetence, TXiMrv<TypeCompetence>)

 public:
  // Keeps the elements for its whole life.
  explicit TXiCompetence(TXiElementPilierDeCompetence& AElements);

  int32_t PredicatIndexIdLPC(const TypeCompetence& ACompetence) const {
    return ACompetence.IdLPC.empty() ? modeNonIndexe : modeUnique;
  }

  // 0 when none.
  uint32_t ChercherCompetence(uint32_t AElement, int32_t AOrdre);
  // By order.
  std::vector<uint32_t> ListerCompetencesDeLElement(uint32_t AElement);
  // Element by element in element order, then by order within each.
  std::vector<uint32_t> ListerCompetencesDuPilierEtDuPalier(uint32_t APilier, uint32_t APalier);

 private:
  TXiElementPilierDeCompetence& FElements;
  TIndex* FIndexElementOrdre;
};

void EnregistrerTableMrv_Competence(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
