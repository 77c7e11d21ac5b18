#pragma once

// How a meta-subject, a service and possibly one pupil map to a kind of
// teaching in the school record booklet.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiService;
class TXiMetaMatiere;

struct TypeCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  uint32_t NumeroService = 0;
  uint32_t NumeroEleve = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCorrespondanceLivretScolaire, (),
                      (Ident, NumeroMetaMatiere, GenreEnseignement, NumeroService, NumeroEleve))
TReferences<TReference<&TypeCorrespondanceLivretScolaire::NumeroMetaMatiere, TXiMetaMatiere>,
            TReference<&TypeCorrespondanceLivretScolaire::NumeroService, TXiService>,
            TReference<&TypeCorrespondanceLivretScolaire::NumeroEleve, TXiEleve>>
ReferencesArticle(const TypeCorrespondanceLivretScolaire*);

class TXiCorrespondanceLivretScolaire : public TXiMrv<TypeCorrespondanceLivretScolaire> {
  CALVANE_CLASSE(TXiCorrespondanceLivretScolaire, TXiMrv<TypeCorrespondanceLivretScolaire>)

 public:
  static std::unique_ptr<TXiCorrespondanceLivretScolaire> CreerDansBase(TBaseXi& ABase);
  TXiCorrespondanceLivretScolaire(TXiMetaMatiere& AMetaMatieres, TXiService& AServices,
                                  TXiEleve& AEleves);
  void DeclarerReferencements() override;

  // The row of the quadruple, 0 when none.
  uint32_t ChercherCorrespondance(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                  uint32_t AService, uint32_t AEleve);
  // Rows by the first field of an index, in index order.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerParService(uint32_t AService);
  std::vector<uint32_t> ListerParGenre(TypeGenreEnseignement AGenre);
  std::vector<uint32_t> ListerParServiceEtEleve(uint32_t AService, uint32_t AEleve);
  // 0 for a missing row.
  uint32_t GetService(uint32_t ACorrespondance) const {
    return ArticleExiste(ACorrespondance) ? Donnees(ACorrespondance).NumeroService : 0;
  }
  uint32_t GetEleve(uint32_t ACorrespondance) const {
    return ArticleExiste(ACorrespondance) ? Donnees(ACorrespondance).NumeroEleve : 0;
  }
  // The pupils of the triple's rows (set).
  TypeEnsembleCardinal ElevesDeMetaMatiereGenreEtService(uint32_t AMetaMatiere,
                                                         TypeGenreEnseignement AGenre,
                                                         uint32_t AService);
  // The rows of every service with every pupil (set).
  TypeEnsembleCardinal CorrespondancesDeServicesEtEleves(uint32_t AMetaMatiere,
                                                         TypeGenreEnseignement AGenre,
                                                         const std::vector<uint32_t>& AServices,
                                                         const std::vector<uint32_t>& AEleves);
  // The kinds of the service's rows as bits (bit n for kind n), and their
  // meta-subjects.
  void GenresEtMetaMatieresDuService(uint32_t AService, uint16_t& AGenres,
                                     TypeEnsembleCardinal& AMetaMatieres);
  // The meta-subject's rows of the service carry more than one kind.
  bool AGenresMultiples(uint32_t AMetaMatiere, uint32_t AService);

  // By pupil.
  std::vector<uint32_t> ListerParMetaMatiereEtGenre(uint32_t AMetaMatiere,
                                                    TypeGenreEnseignement AGenre);
  TypeEnsembleCardinal ServicesDeLEleve(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                        uint32_t AEleve);
  // One entry per row, by pupil: a service mapped for several pupils repeats.
  std::vector<uint32_t> ServicesDeMetaMatiereEtGenre(uint32_t AMetaMatiere,
                                                     TypeGenreEnseignement AGenre);

 private:
  TXiMetaMatiere& FMetaMatieres;
  TXiService& FServices;
  TXiEleve& FEleves;
  TIndex* FIndexCle;
  TIndex* FIndexGenreMetaMatiereEleve;
  TIndex* FIndexServiceEleve;
  TIndex* FIndexMetaMatiereEleve;
  TIndex* FIndexEleveGenre;
};

}  // namespace calvane
