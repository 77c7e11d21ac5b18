/*
 * Creates, changes, groups and deletes needs in the tables of Base(), along with the links that
 * tie them to forecast services. Single-field changes go through ModifierChampService, and the
 * Tableau variants call the single version for each need. The larger operations run inside
 * EnTransaction and call Creer or Supprimer from there, so transactions nest. Regrouper and
 * SupprimerLeRegroupement are opposites, and both use FilsAAligner to find the child services
 * whose alignment has to follow. Services are read before a need is deleted, because Supprimer
 * takes the links away with the need.
 */
#include "services/previsionnel/ImplServiceMrv_StructureClassePrev.h"

#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"
#include "services/previsionnel/ServiceMrv_RelationStructureServiceClassePrev.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

namespace calvane {

namespace {

// Converts to 4294967195 as an unsigned count, so code that reads NombreStructures has to expect
// this marker and not only small numbers. CreerDeServicePrevPourGenresDuree passes it for the
// needs it makes.
constexpr uint32_t kNombreNonCompte = static_cast<uint32_t>(-101);

}  // namespace

TXiStructureClassePrev& TServiceStructureClassePrev::Besoins() const {
  return TableDeBase<TXiStructureClassePrev>(Base());
}

void TServiceStructureClassePrev::CreerSurModele(TypeStructureClassePrev& AStructureClassePrev,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = Besoins().Creer(AStructureClassePrev);
}

void TServiceStructureClassePrev::Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree,
                                        uint32_t ANombreStructures, uint32_t& ANumeroCree) {
  // Starts from the table's blank article, so fields not assigned below, such as Effectif, keep
  // the values NouvelArticle gives them.
  TypeStructureClassePrev besoin = Besoins().NouvelArticle();
  besoin.NumeroDiscipline = ANumeroDiscipline;
  besoin.GenreDuree = AGenreDuree;
  // The caller's count is ignored for gdpDedoublee: a request for 5 stores 2, and so does the
  // kNombreNonCompte marker. Other kinds store the count as received.
  besoin.NombreStructures = AGenreDuree == gdpDedoublee ? 2 : ANombreStructures;
  ANumeroCree = Besoins().Creer(besoin);
}

void TServiceStructureClassePrev::ModifierDiscipline(uint32_t ANumeroStructureClassePrev,
                                                     uint32_t ANumeroDiscipline) {
  ModifierChampService(
      *this, Besoins(), ANumeroStructureClassePrev,
      [&](TypeStructureClassePrev& ABesoin) { ABesoin.NumeroDiscipline = ANumeroDiscipline; });
}

TRef<IResultat> TServiceStructureClassePrev::ModifierDisciplineTableau(
    const std::vector<uint32_t>& ATableauStructuresClassePrev, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  // Each need goes through ModifierDiscipline, so a rule added to the single change also applies
  // to the batch. AOption tells the helper how to treat errors.
  return ModifierTableauService(
      ATableauStructuresClassePrev, AOption, Besoins(),
      [&](uint32_t ABesoin) { ModifierDiscipline(ABesoin, ANumeroDiscipline); });
}

void TServiceStructureClassePrev::ModifierEffectif(uint32_t ANumeroStructureClassePrev,
                                                   int32_t AEffectif) {
  ModifierChampService(*this, Besoins(), ANumeroStructureClassePrev,
                       [&](TypeStructureClassePrev& ABesoin) { ABesoin.Effectif = AEffectif; });
}

void TServiceStructureClassePrev::ModifierNombreStructures(uint32_t ANumeroStructureClassePrev,
                                                           uint32_t ANombreStructures) {
  ModifierChampService(
      *this, Besoins(), ANumeroStructureClassePrev,
      [&](TypeStructureClassePrev& ABesoin) { ABesoin.NombreStructures = ANombreStructures; });
}

TRef<IResultat> TServiceStructureClassePrev::ModifierNombreStructuresTableau(
    const std::vector<uint32_t>& ATableauStructuresClassePrev, uint32_t ANombreStructures,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauStructuresClassePrev, AOption, Besoins(),
      [&](uint32_t ABesoin) { ModifierNombreStructures(ABesoin, ANombreStructures); });
}

// Makes one need per requested kind of division that the service really has hours of, and links
// each to the service. A disabled service gets none.
void TServiceStructureClassePrev::CreerDeServicePrevPourGenresDuree(
    uint32_t ANumeroServicePrev, TypeGenresDureePrev AGenresDureePrev) {
  auto& services = TableDeBase<TXiServicePrevisionnel>(Base());
  services.VerifierArticleExiste(ANumeroServicePrev, true);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeServicePrevisionnel service;
    services.LireArticle(ANumeroServicePrev, service);
    // With {gdpClasse, gdpReduite} requested and durations of 3 and 0, only the gdpClasse need is
    // created. A kind must pass all three tests: requested, service active, duration not zero.
    for (const TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
      if (!AGenresDureePrev.Contient(genre) || service.Desactive ||
          services.Duree(genre, ANumeroServicePrev).ComparerAvec(0.0) == 0)
        continue;
      uint32_t besoin = 0;
      // The need comes first because the link below is created with its number. The discipline is
      // copied from the service.
      Creer(service.NumeroDiscipline, genre, kNombreNonCompte, besoin);
      uint32_t lien = 0;
      ServiceDe<IServiceRelationStructureServiceClassePrev>(*this)->Creer(besoin,
                                                                          ANumeroServicePrev, lien);
    }
    return {};
  });
}

// Undoes the creation by kind for one service without harming the other services that share a
// need.
void TServiceStructureClassePrev::SupprimerDeServicePrevPourGenresDuree(
    uint32_t ANumeroServicePrev, TypeGenresDureePrev AGenresDureePrev) {
  TableDeBase<TXiServicePrevisionnel>(Base()).VerifierArticleExiste(ANumeroServicePrev, true);
  auto& liens = TableDeBase<TXiRelationStructureServiceClassePrev>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t besoin : liens.StructuresDeService(ANumeroServicePrev)) {
      TypeStructureClassePrev article;
      // A need that can no longer be read, or whose kind was not requested, is left alone.
      if (!Besoins().LireArticleSiExistant(besoin, article) ||
          !AGenresDureePrev.Contient(article.GenreDuree))
        continue;
      // A need shared by several services only loses its link to this one and stays for the
      // others. A need with a single service would be left serving nobody, so it is deleted whole.
      if (requetes.StructureAPlusieursServices(besoin)) {
        const uint32_t lien = liens.RelationDeStructureEtService(besoin, ANumeroServicePrev);
        if (lien != 0)
          ServiceDe<IServiceRelationStructureServiceClassePrev>(*this)->Supprimer(lien);
        else
          Supprimer(besoin);
      } else {
        Supprimer(besoin);
      }
    }
    return {};
  });
}

// The set returns each child once, in ascending number order, even when two of the services share
// it. Callers rely on that order when they take the first child.
std::vector<uint32_t> TServiceStructureClassePrev::FilsAAligner(
    const std::vector<uint32_t>& AServices) const {
  auto& services = TableDeBase<TXiServicePrevisionnel>(Base());
  auto& liens = TableDeBase<TXiRelationServicesPrevisionnels>(Base());
  std::set<uint32_t> fils;
  for (const uint32_t service : AServices) {
    const std::vector<uint32_t> enfants = liens.Fils(service, false).Items();
    for (const uint32_t enfant : enfants) {
      TypeServicePrevisionnel article;
      if (!services.LireArticleSiExistant(enfant, article)) continue;
      // The size counts the children listed for this one service. If service 5 has children 12 (a
      // grouping), 13 and 14, and service 6 has only 20 (a grouping), the result is 13, 14 and 20.
      if (!article.EstRegroupement || enfants.size() == 1) fils.insert(enfant);
    }
  }
  return {fils.begin(), fils.end()};
}

void TServiceStructureClassePrev::Regrouper(
    const std::vector<uint32_t>& ATableauStructuresClassePrev, uint32_t& ANumeroStructure) {
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  // Compatibility is tested before the transaction opens, so a refused list changes nothing.
  if (!requetes.StructuresToutesCompatibles(ATableauStructuresClassePrev))
    throw EArgumentInvalide("Ces besoins ne sont pas regroupables");
  auto& liens = TableDeBase<TXiRelationStructureServiceClassePrev>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t cible = ATableauStructuresClassePrev.front();
    ANumeroStructure = cible;
    // The set drops repeated numbers, so no need is deleted twice. For the list 7, 9, 9, 7 the
    // target is 7 and the set holds 7 and 9.
    const std::set<uint32_t> autres(ATableauStructuresClassePrev.begin() + 1,
                                    ATableauStructuresClassePrev.end());
    std::set<uint32_t> services;
    for (const uint32_t besoin : autres) {
      // The target may be listed again further on; without this test it would be deleted along
      // with the others.
      if (besoin == cible) continue;
      // The services have to be collected before Supprimer, which removes the links they are read
      // from. A service that served two absorbed needs is kept once and linked once below.
      for (const uint32_t service : liens.ServicesDeStructure(besoin)) services.insert(service);
      Supprimer(besoin);
    }
    const TRef<IServiceRelationStructureServiceClassePrev> serviceLiens =
        ServiceDe<IServiceRelationStructureServiceClassePrev>(*this);
    for (const uint32_t service : services) {
      uint32_t lien = 0;
      serviceLiens->Creer(cible, service, lien);
    }
    // Read after the links are created, so the list covers the target's own services and those
    // just taken over.
    const std::vector<uint32_t> fils = FilsAAligner(liens.ServicesDeStructure(cible));
    // With fewer than two children there is nothing to bring together, and the alignments stay as
    // they are.
    if (fils.size() > 1) {
      ServiceDe<IServiceServicePrevisionnel>(*this)->DetacherTableauDAlignement(
          fils, true, OOT_AnnulerSiErreur);
      auto& servicesTable = TableDeBase<TXiServicePrevisionnel>(Base());
      // Read after the detachment above, so these are the alignments the children have at that
      // point. Number 0 and numbers without an article are left out.
      std::set<uint32_t> alignements;
      for (const uint32_t service : fils) {
        const uint32_t alignement = servicesTable.AlignementDeService(service);
        if (alignement != 0 &&
            TableDeBase<TXiAlignementPrevisionnel>(Base()).ArticleExiste(alignement))
          alignements.insert(alignement);
      }
      if (alignements.empty()) throw EOperationNonApplicable("Alignement impossible.");
      // The lowest number becomes the target and the rest are merged into it: from 31, 34 and 40,
      // the target is 31 and the merged list is 34 and 40. The emptiness test above is what makes
      // begin() valid here.
      const uint32_t alignementCible = *alignements.begin();
      const std::vector<uint32_t> fusionnes(std::next(alignements.begin()), alignements.end());
      TypeServicePrevisionnel premier;
      servicesTable.LireArticle(fils.front(), premier);
      TypeClassePrev classe;
      // The proposed colour depends on the level of the class of the lowest-numbered child; level
      // 0 is passed when that class does not exist.
      const uint32_t niveau =
          TableDeBase<TXiClassePrev>(Base()).LireArticleSiExistant(premier.NumeroClassePrev, classe)
              ? classe.NumeroNiveau
              : 0;
      ServiceDe<IServiceAlignementPrevisionnel>(*this)->RegrouperTableauAvecCible(
          fusionnes, alignementCible, requetes.MatiereCommuneDAlignements(fusionnes),
          requetes.CouleurProposeePourNiveau(niveau), OOT_AnnulerSiErreur);
    }
    return {};
  });
}

// Splits a shared need back into separate needs, one for each service that is active and has hours
// of that kind.
void TServiceStructureClassePrev::SupprimerLeRegroupement(uint32_t ANumeroStructureClassePrev) {
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  if (!requetes.StructureAPlusieursServices(ANumeroStructureClassePrev))
    throw EArgumentInvalide("Ce besoin n'est pas un regroupement");
  auto& liens = TableDeBase<TXiRelationStructureServiceClassePrev>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // The kind and the list of services are saved before Supprimer, since neither can be read once
    // the need and its links are gone.
    TypeStructureClassePrev besoin;
    Besoins().LireArticle(ANumeroStructureClassePrev, besoin);
    const std::vector<uint32_t> services = liens.ServicesDeStructure(ANumeroStructureClassePrev);
    Supprimer(ANumeroStructureClassePrev);
    // The new needs take their discipline from their own service and their count from the creation
    // rule. Nothing but the kind is carried over from the deleted need.
    for (const uint32_t service : services)
      CreerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{besoin.GenreDuree});
    const std::vector<uint32_t> fils = FilsAAligner(services);
    // A single child is enough here, unlike in Regrouper, because detaching makes sense for one
    // service alone.
    if (!fils.empty())
      ServiceDe<IServiceServicePrevisionnel>(*this)->DetacherTableauDAlignement(
          fils, true, OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceStructureClassePrev::Supprimer(uint32_t ANumeroStructureClassePrev) {
  Besoins().VerifierArticleExiste(ANumeroStructureClassePrev, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // The links go before the need, so that no link is left pointing to a missing article. The
    // list is read in full first and passed as one batch.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationStructureServiceClassePrev>(Base()).RelationsDeStructure(
            ANumeroStructureClassePrev);
    if (!liens.empty())
      ServiceDe<IServiceRelationStructureServiceClassePrev>(*this)->SupprimerTableau(
          liens, OOT_AnnulerSiErreur);
    Besoins().Supprimer(ANumeroStructureClassePrev);
    return {};
  });
}

// Ties method and parameter names, written as strings, to the tables whose numbers they carry. The
// compiler does not check these strings, so renaming a method or parameter in the interface means
// changing it here too.
void TServiceStructureClassePrev::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceStructureClassePrev>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* besoins = &Besoins();
  DeclarerArticleService(description, "CreerSurModele", "AStructureClassePrev", RuzBase(), besoins);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), besoins);
  for (const char* methode : {"ModifierDiscipline", "ModifierEffectif", "ModifierNombreStructures",
                              "SupprimerLeRegroupement", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroStructureClassePrev", RuzBase(),
                                 besoins);
  // The .Elements suffix designates the numbers inside the array parameter, not the array itself.
  for (const char* methode :
       {"ModifierDisciplineTableau", "ModifierNombreStructuresTableau", "Regrouper"})
    DeclarerNumeroArticleService(description, methode, "ATableauStructuresClassePrev.Elements",
                                 RuzBase(), besoins);
  DeclarerNumeroArticleService(description, "Regrouper", "ANumeroStructure", RuzBase(), besoins);
  const TXiClientServeur_* disciplines = &TableDeBase<TXiDiscipline>(Base());
  for (const char* methode : {"Creer", "ModifierDiscipline", "ModifierDisciplineTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDiscipline", RuzBase(), disciplines);
  const TXiClientServeur_* services = &TableDeBase<TXiServicePrevisionnel>(Base());
  for (const char* methode :
       {"CreerDeServicePrevPourGenresDuree", "SupprimerDeServicePrevPourGenresDuree"})
    DeclarerNumeroArticleService(description, methode, "ANumeroServicePrev", RuzBase(), services);
}

}  // namespace calvane
