#pragma once

// The exemptions: a pupil freed from the lessons of one subject between two
// dates.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiMatiere;

struct TypeDispense {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMatiere = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeDispense, (),
                      (Ident, NumeroEleve, NumeroMatiere, DateDebut, DateFin, Commentaire))
TReferences<TReference<&TypeDispense::NumeroEleve, TXiEleve>,
            TReference<&TypeDispense::NumeroMatiere, TXiMatiere>>
ReferencesArticle(const TypeDispense*);

class TXiDispense : public TXiMrv<TypeDispense> {
  CALVANE_CLASSE(TXiDispense, TXiMrv<TypeDispense>)

 public:
  static std::unique_ptr<TXiDispense> CreerDansBase(TBaseXi& ABase);
  TXiDispense(TXiEleve& AEleves, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;

  // The row with exactly that key; 0 when none.
  uint32_t ChercherDispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin);
  // In key order.
  std::vector<uint32_t> DispensesDEleve(uint32_t AEleve);
  std::vector<uint32_t> DispensesDeMatiere(uint32_t AMatiere);
  // 0 when missing.
  uint32_t NumeroMatiere(uint32_t ADispense) const;
  // The pupil's exemptions that overlap [ADebut, AFin].
  std::vector<uint32_t> DispensesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut,
                                                  TDateTime AFin);
  // Every exemption that overlaps [ADebut, AFin], in increasing number.
  std::vector<uint32_t> DispensesSurPeriode(TDateTime ADebut, TDateTime AFin);
  // The exemptions begun a year and a day or more before AAujourdhui.
  std::vector<uint32_t> DispensesDePlusDUnAn(TDateTime AAujourdhui);
  // Exemptions whose first or last date lies in [ADebut, AFin], in increasing
  // number.
  std::vector<uint32_t> DispensesAvecBorneDansPeriode(TDateTime ADebut, TDateTime AFin);

 private:
  TXiEleve& FEleves;
  TXiMatiere& FMatieres;
  TIndex* FIndexCle;
  TIndex* FIndexMatiere;
};

}  // namespace calvane
