/*
 * Links the base's subjects to national subjects, with creation, deletion and a way to drop only
 * the national side of a link. The methods share one table, found by LiensMatieresGEP, and keep no
 * state in the service. The array forms pass the single-row method as the step for a row, so a
 * rule added to DeferencerGEP or Supprimer holds for both paths. DeclarerProxies describes the
 * row-number parameters to the invocation layer from the list held here.
 */
#include "services/structure/ImplServiceMrv_RelationMatiereMatiereGEP.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesReferentielMrv.h"

namespace calvane {

namespace {

TXiRelationMatiereMatiereGEP& LiensMatieresGEP(TBaseXi& ABase) {
  return TableDeBase<TXiRelationMatiereMatiereGEP>(ABase);
}

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid until the
// program ends. An entry gives a method, one of its parameters and a table label; the labels
// "Table", "Matiere" and "MatiereGEP" have to match those DeclarerProxies maps. For an array, the
// ".Elements" ending designates the numbers inside it.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationMatiereMatiereGEP() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroMatiere", "Matiere"},
      {"Creer", "ANumeroMatiereGEP", "MatiereGEP"},
      {"Creer", "ANumeroCree", "Table"},
      {"DeferencerGEP", "ANumeroRelationMatiereMatiereGEP", "Table"},
      {"DeferencerGEPTableau", "ATableauRelationMatiereMatiereGEPs.Elements", "Table"},
      {"Supprimer", "ANumeroRelationMatiereMatiereGEP", "Table"},
      {"SupprimerTableau", "ATableauRelationMatiereMatiereGEPs.Elements", "Table"},
  };
  return numeros;
}

void TServiceRelationMatiereMatiereGEP::CreerSurModele(
    TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP, uint32_t& ANumeroCree) {
  ANumeroCree = LiensMatieresGEP(Base()).Creer(ARelationMatiereMatiereGEP);
}

void TServiceRelationMatiereMatiereGEP::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP,
                                              const std::string& ACodeMatiereGEP,
                                              const std::string& AMatriculeMatiereGEP,
                                              uint32_t& ANumeroCree) {
  // The callback fills the row before it is created, and fields it does not touch keep their
  // defaults. The code and matricule are stored as given, with no comparison here against the
  // national subject's row.
  ANumeroCree =
      CreerDepuisDefaut(LiensMatieresGEP(Base()), [&](TypeRelationMatiereMatiereGEP& ALien) {
        ALien.NumeroMatiere = ANumeroMatiere;
        ALien.NumeroMatiereGEP = ANumeroMatiereGEP;
        ALien.CodeMatiereGEP = ACodeMatiereGEP;
        ALien.MatriculeMatiereGEP = AMatriculeMatiereGEP;
      });
}

void TServiceRelationMatiereMatiereGEP::DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) {
  // Only the number is cleared; the link, its code and its matricule stay. A link from subject 3
  // to national subject 8 still names subject 3 afterwards, with NumeroMatiereGEP at 0.
  ModifierChampService(
      *this, LiensMatieresGEP(Base()), ANumeroRelationMatiereMatiereGEP,
      [](TypeRelationMatiereMatiereGEP& ALien) { ALien.NumeroMatiereGEP = 0; }, true);
}

TRef<IResultat> TServiceRelationMatiereMatiereGEP::DeferencerGEPTableau(
    const std::vector<uint32_t>& ATableauRelationMatiereMatiereGEPs,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelationMatiereMatiereGEPs, AOption,
                                LiensMatieresGEP(Base()),
                                [this](uint32_t ALien) { DeferencerGEP(ALien); });
}

void TServiceRelationMatiereMatiereGEP::Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) {
  TXiRelationMatiereMatiereGEP& liens = LiensMatieresGEP(Base());
  // Runs before EnTransaction, so a check that raises leaves no transaction to undo.
  liens.VerifierArticleExiste(ANumeroRelationMatiereMatiereGEP, false);
  EnTransaction([&]() -> TRef<IResultat> {
    liens.Supprimer(ANumeroRelationMatiereMatiereGEP);
    return {};
  });
}

TRef<IResultat> TServiceRelationMatiereMatiereGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationMatiereMatiereGEPs,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationMatiereMatiereGEPs, AOption,
                                 LiensMatieresGEP(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationMatiereMatiereGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationMatiereMatiereGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Unlike optional lookups, these three take references, so the base must hold the three tables
  // when the proxies are declared.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationMatiereMatiereGEP(), RuzBase(),
                          {{"Table", &LiensMatieresGEP(Base())},
                           {"Matiere", &TableDeBase<TXiMatiere>(Base())},
                           {"MatiereGEP", &TableDeBase<TXiMatiereGEP>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationMatiereMatiereGEP", RuzBase(),
                         &LiensMatieresGEP(Base()));
}

}  // namespace calvane
