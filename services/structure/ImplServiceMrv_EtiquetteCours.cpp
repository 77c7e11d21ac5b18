/*
 * Creates, edits and deletes the rows of the course label table, each method handing the table to
 * a shared row helper. The edits finish in NotifierSiUtilisee, which reads the label's course
 * links and sends the timetable notice when there is one. Deletion goes through a cascade table
 * built on the same link lookup. DeclarerProxies registers the interface together with the
 * parameter list that tells which arguments are row numbers.
 */
#include "services/structure/ImplServiceMrv_EtiquetteCours.h"

#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TXiEtiquetteCours& Etiquettes(TBaseXi& ABase) {
  return TableDeBase<TXiEtiquetteCours>(ABase);
}

// Gives the numbers of the link rows, not of the courses. The deletion cascade and the usage test
// both rely on it, so a change here alters both what is deleted and when the listener is told.
std::vector<uint32_t> LiensDEtiquette(TBaseXi& ABase, uint32_t AEtiquette) {
  return TableDeBase<TXiRelationCoursEtiquette>(ABase).RelationsDEtiquette(AEtiquette);
}

// Its course links go in one call.
const TEtapeCascade kEtapesSuppressionEtiquette[] = {
    {&LiensDEtiquette,
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       ServiceDe<IServiceRelationCoursEtiquette>(AService)->SupprimerTableau(ALiens,
                                                                             OOT_AnnulerSiErreur);
     }},
};

}  // namespace

// Methods and parameters are named by text, so the compiler does not catch a rename: an entry must
// be changed along with the interface. The list is built at the first call and lives until the
// program ends, so the reference stays valid.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceEtiquetteCours() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroCree", "Table"},
      {"ModifierSurModele", "ANumeroEtiquetteCours", "Table"},
      {"ModifierRaison", "ANumeroEtiquetteCours", "Table"},
      {"ModifierLibelle", "ANumeroEtiquetteCours", "Table"},
      {"ModifierCode", "ANumeroEtiquetteCours", "Table"},
      {"Supprimer", "ANumeroEtiquetteCours", "Table"},
  };
  return numeros;
}

void TServiceEtiquetteCours::CreerSurModele(TypeEtiquetteCours& AEtiquetteCours,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = Etiquettes(Base()).Creer(AEtiquetteCours);
}

void TServiceEtiquetteCours::Creer(const std::string& ARaison, uint32_t& ANumeroCree) {
  // Only the reason comes from the caller; the other fields keep what CreerDepuisDefaut gives
  // them.
  ANumeroCree = CreerDepuisDefaut(Etiquettes(Base()),
                                  [&](TypeEtiquetteCours& ALigne) { ALigne.Raison = ARaison; });
}

void TServiceEtiquetteCours::ModifierSurModele(uint32_t ANumeroEtiquetteCours,
                                               TypeEtiquetteCours& AEtiquetteCours) {
  ModifierArticleService(*this, Etiquettes(Base()), ANumeroEtiquetteCours, AEtiquetteCours, false);
  // The notice follows the write: if the change throws, nothing is sent for a row that was not
  // modified.
  NotifierSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierRaison(uint32_t ANumeroEtiquetteCours,
                                            const std::string& ARaison) {
  ModifierChampService(
      *this, Etiquettes(Base()), ANumeroEtiquetteCours,
      [&](TypeEtiquetteCours& ALigne) { ALigne.Raison = ARaison; }, true);
  NotifierSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierLibelle(uint32_t ANumeroEtiquetteCours,
                                             TypeGenreRessource AGenreRessource,
                                             const std::string& ALibelle) {
  // A peer's kind indexes the labels: one past the kinds would write outside them.
  if (static_cast<size_t>(AGenreRessource) >= TypeLibellesEtiquettesParGenre::Taille)
    throw EArgumentInvalide("Genre de ressource invalide");
  // Kinds 0 to Taille - 1 reach this point; Taille itself has already thrown, before the table is
  // touched. One label of the row is replaced and those of the other kinds stay.
  ModifierChampService(
      *this, Etiquettes(Base()), ANumeroEtiquetteCours,
      [&](TypeEtiquetteCours& ALigne) { ALigne.Libelles[AGenreRessource] = ALibelle; }, true);
  NotifierSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierCode(uint32_t ANumeroEtiquetteCours,
                                          const std::string& ACode) {
  ModifierChampService(
      *this, Etiquettes(Base()), ANumeroEtiquetteCours,
      [&](TypeEtiquetteCours& ALigne) { ALigne.Code = ACode; }, true);
  NotifierSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::Supprimer(uint32_t ANumeroEtiquetteCours) {
  // The link rows are handled by the cascade step, so they need no separate call from here.
  SupprimerAvecEtapes(*this, Etiquettes(Base()), ANumeroEtiquetteCours,
                      kEtapesSuppressionEtiquette);
}

void TServiceEtiquetteCours::NotifierSiUtilisee(uint32_t AEtiquette) const {
  // One link is enough and their number does not matter. A label without links yields an empty
  // list and stays silent.
  if (!LiensDEtiquette(Base(), AEtiquette).empty()) NotifierChgtZAV(0);
}

void TServiceEtiquetteCours::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEtiquetteCours>(false, 10);
  // The pairs name the methods that take a whole row and the parameter that carries it; like the
  // number list, they must match the interface's spelling.
  DeclarerReferentiel(
      *proxy->GetInfoServiceInvocable(), NumerosArticlesServiceEtiquetteCours(),
      {{"CreerSurModele", "AEtiquetteCours"}, {"ModifierSurModele", "AEtiquetteCours"}}, RuzBase(),
      Etiquettes(Base()));
}

}  // namespace calvane
