#pragma once

// The elements of the competence pillars and the competences under them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiPalier;
class TXiPilierDeCompetence;
class TXiElementPilierDeCompetence;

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
TReferences<
    TReference<&TypeElementPilierDeCompetence::NumeroPilierDeCompetence, TXiPilierDeCompetence>,
    TReference<&TypeElementPilierDeCompetence::NumeroPalier, TXiPalier>>
ReferencesArticle(const TypeElementPilierDeCompetence*);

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
TReferences<
    TReference<&TypeCompetence::NumeroElementPilierDeCompetence, TXiElementPilierDeCompetence>>
ReferencesArticle(const TypeCompetence*);

// One element per pillar, stage and order.
class TXiElementPilierDeCompetence : public TXiMrv<TypeElementPilierDeCompetence> {
  CALVANE_CLASSE(TXiElementPilierDeCompetence, TXiMrv<TypeElementPilierDeCompetence>)

 public:
  static std::unique_ptr<TXiElementPilierDeCompetence> CreerDansBase(TBaseXi& ABase);
  // Keeps the pillars and the stages for its whole life.
  TXiElementPilierDeCompetence(TXiPilierDeCompetence& APiliers, TXiPalier& APaliers);

  void DeclarerReferencements() override;
  // An element may change or go as its pillar may.
  bool ArticleModifiable(uint32_t AElement) override;
  bool ArticleSupprimable(uint32_t AElement) override;

  // 0 when none.
  uint32_t ChercherElement(uint32_t APilier, uint32_t APalier, int32_t AOrdre);
  // By number.
  std::vector<uint32_t> ListerElementsDuPilier(uint32_t APilier);
  std::vector<uint32_t> ListerElementsDuPalier(uint32_t APalier);
  uint32_t GetPilier(uint32_t AElement) const {
    return ArticleExiste(AElement) ? Donnees(AElement).NumeroPilierDeCompetence : 0;
  }
  uint32_t GetPalier(uint32_t AElement) const {
    return ArticleExiste(AElement) ? Donnees(AElement).NumeroPalier : 0;
  }
  // The elements of the pair by order, from order 0 on: an element of
  // negative order is not listed.
  std::vector<uint32_t> ListerElementsDuPilierEtDuPalier(uint32_t APilier, uint32_t APalier);

 private:
  TXiPilierDeCompetence& FPiliers;
  TXiPalier& FPaliers;
  TIndex* FIndexPilierPalierOrdre;
  TIndex* FIndexPilier;
  TIndex* FIndexPalier;
};

// One competence per element and order, one per referential identifier; a
// non-empty external identifier is unique too.
class TXiCompetence : public TXiMrv<TypeCompetence> {
  CALVANE_CLASSE(TXiCompetence, TXiMrv<TypeCompetence>)

 public:
  static std::unique_ptr<TXiCompetence> CreerDansBase(TBaseXi& ABase);
  // Keeps the elements for its whole life.
  explicit TXiCompetence(TXiElementPilierDeCompetence& AElements);

  void DeclarerReferencements() override;
  // A competence may change or go as its element may.
  bool ArticleModifiable(uint32_t ACompetence) override;
  bool ArticleSupprimable(uint32_t ACompetence) override;

  int32_t PredicatIndexIdLPC(const TypeCompetence& ACompetence) const {
    return ACompetence.IdLPC.empty() ? modeNonIndexe : modeUnique;
  }

  // 0 when none.
  uint32_t ChercherCompetence(uint32_t AElement, int32_t AOrdre);
  uint32_t ChercherParIdCompetence(const std::string& AId);
  // 0 without a look-up for an empty identifier.
  uint32_t ChercherParIdLPC(const std::string& AIdLPC);
  // The pillar and the stage of its element.
  uint32_t GetPilier(uint32_t ACompetence) const;
  uint32_t GetPalier(uint32_t ACompetence) const;
  // By order.
  std::vector<uint32_t> ListerCompetencesDeLElement(uint32_t AElement);
  // Element by element in element order, then by order within each.
  std::vector<uint32_t> ListerCompetencesDuPilierEtDuPalier(uint32_t APilier, uint32_t APalier);

 private:
  TXiElementPilierDeCompetence& FElements;
  TIndex* FIndexElementOrdre;
  TIndex* FIndexIdCompetence;
  TIndex* FIndexIdLPC;
};

}  // namespace calvane
