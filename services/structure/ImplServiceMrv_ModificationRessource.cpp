#include "services/structure/ImplServiceMrv_ModificationRessource.h"

#include <cmath>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

namespace {

// The parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceModificationRessource() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ModificationRessource"},
      {"Creer", "ANumeroRessource", "TypeGenreRessourceEx", "AGenreRessourceEx"},
      {"Creer", "ANumeroCree", "ModificationRessource"},
      {"ModifierDatesModification", "ANumeroModificationRessource", "ModificationRessource"},
      {"ModifierDatesModificationTableau", "ATableauModificationsRessource.Elements",
       "ModificationRessource"},
      {"MarquerModifieeALaDateRessourceDuGenre", "ANumeroRessource", "TypeGenreRessourceEx",
       "AGenreRessourceEx"},
      {"MarquerModifieeALaDateRessourcesDeCours", "ANumeroCours", "Cours"},
      {"Supprimer", "ANumeroModificationRessource", "ModificationRessource"},
      {"SupprimerTableau", "ATableauModificationsRessource.Elements", "ModificationRessource"},
  };
  return numeros;
}

constexpr TypeGenreModificationRessource kGenresModification[] = {gmrZav, gmrZavActualise};

// Sets the day on the weeks 1..52 of the set; true when one of them held another day.
bool DaterSemaines(TypeDatesParSemaine& ADates, const TypeDomaine& ADomaine, TDateTime AJour) {
  bool change = false;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    TDateTime& date = ADates[static_cast<size_t>(semaine - 1)];
    if (std::floor(date) != AJour) change = true;
    date = AJour;
  }
  return change;
}

}  // namespace

// TGestionModificationRessource

void TGestionModificationRessource::DoBufferiser(TypeGenreRessourceEx AGenre, uint32_t ANumero,
                                                 const TypeDomaine& ADomaine,
                                                 TypeGenresModificationRessource AGenres) {
  for (const TypeGenreModificationRessource genre : kGenresModification)
    if (AGenres.Contient(genre) && FBufferModif[genre])
      FBufferModif[genre]->Ajouter(AGenre, ANumero, ADomaine);
}

void TGestionModificationRessource::BufferiserModifRessource(bool& ABufferDejaEnCours) {
  ABufferDejaEnCours = EstModeBufferise();
  if (ABufferDejaEnCours) return;
  for (auto& buffer : FBufferModif) buffer = std::make_unique<TDomaineParRessourceEx>();
}

std::unique_ptr<TDomaineParRessourceEx> TGestionModificationRessource::DetacherBuffer(
    TypeGenreModificationRessource AGenre) {
  return std::move(FBufferModif[AGenre]);
}

// TServiceModificationRessource

TServiceModificationRessource::TServiceModificationRessource(
    TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase),
      FAujourdhui([] { return std::floor(TUtilitaireDateTime::Maintenant()); }) {}

TXiModificationRessource& TServiceModificationRessource::Modifications() const {
  return TableDeBase<TXiModificationRessource>(Base());
}

TDateTime TServiceModificationRessource::Aujourdhui() const {
  return std::floor(FAujourdhui());
}

TGestionModificationRessource* TServiceModificationRessource::Gestion() const {
  return static_cast<TGestionModificationRessource*>(
      Base().ObjetAttache(TGestionModificationRessource::ClasseStatique()));
}

bool TServiceModificationRessource::RessourceExiste(TypeGenreRessourceEx AGenre,
                                                    uint32_t ANumero) const {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  TXiClientServeur_* table = base ? base->TableDeGenreRessourceEx(AGenre) : nullptr;
  return table && table->ArticleExiste(ANumero);
}

void TServiceModificationRessource::CreerSurModele(
    TypeModificationRessource& AModificationRessource, uint32_t& ANumeroCree) {
  ANumeroCree = Modifications().Creer(AModificationRessource);
}

void TServiceModificationRessource::Creer(TypeGenreRessourceEx AGenreRessourceEx,
                                          uint32_t ANumeroRessource,
                                          TypeGenreModificationRessource AGenreModification,
                                          const TypeDomaine& ADomaineTraitement,
                                          uint32_t& ANumeroCree) {
  TypeModificationRessource modification = Modifications().NouvelArticle();
  modification.GenreRessourceEx = AGenreRessourceEx;
  modification.NumeroRessource = ANumeroRessource;
  modification.GenreModification = AGenreModification;
  modification.DatesModification = {};
  DaterSemaines(modification.DatesModification, ADomaineTraitement, Aujourdhui());
  ANumeroCree = Modifications().Creer(modification);
}

void TServiceModificationRessource::ModifierDatesModification(
    uint32_t ANumeroModificationRessource, const TypeDomaine& ADomaineTraitement) {
  TypeModificationRessource modification;
  Modifications().LireArticle(ANumeroModificationRessource, modification);
  // Marking again on the same day writes nothing.
  if (DaterSemaines(modification.DatesModification, ADomaineTraitement, Aujourdhui()))
    Modifications().Modifier(ANumeroModificationRessource, modification);
}

TRef<IResultat> TServiceModificationRessource::ModifierDatesModificationTableau(
    const std::vector<uint32_t>& ATableauModificationsRessource,
    const TypeDomaine& ADomaineTraitement, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauModificationsRessource, AOption, Modifications(),
      [&](uint32_t ANumero) { ModifierDatesModification(ANumero, ADomaineTraitement); }, false);
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourceDuGenre(
    TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
    TypeGenresModificationRessource AGenresModification, const TypeDomaine& ADomaine) {
  if (TGestionModificationRessource* gestion = Gestion(); gestion && gestion->EstModeBufferise()) {
    gestion->DoBufferiser(AGenreRessourceEx, ANumeroRessource, ADomaine, AGenresModification);
    return;
  }
  for (const TypeGenreModificationRessource genre : kGenresModification) {
    if (!AGenresModification.Contient(genre)) continue;
    if (const uint32_t numero =
            Modifications().ModificationDeRessource(AGenreRessourceEx, ANumeroRessource, genre)) {
      ModifierDatesModification(numero, ADomaine);
    } else {
      uint32_t cree = 0;
      Creer(AGenreRessourceEx, ANumeroRessource, genre, ADomaine, cree);
    }
  }
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourcesDeCours(
    uint32_t ANumeroCours, TypeGenresModificationRessource AGenresModification,
    const TypeDomaine& ADomaine) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  for (const uint32_t numero : relations.NumerosDeCours(ANumeroCours)) {
    const TypeRelationCoursRessource& relation = relations.Donnees(numero);
    const TypeDomaine semaines = relation.DomaineRelation * ADomaine;
    if (semaines.EstVide()) continue;
    MarquerModifieeALaDateRessourceDuGenre(
        TXiModificationRessource::GenreExDeGenreRessource(relation.GenreRessource),
        relation.NumeroRessource, AGenresModification, semaines);
  }
}

void TServiceModificationRessource::Supprimer(uint32_t ANumeroModificationRessource) {
  Modifications().VerifierArticleExiste(ANumeroModificationRessource, false);
  Modifications().Supprimer(ANumeroModificationRessource);
}

TRef<IResultat> TServiceModificationRessource::SupprimerTableau(
    const std::vector<uint32_t>& ATableauModificationsRessource,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauModificationsRessource, AOption, Modifications(),
      [this](uint32_t ANumero) { Supprimer(ANumero); }, false);
}

void TServiceModificationRessource::BufferiserModifRessource(bool& ABufferDejaEnCours) {
  TGestionModificationRessource* gestion = Gestion();
  if (!gestion) {
    std::unique_ptr<TGestionModificationRessource> nouvelle =
        CreerPossede<TGestionModificationRessource>();
    gestion = nouvelle.get();
    Base().AttacherObjet(TGestionModificationRessource::ClasseStatique(), nouvelle.release(), true);
  }
  gestion->BufferiserModifRessource(ABufferDejaEnCours);
}

void TServiceModificationRessource::LibererBufferModifRessource(bool ABufferDejaEnCours) {
  if (ABufferDejaEnCours) return;
  TGestionModificationRessource* gestion = Gestion();
  if (!gestion) return;
  for (const TypeGenreModificationRessource genre : kGenresModification) {
    // Detached first: the marks below are written, not buffered again, and the map goes
    // even when a write raises.
    const std::unique_ptr<TDomaineParRessourceEx> marques = gestion->DetacherBuffer(genre);
    if (!marques) return;
    for (const auto& [ressource, semaines] : marques->EnOrdre())
      if (RessourceExiste(ressource.Genre, ressource.Numero))
        MarquerModifieeALaDateRessourceDuGenre(ressource.Genre, ressource.Numero,
                                               TypeGenresModificationRessource{genre}, semaines);
  }
}

void TServiceModificationRessource::DeclarerSerialisateurs(
    IInfoServiceInvocable& ADescription) const {
  DeclarerNumerosArticles(ADescription, NumerosArticlesServiceModificationRessource(), RuzBase(),
                          {{"ModificationRessource", &Modifications()},
                           {"Cours", TableDeBaseSiPresente<TXiCours>(Base())}});
  DeclarerArticleService(ADescription, "CreerSurModele", "AModificationRessource", RuzBase(),
                         &Modifications());
  // A resource's number travels in the table of its extended genre.
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base) return;
  std::vector<TRuzXiClientServeur_*> tables;
  for (int64_t genre = ProfesseurEx; genre <= InvalideEx; ++genre)
    tables.push_back(TableStockeeService(RuzBase(), base->TableDeGenreRessourceEx(genre)));
  for (const char* methode : {"Creer", "MarquerModifieeALaDateRessourceDuGenre"})
    DeclarerSerialisateurNumeroEtGenreArticle(ADescription, methode, "ANumeroRessource", tables,
                                              "AGenreRessourceEx");
}

void TServiceModificationRessource::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceModificationRessource>(false, 10);
  DeclarerSerialisateurs(*proxy->GetInfoServiceInvocable());
}

}  // namespace calvane
