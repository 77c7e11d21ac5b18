#pragma once

// The subjects each pupil follows, this year or the previous one, with
// their rank and their way of election.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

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

class TXiRelationMatiereEleve : public TXiMrv<TypeRelationMatiereEleve> {
  CALVANE_CLASSE(TXiRelationMatiereEleve, TXiMrv<TypeRelationMatiereEleve>)

 public:
  TXiRelationMatiereEleve(TXiMatiere& AMatieres, TXiEleve& AEleves)
      : FMatieres(AMatieres), FEleves(AEleves) {}

  void DeclarerReferencements() override;

 private:
  TXiMatiere& FMatieres;
  TXiEleve& FEleves;
};

void EnregistrerTableMrv_RelationMatiereEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
