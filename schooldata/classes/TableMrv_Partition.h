/*
 * Defines the partition row, the kinds of automatic generation and the table that holds the
 * partitions. The generation kinds are also used by the class parts, whose header includes this
 * one. The table refers to the class table, which must exist first and outlive it.
 */
#pragma once

// Partitions: the ways a class is cut into parts. A GAEV partition's parts
// exclude each other.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"

namespace calvane {

class TBaseXi;

enum TypeGenreGenerationAutomatiquePartie : uint8_t {
  GAPAucun,
  GAPMatiere,
  GAPDedoublement,
  GAPUnTiersDeuxTiers,
  GAPFillesGarcons,
  GAPAutre,
  GAPCalvaneNonGAEV,
  GACalvaneGAEV,
  GAPSconet,
  GAPDedoublementManuel
};
// Repeats the enumerators by hand: a kind added to the enum must be added here too, or code that
// walks the description will not see it.
BOOST_DESCRIBE_ENUM(TypeGenreGenerationAutomatiquePartie, GAPAucun, GAPMatiere, GAPDedoublement,
                    GAPUnTiersDeuxTiers, GAPFillesGarcons, GAPAutre, GAPCalvaneNonGAEV,
                    GACalvaneGAEV, GAPSconet, GAPDedoublementManuel)

struct TypePartition {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroClasse = 0;
  TColor CouleurParties = 0;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  // Stored apart from GenerationAutomatique and not derived from it: EstGaev reads this flag
  // alone, whatever the kind.
  bool Gaev = false;
};
// A new field must be listed here as well to be part of the struct's description.
BOOST_DESCRIBE_STRUCT(TypePartition, (),
                      (Ident, Nom, NumeroClasse, CouleurParties, GenerationAutomatique, Gaev))

class TXiPartition : public TXiMrv<TypePartition> {
  CALVANE_CLASSE(TXiPartition, TXiMrv<TypePartition>)

 public:
  static std::unique_ptr<TXiPartition> CreerDansBase(TBaseXi& ABase);
  explicit TXiPartition(TXiClasse& AClasses);

  void DeclarerReferencements() override {
    DeclarerReferencement("NumeroClasse", &FClasses, false);
  }
  void DeclarerValeursInterdites() override;
  void InitialiserNouvelArticle(TypePartition& AArticle) const override;

  uint32_t PartitionDeNom(uint32_t ANumeroClasse, const std::string& ANom);
  // In name order.
  std::vector<uint32_t> PartitionsDeClasse(uint32_t ANumeroClasse);
  // This reader and the three below accept any number: without a row they return 0, GAPAucun,
  // false or an empty string, which a real row may also hold.
  uint32_t NumeroClasse(uint32_t ANumero) const;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique(uint32_t ANumero) const;
  bool EstGaev(uint32_t ANumero) const;
  std::string Nom(uint32_t ANumero) const;
  uint32_t PartitionCalvaneDeClasse(uint32_t ANumeroClasse);
  uint32_t PartitionSconetDeClasse(uint32_t ANumeroClasse);
  // By number.
  std::vector<uint32_t> PartitionsDedoublementDeClasse(uint32_t ANumeroClasse);

 private:
  uint32_t PartitionDeGeneration(uint32_t ANumeroClasse,
                                 TypeGenreGenerationAutomatiquePartie AGeneration);

  TXiClasse& FClasses;
  TIndex* FIndexClasseNom;
  TIndex* FIndexGeneration;
};

}  // namespace calvane
