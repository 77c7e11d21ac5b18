/*
 * Keeps the places where a class council is unavailable, one table row per range. Callers either
 * work on rows by number or on a whole council; the council-wide calls pass EnleverPlage or
 * AjouterPlage a set of callbacks that read the table and write back through this service's own
 * Creer and Supprimer. The list variants hand the single-row method to a shared helper that takes
 * the row numbers and the caller's option. The class adds no field of its own: the data is reached
 * through Base() at each call.
 */
#include "services/structure/ImplServiceMrv_IndisponibiliteConseil.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "services/structure/PlagesDePlaces.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiIndisponibiliteConseil& Indisponibilites(TBaseXi& ABase) {
  return TableDeBase<TXiIndisponibiliteConseil>(ABase);
}

// The council's ranges, as rows of the unavailabilities made and deleted by the service.
TPlagesDePlaces PlagesDuConseil(TServiceIndisponibiliteConseil& AService, uint32_t AConseil) {
  // The callbacks hold the service by reference and the council number by value, so the returned
  // set may outlive this function's arguments but not the service itself. Each one looks the table
  // up again when it runs.
  return {
      .Lignes = [&AService,
                 AConseil] { return Indisponibilites(AService.Base()).NumerosDeConseil(AConseil); },
      .Plage =
          [&AService](uint32_t ALigne) {
            // The reference points into the table, so the two bounds are copied into the pair
            // before any row is changed or deleted.
            const TypeIndisponibiliteConseil& ligne =
                Indisponibilites(AService.Base()).Donnees(ALigne);
            return std::pair{ligne.PlaceDebut, ligne.PlaceFin};
          },
      .Creer =
          [&AService, AConseil](uint32_t ADebut, uint32_t AFin) {
            // Creer insists on an output for the new number; the range code has no use for it, so
            // it is dropped here.
            uint32_t cree = 0;
            AService.Creer(AConseil, ADebut, AFin, cree);
          },
      .Supprimer = [&AService](uint32_t ALigne) { AService.Supprimer(ALigne); }};
}

}  // namespace

void TServiceIndisponibiliteConseil::CreerSurModele(
    TypeIndisponibiliteConseil& AIndisponibiliteConseil, uint32_t& ANumeroCree) {
  // The caller's record goes to the table as received, whereas Creer starts from NouvelArticle and
  // sets three fields.
  ANumeroCree = Indisponibilites(Base()).Creer(AIndisponibiliteConseil);
}

void TServiceIndisponibiliteConseil::Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut,
                                           uint32_t APlaceFin, uint32_t& ANumeroCree) {
  TXiIndisponibiliteConseil& indisponibilites = Indisponibilites(Base());
  // Starting from NouvelArticle leaves the fields not set below at the values the table gives a
  // new row.
  TypeIndisponibiliteConseil indisponibilite = indisponibilites.NouvelArticle();
  indisponibilite.NumeroConseil = ANumeroConseil;
  indisponibilite.PlaceDebut = APlaceDebut;
  indisponibilite.PlaceFin = APlaceFin;
  ANumeroCree = indisponibilites.Creer(indisponibilite);
}

void TServiceIndisponibiliteConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil,
                                                    uint32_t APlaceDebut, uint32_t APlaceFin) {
  // Both bounds change in a single edit, so one is not written without the other.
  ModifierChampService(*this, Indisponibilites(Base()), ANumeroIndisponibiliteConseil,
                       [&](TypeIndisponibiliteConseil& AIndisponibilite) {
                         AIndisponibilite.PlaceDebut = APlaceDebut;
                         AIndisponibilite.PlaceFin = APlaceFin;
                       });
}

TRef<IResultat> TServiceIndisponibiliteConseil::ModifierPlacesTableau(
    const std::vector<uint32_t>& ATableauIndisponibilitesConseil, uint32_t APlaceDebut,
    uint32_t APlaceFin, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauIndisponibilitesConseil, AOption, Indisponibilites(Base()),
      [&](uint32_t ALigne) { ModifierPlaces(ALigne, APlaceDebut, APlaceFin); }, false);
}

void TServiceIndisponibiliteConseil::EnleverAuConseil(uint32_t ANumeroConseilDeClasse,
                                                      uint32_t AEffaceDebut, uint32_t AEffaceFin) {
  // The council is checked before its ranges are read, since the callbacks themselves never look
  // at the council table.
  TableDeBase<TXiConseilDeClasse>(Base()).VerifierArticleExiste(ANumeroConseilDeClasse, false);
  EnleverPlage(PlagesDuConseil(*this, ANumeroConseilDeClasse), AEffaceDebut, AEffaceFin);
}

void TServiceIndisponibiliteConseil::AjouterAuConseil(uint32_t ANumeroConseilDeClasse,
                                                      uint32_t AAjoutDebut, uint32_t AAjoutFin) {
  // One addition may delete several rows and create another. With 10 to 14 and 18 to 22 stored,
  // adding 12 to 20 has to end as the single range 10 to 22, so these writes belong to one
  // transaction.
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiConseilDeClasse>(Base()).VerifierArticleExiste(ANumeroConseilDeClasse, false);
    AjouterPlage(PlagesDuConseil(*this, ANumeroConseilDeClasse), AAjoutDebut, AAjoutFin);
    return {};
  });
}

void TServiceIndisponibiliteConseil::Supprimer(uint32_t ANumeroIndisponibiliteConseil) {
  TXiIndisponibiliteConseil& indisponibilites = Indisponibilites(Base());
  indisponibilites.VerifierArticleExiste(ANumeroIndisponibiliteConseil, false);
  indisponibilites.Supprimer(ANumeroIndisponibiliteConseil);
}

TRef<IResultat> TServiceIndisponibiliteConseil::SupprimerTableau(
    const std::vector<uint32_t>& ATableauIndisponibilitesConseil,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauIndisponibilitesConseil, AOption, Indisponibilites(Base()),
      [this](uint32_t ALigne) { Supprimer(ALigne); }, false);
}

void TServiceIndisponibiliteConseil::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceIndisponibiliteConseil>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The council table is fetched through the lookup that gives a null pointer when the base lacks
  // it; the service's own table is required.
  DeclarerNumerosArticles(description, NumerosArticlesServiceIndisponibiliteConseil(), RuzBase(),
                          {{"IndisponibiliteConseil", &Indisponibilites(Base())},
                           {"ConseilDeClasse", TableDeBaseSiPresente<TXiConseilDeClasse>(Base())}});
  // This method takes a whole record instead of numbers, so it is declared apart, and the strings
  // must match the method and its parameter as the interface spells them.
  DeclarerArticleService(description, "CreerSurModele", "AIndisponibiliteConseil", RuzBase(),
                         &Indisponibilites(Base()));
}

}  // namespace calvane
