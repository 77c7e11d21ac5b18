#include "services/internet/ImplServiceMrv_PrecisionDroit.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePrecisionDroit() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "APour.NumeroPour", "TypeGenrePrecisionDroitPour", "APour.Genre"},
      {"Creer", "ASur.NumeroSur", "TypeGenrePrecisionDroitSur", "ASur.Genre"},
      {"Creer", "ANumeroCree", "PrecisionDroit"},
      {"ModifierPour", "ANumeroPrecisionDroit", "PrecisionDroit"},
      {"ModifierPour", "APour.NumeroPour", "TypeGenrePrecisionDroitPour", "APour.Genre"},
      {"ModifierTableauPour", "ATableauArticles.Elements", "PrecisionDroit"},
      {"ModifierTableauPour", "APour.NumeroPour", "TypeGenrePrecisionDroitPour", "APour.Genre"},
      {"Supprimer", "ANumeroPrecisionDroit", "PrecisionDroit"},
      {"SupprimerTableau", "ATableauArticles.Elements", "PrecisionDroit"}};
  return numeros;
}

}  // namespace

TXiPrecisionDroit& TServicePrecisionDroit::Precisions() const {
  return TableDeBase<TXiPrecisionDroit>(Base());
}

void TServicePrecisionDroit::Creer(TypeGenrePrecisionDroit AGenre,
                                   const TypePrecisionDroitPour& APour,
                                   const TypePrecisionDroitSur& ASur, uint32_t& ANumeroCree) {
  TypePrecisionDroit precision = Precisions().NouvelArticle();
  precision.Genre = AGenre;
  precision.Pour = APour;
  precision.Sur = ASur;
  ANumeroCree = Precisions().Creer(precision);
}

void TServicePrecisionDroit::ModifierPour(uint32_t ANumeroPrecisionDroit,
                                          const TypePrecisionDroitPour& APour) {
  ModifierChampService(
      *this, Precisions(), ANumeroPrecisionDroit,
      [&](TypePrecisionDroit& APrecision) { APrecision.Pour = APour; }, true);
}

TRef<IResultat> TServicePrecisionDroit::ModifierTableauPour(
    const std::vector<uint32_t>& ATableauArticles, const TypePrecisionDroitPour& APour,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauArticles, AOption, Precisions(),
                                [&](uint32_t APrecision) { ModifierPour(APrecision, APour); });
}

TRef<IResultat> TServicePrecisionDroit::Supprimer(uint32_t ANumeroPrecisionDroit) {
  VerifierArticleSupprimable(*this, Precisions(), ANumeroPrecisionDroit);
  Precisions().Supprimer(ANumeroPrecisionDroit);
  return {};
}

TRef<IResultat> TServicePrecisionDroit::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, Precisions(),
                                 [&](uint32_t APrecision) { Supprimer(APrecision); });
}

void TServicePrecisionDroit::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePrecisionDroit>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServicePrecisionDroit(), RuzBase(),
                          {{"PrecisionDroit", &Precisions()}});
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServicePrecisionDroit(), RuzBase(),
                                    "TypeGenrePrecisionDroitPour",
                                    TablesDuGenre<TypeGenrePrecisionDroitPour>(Base()));
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServicePrecisionDroit(), RuzBase(),
                                    "TypeGenrePrecisionDroitSur",
                                    TablesDuGenre<TypeGenrePrecisionDroitSur>(Base()));
}

}  // namespace calvane
