/*
 * Keeps the mirror pupil rows together with the address each one owns and the links that hang on
 * it. Changes take one of two routes: fields of the row go through the lower mirror service, while
 * the work mark and a newly made address number go through EcrireLocalement. Both routes replace a
 * whole row, so a method first reads the stored row, alters its copy and hands that back. The
 * order of calls matters wherever an address is involved: its number must be in the row before the
 * row is compared or rewritten, and an address is deleted only after the row has let go of it.
 */
#include "services/eleves/ImplServiceMrv_EleveGEP.h"

#include <set>

#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/contacts/ServiceCoordonneesMemoire.h"
#include "services/interfaces/gep/ServiceEleveGEPDirect.h"
#include "services/interfaces/gep/ServiceRelationBourseEleveGEP.h"
#include "services/interfaces/gep/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

TXiEleveGEP& Miroirs(TBaseXi& ABase) {
  return TableDeBase<TXiEleveGEP>(ABase);
}

// False for number 0, for a base without the address table and for a number with no row. Callers
// can therefore pass a possibly empty number straight in and take false as nothing to update or
// delete.
bool AdresseVivante(TBaseXi& ABase, uint32_t AAdresse) {
  auto* adresses = TableDeBaseSiPresente<TXiCoordonneesMemoire>(ABase);
  return AAdresse != 0 && adresses != nullptr && adresses->ArticleExiste(AAdresse);
}

// The establishment of a live division; 0 when the number is none.
uint32_t EtablissementDeDivision(TBaseXi& ABase, uint32_t ADivision) {
  auto* divisions = TableDeBaseSiPresente<TXiDivisionGEP>(ABase);
  if (ADivision == 0 || divisions == nullptr || !divisions->ArticleExiste(ADivision)) return 0;
  return divisions->Donnees(ADivision).NumeroEtablissementBase;
}

// Zero means no link and passes unchecked, which is how a division or curriculum is cleared.
// Another number goes to the table's own existence check, and callers run this before they read or
// write the pupil.
template <class X>
void VerifierZeroOuVivant(TBaseXi& ABase, uint32_t ANumero) {
  if (ANumero != 0) TableDeBase<X>(ABase).VerifierArticleExiste(ANumero, false);
}

}  // namespace

void TServiceEleveGEP::EcrireLocalement(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  TXiEleveGEP& miroirs = Miroirs(Base());
  TypeEleveGEP ligne = AEleveGEP;
  // The identifier comes from the stored row, so whatever the caller's copy holds there cannot
  // replace it.
  ligne.Ident = miroirs.Donnees(ANumeroEleveGEP).Ident;
  // A refusal would otherwise pass for a success with the mark or the address lost.
  if (!miroirs.TCustomXi::Modifier(ANumeroEleveGEP, &ligne))
    throw EExceptionModificationImpossible();
}

template <class F>
void TServiceEleveGEP::ModifierParDirect(uint32_t ANumeroEleveGEP, F&& AChangement) {
  TypeEleveGEP eleve;
  // The full row is loaded first because the lower service receives a complete model: fields that
  // AChangement leaves alone go back with their stored values.
  Miroirs(Base()).LireArticle(ANumeroEleveGEP, eleve);
  AChangement(eleve);
  ServiceDe<IServiceEleveGEPDirect>(*this)->ModifierSurModele(ANumeroEleveGEP, eleve);
}

void TServiceEleveGEP::CreerSurModele(TypeEleveGEP& AEleveGEP, TypeCoordonnees& ACoordonnees,
                                      uint32_t& ANumeroCree) {
  TBaseXi& base = Base();
  auto* divisions = TableDeBaseSiPresente<TXiDivisionGEP>(base);
  // A live division decides the establishment and overrides the caller's value. With division 7
  // belonging to establishment 3, a model arriving with establishment 5 is created with 3; if
  // division 7 is not live, the 5 stays.
  if (AEleveGEP.NumeroDivision != 0 && divisions != nullptr &&
      divisions->ArticleExiste(AEleveGEP.NumeroDivision))
    AEleveGEP.NumeroEtablissementBase = EtablissementDeDivision(base, AEleveGEP.NumeroDivision);
  // The row is made first, since its number is needed for the local write at the end. The address
  // comes next and puts its number in the model, and only then does EcrireLocalement attach it to
  // the row.
  ServiceDe<IServiceEleveGEPDirect>(*this)->CreerSurModele(AEleveGEP, ANumeroCree);
  ServiceDe<IServiceCoordonneesMemoire>(*this)->CreerMemoireSurModele(
      ACoordonnees, AEleveGEP.NumeroCoordonneesMemoire);
  EcrireLocalement(ANumeroCree, AEleveGEP);
}

void TServiceEleveGEP::ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) {
  TBaseXi& base = Base();
  TXiEleveGEP& miroirs = Miroirs(base);
  miroirs.VerifierReferences(&AEleveGEP);
  const uint32_t adresse = AEleveGEP.NumeroCoordonneesMemoire;
  // One address serves one mirror pupil. The row being changed is left out of the search, so
  // saving it with its present address is accepted, while an address held by another row raises
  // before anything is written.
  if (AdresseVivante(base, adresse))
    for (const uint32_t autre : miroirs.ElevesGEPDeCoordonneesMemoire(adresse))
      if (autre != ANumeroEleveGEP)
        throw EArgumentInvalide("Modification impossible : adresse déjà référencée");
  // The old address number has to be read now, because the rewrite below replaces it.
  TypeEleveGEP stocke;
  miroirs.LireArticle(ANumeroEleveGEP, stocke);
  // Holds the address to delete afterwards, or 0 if there is none. Stored 12 and new 15 give 12;
  // stored 12 and new 0 also give 12; stored 12 and new 12 give 0, which AdresseVivante rejects.
  const uint32_t ancienne =
      stocke.NumeroCoordonneesMemoire != adresse ? stocke.NumeroCoordonneesMemoire : 0;
  // The rewrite comes before the deletion, so a refusal raised here leaves the old address in
  // place.
  ServiceDe<IServiceEleveGEPDirect>(*this)->ModifierSurModele(ANumeroEleveGEP, AEleveGEP);
  // An address the row no longer uses does not outlive the change.
  if (AdresseVivante(base, ancienne))
    ServiceDe<IServiceCoordonneesMemoire>(*this)->SupprimerMemoire(ancienne);
}

void TServiceEleveGEP::ModifierAvecCoordonneesSurModele(uint32_t ANumeroEleveGEP,
                                                        TypeEleveGEP& AEleveGEP,
                                                        TypeCoordonnees& ACoordonnees) {
  // The address is handled first because this may create one and change the number in the row.
  // That number then replaces the one in the caller's model, so ModifierSurModele sees no change
  // of address and does not delete the one just written.
  ModifierCoordonnees(ANumeroEleveGEP, ACoordonnees);
  AEleveGEP.NumeroCoordonneesMemoire =
      Miroirs(Base()).Donnees(ANumeroEleveGEP).NumeroCoordonneesMemoire;
  ModifierSurModele(ANumeroEleveGEP, AEleveGEP);
}

void TServiceEleveGEP::ModifierCoordonnees(uint32_t ANumeroEleveGEP,
                                           TypeCoordonnees& ACoordonnees) {
  TypeEleveGEP eleve;
  Miroirs(Base()).LireArticle(ANumeroEleveGEP, eleve);
  const TRef<IServiceCoordonneesMemoire> adresses = ServiceDe<IServiceCoordonneesMemoire>(*this);
  // A live address is changed in place and the pupil row is not touched. Otherwise, whether the
  // number is 0 or points to no row, a new address is made and its number stored locally.
  if (AdresseVivante(Base(), eleve.NumeroCoordonneesMemoire)) {
    adresses->ModifierMemoireSurModele(eleve.NumeroCoordonneesMemoire, ACoordonnees);
    return;
  }
  adresses->CreerMemoireSurModele(ACoordonnees, eleve.NumeroCoordonneesMemoire);
  EcrireLocalement(ANumeroEleveGEP, eleve);
}

void TServiceEleveGEP::ModifierIdPrv(uint32_t ANumeroEleveGEP, uint32_t AIdPrv) {
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) { AEleve.IdPrv = AIdPrv; });
}

void TServiceEleveGEP::ModifierDivisionGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroDivision) {
  VerifierZeroOuVivant<TXiDivisionGEP>(Base(), ANumeroDivision);
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) {
    AEleve.NumeroDivision = ANumeroDivision;
    // Clearing the division keeps the establishment: a pupil of establishment 3 moved to division
    // 0 stays in 3. A division other than 0 has passed the check above, so its establishment can
    // be read.
    if (ANumeroDivision != 0)
      AEleve.NumeroEtablissementBase = EtablissementDeDivision(Base(), ANumeroDivision);
  });
}

void TServiceEleveGEP::ModifierMEFGEPAnneeEnCours(uint32_t ANumeroEleveGEP,
                                                  uint32_t ANumeroMEFGEP) {
  VerifierZeroOuVivant<TXiMEFGEP>(Base(), ANumeroMEFGEP);
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) {
    AEleve.InfoAnneeEnCours.NumeroMEFGEP = ANumeroMEFGEP;
  });
}

void TServiceEleveGEP::ModifierMEFGEPAnneePrecedente(uint32_t ANumeroEleveGEP,
                                                     uint32_t ANumeroMEFGEP) {
  VerifierZeroOuVivant<TXiMEFGEP>(Base(), ANumeroMEFGEP);
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) {
    AEleve.InfoAnneePrecedente.NumeroMEFGEP = ANumeroMEFGEP;
  });
}

void TServiceEleveGEP::ModifierNomClasse(uint32_t ANumeroEleveGEP, const std::string& ANomClasse) {
  // The class name belongs to the previous year's information; nothing of the current year
  // changes.
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) {
    AEleve.InfoAnneePrecedente.NomClasse = ANomClasse;
  });
}

void TServiceEleveGEP::ModifierEtablissementBase(uint32_t ANumeroEleveGEP,
                                                 uint32_t ANumeroEtablissementBase) {
  // Only the establishment is set. The division stays as it is and is not consulted, unlike in
  // ModifierDivisionGEP, where the division brings its establishment along.
  ModifierChampService(*this, Miroirs(Base()), ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) {
    AEleve.NumeroEtablissementBase = ANumeroEtablissementBase;
  });
}

TRef<IResultat> TServiceEleveGEP::ModifierEtablissementBaseTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissementBase,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Miroirs(Base()), [&](uint32_t AEleve) {
    ModifierEtablissementBase(AEleve, ANumeroEtablissementBase);
  });
}

void TServiceEleveGEP::MarquerATraiter(uint32_t ANumeroEleveGEP) {
  TypeEleveGEP eleve;
  Miroirs(Base()).LireArticle(ANumeroEleveGEP, eleve);
  // The mark is set on a full copy of the row, since EcrireLocalement writes all the fields it is
  // given.
  eleve.ATraiter = true;
  EcrireLocalement(ANumeroEleveGEP, eleve);
}

void TServiceEleveGEP::MarquerTousANePasTraiter() {
  TXiEleveGEP& miroirs = Miroirs(Base());
  for (const uint32_t numero : miroirs.ListeNumeros()) {
    // A listed number may no longer have a row, and Donnees is read just below, so such numbers
    // are passed over.
    if (!miroirs.ArticleExiste(numero)) continue;
    TypeEleveGEP eleve = miroirs.Donnees(numero);
    eleve.ATraiter = false;
    EcrireLocalement(numero, eleve);
  }
}

TRef<IResultat> TServiceEleveGEP::ReinitialiserMEFGEPDeTous(TypeOptionOperationTableau AOption) {
  TXiEleveGEP& miroirs = Miroirs(Base());
  // The numbers are copied before the first change, so the rewrites do not disturb the list being
  // walked. Each pupil is rewritten twice, once per year, with 0 accepted as no curriculum.
  const TypeListeCardinal liste = miroirs.ListeNumeros();
  const std::vector<uint32_t> tous(liste.begin(), liste.end());
  return ModifierTableauService(tous, AOption, miroirs, [&](uint32_t AEleve) {
    ModifierMEFGEPAnneeEnCours(AEleve, 0);
    ModifierMEFGEPAnneePrecedente(AEleve, 0);
  });
}

void TServiceEleveGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  // The set removes repeats: establishments 3 and 3 with pupils 8 and 9 give 8 and 9 once each. It
  // also gathers the pupils before any of them moves, as the transfer changes the very field the
  // search uses.
  std::set<uint32_t> eleves;
  for (const uint32_t etablissement : ATableauEtablissements)
    for (const uint32_t eleve : Miroirs(Base()).ElevesGEPDeEtablissementBase(etablissement))
      eleves.insert(eleve);
  const std::vector<uint32_t> tableau(eleves.begin(), eleves.end());
  // The option asks to carry on past a pupil that fails, so the error is raised only after the
  // whole table has been handled.
  const TRef<IResultat> resultat =
      ModifierEtablissementBaseTableau(tableau, ANumeroEtablissementDest, OOT_ContinuerSiErreur);
  if (resultat && resultat->EstErreur())
    throw EEtapeRefusee("Elève GEP non transferé vers un autre établissement");
}

void TServiceEleveGEP::Supprimer(uint32_t ANumeroEleveGEP) {
  TBaseXi& base = Base();
  EnTransaction([&]() -> TRef<IResultat> {
    // The row is read before the deletions because its address number is still needed once the row
    // is gone.
    TypeEleveGEP eleve;
    Miroirs(base).LireArticle(ANumeroEleveGEP, eleve);
    // The links go before the pupil they refer to. A base without the relation table, or a pupil
    // without links, skips the step.
    if (auto* responsables = TableDeBaseSiPresente<TXiRelationEleveGEPResponsableGEP>(base)) {
      const std::vector<uint32_t> liens = responsables->RelationsDEleveGEPParRang(ANumeroEleveGEP);
      if (!liens.empty())
        ServiceDe<IServiceRelationEleveGEPResponsableGEP>(*this)->SupprimerTableau(
            liens, OOT_AnnulerSiErreur);
    }
    if (auto* bourses = TableDeBaseSiPresente<TXiRelationBourseEleveGEP>(base)) {
      const std::vector<uint32_t> liens = bourses->RelationsDEleveGEP(ANumeroEleveGEP);
      if (!liens.empty())
        ServiceDe<IServiceRelationBourseEleveGEP>(*this)->SupprimerTableau(liens,
                                                                           OOT_AnnulerSiErreur);
    }
    // The row goes before its address, so no remaining row points to the address when it is
    // deleted.
    ServiceDe<IServiceEleveGEPDirect>(*this)->Supprimer(ANumeroEleveGEP);
    if (AdresseVivante(base, eleve.NumeroCoordonneesMemoire))
      ServiceDe<IServiceCoordonneesMemoire>(*this)->SupprimerMemoire(
          eleve.NumeroCoordonneesMemoire);
    return {};
  });
}

TRef<IResultat> TServiceEleveGEP::SupprimerTableau(const std::vector<uint32_t>& ATableauElevesGEP,
                                                   TypeOptionOperationTableau AOption) {
  // The links to guardians and the addresses stay with the lower service's deletion.
  return ServiceDe<IServiceEleveGEPDirect>(*this)->SupprimerTableau(ATableauElevesGEP, AOption);
}

TRef<IResultat> TServiceEleveGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  // The list is taken in full beforehand, as the deletion empties the table it comes from.
  const TypeListeCardinal liste = Miroirs(Base()).ListeNumeros();
  return SupprimerTableau(std::vector<uint32_t>(liste.begin(), liste.end()), AOption);
}

void TServiceEleveGEP::DeclarerProxies() {
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceEleveGEP::IID));
}

}  // namespace calvane
