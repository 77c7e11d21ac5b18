#include "services/structure/ImplServiceMrv_PeriodeNotation.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"

namespace calvane {

namespace {

TXiPeriodeNotation& Periodes(TBaseXi& ABase) {
  return TableDeBase<TXiPeriodeNotation>(ABase);
}

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePeriodeNotation() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "PeriodeNotation"},
      {"CreerAvecDates", "ANumeroCree", "PeriodeNotation"},
      {"Modifier", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierLibelle", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierAbreviation", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierDateDebut", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierDateDebutTableau", "ATableauPeriodeNotation.Elements", "PeriodeNotation"},
      {"ModifierDateFin", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierDateFinTableau", "ATableauPeriodeNotation.Elements", "PeriodeNotation"},
      {"ModifierDateDebutEtFin", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"Supprimer", "ANumeroPeriodeNotation", "PeriodeNotation"},
  };
  return numeros;
}

void TServicePeriodeNotation::Creer(const std::string& ALibelle, const std::string& AAbreviation,
                                    TypeGenreNotation AGenreNotation,
                                    TypeNotationTrimestrielle ANotationTrimestrielle,
                                    TypeNotationSemestrielle ANotationSemestrielle,
                                    bool AModifiable, uint32_t& ANumeroCree) {
  CreerAvecDates(ALibelle, AAbreviation, AGenreNotation, ANotationTrimestrielle,
                 ANotationSemestrielle, AModifiable, 0, 0, ANumeroCree);
}

void TServicePeriodeNotation::CreerAvecDates(const std::string& ALibelle,
                                             const std::string& AAbreviation,
                                             TypeGenreNotation AGenreNotation,
                                             TypeNotationTrimestrielle ANotationTrimestrielle,
                                             TypeNotationSemestrielle ANotationSemestrielle,
                                             bool AModifiable, TDateTime ADateDebut,
                                             TDateTime ADateFin, uint32_t& ANumeroCree) {
  // A period left without its classes would be reported refused yet stay: it is made with
  // its class links or not at all.
  EnTransaction([&]() -> TRef<IResultat> {
    TXiPeriodeNotation& periodes = Periodes(Base());
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.Abreviation = AAbreviation;
    periode.InfosPeriodeNotation.GenreNotation = AGenreNotation;
    // Only the position of the period's own kind is taken; the other keeps its default.
    if (AGenreNotation == Trimestrielle)
      periode.InfosPeriodeNotation.NotationTrimestrielle = ANotationTrimestrielle;
    if (AGenreNotation == Semestrielle)
      periode.InfosPeriodeNotation.NotationSemestrielle = ANotationSemestrielle;
    periode.Modifiable = AModifiable;
    periode.DateDebut = ADateDebut;
    periode.DateFin = ADateFin;
    ANumeroCree = periodes.Creer(periode);
    // Every class gets the new period once.
    auto* classes = TableDeBaseSiPresente<TXiClasse>(Base());
    auto* liens = TableDeBaseSiPresente<TXiRelationPeriodeNotationClasse>(Base());
    if (!classes || !liens) return {};
    for (const uint32_t classe : classes->ListeNumeros()) {
      if (liens->ChercherParClasseEtPeriode(classe, ANumeroCree) != 0) continue;
      uint32_t lien = 0;
      ServiceDe<IServiceRelationPeriodeNotationClasse>(*this)->Creer(ANumeroCree, classe, lien);
    }
    return {};
  });
}

void TServicePeriodeNotation::Modifier(uint32_t ANumeroPeriodeNotation,
                                       TypePeriodeNotation& APeriodeNotation) {
  ModifierArticleService(*this, Periodes(Base()), ANumeroPeriodeNotation, APeriodeNotation, false);
}

void TServicePeriodeNotation::ModifierLibelle(uint32_t ANumeroPeriodeNotation,
                                              const std::string& ALibelle) {
  ModifierChampService(
      *this, Periodes(Base()), ANumeroPeriodeNotation,
      [&](TypePeriodeNotation& APeriode) { APeriode.Libelle = ALibelle; }, true);
}

void TServicePeriodeNotation::ModifierAbreviation(uint32_t ANumeroPeriodeNotation,
                                                  const std::string& AAbreviation) {
  ModifierChampService(
      *this, Periodes(Base()), ANumeroPeriodeNotation,
      [&](TypePeriodeNotation& APeriode) { APeriode.Abreviation = AAbreviation; }, true);
}

void TServicePeriodeNotation::ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADate) {
  ModifierChampService(*this, Periodes(Base()), ANumeroPeriodeNotation,
                       [&](TypePeriodeNotation& APeriode) { APeriode.DateDebut = ADate; });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDateDebutTableau(
    const std::vector<uint32_t>& ATableauPeriodeNotation, TDateTime ADate,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauPeriodeNotation, AOption, Periodes(Base()),
      [&](uint32_t APeriode) { ModifierDateDebut(APeriode, ADate); }, false);
}

void TServicePeriodeNotation::ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADate) {
  ModifierChampService(*this, Periodes(Base()), ANumeroPeriodeNotation,
                       [&](TypePeriodeNotation& APeriode) { APeriode.DateFin = ADate; });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDateFinTableau(
    const std::vector<uint32_t>& ATableauPeriodeNotation, TDateTime ADate,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauPeriodeNotation, AOption, Periodes(Base()),
      [&](uint32_t APeriode) { ModifierDateFin(APeriode, ADate); }, false);
}

void TServicePeriodeNotation::ModifierDateDebutEtFin(uint32_t ANumeroPeriodeNotation,
                                                     TDateTime ADateDebut, TDateTime ADateFin) {
  ModifierChampService(*this, Periodes(Base()), ANumeroPeriodeNotation,
                       [&](TypePeriodeNotation& APeriode) {
                         APeriode.DateDebut = ADateDebut;
                         APeriode.DateFin = std::max(ADateDebut, ADateFin);
                       });
}

void TServicePeriodeNotation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePeriodeNotation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServicePeriodeNotation(), RuzBase(),
                          {{"PeriodeNotation", &Periodes(Base())}});
  DeclarerArticleService(description, "Modifier", "APeriodeNotation", RuzBase(), &Periodes(Base()));
}

}  // namespace calvane
