#pragma once

// The subjects each pupil follows, this year or the previous one, with
// their rank and their way of election.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiMatiere;
class TXiEleve;

// The school year a subject followed belongs to.
enum TypeGenreAnnee : uint8_t { IA_EnCours, IA_Precedente };
BOOST_DESCRIBE_ENUM(TypeGenreAnnee, IA_EnCours, IA_Precedente)

struct TypeRelationMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroEleve = 0;
  uint32_t Ordre = 0;
  TypeGenreAnnee GenreAnnee = IA_EnCours;
  TypeModaliteDElection ModaliteDElection = SansModalite;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMatiereEleve, (),
                      (Ident, NumeroMatiere, NumeroEleve, Ordre, GenreAnnee, ModaliteDElection))
TReferences<TReference<&TypeRelationMatiereEleve::NumeroMatiere, TXiMatiere>,
            TReference<&TypeRelationMatiereEleve::NumeroEleve, TXiEleve>>
ReferencesArticle(const TypeRelationMatiereEleve*);

class TXiRelationMatiereEleve : public TXiMrv<TypeRelationMatiereEleve> {
  CALVANE_CLASSE(TXiRelationMatiereEleve, TXiMrv<TypeRelationMatiereEleve>)

 public:
  static std::unique_ptr<TXiRelationMatiereEleve> CreerDansBase(TBaseXi& ABase);
  TXiRelationMatiereEleve(TXiMatiere& AMatieres, TXiEleve& AEleves);

  void DeclarerReferencements() override;
  // The empty subject is no subject a pupil takes.
  void DeclarerValeursInterdites() override;

  // 0 when the pupil does not take the subject that year.
  uint32_t RelationDEleveEtMatiere(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve,
                                   uint32_t ANumeroMatiere);
  // Both years.
  std::vector<uint32_t> RelationsDEleve(uint32_t ANumeroEleve);
  std::vector<uint32_t> RelationsDeMatiere(uint32_t ANumeroMatiere);
  // The pupil's rows of that year from rank AOrdreMin on, by rank.
  std::vector<uint32_t> RelationsDEleveDepuisOrdre(uint32_t ANumeroEleve,
                                                   TypeGenreAnnee AGenreAnnee, uint32_t AOrdreMin);
  std::vector<uint32_t> MatieresDEleveDepuisOrdre(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee,
                                                  uint32_t AOrdreMin);

 private:
  TXiMatiere& FMatieres;
  TXiEleve& FEleves;
  TIndex* FIndexEleveMatiere;
  TIndex* FIndexEleveOrdre;
  TIndex* FIndexMatiere;
  TIndex* FIndexEleve;
};

}  // namespace calvane
