#pragma once

// Divisions (classes or class parts) as the national structure database lists
// them, each in one of the base's establishments, under one contract.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"

namespace calvane {

class TBaseXi;

struct TypeDivisionGEP {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Effectif = 0;
  bool Partie = false;
  uint32_t NumeroProfPrincipal = 0;
  bool Traite = false;
  std::string ANFF;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContrat = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDivisionGEP, (),
                      (Ident, Nom, Effectif, Partie, NumeroProfPrincipal, Traite, ANFF,
                       NumeroEtablissementBase, NumeroContrat))

class TXiDivisionGEP : public TXiMrv<TypeDivisionGEP> {
  CALVANE_CLASSE(TXiDivisionGEP, TXiMrv<TypeDivisionGEP>)

 public:
  static std::unique_ptr<TXiDivisionGEP> CreerDansBase(TBaseXi& ABase);
  TXiDivisionGEP(TLiensTablesExterieures ALiens, TXiProfesseurGEP& AProfesseurs);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeDivisionGEP& AArticle) const override;

  std::vector<uint32_t> DivisionsGEPDeContrat(uint32_t ANumeroContrat);
  // Whole classes before parts, each by name.
  std::vector<uint32_t> DivisionsGEPDeEtablissement(uint32_t ANumeroEtablissementBase);
  std::vector<uint32_t> DivisionsGEPDeProfPrincipal(uint32_t ANumeroProfPrincipal);
  // Whatever its establishment: the first in (Partie, Nom) order.
  uint32_t DivisionGEPDeNomEtPartie(const std::string& ANom, bool APartie);

 private:
  TLiensTablesExterieures FLiens;
  TXiProfesseurGEP& FProfesseurs;
  TIndex* FIndexEtablissement;
  TIndex* FIndexPartieNom;
  TIndex* FIndexContrat;
  TIndex* FIndexProfPrincipal;
};

}  // namespace calvane
