#pragma once

// Subjects as the national database lists them for one establishment of the base.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEtablissementBase;

struct TypeMatiereGEP {
  uint32_t Ident = 0;
  std::string Matricule;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  bool ETP = false;
  bool Traite = false;
  uint32_t NumeroEtablissementBase = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMatiereGEP, (),
                      (Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite,
                       NumeroEtablissementBase))
TReferences<TReference<&TypeMatiereGEP::NumeroEtablissementBase, TXiEtablissementBase>>
ReferencesArticle(const TypeMatiereGEP*);

class TXiMatiereGEP : public TXiMrv<TypeMatiereGEP> {
  CALVANE_CLASSE(TXiMatiereGEP, TXiMrv<TypeMatiereGEP>)

 public:
  static std::unique_ptr<TXiMatiereGEP> CreerDansBase(TBaseXi& ABase);
  // Keeps the base's establishments for its whole life.
  explicit TXiMatiereGEP(TXiEtablissementBase& AEtablissementsBase);

  void DeclarerReferencements() override;
  // Of the principal establishment.
  void InitialiserNouvelArticle(TypeMatiereGEP& AArticle) const override;

  uint32_t MatiereGEPDeCode(uint32_t ANumeroEtablissement, const std::string& ACode);
  // In (establishment, Matricule) order.
  std::vector<uint32_t> MatieresGEPDEtablissement(uint32_t ANumeroEtablissement);

 private:
  TXiEtablissementBase& FEtablissementsBase;
  TIndex* FIndexEtablissementCode;
  TIndex* FIndexEtablissementMatricule;
  TIndex* FIndexLibelleLong;
  TIndex* FIndexLibelle;
};

}  // namespace calvane
