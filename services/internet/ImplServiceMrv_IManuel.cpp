#include "services/internet/ImplServiceMrv_IManuel.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// States of a key the publisher has validated.
constexpr int32_t kStatutCleValidee = 5;
constexpr int32_t kStatutCleValideeDefinitive = 8;

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceIManuel() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroCree", "IManuel"},
      {"ModifierTitre", "ANumeroIManuel", "IManuel"},
      {"ModifierInfos", "ANumeroIManuel", "IManuel"},
      {"ModifierEtat", "ANumeroIManuel", "IManuel"},
      {"Supprimer", "ANumeroIManuel", "IManuel"},
      {"GererStructureEleves", "ANumeroIManuel", "IManuel"},
      {"GererStructureEleves", "ANumeroRessource", "TypeGenreRessource", "AGenreRessource"},
      {"GererStructureElevesTableau", "ATableauIManuels.Elements", "IManuel"},
      {"GererStructureElevesTableau", "ANumeroRessource", "TypeGenreRessource", "AGenreRessource"},
      {"GererCleActivation", "ANumeroIManuel", "IManuel"},
      {"GererCleActivation", "ANumeroProprietaire", "TypeGenreProprietaireIManuel",
       "AGenreProprietaire"}};
  return numeros;
}

}  // namespace

TXiIManuel& TServiceIManuel::Manuels() const {
  return TableDeBase<TXiIManuel>(Base());
}
TXiRelationIManuelProprietaire& TServiceIManuel::Proprietaires() const {
  return TableDeBase<TXiRelationIManuelProprietaire>(Base());
}
TXiRelationIManuelRessource& TServiceIManuel::Ressources() const {
  return TableDeBase<TXiRelationIManuelRessource>(Base());
}

void TServiceIManuel::Creer(uint32_t ANumeroProfesseur, const std::string& ACleActivation,
                            uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  uint32_t cree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeIManuel manuel = Manuels().NouvelArticle();
    manuel.NumeroProfesseur = ANumeroProfesseur;
    cree = Manuels().Creer(manuel);
    GererCleActivation(cree, PIM_Professeur, ANumeroProfesseur, ACleActivation);
    return {};
  });
  ANumeroCree = cree;
}

void TServiceIManuel::ModifierTitre(uint32_t ANumeroIManuel, const std::string& ATitre) {
  ModifierChampService(
      *this, Manuels(), ANumeroIManuel, [&](TypeIManuel& AManuel) { AManuel.Titre = ATitre; },
      true);
}

void TServiceIManuel::ModifierInfos(uint32_t ANumeroIManuel, const std::string& AEAN,
                                    const std::string& ATitre, const std::string& AUrlCouverture,
                                    bool AExistePourEleves) {
  ModifierChampService(
      *this, Manuels(), ANumeroIManuel,
      [&](TypeIManuel& AManuel) {
        AManuel.EAN = AEAN;
        AManuel.Titre = ATitre;
        AManuel.UrlCouverture = AUrlCouverture;
        AManuel.ExistePourEleves = AExistePourEleves;
      },
      true);
}

void TServiceIManuel::ModifierEtat(uint32_t ANumeroIManuel, TDateTime ADateEnvoi, int32_t AStatut) {
  ModifierChampService(
      *this, Manuels(), ANumeroIManuel,
      [&](TypeIManuel& AManuel) {
        AManuel.DateDernierEnvoi = ADateEnvoi;
        AManuel.Statut = AStatut;
      },
      true);
}

void TServiceIManuel::Supprimer(uint32_t ANumeroIManuel) {
  SupprimerArticleService(*this, Manuels(), ANumeroIManuel, [&] {
    for (uint32_t lien : Proprietaires().NumerosDIManuel(ANumeroIManuel))
      Proprietaires().Supprimer(lien);
    for (uint32_t lien : Ressources().NumerosDIManuel(ANumeroIManuel)) Ressources().Supprimer(lien);
  });
}

void TServiceIManuel::GererStructureEleves(bool AAjout, uint32_t ANumeroIManuel,
                                           TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource) {
  Manuels().VerifierArticleExiste(ANumeroIManuel, false);
  if (AAjout) {
    TypeRelationIManuelRessource lien = Ressources().NouvelArticle();
    lien.NumeroIManuel = ANumeroIManuel;
    lien.GenreRessource = AGenreRessource;
    lien.NumeroRessource = ANumeroRessource;
    Ressources().Creer(lien);
    return;
  }
  if (const uint32_t lien =
          Ressources().ChercherRelation(ANumeroIManuel, AGenreRessource, ANumeroRessource))
    Ressources().Supprimer(lien);
}

void TServiceIManuel::GererStructureElevesTableau(bool AAjout,
                                                  const std::vector<uint32_t>& ATableauIManuels,
                                                  TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroRessource,
                                                  TypeOptionOperationTableau AOption) {
  // The result is not the caller's: the operation returns nothing.
  EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(ATableauIManuels, AOption, Ressources(), [&](uint32_t AManuel) {
      GererStructureEleves(AAjout, AManuel, AGenreRessource, ANumeroRessource);
    });
  });
}

void TServiceIManuel::GererCleActivation(uint32_t ANumeroIManuel,
                                         TypeGenreProprietaireIManuel AGenreProprietaire,
                                         uint32_t ANumeroProprietaire,
                                         const std::string& ACleActivation) {
  EnTransaction([&]() -> TRef<IResultat> {
    ChangerCle(ANumeroIManuel, AGenreProprietaire, ANumeroProprietaire, ACleActivation);
    return {};
  });
}

void TServiceIManuel::ChangerCle(uint32_t ANumeroIManuel,
                                 TypeGenreProprietaireIManuel AGenreProprietaire,
                                 uint32_t ANumeroProprietaire, const std::string& ACleActivation) {
  Manuels().VerifierArticleExiste(ANumeroIManuel, false);
  auto& proprietaires = Proprietaires();
  const uint32_t propre =
      proprietaires.ChercherRelation(ANumeroIManuel, AGenreProprietaire, ANumeroProprietaire);
  if (ACleActivation.empty()) {
    if (propre == 0) return;
    if (proprietaires.Donnees(propre).GenreProprietaire == PIM_Professeur)
      throw ExceptionNathanSuppressionCleProfesseur();
    ReinitialiserEtat(ANumeroIManuel);
    proprietaires.Supprimer(propre);
    return;
  }
  if (const uint32_t detenteur = proprietaires.NumeroDeCleActivation(ACleActivation)) {
    const TypeRelationIManuelProprietaire lien = proprietaires.Donnees(detenteur);
    if (lien.GenreProprietaire == AGenreProprietaire &&
        lien.NumeroProprietaire == ANumeroProprietaire)
      return;
    if (lien.GenreProprietaire == PIM_Professeur) throw ExceptionNathanSuppressionCleProfesseur();
    if (lien.Statut == kStatutCleValidee || lien.Statut == kStatutCleValideeDefinitive)
      throw ExceptionNathanModificationCleValidee();
    ReinitialiserEtat(lien.NumeroIManuel);
    proprietaires.Supprimer(detenteur);
  }
  if (propre != 0) {
    TypeRelationIManuelProprietaire lien = proprietaires.Donnees(propre);
    if (lien.CleActivation == ACleActivation) return;
    if (lien.Statut == kStatutCleValidee) throw ExceptionNathanModificationCleValidee();
    ReinitialiserEtat(ANumeroIManuel);
    lien.CleActivation = ACleActivation;
    lien.Statut = TXiRelationIManuelProprietaire::KStatutInitial;
    lien.DateFinValidite = 0;
    proprietaires.Modifier(propre, lien);
    return;
  }
  ReinitialiserEtat(ANumeroIManuel);
  TypeRelationIManuelProprietaire lien = proprietaires.NouvelArticle();
  lien.NumeroIManuel = ANumeroIManuel;
  lien.GenreProprietaire = AGenreProprietaire;
  lien.NumeroProprietaire = ANumeroProprietaire;
  lien.CleActivation = ACleActivation;
  proprietaires.Creer(lien);
}

void TServiceIManuel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceIManuel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceIManuel(), RuzBase(),
      {{"IManuel", &Manuels()}, {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())}});
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceIManuel(), RuzBase(),
                                    "TypeGenreRessource",
                                    TablesDuGenre<TypeGenreRessource>(Base()));
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceIManuel(), RuzBase(),
                                    "TypeGenreProprietaireIManuel",
                                    TablesDuGenre<TypeGenreProprietaireIManuel>(Base()));
}

}  // namespace calvane
