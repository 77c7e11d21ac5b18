/*
 * Edits, moves and deletes division rows in the table that Divisions returns. One macro writes the
 * single-field setters, and the array setters call them number by number, so a reference check
 * written once serves both forms. Deletion does the most work: Supprimer detaches the rows that
 * point at the division through their own services, removes its links and service rows, then the
 * division itself, inside one transaction. Supprimer and SupprimerTableau call each other, because
 * a whole division takes its parts with it. The transfer tries the establishment setter first and
 * hands what it could not move to SupprimerTableau.
 */
#include "services/referentiels/ImplServiceMrv_DivisionGEP.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceEleveGEPDirect.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/ServiceMrv_RelationDivisionMEFGEP.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_RelationGroupeDivisionGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// Looked up from the base at each use; the service keeps no table reference of its own between
// calls.
TXiDivisionGEP& Divisions(TBaseXi& ABase) {
  return TableDeBase<TXiDivisionGEP>(ABase);
}

}  // namespace

// ANumeroCree is written only once Creer has returned, so an exception leaves the caller's
// variable as it was.
void TServiceDivisionGEP::CreerSurModele(TypeDivisionGEP& ADivisionGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Divisions(Base()).Creer(ADivisionGEP);
}

// Writes one setter per use. Verification is pasted in as a statement ahead of the update, so a
// check that throws leaves the division unchanged. The macro splits its arguments at commas
// outside parentheses: a check whose template argument list contains a comma must be wrapped in
// parentheses.
#define CALVANE_DIVISION_CHAMP(Operation, TypeValeur, Parametre, Champ, Verification)       \
  void TServiceDivisionGEP::Operation(uint32_t ANumeroDivisionGEP, TypeValeur Parametre) {  \
    Verification;                                                                           \
    ModifierChampService(*this, Divisions(Base()), ANumeroDivisionGEP,                      \
                         [&](TypeDivisionGEP& ADivision) { ADivision.Champ = Parametre; }); \
  }
// Fields that refer to no other row pass (void)0, an empty statement, as their check. The teacher
// and contract checks pass true where the establishment check passes false, which is the
// difference that makes the establishment compulsory.
CALVANE_DIVISION_CHAMP(ModifierNom, const std::string&, ANom, Nom, (void)0)
CALVANE_DIVISION_CHAMP(ModifierEffectif, uint32_t, AEffectif, Effectif, (void)0)
CALVANE_DIVISION_CHAMP(
    ModifierProfesseurGEP, uint32_t, ANumeroProfPrincipal, NumeroProfPrincipal,
    TableDeBase<TXiProfesseurGEP>(Base()).VerifierArticleExiste(ANumeroProfPrincipal, true))
CALVANE_DIVISION_CHAMP(ModifierTraite, bool, ATraite, Traite, (void)0)
CALVANE_DIVISION_CHAMP(ModifierANFF, const std::string&, AANFF, ANFF, (void)0)
// A division always belongs to an establishment.
CALVANE_DIVISION_CHAMP(ModifierEtablissementBase, uint32_t, ANumeroEtablissementBase,
                       NumeroEtablissementBase,
                       TableDeBase<TXiEtablissementBase>(Base()).VerifierArticleExiste(
                           ANumeroEtablissementBase, false))
CALVANE_DIVISION_CHAMP(ModifierContrat, uint32_t, ANumeroContrat, NumeroContrat,
                       TableDeBase<TXiContrat>(Base()).VerifierArticleExiste(ANumeroContrat, true))
#undef CALVANE_DIVISION_CHAMP

TRef<IResultat> TServiceDivisionGEP::ModifierProfesseurGEPTableau(
    const std::vector<uint32_t>& ATableauDivisionsGEP, uint32_t ANumeroProfPrincipal,
    TypeOptionOperationTableau AOption) {
  // Each number goes through ModifierProfesseurGEP, so the teacher is checked again for each
  // division and a bad teacher number counts as a failure of that element, handled according to
  // AOption.
  return ModifierTableauService(
      ATableauDivisionsGEP, AOption, Divisions(Base()),
      [&](uint32_t ANumero) { ModifierProfesseurGEP(ANumero, ANumeroProfPrincipal); });
}

// Traite names no other row, so unlike the teacher and contract forms the setter called here has
// no reference to check.
TRef<IResultat> TServiceDivisionGEP::ModifierTraiteTableau(
    const std::vector<uint32_t>& ATableauDivisionsGEP, bool ATraite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauDivisionsGEP, AOption, Divisions(Base()),
                                [&](uint32_t ANumero) { ModifierTraite(ANumero, ATraite); });
}

// The array parameter is called ATableauDivisions here, not ATableauDivisionsGEP; DeclarerProxies
// matches parameters by that text and declares it separately.
TRef<IResultat> TServiceDivisionGEP::ModifierContratTableau(
    const std::vector<uint32_t>& ATableauDivisions, uint32_t ANumeroContrat,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauDivisions, AOption, Divisions(Base()),
      [&](uint32_t ANumero) { ModifierContrat(ANumero, ANumeroContrat); });
}

// A division that cannot move is deleted instead; one that can do neither stops the transfer.
void TServiceDivisionGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  TXiDivisionGEP& divisions = Divisions(Base());
  // The numbers are gathered before anything moves, because moving a division changes which
  // establishment it is found under. The set also drops duplicates: a source listed twice still
  // gives each division once.
  std::set<uint32_t> concernees;
  for (const uint32_t source : ATableauEtablissements)
    for (const uint32_t division : divisions.DivisionsGEPDeEtablissement(source))
      concernees.insert(division);
  // Failed moves are kept for a single SupprimerTableau call after the loop, which lets that
  // method put parts ahead of whole divisions across the entire group.
  std::vector<uint32_t> echecs;
  for (const uint32_t division : concernees) {
    try {
      // The setter checks the destination for each division. If the destination does not exist,
      // each move fails and all the divisions gathered go on to deletion, so callers must pass a
      // valid establishment.
      ModifierEtablissementBase(division, ANumeroEtablissementDest);
    } catch (const std::exception&) {
      // Only the number is kept; the reason for the refusal is dropped, and the final exception
      // carries a general message instead.
      echecs.push_back(division);
    }
  }
  if (echecs.empty()) return;
  // Continuing after an error gives each failed division its chance to be deleted before the
  // result is examined. The flag true is passed on as ADeferencerGEP to the classes and class
  // parts.
  const TRef<IResultat> resultat = SupprimerTableau(echecs, true, OOT_ContinuerSiErreur);
  if (resultat && resultat->EstErreur())
    throw EEtapeRefusee(
        "Division GEP non supprimée apres echec de transfert vers un autre établissement");
}

// What names the division loses it, what hangs on it goes, then the row; all or nothing.
void TServiceDivisionGEP::Supprimer(uint32_t ANumeroDivisionGEP, bool ADeferencerGEP) {
  TBaseXi& base = Base();
  TXiDivisionGEP& divisions = Divisions(base);
  divisions.VerifierArticleExiste(ANumeroDivisionGEP, false);
  // A copy taken before the cascade starts; its Partie flag decides further down whether the
  // division has parts to take along.
  const TypeDivisionGEP division = divisions.Donnees(ANumeroDivisionGEP);
  EnTransaction([&]() -> TRef<IResultat> {
    // Pupils are detached through the setter of the division's name, while the other holders below
    // have a number set to 0. VerifierResultat examines the returned result, since an array
    // operation can report its failure there.
    if (const std::vector<uint32_t> eleves =
            TableDeBase<TXiEleve>(base).ElevesDeDivisionGEP(ANumeroDivisionGEP);
        !eleves.empty())
      VerifierResultat(ServiceDe<IServiceEleve>(*this)->ModifierNomDivisionGEPTableau(
          eleves, "", OOT_AnnulerSiErreur));
    auto& elevesGEP = TableDeBase<TXiEleveGEP>(base);
    for (const uint32_t numero : elevesGEP.ElevesGEPDeDivision(ANumeroDivisionGEP)) {
      // Copy, change, write back: the row is altered on a local copy and handed over whole to the
      // direct service, so the other fields keep the values just read.
      TypeEleveGEP eleve = elevesGEP.Donnees(numero);
      eleve.NumeroDivision = 0;
      ServiceDe<IServiceEleveGEPDirect>(*this)->ModifierSurModele(numero, eleve);
    }
    // Classes, then class parts, get division 0 through their own services, which also receive
    // ADeferencerGEP unchanged.
    for (const uint32_t classe :
         TableDeBase<TXiClasse>(base).ClassesDeDivisionGEP(ANumeroDivisionGEP))
      ServiceDe<IServiceClasse>(*this)->ModifierDivisionGEP(classe, 0, ADeferencerGEP);
    for (const uint32_t partie :
         TableDeBase<TXiPartieDeClasse>(base).PartiesDeDivisionGEP(ANumeroDivisionGEP))
      ServiceDe<IServicePartieDeClasse>(*this)->ModifierDivisionGEP(partie, 0, ADeferencerGEP);
    if (const std::vector<uint32_t> liens =
            TableDeBase<TXiRelationDivisionMEFGEP>(base).RelationsDeDivision(ANumeroDivisionGEP);
        !liens.empty())
      VerifierResultat(ServiceDe<IServiceRelationDivisionMEFGEP>(*this)->SupprimerTableau(
          liens, OOT_AnnulerSiErreur));
    auto& groupes = TableDeBase<TXiRelationGroupeDivisionGEP>(base);
    // Only a whole division looks for parts. A part reached from here has Partie set, skips this
    // block and so ends the recursion after one level. For example, deleting a whole division with
    // two parts calls SupprimerTableau once with two numbers, and neither of them searches
    // further.
    if (!division.Partie) {
      std::vector<uint32_t> parties;
      // The parts are found through the group links, so this must run before those links are
      // removed below. The division's own number is filtered out; otherwise it would enter its own
      // deletion again.
      for (const uint32_t partie : groupes.DivisionsDeClassePartie(ANumeroDivisionGEP))
        if (partie != ANumeroDivisionGEP) parties.push_back(partie);
      // A part that cannot go stays, without its link to the division.
      if (!parties.empty()) SupprimerTableau(parties, ADeferencerGEP, OOT_ContinuerSiErreur);
    }
    // Read after the parts have gone, because deleting a part removes the links found for that
    // part; a list taken earlier could name rows that no longer exist.
    if (const std::vector<uint32_t> liens = groupes.RelationsDeDivision(ANumeroDivisionGEP);
        !liens.empty())
      VerifierResultat(ServiceDe<IServiceRelationGroupeDivisionGEP>(*this)->SupprimerTableau(
          liens, OOT_AnnulerSiErreur));
    if (const std::vector<uint32_t> services =
            TableDeBase<TXiServiceGEP>(base).ServicesDeDivisionGEP(ANumeroDivisionGEP);
        !services.empty())
      VerifierResultat(
          ServiceDe<IServiceServiceGEP>(*this)->SupprimerTableau(services, OOT_AnnulerSiErreur));
    // The row goes last, once the references and links above have been dealt with. An exception
    // from an earlier step prevents this line from being reached.
    divisions.Supprimer(ANumeroDivisionGEP);
    return {};
  });
}

// Parts before whole divisions, names in descending order.
TRef<IResultat> TServiceDivisionGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDivisionsGEP, bool ADeferencerGEP,
    TypeOptionOperationTableau AOption) {
  TXiDivisionGEP& divisions = Divisions(Base());
  // The sort key is the pair of Partie and Nom. A number with no row gets false and an empty name
  // instead of an exception, so the sort can finish and the number still reaches the deletion
  // loop.
  const auto cle = [&](uint32_t ANumero) {
    TypeDivisionGEP division;
    if (!divisions.LireArticleSiExistant(ANumero, division)) return std::pair(false, std::string());
    return std::pair(division.Partie, division.Nom);
  };
  // The caller's array is const, so a copy is sorted.
  std::vector<uint32_t> ordre = ATableauDivisionsGEP;
  // The operands are swapped to sort downwards, and true ranks above false. With a whole division
  // 3A and parts 3A1 and 3B1, the order is 3B1, 3A1, 3A. Were 3A first, its cascade could already
  // have deleted 3A1 when that number's turn came. Unknown numbers have the lowest key and come
  // last, and equal keys keep the caller's order.
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](uint32_t AGauche, uint32_t ADroite) { return cle(ADroite) < cle(AGauche); });
  // The option goes both to the transaction wrapper and to the loop, so the two must receive the
  // same value to agree on what a failure does.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ordre, AOption, divisions,
                                   [&](uint32_t ANumero) { Supprimer(ANumero, ADeferencerGEP); });
  });
}

void TServiceDivisionGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDivisionGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  TRuzBase& image = RuzBase();
  const TXiClientServeur_* divisions = &Divisions(base);
  DeclarerArticleService(description, "CreerSurModele", "ADivisionGEP", image, divisions);
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", image, divisions);
  // Walks the interface's own method table, so a method added there with a parameter named exactly
  // ANumeroDivisionGEP is declared without a change here. Array parameters and other names need
  // the explicit entries below.
  for (const TMethodeTable& methode : IServiceDivisionGEP::Table().Methodes)
    for (const auto& parametre : methode.Parametres)
      if (parametre.Nom == "ANumeroDivisionGEP")
        DeclarerNumeroArticleService(description, methode.Nom, "ANumeroDivisionGEP", image,
                                     divisions);
  for (const char* methode :
       {"ModifierProfesseurGEPTableau", "ModifierTraiteTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauDivisionsGEP.Elements", image,
                                 divisions);
  DeclarerNumeroArticleService(description, "ModifierContratTableau", "ATableauDivisions.Elements",
                               image, divisions);
  // The referenced tables are asked for with the SiPresente form, unlike the division table, which
  // the service itself cannot work without.
  for (const char* methode : {"ModifierProfesseurGEP", "ModifierProfesseurGEPTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfPrincipal", image,
                                 TableDeBaseSiPresente<TXiProfesseurGEP>(base));
  DeclarerNumeroArticleService(description, "ModifierEtablissementBase", "ANumeroEtablissementBase",
                               image, TableDeBaseSiPresente<TXiEtablissementBase>(base));
  for (const char* methode : {"ModifierContrat", "ModifierContratTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroContrat", image,
                                 TableDeBaseSiPresente<TXiContrat>(base));
  DeclarerNumeroArticleService(description, "TransfererDEtablissementsVersEtablissement",
                               "ANumeroEtablissementDest", image,
                               TableDeBaseSiPresente<TXiEtablissementBase>(base));
  DeclarerNumeroArticleService(description, "TransfererDEtablissementsVersEtablissement",
                               "ATableauEtablissements.Elements", image,
                               TableDeBaseSiPresente<TXiEtablissementBase>(base));
}

}  // namespace calvane
