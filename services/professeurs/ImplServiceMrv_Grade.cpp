#include "services/professeurs/ImplServiceMrv_Grade.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiGrade& Grades(TBaseXi& ABase) {
  return TableDeBase<TXiGrade>(ABase);
}

}  // namespace

void TServiceGrade::CreerSurModele(TypeGrade& AGrade, uint32_t& ANumeroCree) {
  ANumeroCree = Grades(Base()).Creer(AGrade);
}

void TServiceGrade::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeGrade grade = Grades(Base()).NouvelArticle();
  grade.Libelle = ALibelle;
  ANumeroCree = Grades(Base()).Creer(grade);
}

void TServiceGrade::ModifierLibelle(uint32_t ANumeroGrade, const std::string& ALibelle) {
  ModifierChampService(
      *this, Grades(Base()), ANumeroGrade, [&](TypeGrade& AGrade) { AGrade.Libelle = ALibelle; },
      true);
}

void TServiceGrade::Supprimer(uint32_t ANumeroGrade) {
  TBaseXi& base = Base();
  SupprimerArticleService(*this, Grades(base), ANumeroGrade, [&] {
    if (const std::vector<uint32_t> professeurs = LignesTellesQue<TXiProfesseur>(
            base, [&](const TypeProfesseur& ALigne) { return ALigne.NumeroGrade == ANumeroGrade; });
        !professeurs.empty())
      ServiceDe<IServiceProfesseur>(*this)->ModifierGradeTableau(professeurs, 0,
                                                                 OOT_AnnulerSiErreur);
  });
}

void TServiceGrade::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Grade"},
      {"Creer", "ANumeroCree", "Grade"},
      {"ModifierLibelle", "ANumeroGrade", "Grade"},
      {"Supprimer", "ANumeroGrade", "Grade"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceGrade>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Grade", &Grades(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AGrade", RuzBase(), &Grades(Base()));
}

}  // namespace calvane
