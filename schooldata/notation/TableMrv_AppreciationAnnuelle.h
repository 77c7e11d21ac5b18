#pragma once

// Yearly appraisals of a pupil for a level, per meta-subject or per service.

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
class TXiMetaMatiere;
class TXiNiveau;
class TXiService;

struct TypeAppreciationAnnuelle {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  // 0 for an appraisal of the meta-subject alone.
  uint32_t NumeroService = 0;
  bool Prioritaire = false;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeAppreciationAnnuelle, (),
                      (Ident, NumeroEleve, NumeroMetaMatiere, NumeroNiveau, NumeroService,
                       Prioritaire, Libelle))
TReferences<TReference<&TypeAppreciationAnnuelle::NumeroEleve, TXiEleve>,
            TReference<&TypeAppreciationAnnuelle::NumeroMetaMatiere, TXiMetaMatiere, false>,
            TReference<&TypeAppreciationAnnuelle::NumeroNiveau, TXiNiveau>,
            TReference<&TypeAppreciationAnnuelle::NumeroService, TXiService, false>>
ReferencesArticle(const TypeAppreciationAnnuelle*);

class TXiAppreciationAnnuelle : public TXiMrv<TypeAppreciationAnnuelle> {
  CALVANE_CLASSE(TXiAppreciationAnnuelle, TXiMrv<TypeAppreciationAnnuelle>)

 public:
  static std::unique_ptr<TXiAppreciationAnnuelle> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiAppreciationAnnuelle(TXiEleve& AEleves, TXiMetaMatiere& AMetaMatieres, TXiNiveau& ANiveaux,
                          TXiService& AServices);

  void DeclarerReferencements() override;

  TIndex* IndexCle() const { return FIndexCle; }

  // The row of the full key, 0 when none: service 0 finds only the row
  // without service.
  uint32_t ChercherAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau, uint32_t AMetaMatiere,
                                        uint32_t AService);
  // The first row of the triple, whatever its service; 0 when none.
  uint32_t ChercherParEleveMetaMatiereEtNiveau(uint32_t AEleve, uint32_t AMetaMatiere,
                                               uint32_t ANiveau);
  std::string GetLibelle(uint32_t AAppreciation) const {
    return ArticleExiste(AAppreciation) ? Donnees(AAppreciation).Libelle : std::string();
  }

  // Rows in index order.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ListerParEleveEtService(uint32_t AEleve, uint32_t AService);
  std::vector<uint32_t> ListerParService(uint32_t AService);

 private:
  TXiEleve& FEleves;
  TXiMetaMatiere& FMetaMatieres;
  TXiNiveau& FNiveaux;
  TXiService& FServices;
  TIndex* FIndexCle;
  TIndex* FIndexEleveNiveauMetaMatiere;
  TIndex* FIndexService;
  TIndex* FIndexEleveServiceMetaMatiere;
  TIndex* FIndexMetaMatiere;
  TIndex* FIndexNiveau;
};

}  // namespace calvane
