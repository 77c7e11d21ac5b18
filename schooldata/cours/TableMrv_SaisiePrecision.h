#pragma once

// The precisions entered on the resources of a course: how a resource takes
// part (primary, exclusive, a class to share or a predefined part) and which
// subject, alternation, weighting, weeks and group name it brings.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiAlternance;
class TXiMatiere;
class TXiPartition;
class TXiPonderation;
class TXiRelationCoursRessource;

enum TypeFormePrecision : uint8_t {
  fpRessourcePrimaire,
  fpRessourceExclusive,
  fpClasseAPartager,
  fpClassePartiePredefinie
};
BOOST_DESCRIBE_ENUM(TypeFormePrecision, fpRessourcePrimaire, fpRessourceExclusive,
                    fpClasseAPartager, fpClassePartiePredefinie)

struct TypeSaisiePrecision {
  uint32_t Ident = 0;
  uint32_t NumeroRelationCoursRessource = 0;
  int32_t IndiceGroupePrecision = 0;
  TypeFormePrecision FormePrecision = fpRessourcePrimaire;
  uint32_t NumeroPartitionImposee = 0;
  int32_t PartitionPredefinie = 0;
  uint32_t NumeroMatierePrecisee = 0;
  uint32_t NumeroAlternancePrecisee = 0;
  uint32_t NumeroPonderationPrecisee = 0;
  TypeDomaine DomainePrecise;
  std::string NomGroupePrecise;
};
BOOST_DESCRIBE_STRUCT(TypeSaisiePrecision, (),
                      (Ident, NumeroRelationCoursRessource, IndiceGroupePrecision, FormePrecision,
                       NumeroPartitionImposee, PartitionPredefinie, NumeroMatierePrecisee,
                       NumeroAlternancePrecisee, NumeroPonderationPrecisee, DomainePrecise,
                       NomGroupePrecise))

class TXiSaisiePrecision : public TXiMrv<TypeSaisiePrecision> {
  CALVANE_CLASSE(TXiSaisiePrecision, TXiMrv<TypeSaisiePrecision>)

 public:
  static std::unique_ptr<TXiSaisiePrecision> CreerDansBase(TBaseXi& ABase);
  // Walks the precisions by link and group index, each step copying the row.
  // Placed on a key, it starts at the first row not below the key and runs
  // on to the end: the caller stops when the key changes.
  class TParcours {
   public:
    bool Suivant(TypeSaisiePrecision& APrecision) {
      return FIterateur.SuivantAvecCopie(&APrecision);
    }
    uint32_t Numero() const { return FIterateur.FNumero; }

   private:
    friend class TXiSaisiePrecision;
    TIterateurIndex FIterateur;
  };

  // Keeps the five tables for its whole life.
  TXiSaisiePrecision(TXiAlternance& AAlternances, TXiRelationCoursRessource& ALiens,
                     TXiPonderation& APonderations, TXiPartition& APartitions,
                     TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  // A new precision takes the empty subject, the empty alternation and the
  // default weighting.
  void InitialiserNouvelArticle(TypeSaisiePrecision& AArticle) const override;

  // 0 when the link has no precision of that group index.
  uint32_t PrecisionDeRelationEtGroupe(uint32_t ARelation, int32_t AIndice);
  // By group index.
  std::vector<uint32_t> PrecisionsDeRelation(uint32_t ARelation);
  std::vector<uint32_t> NumerosDAlternance(uint32_t AAlternance);
  std::vector<uint32_t> NumerosDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> NumerosDePartition(uint32_t APartition);
  std::vector<uint32_t> NumerosDePonderation(uint32_t APonderation);

  TParcours Parcours() const;
  // The key's first ANbChamps fields of the link and group index are read.
  TParcours ParcoursSurCle(const TypeSaisiePrecision& ACle, int32_t ANbChamps) const;

 private:
  TXiAlternance& FAlternances;
  TXiRelationCoursRessource& FLiens;
  TXiPonderation& FPonderations;
  TXiPartition& FPartitions;
  TXiMatiere& FMatieres;
  TIndex* FIndexRelationGroupe;
  TIndex* FIndexAlternance;
  TIndex* FIndexMatiere;
  TIndex* FIndexPartition;
  TIndex* FIndexPonderation;
};

}  // namespace calvane
