#pragma once

// Sub-subjects of a subject.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TXiMatiere;
class TBaseXi;

struct TypeSousMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroMatiereMere = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeSousMatiere, (), (Ident, NumeroMatiereMere, Libelle))
TReferences<TReference<&TypeSousMatiere::NumeroMatiereMere, TXiMatiere>> ReferencesArticle(
    const TypeSousMatiere*);

class TXiSousMatiere : public TXiMrv<TypeSousMatiere> {
  CALVANE_CLASSE(TXiSousMatiere, TXiMrv<TypeSousMatiere>)

 public:
  static std::unique_ptr<TXiSousMatiere> CreerDansBase(TBaseXi& ABase);
  // Keeps the subjects for its whole life.
  explicit TXiSousMatiere(TXiMatiere& AMatieres);

  void DeclarerReferencements() override;

  uint32_t SousMatiereDeMatiereEtLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle);
  // In label order.
  std::vector<uint32_t> SousMatieresDeMatiere(uint32_t ANumeroMatiere);
  // Tolerant: the one row at the key, of the same mother subject, whose
  // trimmed label equals the given one, case and accents ignored.
  uint32_t ChercherParMatiereEtLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle,
                                       bool ATolerant);
  uint32_t NumeroMatiereMere(uint32_t ANumero) const;
  std::string Libelle(uint32_t ANumero) const { return ArticleOuDefaut(ANumero).Libelle; }

 private:
  TXiMatiere& FMatieres;
  TIndex* FIndexMatiereLibelle;
  TIndex* FIndexLibelle;
};

}  // namespace calvane
