#pragma once

// The stored form of the school levels ("NIVEAU"): from 24.0.5 the row as it
// stands, before it the readers of bases written before the per-stage
// orientation options (21, 22) and before the renumbered creation origins;
// and the ten fixed levels.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

enum TypeOrigineCreationNiveauAvant24_0_5 : uint8_t {
  OCN_24_Utilisateur,
  OCN_24_Pre_6EME,
  OCN_24_Pre_5EME,
  OCN_24_Pre_4EME,
  OCN_24_Pre_3EME,
  OCN_24_Pre_2ND,
  OCN_24_Pre_1ERE,
  OCN_24_Pre_TERMINALE,
  OCN_24_Pre_ULIS,
  OCN_24_Util_NonDesigne
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNiveauAvant24_0_5, OCN_24_Utilisateur, OCN_24_Pre_6EME,
                    OCN_24_Pre_5EME, OCN_24_Pre_4EME, OCN_24_Pre_3EME, OCN_24_Pre_2ND,
                    OCN_24_Pre_1ERE, OCN_24_Pre_TERMINALE, OCN_24_Pre_ULIS, OCN_24_Util_NonDesigne)

struct TypeRuzNiveauMorvexAvant24_0_5 {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveauAvant24_0_5 OrigineCreation = OCN_24_Utilisateur;
  std::string Libelle;
  std::string TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandeFamille OptionsDemandeFamille[2] = {};
  TypeOptionsDecisionOrientation OptionsDecisionOrientation[2] = {};
  int32_t NombreMaxDemandeFamille[2] = {};
};
BOOST_DESCRIBE_STRUCT(TypeRuzNiveauMorvexAvant24_0_5, (),
                      (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                       OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

struct TypeRuzNiveauMorvexAvant22_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveauAvant24_0_5 OrigineCreation = OCN_24_Utilisateur;
  std::string Libelle;
  std::string TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandeFamille OptionsDemandeFamille = 0;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation = 0;
  int32_t NombreMaxDemandeFamille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzNiveauMorvexAvant22_0_0, (),
                      (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                       OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

struct TypeRuzNiveauMorvexAvant21_0_0 {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t OrigineCreation = 0;  // an ordinal of TypeOrigineCreationNiveauAvant24_0_5
  std::string TexteInformatif;
  bool PublierTexteInformatif = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzNiveauMorvexAvant21_0_0, (),
                      (Ident, Libelle, OrigineCreation, TexteInformatif, PublierTexteInformatif))

// The origin of a level stored before 24.0.5: the six school years and ULIS
// keep their ordinal, the undesignated level moved to the end, anything else
// is a user's level. Only the low seven bits count.
TypeOrigineCreationNiveau OrigineNiveauAvant24_0_5(uint32_t AOrigineStockee);

#define CALVANE_LECTEUR_NIVEAU_ANCIEN(Classe, Record)                            \
  class Classe : public TRuzXiMrvTypeAncien<TXiNiveau, Record> {                 \
    CALVANE_CLASSE(Classe, TRuzXiMrv)                                            \
                                                                                 \
   public:                                                                       \
    using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;                              \
                                                                                 \
   protected:                                                                    \
    void RuzVersArticle(const Record& ARuz, TypeNiveau& AArticle, uint8_t AMode, \
                        TRef<IErreur>& AErreur) override;                        \
  };

CALVANE_LECTEUR_NIVEAU_ANCIEN(TRuzNiveauMorvexAvant24_0_5, TypeRuzNiveauMorvexAvant24_0_5)
CALVANE_LECTEUR_NIVEAU_ANCIEN(TRuzNiveauMorvexAvant22_0_0, TypeRuzNiveauMorvexAvant22_0_0)
CALVANE_LECTEUR_NIVEAU_ANCIEN(TRuzNiveauMorvexAvant21_0_0, TypeRuzNiveauMorvexAvant21_0_0)

#undef CALVANE_LECTEUR_NIVEAU_ANCIEN

// Ensures the ten fixed levels (sixth form to CAP2), a user's level of the
// fixed label becoming the fixed one; with creation forbidden no row
// changes. Then designates, for each of the ten kinds, its level: the row of
// its origin, else of its label. The level services are not in this program
// yet: changes go to the table itself and are recorded.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxNiveau(TXiNiveau& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiNiveau& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiNiveau*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
