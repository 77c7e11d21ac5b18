/*
 * Maintains the national curricula: short setters that each change one field, and a deletion that
 * cascades. Supprimer works in one transaction, first detaching school curricula and mirror
 * pupils, then deleting the division and subject links, and finally the row. The array forms
 * repeat the single operations for each number. DeclarerProxies tells the invocation layer which
 * parameters are row numbers and of which table.
 */
#include "services/referentiels/ImplServiceMrv_MEFGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/gep/ServiceEleveGEPDirect.h"
#include "services/referentiels/ServiceMrv_RelationDivisionMEFGEP.h"
#include "services/relations/ServiceMrv_RelationMatiereMEFGEP.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/MiroirsEleveGEP.h"
#include "services/structure/ServiceMrv_MEF.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Shared access to the curriculum table, taken from the base at each call.
TXiMEFGEP& CursusNationaux(TBaseXi& ABase) {
  return TableDeBase<TXiMEFGEP>(ABase);
}

}  // namespace

void TServiceMEFGEP::CreerSurModele(TypeMEFGEP& AMEFGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CursusNationaux(Base()).Creer(AMEFGEP);
}

// This setter and the ones below share a pattern: ModifierChampService receives the table, the
// number and a lambda that changes one field, so the other fields are not touched here.
void TServiceMEFGEP::ModifierMatricule(uint32_t ANumeroMEFGEP, const std::string& AMatricule) {
  ModifierChampService(*this, CursusNationaux(Base()), ANumeroMEFGEP,
                       [&](TypeMEFGEP& ACursus) { ACursus.Matricule = AMatricule; });
}

void TServiceMEFGEP::ModifierLibelle(uint32_t ANumeroMEFGEP, const std::string& ALibelle) {
  ModifierChampService(*this, CursusNationaux(Base()), ANumeroMEFGEP,
                       [&](TypeMEFGEP& ACursus) { ACursus.Libelle = ALibelle; });
}

void TServiceMEFGEP::ModifierLibelleLong(uint32_t ANumeroMEFGEP, const std::string& ALibelleLong) {
  ModifierChampService(*this, CursusNationaux(Base()), ANumeroMEFGEP,
                       [&](TypeMEFGEP& ACursus) { ACursus.LibelleLong = ALibelleLong; });
}

void TServiceMEFGEP::ModifierEffectif(uint32_t ANumeroMEFGEP, uint32_t AEffectif) {
  ModifierChampService(*this, CursusNationaux(Base()), ANumeroMEFGEP,
                       [&](TypeMEFGEP& ACursus) { ACursus.Effectif = AEffectif; });
}

// The number is written as given, and 0 means no group: the deletion of a group relies on this to
// detach its curricula.
void TServiceMEFGEP::ModifierMEFStat4(uint32_t ANumeroMEFGEP, uint32_t ANumeroMEFStat4) {
  ModifierChampService(*this, CursusNationaux(Base()), ANumeroMEFGEP,
                       [&](TypeMEFGEP& ACursus) { ACursus.NumeroMEFStat4 = ANumeroMEFStat4; });
}

TRef<IResultat> TServiceMEFGEP::ModifierMEFStat4Tableau(
    const std::vector<uint32_t>& ATableauMEFsGEP, uint32_t ANumeroMEFStat4,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauMEFsGEP, AOption, CursusNationaux(Base()),
      [&](uint32_t ACursus) { ModifierMEFStat4(ACursus, ANumeroMEFStat4); });
}

void TServiceMEFGEP::Supprimer(uint32_t ANumeroMEFGEP) {
  TBaseXi& base = Base();
  // Checked before the transaction opens, so an unknown number is refused without any cascade step
  // having run.
  CursusNationaux(base).VerifierArticleExiste(ANumeroMEFGEP, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // The school curricula are kept and only lose their reference, set to 0; the call is skipped
    // when none refers to this one.
    const std::vector<uint32_t> mefs = TableDeBase<TXiMEF>(base).MEFsDeMEFGEP(ANumeroMEFGEP);
    if (!mefs.empty())
      ServiceDe<IServiceMEF>(*this)->ModifierMEFGEPTableau(mefs, 0, OOT_AnnulerSiErreur);
    // The mirror pupils of both years lose it.
    TXiEleveGEP& miroirs = TableDeBase<TXiEleveGEP>(base);
    // Current and previous year are separate fields with separate lookups. A pupil who repeated
    // the curriculum appears in both lists and is updated twice, each pass clearing only its own
    // field.
    ModifierMiroirsEleveGEP(*this, miroirs.ElevesGEPDeMEFGEP(ANumeroMEFGEP),
                            [](TypeEleveGEP& ALigne) { ALigne.InfoAnneeEnCours.NumeroMEFGEP = 0; });
    ModifierMiroirsEleveGEP(
        *this, miroirs.ElevesGEPDeMEFGEPPrecedent(ANumeroMEFGEP),
        [](TypeEleveGEP& ALigne) { ALigne.InfoAnneePrecedente.NumeroMEFGEP = 0; });
    // The member pointer chooses the field compared with the number. In the division links that
    // field is called NumeroMEF, in the subject links NumeroMEFGEP, yet both are searched with the
    // same national curriculum number.
    SupprimerEnTableau<IServiceRelationDivisionMEFGEP>(
        *this, LignesDuChamp<TXiRelationDivisionMEFGEP, &TypeRelationDivisionMEFGEP::NumeroMEF>(
                   base, ANumeroMEFGEP));
    SupprimerEnTableau<IServiceRelationMatiereMEFGEP>(
        *this, LignesDuChamp<TXiRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::NumeroMEFGEP>(
                   base, ANumeroMEFGEP));
    // Last, so that the lookups and updates above run while the curriculum still exists.
    CursusNationaux(base).Supprimer(ANumeroMEFGEP);
    return {};
  });
}

// Each number goes through the full cascade of Supprimer, not a bare removal of the row.
TRef<IResultat> TServiceMEFGEP::SupprimerTableau(const std::vector<uint32_t>& ATableauMEFsGEP,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauMEFsGEP, AOption, CursusNationaux(Base()),
                                 [&](uint32_t ACursus) { Supprimer(ACursus); });
}

void TServiceMEFGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceMEFGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Each entry gives a method, a parameter and a table key. The suffix .Elements marks the items
  // of an array rather than the array itself. The list is not constant because the loop below
  // completes it.
  std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "MEFGEP"},
      {"ModifierMEFStat4Tableau", "ATableauMEFsGEP.Elements", "MEFGEP"},
      {"SupprimerTableau", "ATableauMEFsGEP.Elements", "MEFGEP"},
      {"ModifierMEFStat4", "ANumeroMEFStat4", "MEFStat4GEP"},
      {"ModifierMEFStat4Tableau", "ANumeroMEFStat4", "MEFStat4GEP"},
  };
  for (const char* methode : {"ModifierMatricule", "ModifierLibelle", "ModifierLibelleLong",
                              "ModifierEffectif", "ModifierMEFStat4", "Supprimer"})
    numeros.push_back({methode, "ANumeroMEFGEP", "MEFGEP"});
  // Resolves the table keys used above; a key added to the list needs its table here too.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"MEFGEP", &CursusNationaux(Base())},
                           {"MEFStat4GEP", &TableDeBase<TXiMEFStat4GEP>(Base())}});
  // AMEFGEP is a whole row, not a number, so it is declared apart from the list.
  DeclarerArticleService(description, "CreerSurModele", "AMEFGEP", RuzBase(),
                         &CursusNationaux(Base()));
}

}  // namespace calvane
