#pragma once

// The folders of a teacher's progression, in their order.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiProgression;

struct TypeDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  std::string Titre;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDossierProgression, (), (Ident, NumeroProgression, Titre, Ordre))
TReferences<TReference<&TypeDossierProgression::NumeroProgression, TXiProgression>>
ReferencesArticle(const TypeDossierProgression*);

class TXiDossierProgression : public TXiMrv<TypeDossierProgression> {
  CALVANE_CLASSE(TXiDossierProgression, TXiMrv<TypeDossierProgression>)

 public:
  static std::unique_ptr<TXiDossierProgression> CreerDansBase(TBaseXi& ABase);
  explicit TXiDossierProgression(TXiProgression& AProgressions);

  void DeclarerReferencements() override;

  // All the folders of a progression by rank (sub-folders, of rank 0, first).
  std::vector<uint32_t> DossiersDeProgression(uint32_t AProgression);
  // Its root folders (rank above 0), by rank; those from ARang on.
  std::vector<uint32_t> DossiersRacines(uint32_t AProgression) {
    return DossiersRacinesAPartirDe(AProgression, 1);
  }
  std::vector<uint32_t> DossiersRacinesAPartirDe(uint32_t AProgression, int32_t ARang);
  // The rank of its last folder; 0 when it has none.
  int32_t OrdreMaximum(uint32_t AProgression);
  // 0 for a missing folder.
  int32_t Ordre(uint32_t ADossier) const {
    return ArticleExiste(ADossier) ? Donnees(ADossier).Ordre : 0;
  }
  uint32_t NumeroProgression(uint32_t ADossier) const {
    return ArticleExiste(ADossier) ? Donnees(ADossier).NumeroProgression : 0;
  }

 private:
  TXiProgression& FProgressions;
  TIndex* FIndexProgression;
};

}  // namespace calvane
