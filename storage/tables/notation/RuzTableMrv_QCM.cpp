#include "storage/tables/notation/RuzTableMrv_QCM.h"

#include <array>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/notation/GestionnaireArticlesInitiauxQCM.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSProprietaireQuestionnaireInexistant{
    "RuzTableMrv_QCM_SProprietaireInexistant", 97000, "ProprietaireQuestionnaire inexistant"};

// Teachers, staff and publishers: the kinds that designate a table.
constexpr int64_t kDernierGenreProprietaireQuestionnaire = GPQ_Editeur;

}  // namespace

void TRuzQCM::RuzVersArticle(const TypeRuzQCM& ARuz, TypeQCM& AArticle, uint8_t,
                             TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  const TRuzBaseMrv& base = RuzBaseMrv();
  const std::string detail = ChaineRessource(kSProprietaireQuestionnaireInexistant);
  AArticle.NumeroFichierExterne = IdentVersNumero(base.TableDeClasse<TXiFichierExterne>(),
                                                  ARuz.IdentFichierExterne, true, AErreur);
  AArticle.NumeroAuteur = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreProprietaireQuestionnaire>(), ARuz.GenreAuteur,
      kDernierGenreProprietaireQuestionnaire, ARuz.IdentAuteur, detail, AErreur);
  AArticle.NumeroProprietaire = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreProprietaireQuestionnaire>(), ARuz.GenreProprietaire,
      kDernierGenreProprietaireQuestionnaire, ARuz.IdentProprietaire, detail, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, false, AErreur);
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableDeClasse<TXiNiveau>(), ARuz.IdentNiveau, false, AErreur);
}

void TRuzQCM::ArticleVersRuz(const TypeQCM& AArticle, TypeRuzQCM& ARuz, uint8_t, uint32_t,
                             TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  const TRuzBaseMrv& base = RuzBaseMrv();
  const std::string detail = ChaineRessource(kSProprietaireQuestionnaireInexistant);
  ARuz.IdentFichierExterne = NumeroVersIdent(base.TableDeClasse<TXiFichierExterne>(),
                                             AArticle.NumeroFichierExterne, true, AErreur);
  ARuz.IdentAuteur = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreProprietaireQuestionnaire>(), AArticle.GenreAuteur,
      kDernierGenreProprietaireQuestionnaire, AArticle.NumeroAuteur, detail, AErreur);
  ARuz.IdentProprietaire = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreProprietaireQuestionnaire>(), AArticle.GenreProprietaire,
      kDernierGenreProprietaireQuestionnaire, AArticle.NumeroProprietaire, detail, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, false, AErreur);
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableDeClasse<TXiNiveau>(), AArticle.NumeroNiveau, false, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiQCM*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzQCM, TXiQCM>(APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  auto* qcms = dynamic_cast<TXiQCM*>(base.GetTableFromType(TXiQCM::ClasseStatique()));
  auto* editeurs =
      dynamic_cast<TXiQCMEditeur*>(base.GetTableFromType(TXiQCMEditeur::ClasseStatique()));
  auto* baseMrv = dynamic_cast<TBaseXiMrv*>(&base);
  if (qcms && editeurs) {
    const TRef<TServicesQCMLocaux> services = Creer<TServicesQCMLocaux>(*qcms, *editeurs);
    base.DeclarerGestionnaireArticlesInitiaux(
        TXiQCM::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxQCM>(
                                      *qcms, *editeurs, services, services->ServiceEditeurs(),
                                      [baseMrv, services]() -> TRef<IImportQuestionnaire> {
                                        return Creer<TImportQuestionnaireQCM>(baseMrv, services);
                                      },
                                      baseMrv));
  }
  return table;
}

void EnregistrerRuzTableMrv_QCM() {
  const std::array<TChaineRessource, 1> chaines{kSProprietaireQuestionnaireInexistant};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
