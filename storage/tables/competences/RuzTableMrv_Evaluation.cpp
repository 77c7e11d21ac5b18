#include "storage/tables/competences/RuzTableMrv_Evaluation.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 2> kChainesEvaluation = {{
    {"RuzTableMrv_Evaluation_SIndividuInexistant", 86500, "Individu inexistant"},
    {"RuzTableMrv_Evaluation_SRessourceInexistante", 86501, "Ressource inexistante"},
}};

// Current evaluations are written by teachers and staff only; the history
// also keeps those who have left.
bool AuteurEvaluationAccepte(TypeGenreIndividuAuteur AGenre, bool AHistorique) {
  switch (AGenre) {
    case GIA_Personnel:
    case GIA_Professeur:
      return true;
    case GIA_ProfesseurHistorique:
    case GIA_PersonnelHistorique:
      return AHistorique;
    default:
      return false;
  }
}

TXiClientServeur_* TableRessourceEvaluation(const TRuzXiMrv& ATable, TypeGenreRessource AGenre) {
  if (AGenre == Groupe) return ATable.RuzBaseMrv().TableDeClasse<TXiGroupe>();
  if (AGenre == Classe) return ATable.RuzBaseMrv().TableDeClasse<TXiClasse>();
  return nullptr;
}

uint32_t AuteurEvaluationVersNumero(const TRuzXiMrv& ATable, TypeGenreIndividuAuteur AGenre,
                                    uint32_t AIdent, bool AHistorique, TRef<IErreur>& AErreur) {
  if (!AuteurEvaluationAccepte(AGenre, AHistorique)) {
    AjouterErreurGenreConversion(true, ATable.GetXi(), ChaineRessource(kChainesEvaluation[0]),
                                 AErreur);
    return 0;
  }
  return ATable.IdentVersNumero(TableIndividuAuteur(ATable.RuzBaseMrv(), AGenre), AIdent, true,
                                AErreur);
}

uint32_t AuteurEvaluationVersIdent(const TRuzXiMrv& ATable, TypeGenreIndividuAuteur AGenre,
                                   uint32_t ANumero, bool AHistorique, TRef<IErreur>& AErreur) {
  if (!AuteurEvaluationAccepte(AGenre, AHistorique)) {
    AjouterErreurGenreConversion(false, ATable.GetXi(), ChaineRessource(kChainesEvaluation[0]),
                                 AErreur);
    return 0;
  }
  return ATable.NumeroVersIdent(TableIndividuAuteur(ATable.RuzBaseMrv(), AGenre), ANumero, true,
                                AErreur);
}

// Every stored form of "EVALUATION" up to Prive; the row's extraction flag is
// set by a read and kept by a replayed modification.
template <class Record>
void CopierEvaluationDepuisRuz(const TRuzXiMrv& ATable, const Record& ARuz,
                               TypeEvaluation& AArticle, uint8_t AMode, TRef<IErreur>& AErreur) {
  const bool extrait = AArticle.EstExtrait;
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.EstExtrait = AMode == TRuzXiMrv::kModeLecture ? true : extrait;
  AArticle.NumeroIndividu =
      AuteurEvaluationVersNumero(ATable, ARuz.GenreIndividu, ARuz.IdentIndividu, false, AErreur);
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.NumeroService =
      ATable.IdentVersNumero(base.TableDeClasse<TXiService>(), ARuz.IdentService, false, AErreur);
  AArticle.NumeroMatiere =
      ATable.IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, false, AErreur);
  if (ARuz.GenreRessource == Groupe || ARuz.GenreRessource == Classe) {
    AArticle.NumeroRessource = ATable.IdentVersNumero(
        TableRessourceEvaluation(ATable, ARuz.GenreRessource), ARuz.IdentRessource, false, AErreur);
  } else {
    AArticle.NumeroRessource = 0;
    AjouterErreurGenreConversion(true, ATable.GetXi(), ChaineRessource(kChainesEvaluation[1]),
                                 AErreur);
  }
}

template <class Record>
void CopierEvaluationVersRuz(const TRuzXiMrv& ATable, const TypeEvaluation& AArticle, Record& ARuz,
                             TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentIndividu = AuteurEvaluationVersIdent(ATable, AArticle.GenreIndividu,
                                                 AArticle.NumeroIndividu, false, AErreur);
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  ARuz.IdentService = ATable.NumeroVersIdent(base.TableDeClasse<TXiService>(),
                                             AArticle.NumeroService, false, AErreur);
  ARuz.IdentMatiere = ATable.NumeroVersIdent(base.TableDeClasse<TXiMatiere>(),
                                             AArticle.NumeroMatiere, false, AErreur);
  if (AArticle.GenreRessource == Groupe || AArticle.GenreRessource == Classe) {
    ARuz.IdentRessource =
        ATable.NumeroVersIdent(TableRessourceEvaluation(ATable, AArticle.GenreRessource),
                               AArticle.NumeroRessource, false, AErreur);
  } else {
    ARuz.IdentRessource = 0;
    AjouterErreurGenreConversion(false, ATable.GetXi(), ChaineRessource(kChainesEvaluation[1]),
                                 AErreur);
  }
}

}  // namespace

void TRuzEvaluation::RuzVersArticle(const TypeRuzEvaluation& ARuz, TypeEvaluation& AArticle,
                                    uint8_t AMode, TRef<IErreur>& AErreur) {
  CopierEvaluationDepuisRuz(*this, ARuz, AArticle, AMode, AErreur);
}

void TRuzEvaluation::ArticleVersRuz(const TypeEvaluation& AArticle, TypeRuzEvaluation& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  CopierEvaluationVersRuz(*this, AArticle, ARuz, AErreur);
}

void TRuzEvaluationAvant23_0_0::RuzVersArticle(const TypeRuzEvaluationAvant23_0_0& ARuz,
                                               TypeEvaluation& AArticle, uint8_t AMode,
                                               TRef<IErreur>& AErreur) {
  CopierEvaluationDepuisRuz(*this, ARuz, AArticle, AMode, AErreur);
  AArticle.DateOrigine = 0;
}

void TRuzEvaluationAvant23_0_0::ArticleVersRuz(const TypeEvaluation& AArticle,
                                               TypeRuzEvaluationAvant23_0_0& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  CopierEvaluationVersRuz(*this, AArticle, ARuz, AErreur);
}

void TRuzEvaluationHistorique::RuzVersArticle(const TypeRuzEvaluationHistorique& ARuz,
                                              TypeEvaluationHistorique& AArticle, uint8_t AMode,
                                              TRef<IErreur>& AErreur) {
  const bool extrait = AArticle.EstExtrait;
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.EstExtrait = AMode == kModeLecture ? true : extrait;
  AArticle.NumeroIndividu =
      AuteurEvaluationVersNumero(*this, ARuz.GenreIndividu, ARuz.IdentIndividu, true, AErreur);
  TXiClientServeur_* matieres = RuzBaseMrv().TableDeClasse<TXiMatiere>();
  AArticle.NumeroMatiere = IdentVersNumero(matieres, ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroNiveau =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiNiveau>(), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroMatiereLVE = IdentVersNumero(matieres, ARuz.IdentMatiereLVE, false, AErreur);
}

void TRuzEvaluationHistorique::ArticleVersRuz(const TypeEvaluationHistorique& AArticle,
                                              TypeRuzEvaluationHistorique& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentIndividu = AuteurEvaluationVersIdent(*this, AArticle.GenreIndividu,
                                                 AArticle.NumeroIndividu, true, AErreur);
  TXiClientServeur_* matieres = RuzBaseMrv().TableDeClasse<TXiMatiere>();
  ARuz.IdentMatiere = NumeroVersIdent(matieres, AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentNiveau = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiNiveau>(), AArticle.NumeroNiveau,
                                     true, AErreur);
  ARuz.IdentMatiereLVE = NumeroVersIdent(matieres, AArticle.NumeroMatiereLVE, false, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiEvaluation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzEvaluationAvant23_0_0, TXiEvaluation>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzEvaluation, TXiEvaluation>(APremiereVersion, ANom);
}

void EnregistrerRuzTableMrv_Evaluation() {
  DeclarerChainesRessources(kChainesEvaluation);
}

}  // namespace calvane
