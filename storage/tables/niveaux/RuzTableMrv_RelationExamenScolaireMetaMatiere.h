#pragma once

// The stored form of the table "RELATIONEXAMENSCOLAIREMETAMATIERE": the subjects
// of school exams. Unless creation is forbidden, every predefined exam gets
// the tests of the national diploma for the predefined meta-subjects it lacks.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationExamenScolaireMetaMatiere {
  uint32_t Ident = 0;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t Ordre = 0;
  std::string CodeEpreuve;
  uint16_t Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationExamenScolaireMetaMatiere, (),
                      (Ident, IdentExamenScolaire, IdentMetaMatiere, Ordre, CodeEpreuve,
                       Coefficient, Facultatif, NonCalculee))

class TRuzRelationExamenScolaireMetaMatiere
    : public TRuzXiMrvGenerique<TXiRelationExamenScolaireMetaMatiere,
                                TypeRuzRelationExamenScolaireMetaMatiere> {
  CALVANE_CLASSE(TRuzRelationExamenScolaireMetaMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TXiExamenScolaire;
class TXiMetaMatiere;

// The links are created on the table itself (the links' service is not in
// this program); a refused creation is skipped. A link between an exam and a
// meta-subject that already exists is left as it is, so that each load does
// not add the tests again.
class TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere
    : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere(
      TXiRelationExamenScolaireMetaMatiere& ATable, TXiExamenScolaire& AExamens,
      TXiMetaMatiere& AMetaMatieres)
      : FTable(ATable), FExamens(AExamens), FMetaMatieres(AMetaMatieres) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override;

 private:
  TXiRelationExamenScolaireMetaMatiere& FTable;
  TXiExamenScolaire& FExamens;
  TXiMetaMatiere& FMetaMatieres;
};

TRuzXi* InstancierTableStockee(const TXiRelationExamenScolaireMetaMatiere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
