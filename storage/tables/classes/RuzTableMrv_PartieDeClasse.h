#pragma once

// The stored form of the table "PARTIEDECLASSE": the parts a class is cut
// into. A part generated per subject stores the subject's ident; whether a
// part is a ghost is never stored. Every base holds the empty class part.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPartieDeClasse {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Effectif = 0;
  bool HorsEnseignement = false;
  uint32_t IdentClasse = 0;
  uint32_t IdentPartition = 0;
  uint32_t IdentDivisionGEP = 0;
  std::string NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  uint32_t ValeurGeneration = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPartieDeClasse, (),
                      (Ident, Nom, Effectif, HorsEnseignement, IdentClasse, IdentPartition,
                       IdentDivisionGEP, NomDivisionGEP, GenerationAutomatique, ValeurGeneration))

class TRuzPartieDeClasse : public TRuzXiMrvType<TXiPartieDeClasse, TypeRuzPartieDeClasse> {
  CALVANE_CLASSE(TRuzPartieDeClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPartieDeClasse& ARuz, TypePartieDeClasse& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePartieDeClasse& AArticle, TypeRuzPartieDeClasse& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The class-part service is not in this program yet: the empty part is made
// on the table itself.
class TGestionnaireArticlesInitiauxPartieDeClasse : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxPartieDeClasse(TXiPartieDeClasse& ATable, TRuzBaseMrv& ABase)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  // The part of no partition with an empty name, of the empty class.
  void CreerArticlesPrealables(bool ACreationInterdite);

 private:
  TXiPartieDeClasse& FTable;
  TRuzBaseMrv& FBase;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPartieDeClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_PartieDeClasse();

}  // namespace calvane
