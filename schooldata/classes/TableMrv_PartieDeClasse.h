#pragma once

// Class parts: the sub-divisions of a class (half-classes, option groups),
// each in at most one partition of its class. One predefined empty part
// stands for no part and stays.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Partition.h"

namespace calvane {

class TBaseXi;

enum TypeFantomitudePartie : uint8_t {
  fPartieNonFantome,
  fPartieFantomeSubstituableClasse,
  fPartieFantomeCarToutesSoeursEnsembles
};
BOOST_DESCRIBE_ENUM(TypeFantomitudePartie, fPartieNonFantome, fPartieFantomeSubstituableClasse,
                    fPartieFantomeCarToutesSoeursEnsembles)

struct TypePartieDeClasse {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Effectif = 0;
  bool HorsEnseignement = false;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPartition = 0;
  uint32_t NumeroDivisionGEP = 0;
  std::string NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  uint32_t ValeurGeneration = 0;  // the subject when generated per subject
  TypeFantomitudePartie Fantomitude = fPartieNonFantome;
};
BOOST_DESCRIBE_STRUCT(TypePartieDeClasse, (),
                      (Ident, Nom, Effectif, HorsEnseignement, NumeroClasse, NumeroPartition,
                       NumeroDivisionGEP, NomDivisionGEP, GenerationAutomatique, ValeurGeneration,
                       Fantomitude))

class TXiPartieDeClasse : public TXiMrv<TypePartieDeClasse> {
  CALVANE_CLASSE(TXiPartieDeClasse, TXiMrv<TypePartieDeClasse>)

 public:
  static std::unique_ptr<TXiPartieDeClasse> CreerDansBase(TBaseXi& ABase);
  TXiPartieDeClasse(TXiClasse& AClasses, TXiPartition& APartitions, TXiDivisionGEP& ADivisions);

  void DeclarerReferencements() override;
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != NumeroPartieVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != NumeroPartieVide; }
  void Vider() override {
    TXiMrv<TypePartieDeClasse>::Vider();
    NumeroPartieVide = 0;
  }
  void Assigner(const TXiPartieDeClasse& AAutre) { NumeroPartieVide = AAutre.NumeroPartieVide; }

  uint32_t PartieDeNom(uint32_t ANumeroPartition, const std::string& ANom);
  std::vector<uint32_t> NumerosPartiesDeClasse(uint32_t ANumeroClasse);
  std::vector<uint32_t> NumerosPartiesDePartition(uint32_t ANumeroPartition);
  std::vector<uint32_t> PartiesDeDivisionGEP(uint32_t ANumeroDivision);
  std::vector<uint32_t> PartiesDeMatiere(uint32_t ANumeroMatiere);
  std::vector<uint32_t> PartiesDeClasseHorsPartition(uint32_t ANumeroClasse,
                                                     uint32_t ANumeroPartition);
  uint32_t NumeroClasse(uint32_t ANumero) const;
  uint32_t NumeroPartition(uint32_t ANumero) const;
  std::string Nom(uint32_t ANumero) const;
  // The Gaev flag of the part's partition.
  bool ValeurPartition(uint32_t ANumero) const;
  std::vector<uint32_t> AutresPartiesDeClasse(uint32_t ANumero);
  // The other parts of its partition (of no partition, whatever their class), by number.
  std::vector<uint32_t> PartiesSoeurs(uint32_t ANumero);
  bool EstPartieSoeur(uint32_t ANumero, uint32_t AAutre);
  bool EstGenereeParCalvane(uint32_t ANumero) const;
  std::vector<uint32_t> PartiesGaevDeClasse(uint32_t ANumeroClasse);
  // The engine's phantom mark, written in place without event.
  void FixerFantomitude(uint32_t ANumero, TypeFantomitudePartie AValeur);

  // Set by the loading layer; 0 before and after Vider.
  uint32_t NumeroPartieVide = 0;

 private:
  TXiClasse& FClasses;
  TXiPartition& FPartitions;
  TXiDivisionGEP& FDivisions;
  TIndex* FIndexPartitionNom;
  TIndex* FIndexClassePartitionNom;
  TIndex* FIndexClasse;
  TIndex* FIndexDivisionGEP;
  TIndex* FIndexGeneration;
};

}  // namespace calvane
