#pragma once

// Ready-made appraisal sentences, grouped in families, of the whole school
// (teacher 0) or of one teacher.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiFamilleGenerique;
class TXiProfesseur;

struct TypeAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t NumeroFamilleGenerique = 0;
  std::string Libelle;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAppreciationGenerique, (),
                      (Ident, NumeroFamilleGenerique, Libelle, NumeroProfesseur))
TReferences<TReference<&TypeAppreciationGenerique::NumeroFamilleGenerique, TXiFamilleGenerique>,
            TReference<&TypeAppreciationGenerique::NumeroProfesseur, TXiProfesseur, false>>
ReferencesArticle(const TypeAppreciationGenerique*);

class TXiAppreciationGenerique : public TXiMrv<TypeAppreciationGenerique> {
  CALVANE_CLASSE(TXiAppreciationGenerique, TXiMrv<TypeAppreciationGenerique>)

 public:
  static std::unique_ptr<TXiAppreciationGenerique> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life; the families' table may be missing
  // from the base, and the sentences then point to no checked family.
  TXiAppreciationGenerique(TXiFamilleGenerique* AFamilles, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  std::vector<uint32_t> AppreciationsDeFamille(uint32_t ANumeroFamilleGenerique);
  std::vector<uint32_t> AppreciationsDeProfesseur(uint32_t ANumeroProfesseur);
  // The teacher's sentences of the family by label, then with AAvecCommunes
  // the school's by label.
  std::vector<uint32_t> AppreciationsDeFamilleEtProfesseur(uint32_t ANumeroFamilleGenerique,
                                                           uint32_t ANumeroProfesseur,
                                                           bool AAvecCommunes);

  TIndex* IndexCle() const { return FIndexCle; }

 private:
  TXiFamilleGenerique* FFamilles;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexCle;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
