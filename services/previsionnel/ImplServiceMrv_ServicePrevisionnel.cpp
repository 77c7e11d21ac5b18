/*
 * Keeps the tree of forecast teaching services in step with what hangs on it: needs, courses,
 * alignments, teachers and links. A father holds the durations and the needs; its children each
 * hold one kind of duration and carry the course and alignment; a grouping is a father whose
 * children are fathers themselves. A change is written to the row inside EnTransaction, passed to
 * the children, then applied to the dependent rows. Rows are read as copies, so the order of
 * writes and fresh reads matters throughout. Tableau methods repeat the single-service method.
 */
#include "services/previsionnel/ImplServiceMrv_ServicePrevisionnel.h"

#include <algorithm>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/previsionnel/ServiceMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/previsionnel/ServiceMrv_RelationStructureServiceClassePrev.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "storage/tables/previsionnel/ServiceRelationServicesPrevisionnels.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"

namespace calvane {

namespace {

// The headcount that asks for the computed one; also stored as the uncounted number of needs.
constexpr uint32_t kEffectifACalculer = static_cast<uint32_t>(-101);
constexpr TypeGenreDureePrev kOrdreGenres[] = {gdpClasse, gdpDedoublee, gdpReduite};

// Strictly above zero. Zero is refused, and so is a negative duration, which DureeDUnGenre can
// obtain by subtraction.
bool EstPositive(const TypeDuree& ADuree) {
  return ADuree.ComparerAvec(0.0) > 0;
}
bool EstNulle(const TypeDuree& ADuree) {
  return ADuree.ComparerAvec(0.0) == 0;
}

// Returns a reference into the row it is given, so the same call reads a duration or sets it. On a
// local copy, nothing is stored until the row is handed to the table. A kind other than the split
// and reduced ones falls to the whole-class duration.
TypeDuree& DureeDeGenre(TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case gdpDedoublee:
      return AService.DureeDedoublee;
    case gdpReduite:
      return AService.DureeReduite;
    default:
      return AService.DureeClasse;
  }
}

// What may carry an alignment: an active service that is not a father and whose total duration is
// above zero.
bool EstAlignable(const TypeServicePrevisionnel& AService) {
  return !AService.Desactive && !AService.EstPere &&
         EstPositive(TXiServicePrevisionnel::DureeTotale(AService));
}

// A father that gets children; a father needing structures is the same test on the table's
// computed duration.
bool EstASeparer(const TypeServicePrevisionnel& AService) {
  return TXiServicePrevisionnel::EstPereActifAvecDuree(AService);
}

// Never returns, so CreerFilsEnGroupe and CreerFilsDePere use it as a guard placed before their
// first write.
[[noreturn]] void LeverOperationTable() {
  throw EResultat(TRef<IResultat>(::calvane::Creer<TResultatBaseOperationTable>()));
}

}  // namespace

TXiServicePrevisionnel& TServiceServicePrevisionnel::Services() const {
  return TableDeBase<TXiServicePrevisionnel>(Base());
}

TXiRelationServicesPrevisionnels& TServiceServicePrevisionnel::Liens() const {
  return TableDeBase<TXiRelationServicesPrevisionnels>(Base());
}

TRequetesPrevisionnels& TServiceServicePrevisionnel::Requetes() const {
  return RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
}

// A copy of the stored row, true only at the time of the call. Many methods below change the row
// through other methods, so they call Lire again before testing it; a copy kept from the start
// serves to know the values before the change.
TypeServicePrevisionnel TServiceServicePrevisionnel::Lire(uint32_t AService) const {
  TypeServicePrevisionnel service;
  Services().LireArticle(AService, service);
  return service;
}

// The numbers come back in a vector of their own, so a caller can delete or relink the children
// while it walks through it.
std::vector<uint32_t> TServiceServicePrevisionnel::FilsDe(uint32_t AService) const {
  return Liens().Fils(AService, false).Items();
}

namespace {

// The course of a service, 0 when its aligned subject is gone.
uint32_t CoursDeService(TBaseXi& ABase, TRequetesPrevisionnels& ARequetes, uint32_t AService) {
  // A missing service gives 0 as well, without an error, and callers take 0 as no course. A
  // service with no aligned subject skips the second test and is looked up directly.
  TypeServicePrevisionnel service;
  if (!TableDeBase<TXiServicePrevisionnel>(ABase).LireArticleSiExistant(AService, service))
    return 0;
  if (service.NumeroAlignementMatiere != 0 &&
      !TableDeBase<TXiAlignementMatierePrevisionnel>(ABase).ArticleExiste(
          service.NumeroAlignementMatiere))
    return 0;
  return ARequetes.CoursPrevDeServicePrev(AService);
}

// Turns the marker for an unreadable level into 0, so that the marker does not end up in a course
// row.
uint32_t NiveauDAlignement(TRequetesPrevisionnels& ARequetes, uint32_t AAlignement) {
  const uint32_t niveau = ARequetes.NiveauDAlignement(AAlignement);
  return niveau == TRequetesPrevisionnels::kNiveauIllisible ? 0 : niveau;
}

}  // namespace

// Reads the row, applies the change and writes the whole row back. Reading just before writing
// matters: a row kept from earlier would overwrite fields that other calls have changed meanwhile,
// such as the child count or the aligned subject.
template <class F>
void TServiceServicePrevisionnel::Changer(uint32_t AService, F&& AChangement) {
  TypeServicePrevisionnel service = Lire(AService);
  AChangement(service);
  Services().Modifier(AService, service);
}

void TServiceServicePrevisionnel::CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = Services().Creer(AServicePrevisionnel);
}

void TServiceServicePrevisionnel::CreerFilsEnGroupe(uint32_t ANumeroServicePere,
                                                    const TypeDuree& ADuree, uint32_t AEffectif,
                                                    TypeGenreDureePrev AGenreDuree,
                                                    bool ACreationManuelle, uint32_t& ANumeroCree) {
  // Only a plain father can receive a child here; a child or a grouping raises an error before
  // anything is written. This row also supplies the count for NombreDeFils + 1, so it has to be
  // read afresh for each child created.
  const TypeServicePrevisionnel pere = Lire(ANumeroServicePere);
  if (!pere.EstPere || pere.EstRegroupement) LeverOperationTable();
  EnTransaction([&]() -> TRef<IResultat> {
    // The child starts as a copy of the father, with its class, subject, discipline and weighting,
    // and then drops what belongs to the father alone: its number, aligned subject and count of
    // children. One duration is set after all three are cleared, so a child holds a single kind.
    TypeServicePrevisionnel fils = pere;
    fils.Ident = 0;
    fils.NumeroServicePere = ANumeroServicePere;
    fils.NumeroAlignementMatiere = 0;
    fils.EstPere = false;
    fils.NombreDeFils = 0;
    fils.Effectif = AEffectif;
    fils.CreationManuelle = ACreationManuelle;
    fils.DureeClasse = fils.DureeDedoublee = fils.DureeReduite = TypeDuree();
    DureeDeGenre(fils, AGenreDuree) = ADuree;
    ANumeroCree = Services().Creer(fils);
    ModifierNombreDeFils(ANumeroServicePere, pere.NombreDeFils + 1);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationServicesPrevisionnels>(*this)->Creer(ANumeroServicePere, ANumeroCree,
                                                                   lien);
    // The link service has written the father back on both rows through ModifierPere, so the child
    // is read again before it is judged.
    const TypeServicePrevisionnel cree = Lire(ANumeroCree);
    // An alignable child gets its alignment, and CreerAlignement makes the course along with it.
    // Otherwise a child with a duration, such as one copied from a deactivated father, gets a
    // course attached directly to it, with 0 for the alignment.
    if (EstAlignable(cree)) {
      CreerAlignement(ANumeroCree);
    } else if (!cree.EstPere && EstPositive(TXiServicePrevisionnel::DureeTotale(cree))) {
      uint32_t cours = 0;
      ServiceDe<IServiceCoursPrevisionnel>(*this)->CreerPourService(ANumeroCree, 0, cours);
    }
    return {};
  });
}

void TServiceServicePrevisionnel::CreerFilsDePere(uint32_t ANumeroServicePrevisionnel,
                                                  bool ACreationManuelle) {
  const TypeServicePrevisionnel pere = Lire(ANumeroServicePrevisionnel);
  if (!pere.EstPere || pere.EstRegroupement) LeverOperationTable();
  EnTransaction([&]() -> TRef<IResultat> {
    // One child for each kind with a positive duration: a father with 3 h in whole class, 0
    // reduced and 1 h split gets a 3 h child and a 1 h child. Each receives the father's whole
    // headcount.
    for (const TypeGenreDureePrev genre : {gdpClasse, gdpReduite, gdpDedoublee}) {
      TypeServicePrevisionnel copie = pere;
      const TypeDuree duree = DureeDeGenre(copie, genre);
      if (!EstPositive(duree)) continue;
      uint32_t cree = 0;
      CreerFilsEnGroupe(ANumeroServicePrevisionnel, duree, pere.Effectif, genre, ACreationManuelle,
                        cree);
    }
    return {};
  });
}

void TServiceServicePrevisionnel::RetirerBesoins(uint32_t AService) {
  ServiceDe<IServiceStructureClassePrev>(*this)->SupprimerDeServicePrevPourGenresDuree(
      AService, kTousGenresDureePrev);
}

// The counterpart of RetirerBesoins. It makes no test itself: its callers here first check that
// the service is an active father with a duration.
void TServiceServicePrevisionnel::DonnerBesoins(uint32_t AService) {
  ServiceDe<IServiceStructureClassePrev>(*this)->CreerDeServicePrevPourGenresDuree(
      AService, kTousGenresDureePrev);
}

void TServiceServicePrevisionnel::CreerRegroupement(uint32_t ANumeroServicePrevisionnel) {
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  // Only an active father that is its own father can become a grouping or be extended as one; any
  // other service is left as it is, without an error.
  if (!service.EstPere || service.Desactive ||
      service.NumeroServicePere != ANumeroServicePrevisionnel)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t nombre = service.NombreDeFils;
    // The first call turns the service into a grouping and puts one father under it, for a count
    // of 1. A later call finds EstRegroupement set, skips this block and adds one more, so the
    // second gives 2.
    if (!service.EstRegroupement) {
      const std::vector<uint32_t> fils = FilsDe(ANumeroServicePrevisionnel);
      if (!fils.empty()) SupprimerTableau(fils, OOT_AnnulerSiErreur);
      // Deleting the last child has deactivated the service, through Supprimer, so it is made
      // active again here. Its count restarts at 0 because the children it had are gone.
      Changer(ANumeroServicePrevisionnel, [](TypeServicePrevisionnel& AService) {
        AService.EstRegroupement = true;
        AService.Desactive = false;
        AService.NombreDeFils = 0;
      });
      nombre = 0;
      RetirerBesoins(ANumeroServicePrevisionnel);
    }
    // Built from the row read at the start, before the conversion, so it still holds the original
    // durations, headcount and active state. It must be a father and not a grouping, or
    // CreerFilsDePere would refuse it.
    TypeServicePrevisionnel tenu = service;
    tenu.Ident = 0;
    tenu.EstPere = true;
    tenu.EstRegroupement = false;
    tenu.NombreDeFils = 0;
    tenu.NumeroServicePere = ANumeroServicePrevisionnel;
    const uint32_t cree = Services().Creer(tenu);
    if (EstASeparer(Lire(cree))) CreerFilsDePere(cree, false);
    // The link service does not count children, so the grouping's count is written here.
    ModifierNombreDeFils(ANumeroServicePrevisionnel, nombre + 1);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationServicesPrevisionnels>(*this)->Creer(ANumeroServicePrevisionnel, cree,
                                                                   lien);
    if (Services().EstPereActifAvecDuree(cree)) DonnerBesoins(cree);
    return {};
  });
}

void TServiceServicePrevisionnel::CreerSelonRelationMatiereMEFPourClassePrev(
    uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroClassePrev, bool ADesactive,
    uint32_t& ANumeroCree) {
  TableDeBase<TXiClassePrev>(Base()).VerifierArticleExiste(ANumeroClassePrev, false);
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  relations.VerifierArticleExiste(ANumeroRelationMatiereMEF, true);
  TypeRelationMatiereMEF relation;
  relations.LireArticle(ANumeroRelationMatiereMEF, relation);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeServicePrevisionnel service = Services().NouvelArticle();
    service.NumeroClassePrev = ANumeroClassePrev;
    service.NumeroMatiere = relation.NumeroMatiere;
    service.NumeroDiscipline = relation.NumeroDiscipline;
    service.NumeroPonderation = relation.NumeroPonderation;
    service.ModaliteDElection = relation.ModaliteDElection;
    service.DureeClasse = relation.DureeClasseEtablissement;
    // The establishment's split duration wins when it is above zero; otherwise the relation's
    // other one is used. With 0 for the establishment and 1 h in DureeDedoublee, the service gets
    // 1 h. The whole-class and reduced durations have no such fallback.
    service.DureeDedoublee = EstPositive(relation.DureeDedoubleeEtablissement)
                                 ? relation.DureeDedoubleeEtablissement
                                 : relation.DureeDedoublee;
    service.DureeReduite = relation.DureeReduiteEtablissement;
    service.Desactive = ADesactive;
    ANumeroCree = Services().Creer(service);
    // The row needs its number before it can name itself as its own father, hence this second
    // write.
    ModifierPere(ANumeroCree, true, ANumeroCree);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this)->Creer(
        ANumeroCree, ANumeroRelationMatiereMEF, lien);
    if (EstASeparer(Lire(ANumeroCree))) CreerFilsDePere(ANumeroCree, false);
    // Comes after the children are created, so that ModifierEffectif reaches them too and has
    // their headcount computed.
    ModifierEffectif(ANumeroCree, kEffectifACalculer);
    if (Services().EstPereActifAvecDuree(ANumeroCree)) DonnerBesoins(ANumeroCree);
    return {};
  });
}

void TServiceServicePrevisionnel::ModifierSurModele(uint32_t ANumeroServicePrevisionnel,
                                                    TypeServicePrevisionnel& AServicePrevisionnel) {
  ModifierArticleService(*this, Services(), ANumeroServicePrevisionnel, AServicePrevisionnel,
                         false);
}

void TServiceServicePrevisionnel::ModifierDesactive(uint32_t ANumeroServicePrevisionnel,
                                                    bool ADesactive) {
  Lire(ANumeroServicePrevisionnel);
  EnTransaction([&]() -> TRef<IResultat> {
    // The flag is stored first because the later steps read the row again: after a reactivation,
    // EstAlignable can only succeed on the new state.
    Changer(ANumeroServicePrevisionnel,
            [&](TypeServicePrevisionnel& AService) { AService.Desactive = ADesactive; });
    if (ADesactive)
      SupprimerAlignement(ANumeroServicePrevisionnel);
    else if (EstAlignable(Lire(ANumeroServicePrevisionnel)))
      CreerAlignement(ANumeroServicePrevisionnel);
    // A father also gives up or regains its needs and passes the state on to its children; from a
    // grouping, the recursion goes down to its fathers and then to their children. A reactivated
    // father that has no child gets them made from its durations.
    if (Lire(ANumeroServicePrevisionnel).EstPere) {
      if (ADesactive)
        RetirerBesoins(ANumeroServicePrevisionnel);
      else if (Services().EstPereActifAvecDuree(ANumeroServicePrevisionnel))
        DonnerBesoins(ANumeroServicePrevisionnel);
      const std::vector<uint32_t> fils = FilsDe(ANumeroServicePrevisionnel);
      if (!fils.empty())
        ModifierDesactiveTableau(fils, ADesactive, OOT_AnnulerSiErreur);
      else if (EstASeparer(Lire(ANumeroServicePrevisionnel)))
        CreerFilsDePere(ANumeroServicePrevisionnel, false);
    }
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ModifierDesactiveTableau(
    const std::vector<uint32_t>& ATableauServices, bool ADesactive,
    TypeOptionOperationTableau AOption) {
  // Runs ModifierDesactive on the numbers of the array and hands AOption to the array helper. The
  // other Tableau methods below follow the same pattern with their own single-service method.
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) { ModifierDesactive(AService, ADesactive); }, false);
}

void TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnel(
    uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroAlignementMatiere) {
  // SupprimerAlignement calls this method with 0 to clear the field, so the check has to let 0
  // through.
  TableDeBase<TXiAlignementMatierePrevisionnel>(Base()).VerifierArticleExiste(
      ANumeroAlignementMatiere, true);
  Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AService) {
    AService.NumeroAlignementMatiere = ANumeroAlignementMatiere;
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnelTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroAlignementMatiere,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) {
        ModifierAlignementMatierePrevisionnel(AService, ANumeroAlignementMatiere);
      },
      false);
}

void TServiceServicePrevisionnel::ModifierDiscipline(uint32_t ANumeroServicePrevisionnel,
                                                     uint32_t ANumeroDiscipline) {
  // Kept from before the change: the needs to update are those found under the old discipline,
  // which can no longer be read from the service once Changer has run.
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  EnTransaction([&]() -> TRef<IResultat> {
    Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AService) {
      AService.NumeroDiscipline = ANumeroDiscipline;
    });
    if (service.EstPere) {
      const std::vector<uint32_t> besoins =
          TableDeBase<TXiRelationStructureServiceClassePrev>(Base())
              .StructuresDeServiceEtDiscipline(ANumeroServicePrevisionnel,
                                               service.NumeroDiscipline);
      if (!besoins.empty())
        ServiceDe<IServiceStructureClassePrev>(*this)->ModifierDisciplineTableau(
            besoins, ANumeroDiscipline, OOT_AnnulerSiErreur);
      // Children made by hand keep their own discipline. The others follow their father, and the
      // fathers inside a grouping pass it on in turn.
      for (const uint32_t fils : FilsDe(ANumeroServicePrevisionnel))
        if (!Lire(fils).CreationManuelle) ModifierDiscipline(fils, ANumeroDiscipline);
      // After the change, the service stops sharing needs with other services and gets needs of
      // its own instead.
      DetacherDeSesRegroupements(ANumeroServicePrevisionnel, kTousGenresDureePrev);
    }
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ModifierDisciplineTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) { ModifierDiscipline(AService, ANumeroDiscipline); }, false);
}

void TServiceServicePrevisionnel::ModifierEffectif(uint32_t ANumeroServicePrevisionnel,
                                                   uint32_t AEffectif) {
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  EnTransaction([&]() -> TRef<IResultat> {
    // -101 asks for the headcount of the root service above this one; any other value is stored as
    // given. As a uint32_t, -101 is 4294967195, far above a real headcount.
    const uint32_t effectif =
        AEffectif == kEffectifACalculer
            ? Requetes().EffectifDeService(Services().ServiceRacine(ANumeroServicePrevisionnel))
            : AEffectif;
    // A father at 24 given 28 passes 28 to its children; given 24 again, it leaves them alone.
    Changer(ANumeroServicePrevisionnel,
            [&](TypeServicePrevisionnel& AService) { AService.Effectif = effectif; });
    // The value asked for, not the one computed: -101 always reaches the children, which
    // compute their own.
    if (AEffectif != service.Effectif && service.EstPere)
      for (const uint32_t fils : FilsDe(ANumeroServicePrevisionnel))
        ModifierEffectif(fils, AEffectif);
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ModifierEffectifTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) { ModifierEffectif(AService, AEffectif); }, false);
}

void TServiceServicePrevisionnel::ModifierPonderation(uint32_t ANumeroServicePrevisionnel,
                                                      uint32_t ANumeroPonderation) {
  TableDeBase<TXiPonderation>(Base()).VerifierArticleExiste(ANumeroPonderation, true);
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  EnTransaction([&]() -> TRef<IResultat> {
    Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AService) {
      AService.NumeroPonderation = ANumeroPonderation;
    });
    if (service.EstPere) {
      for (const uint32_t fils : FilsDe(ANumeroServicePrevisionnel))
        if (!Lire(fils).CreationManuelle) ModifierPonderation(fils, ANumeroPonderation);
      DetacherDeSesRegroupements(ANumeroServicePrevisionnel, kTousGenresDureePrev);
    } else if (service.NumeroAlignementMatiere != 0) {
      // An aligned child has the durations of its teachers set again from its course. The
      // weighting is already stored at this point, so the course's duration is queried with the
      // new one in place.
      const std::vector<uint32_t> professeurs =
          TableDeBase<TXiProfesseurPrevisionnel>(Base()).ProfesseursPrevDAlignementMatiere(
              service.NumeroAlignementMatiere);
      if (!professeurs.empty()) {
        TypeDuree duree;
        Requetes().DureeDeCoursPrevParNumero(
            CoursDeService(Base(), Requetes(), ANumeroServicePrevisionnel), true, duree);
        ServiceDe<IServiceProfesseurPrevisionnel>(*this)->InitialiserDureeTableau(
            professeurs, duree, OOT_AnnulerSiErreur);
      }
    }
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ModifierPonderationTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroPonderation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) { ModifierPonderation(AService, ANumeroPonderation); }, false);
}

void TServiceServicePrevisionnel::ModifierModaliteDElection(
    uint32_t ANumeroServicePrevisionnel, TypeModaliteDElection AModaliteDElection) {
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  EnTransaction([&]() -> TRef<IResultat> {
    Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AService) {
      AService.ModaliteDElection = AModaliteDElection;
    });
    // Same spread as for the weighting, but a service that is not a father needs no further step.
    if (service.EstPere) {
      for (const uint32_t fils : FilsDe(ANumeroServicePrevisionnel))
        if (!Lire(fils).CreationManuelle) ModifierModaliteDElection(fils, AModaliteDElection);
      DetacherDeSesRegroupements(ANumeroServicePrevisionnel, kTousGenresDureePrev);
    }
    return {};
  });
}

void TServiceServicePrevisionnel::ModifierMatiere(uint32_t ANumeroServicePrevisionnel,
                                                  uint32_t ANumeroMatiere) {
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  EnTransaction([&]() -> TRef<IResultat> {
    Changer(ANumeroServicePrevisionnel,
            [&](TypeServicePrevisionnel& AService) { AService.NumeroMatiere = ANumeroMatiere; });
    if (service.EstPere) {
      for (const uint32_t fils : FilsDe(ANumeroServicePrevisionnel))
        if (!Lire(fils).CreationManuelle) ModifierMatiere(fils, ANumeroMatiere);
      DetacherDeSesRegroupements(ANumeroServicePrevisionnel, kTousGenresDureePrev);
    } else {
      // The alignment was made for the old subject, so it is removed, and a new one is created if
      // the service can still have one. SupprimerAlignement also clears the aligned subject's
      // number; with that number still set, CreerAlignement would return at once.
      SupprimerAlignement(ANumeroServicePrevisionnel);
      if (EstAlignable(Lire(ANumeroServicePrevisionnel)))
        CreerAlignement(ANumeroServicePrevisionnel);
    }
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ModifierMatiereTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroMatiere,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) { ModifierMatiere(AService, ANumeroMatiere); }, false);
}

// The flag shields a child from what its father passes down: ModifierDiscipline,
// ModifierPonderation, ModifierModaliteDElection and ModifierMatiere skip it, and DureeDUnGenre
// leaves its duration alone. Headcount and deactivation still reach it.
void TServiceServicePrevisionnel::ModifierCreationManuelle(uint32_t ANumeroServicePrevisionnel,
                                                           bool ACreationManuelle) {
  Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AService) {
    AService.CreationManuelle = ACreationManuelle;
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ModifierCreationManuelleTableau(
    const std::vector<uint32_t>& ATableauServices, bool ACreationManuelle,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) { ModifierCreationManuelle(AService, ACreationManuelle); }, false);
}

// Sets the count without looking at the links; the callers keep the two in step.
void TServiceServicePrevisionnel::ModifierNombreDeFils(uint32_t ANumeroServicePrevisionnel,
                                                       uint32_t ANombreDeFils) {
  Changer(ANumeroServicePrevisionnel,
          [&](TypeServicePrevisionnel& AService) { AService.NombreDeFils = ANombreDeFils; });
}

// Changes one kind of duration, with an effect that depends on the service. A grouping passes it
// to each father under it, a father adjusts its children and then its needs, and a child takes it
// as its only duration.
void TServiceServicePrevisionnel::DureeDUnGenre(uint32_t AService, TypeGenreDureePrev AGenre,
                                                const TypeDuree& ADuree) {
  TypeServicePrevisionnel service = Lire(AService);
  EnTransaction([&]() -> TRef<IResultat> {
    // Taken before any write: StructuresActualisees needs the old duration to tell whether the
    // kind appears, disappears or only changes.
    const TypeDuree ancienne = DureeDeGenre(service, AGenre);
    if (service.EstRegroupement) {
      for (const uint32_t fils : FilsDe(AService)) DureeDUnGenre(fils, AGenre, ADuree);
      Changer(AService,
              [&](TypeServicePrevisionnel& AArticle) { DureeDeGenre(AArticle, AGenre) = ADuree; });
    } else if (!service.EstPere) {
      if (service.CreationManuelle) return {};
      // A child holds a single kind, so a zero duration leaves it nothing to hold, and it is
      // deleted rather than kept empty.
      if (EstNulle(ADuree)) {
        Supprimer(AService);
        return {};
      }
      // The service leaves a shared alignment before its duration changes, so the course of the
      // services that stay there keeps its own. Its teachers are kept, and CoursActualise sets
      // their durations again below.
      DetacherDAlignement(AService, true);
      Changer(AService, [&](TypeServicePrevisionnel& AArticle) {
        AArticle.DureeClasse = AArticle.DureeDedoublee = AArticle.DureeReduite = TypeDuree();
        DureeDeGenre(AArticle, AGenre) = ADuree;
      });
      CoursActualise(AService);
    } else {
      const TypeDuree portee = Liens().DureeDesFils(AService, AGenre);
      if (!(ADuree == portee)) {
        // Only the gap between the wanted duration and what the children hold is applied, to the
        // first child with this kind. With children of 2 h and 1 h and 4 h wanted, the gap is 1 h
        // and the first child goes to 3 h. With 1 h wanted, the gap is -2 h, the first child falls
        // to 0 and is deleted.
        const TypeDuree ecart = ADuree - portee;
        uint32_t fils = 0;
        if (Liens().PremierFilsAvecDuree(AService, AGenre, fils)) {
          const TypeDuree nouvelle = ecart + Services().Duree(AGenre, fils);
          if (EstPositive(nouvelle))
            DureeDUnGenre(fils, AGenre, nouvelle);
          else
            Supprimer(fils);
        } else if (EstASeparer(Lire(AService)) && EstPositive(ecart)) {
          // No child holds this kind yet, so a new one is created for the missing part.
          uint32_t cree = 0;
          CreerFilsEnGroupe(AService, ecart, Lire(AService).Effectif, AGenre, false, cree);
        }
      }
      // The father's row is written after the children, on a fresh copy: creating or deleting a
      // child changes the father's count and possibly its active state, and both must be kept.
      Changer(AService,
              [&](TypeServicePrevisionnel& AArticle) { DureeDeGenre(AArticle, AGenre) = ADuree; });
      StructuresActualisees(AService, AGenre, ADuree, ancienne);
    }
    return {};
  });
}

void TServiceServicePrevisionnel::ActualisationDureeClasseEntiere(
    uint32_t ANumeroServicePrevisionnel, const TypeDuree& ADureeClasseEntiere) {
  DureeDUnGenre(ANumeroServicePrevisionnel, gdpClasse, ADureeClasseEntiere);
}

void TServiceServicePrevisionnel::ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel,
                                                              const TypeDuree& ADureeDedoublee) {
  DureeDUnGenre(ANumeroServicePrevisionnel, gdpDedoublee, ADureeDedoublee);
}

void TServiceServicePrevisionnel::ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel,
                                                            const TypeDuree& ADureeReduite) {
  DureeDUnGenre(ANumeroServicePrevisionnel, gdpReduite, ADureeReduite);
}

// Sets the three durations on this row in one go and does not pass them to the children;
// DureeDUnGenre is the path that does. Equal values return before any transaction.
void TServiceServicePrevisionnel::ActualisationDuree(uint32_t ANumeroServicePrevisionnel,
                                                     const TypeDuree& ADureeClasse,
                                                     const TypeDuree& ADureeDedoublee,
                                                     const TypeDuree& ADureeReduite) {
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  if (service.DureeClasse == ADureeClasse && service.DureeDedoublee == ADureeDedoublee &&
      service.DureeReduite == ADureeReduite)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AService) {
      AService.DureeClasse = ADureeClasse;
      AService.DureeDedoublee = ADureeDedoublee;
      AService.DureeReduite = ADureeReduite;
    });
    // CoursActualise and StructuresActualisees read the stored row, so both have to follow the
    // write; the old durations come from the copy taken at the start.
    CoursActualise(ANumeroServicePrevisionnel);
    StructuresActualisees(ANumeroServicePrevisionnel, gdpClasse, ADureeClasse, service.DureeClasse);
    StructuresActualisees(ANumeroServicePrevisionnel, gdpDedoublee, ADureeDedoublee,
                          service.DureeDedoublee);
    StructuresActualisees(ANumeroServicePrevisionnel, gdpReduite, ADureeReduite,
                          service.DureeReduite);
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::ActualisationDureeTableau(
    const std::vector<uint32_t>& ATableauServices, const TypeDuree& ADureeClasse,
    const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) {
        ActualisationDuree(AService, ADureeClasse, ADureeDedoublee, ADureeReduite);
      },
      false);
}

// Brings the course into line with the stored durations: it is deleted when no duration is left,
// reset when one remains, and created when there was none.
void TServiceServicePrevisionnel::CoursActualise(uint32_t AService) {
  const uint32_t cours = CoursDeService(Base(), Requetes(), AService);
  const TypeServicePrevisionnel service = Lire(AService);
  const TypeDuree duree = Services().DureeTotale(AService);
  const TRef<IServiceCoursPrevisionnel> serviceCours = ServiceDe<IServiceCoursPrevisionnel>(*this);
  if (cours != 0) {
    if (!EstPositive(duree)) {
      serviceCours->Supprimer(cours);
      // Without its course, the alignment goes too. Its existence is tested after the course's
      // deletion, so an alignment already gone is not deleted a second time.
      TypeAlignementMatierePrevisionnel aligne;
      if (TableDeBase<TXiAlignementMatierePrevisionnel>(Base()).LireArticleSiExistant(
              service.NumeroAlignementMatiere, aligne) &&
          TableDeBase<TXiAlignementPrevisionnel>(Base()).ArticleExiste(aligne.NumeroAlignementPrev))
        ServiceDe<IServiceAlignementPrevisionnel>(*this)->Supprimer(aligne.NumeroAlignementPrev);
      return;
    }
    serviceCours->ReInitialiserSuivantDuree(cours, service.DureeClasse, service.DureeDedoublee,
                                            service.DureeReduite);
    // The teachers' durations follow the course, so the course's duration is queried after the
    // reset.
    const std::vector<uint32_t> professeurs = Requetes().ProfesseursPrevDeCoursPrev(cours);
    if (!professeurs.empty()) {
      TypeDuree dureeCours;
      Requetes().DureeDeCoursPrevParNumero(cours, true, dureeCours);
      ServiceDe<IServiceProfesseurPrevisionnel>(*this)->InitialiserDureeTableau(
          professeurs, dureeCours, OOT_AnnulerSiErreur);
    }
  } else if (EstPositive(duree)) {
    // CreerAlignement makes the course itself; calling CreerPourService as well would create a
    // second one.
    if (EstAlignable(service)) {
      CreerAlignement(AService);
    } else {
      uint32_t cree = 0;
      serviceCours->CreerPourService(AService, 0, cree);
    }
  }
}

// Adjusts the needs of one kind. From 0 to 2 h they are created, if the service is an active
// father with a duration; from 2 h to 0 they are deleted; from 2 h to 3 h they are only separated
// from the services that shared them.
void TServiceServicePrevisionnel::StructuresActualisees(uint32_t AService,
                                                        TypeGenreDureePrev AGenre,
                                                        const TypeDuree& ANouvelle,
                                                        const TypeDuree& AAncienne) {
  if (ANouvelle == AAncienne) return;
  // Separation comes first, so that a deletion afterwards acts on the service's own need and not
  // on one shared with others.
  DetacherDeSesRegroupements(AService, TypeGenresDureePrev{AGenre});
  const TRef<IServiceStructureClassePrev> besoins = ServiceDe<IServiceStructureClassePrev>(*this);
  if (EstNulle(AAncienne)) {
    if (Services().EstPereActifAvecDuree(AService))
      besoins->CreerDeServicePrevPourGenresDuree(AService, TypeGenresDureePrev{AGenre});
  } else if (EstNulle(ANouvelle)) {
    besoins->SupprimerDeServicePrevPourGenresDuree(AService, TypeGenresDureePrev{AGenre});
  }
}

// A service may be given itself as father, which is how a father standing alone is stored. The
// links table is not touched: the service of the father → child links calls this method to match
// its own changes.
void TServiceServicePrevisionnel::ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere,
                                               uint32_t ANumeroServicePere) {
  Services().VerifierArticleExiste(ANumeroServicePere, true);
  Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AService) {
    AService.EstPere = AEstPere;
    AService.NumeroServicePere = ANumeroServicePere;
  });
}

void TServiceServicePrevisionnel::CreerAlignement(uint32_t ANumeroServicePrevisionnel) {
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  // Nothing is done for a service that already has an aligned subject, so a repeated call does not
  // make a second alignment.
  if (!EstAlignable(service) || service.NumeroAlignementMatiere != 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t alignement = 0;
    ServiceDe<IServiceAlignementPrevisionnel>(*this)->Creer(
        service.NumeroMatiere, TXiAlignementPrevisionnel::CouleurParDefaut(), alignement);
    uint32_t aligne = 0;
    ServiceDe<IServiceAlignementMatierePrevisionnel>(*this)->Creer(service.NumeroMatiere,
                                                                   alignement, aligne);
    const TRef<IServiceCoursPrevisionnel> serviceCours =
        ServiceDe<IServiceCoursPrevisionnel>(*this);
    uint32_t cours = CoursDeService(Base(), Requetes(), ANumeroServicePrevisionnel);
    // An existing course is moved: it now hangs on the alignment and no longer on the service.
    // When there is none, the service is tied to its aligned subject first, and the course is then
    // made for it.
    if (cours != 0) {
      TypeCoursPrevisionnel article;
      TableDeBase<TXiCoursPrevisionnel>(Base()).LireArticle(cours, article);
      article.NumeroAlignementPrev = alignement;
      article.NumeroServicePrev = 0;
      serviceCours->ModifierSurModele(cours, article);
      ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, aligne);
    } else {
      ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, aligne);
      serviceCours->CreerPourService(ANumeroServicePrevisionnel, alignement, cours);
    }
    uint32_t professeur = 0;
    // The aligned subject starts with one teacher row, which needs the course's number and so
    // comes last.
    ServiceDe<IServiceProfesseurPrevisionnel>(*this)->Creer(aligne, cours, 0, professeur);
    return {};
  });
}

void TServiceServicePrevisionnel::SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) {
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  auto& alignesTable = TableDeBase<TXiAlignementMatierePrevisionnel>(Base());
  TypeAlignementMatierePrevisionnel aligne;
  if (!alignesTable.LireArticleSiExistant(service.NumeroAlignementMatiere, aligne)) return;
  auto& alignements = TableDeBase<TXiAlignementPrevisionnel>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t alignement = aligne.NumeroAlignementPrev;
    // Counted while the service is still attached, so 1 means it is alone there. The same count
    // further down, after the link is cleared, gives 1 when a single other service remains.
    const int32_t nombre = Services().NombreServicesDAlignement(alignement);
    const uint32_t cours = CoursDeService(Base(), Requetes(), ANumeroServicePrevisionnel);
    auto& coursTable = TableDeBase<TXiCoursPrevisionnel>(Base());
    const TRef<IServiceCoursPrevisionnel> serviceCours =
        ServiceDe<IServiceCoursPrevisionnel>(*this);
    const uint32_t niveau =
        TableDeBase<TXiClassePrev>(Base()).ArticleExiste(service.NumeroClassePrev)
            ? TableDeBase<TXiClassePrev>(Base()).Donnees(service.NumeroClassePrev).NumeroNiveau
            : 0;
    TypeCoursPrevisionnel article;
    const bool coursLu = cours != 0 && coursTable.LireArticleSiExistant(cours, article);
    // Prepared for both cases: a course attached directly to the service, with no alignment and
    // the level of the service's class, or 0 if that class does not exist.
    article.NumeroServicePrev = ANumeroServicePrevisionnel;
    article.NumeroAlignementPrev = 0;
    article.NumeroNiveau = niveau;
    if (nombre <= 1) {
      // Alone in the alignment, the service takes its course back before the alignment is deleted,
      // so the course no longer refers to it.
      if (coursLu) serviceCours->ModifierSurModele(cours, article);
      if (alignements.ArticleExiste(alignement))
        ServiceDe<IServiceAlignementPrevisionnel>(*this)->Supprimer(alignement);
    } else {
      // In a shared alignment, the course stays with the others and the service gets a copy,
      // provided it still has a duration. Ident is cleared so that the copy does not carry the old
      // row's number.
      if (EstPositive(Services().DureeTotale(ANumeroServicePrevisionnel)) && coursLu) {
        uint32_t cree = 0;
        article.Ident = 0;
        serviceCours->CreerSurModele(article, cree);
      }
      // The aligned subject is deleted only if this service is the last one using it.
      if (Services().NombreServicesDAlignementMatiere(service.NumeroAlignementMatiere) == 1)
        ServiceDe<IServiceAlignementMatierePrevisionnel>(*this)->Supprimer(
            service.NumeroAlignementMatiere);
    }
    ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, 0);
    if (alignements.ArticleExiste(alignement) &&
        Services().NombreServicesDAlignement(alignement) == 1) {
      // The one service left gives the alignment its subject, and the colour goes back to the
      // default.
      const uint32_t reste = Services().ServicesDAlignement(alignement).front();
      const TRef<IServiceAlignementPrevisionnel> serviceAlignements =
          ServiceDe<IServiceAlignementPrevisionnel>(*this);
      serviceAlignements->ModifierMatiere(alignement, Lire(reste).NumeroMatiere);
      serviceAlignements->ModifierCouleur(alignement,
                                          TXiAlignementPrevisionnel::CouleurParDefaut());
    }
    return {};
  });
}

// Moves the service out of a shared alignment into a new one of its own, where SupprimerAlignement
// would leave it with none. The course is copied, and AConserverProfesseurs decides whether the
// teachers come along.
void TServiceServicePrevisionnel::DetacherDAlignement(uint32_t ANumeroServicePrevisionnel,
                                                      bool AConserverProfesseurs) {
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  auto& alignesTable = TableDeBase<TXiAlignementMatierePrevisionnel>(Base());
  TypeAlignementMatierePrevisionnel aligne;
  if (!alignesTable.LireArticleSiExistant(service.NumeroAlignementMatiere, aligne)) return;
  auto& alignements = TableDeBase<TXiAlignementPrevisionnel>(Base());
  auto& professeursTable = TableDeBase<TXiProfesseurPrevisionnel>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t cours = CoursDeService(Base(), Requetes(), ANumeroServicePrevisionnel);
    // Stays a new blank row when the service has no course, so the copy made below has something
    // to start from.
    TypeCoursPrevisionnel article = TableDeBase<TXiCoursPrevisionnel>(Base()).NouvelArticle();
    if (cours != 0) TableDeBase<TXiCoursPrevisionnel>(Base()).LireArticle(cours, article);
    const uint32_t alignement = aligne.NumeroAlignementPrev;
    const TRef<IServiceAlignementPrevisionnel> serviceAlignements =
        ServiceDe<IServiceAlignementPrevisionnel>(*this);
    // Already alone, the service does not move: its alignment takes its subject and the default
    // colour, and the teachers stay whatever AConserverProfesseurs says.
    if (Services().NombreServicesDAlignement(alignement) == 1 &&
        alignements.ArticleExiste(alignement)) {
      serviceAlignements->ModifierMatiere(alignement, service.NumeroMatiere);
      serviceAlignements->ModifierCouleur(alignement,
                                          TXiAlignementPrevisionnel::CouleurParDefaut());
      return {};
    }
    const std::vector<uint32_t> professeurs =
        professeursTable.ProfesseursPrevDAlignementMatiere(service.NumeroAlignementMatiere);
    const TRef<IServiceAlignementMatierePrevisionnel> serviceAlignes =
        ServiceDe<IServiceAlignementMatierePrevisionnel>(*this);
    uint32_t nouvelAlignement = 0;
    serviceAlignements->Creer(service.NumeroMatiere, TXiAlignementPrevisionnel::CouleurParDefaut(),
                              nouvelAlignement);
    uint32_t nouvelAligne = 0;
    // An aligned subject used by this service alone is moved as a row and keeps its number. A
    // shared one stays, and the service gets a new one. In alignment 7 with A and B on aligned
    // subject 21 and C on 22, detaching C moves 22 to a new alignment 8; detaching A instead
    // creates 23 there.
    if (Services().NombreServicesDAlignementMatiere(service.NumeroAlignementMatiere) == 1) {
      TypeAlignementMatierePrevisionnel deplace = aligne;
      deplace.NumeroAlignementPrev = nouvelAlignement;
      serviceAlignes->ModifierSurModele(service.NumeroAlignementMatiere, deplace);
    } else {
      serviceAlignes->Creer(service.NumeroMatiere, nouvelAlignement, nouvelAligne);
      Changer(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& AArticle) {
        AArticle.NumeroAlignementMatiere = nouvelAligne;
      });
    }
    const TRef<IServiceCoursPrevisionnel> serviceCours =
        ServiceDe<IServiceCoursPrevisionnel>(*this);
    // The old course stays with the alignment left behind. The copy is tied to the new alignment
    // only, and its level is worked out from that alignment, which is why the service has been
    // moved there first.
    TypeCoursPrevisionnel copie = article;
    copie.Ident = 0;
    copie.NumeroAlignementPrev = nouvelAlignement;
    copie.NumeroServicePrev = 0;
    copie.NumeroNiveau = NiveauDAlignement(Requetes(), nouvelAlignement);
    uint32_t nouveauCours = 0;
    serviceCours->CreerSurModele(copie, nouveauCours);
    // With one service left behind, the old alignment takes that service's subject, and the old
    // course takes the level of what remains.
    if (alignements.ArticleExiste(alignement) &&
        Services().NombreServicesDAlignement(alignement) == 1) {
      const uint32_t reste = Services().ServicesDAlignement(alignement).front();
      serviceAlignements->ModifierMatiere(alignement, Lire(reste).NumeroMatiere);
      serviceAlignements->ModifierCouleur(alignement,
                                          TXiAlignementPrevisionnel::CouleurParDefaut());
      if (cours != 0)
        serviceCours->ModifierNiveau(cours, NiveauDAlignement(Requetes(), alignement));
    }
    // nouvelAligne stays 0 when the existing row was moved; the service then still has its old
    // number.
    const uint32_t aligneDuService =
        nouvelAligne != 0 ? nouvelAligne : service.NumeroAlignementMatiere;
    const TRef<IServiceProfesseurPrevisionnel> serviceProfesseurs =
        ServiceDe<IServiceProfesseurPrevisionnel>(*this);
    if (!AConserverProfesseurs) {
      // Without the former teachers, the service starts again with one new teacher row on the
      // copied course.
      const std::vector<uint32_t> anciens =
          professeursTable.ProfesseursPrevDAlignementMatiere(aligneDuService);
      if (!anciens.empty()) serviceProfesseurs->SupprimerTableau(anciens, OOT_AnnulerSiErreur);
      uint32_t cree = 0;
      serviceProfesseurs->Creer(aligneDuService, nouveauCours, 0, cree);
    } else if (nouvelAligne != 0) {
      // Copies are needed only for a new aligned subject, since a moved one has kept its teachers.
      // Each copy takes the new course's duration, and the originals stay with the services left
      // behind.
      TypeDuree duree;
      Requetes().DureeDeCoursPrevParNumero(nouveauCours, true, duree);
      for (const uint32_t numero : professeurs) {
        TypeProfesseurPrevisionnel professeur;
        if (!professeursTable.LireArticleSiExistant(numero, professeur)) continue;
        professeur.Ident = 0;
        professeur.NumeroAlignementMatiere = nouvelAligne;
        professeur.Duree = duree;
        uint32_t cree = 0;
        serviceProfesseurs->CreerSurModele(professeur, cree);
      }
    }
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::DetacherTableauDAlignement(
    const std::vector<uint32_t>& ATableauServices, bool AConserverProfesseurs,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauServices, AOption, Services(),
      [&](uint32_t AService) { DetacherDAlignement(AService, AConserverProfesseurs); }, false);
}

namespace {

// Same subject, establishment durations in whole class and split groups, election mode,
// weighting and discipline.
bool RelationsEquivalentes(const TypeRelationMatiereMEF& AUne,
                           const TypeRelationMatiereMEF& AAutre) {
  return AUne.NumeroMatiere == AAutre.NumeroMatiere &&
         AUne.DureeClasseEtablissement == AAutre.DureeClasseEtablissement &&
         AUne.DureeDedoubleeEtablissement == AAutre.DureeDedoubleeEtablissement &&
         AUne.ModaliteDElection == AAutre.ModaliteDElection &&
         AUne.NumeroPonderation == AAutre.NumeroPonderation &&
         AUne.NumeroDiscipline == AAutre.NumeroDiscipline;
}

// Compares a service with the establishment's durations of a relation, including the reduced one,
// which RelationsEquivalentes leaves out.
bool DureesDeRelation(const TypeServicePrevisionnel& AService,
                      const TypeRelationMatiereMEF& ARelation) {
  return AService.DureeClasse == ARelation.DureeClasseEtablissement &&
         AService.DureeDedoublee == ARelation.DureeDedoubleeEtablissement &&
         AService.DureeReduite == ARelation.DureeReduiteEtablissement;
}

}  // namespace

// Looks for a father of the class that can serve this relation instead of a new one, and returns 0
// when there is none. Subject, election mode, durations, weighting and discipline must all match,
// and the headcount must pass the coherence query.
uint32_t TServiceServicePrevisionnel::PereExistant(uint32_t AClassePrev,
                                                   const TypeRelationMatiereMEF& ARelation) {
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  auto& liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base());
  std::vector<uint32_t> candidats = Services().ServicesPeresDeClassePrev(AClassePrev, false);
  // Sorted so that the lowest number wins when several fathers qualify.
  std::sort(candidats.begin(), candidats.end());
  for (const uint32_t candidat : candidats) {
    TypeServicePrevisionnel service;
    if (!Services().LireArticleSiExistant(candidat, service) || !service.EstPere ||
        service.NumeroMatiere != ARelation.NumeroMatiere ||
        service.ModaliteDElection != ARelation.ModaliteDElection)
      continue;
    if (!DureesDeRelation(service, ARelation) ||
        service.NumeroPonderation != ARelation.NumeroPonderation ||
        service.NumeroDiscipline != ARelation.NumeroDiscipline ||
        !Requetes().EffectifDeServiceEstCoherent(candidat))
      continue;
    // The links of the candidate decide. A plain father tied to curriculum 3 by an equivalent
    // relation is taken for curriculum 4, but not for a second relation of 3, because lieAuCursus
    // is then true. A grouping, or a father with a child made by hand, needs the opposite: an
    // equivalent relation of the same curriculum.
    bool duCursus = false;
    bool dAutreCursus = false;
    bool lieAuCursus = false;
    for (const uint32_t numero : liens.RelationsMatiereMEFDeService(candidat)) {
      TypeRelationMatiereMEF liee;
      if (!relations.LireArticleSiExistant(numero, liee)) continue;
      const bool memeCursus = liee.NumeroMEF == ARelation.NumeroMEF;
      // Set before the equivalence test: any existing relation of the same curriculum rules out a
      // plain father, equivalent or not.
      if (memeCursus) lieAuCursus = true;
      if (!RelationsEquivalentes(liee, ARelation)) continue;
      (memeCursus ? duCursus : dAutreCursus) = true;
    }
    // A plain father none of whose children was made by hand serves one class of the
    // curriculum only: it is taken for another curriculum's relation.
    const bool libre = !service.EstRegroupement && Liens().SansFilsManuel(candidat);
    if (libre ? (dAutreCursus && !lieAuCursus) : duCursus) return candidat;
  }
  return 0;
}

// Gives the class a service for one relation of its curriculum: an existing father is shared or a
// new one created, then it is linked to the relation and its headcount and discipline are
// completed.
void TServiceServicePrevisionnel::CreerSelonRelationClassePrevMEF(
    uint32_t ANumeroRelationClassePrevMEF, uint32_t ANumeroRelationMatiereMEF) {
  auto& cursusClasses = TableDeBase<TXiRelationClassePrevMEF>(Base());
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  cursusClasses.VerifierArticleExiste(ANumeroRelationClassePrevMEF, true);
  relations.VerifierArticleExiste(ANumeroRelationMatiereMEF, true);
  TypeRelationMatiereMEF relation;
  relations.LireArticle(ANumeroRelationMatiereMEF, relation);
  TypeRelationClassePrevMEF cursus;
  cursusClasses.LireArticle(ANumeroRelationClassePrevMEF, cursus);
  auto& arbre = TableDeBase<TXiRelationRelationsMatiereMEF>(Base());
  // A deactivated relation gives no service, and neither does one that belongs to a mother →
  // daughter link, on either side.
  if (relation.Desactivee || arbre.NombreDeFilles(ANumeroRelationMatiereMEF) > 0 ||
      arbre.RelationDeFille(ANumeroRelationMatiereMEF) != 0)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t service = PereExistant(cursus.NumeroClassePrev, relation);
    if (service != 0) {
      ActualisationDuree(service, relation.DureeClasseEtablissement,
                         relation.DureeDedoubleeEtablissement, relation.DureeReduiteEtablissement);
      if (Lire(service).ModaliteDElection != relation.ModaliteDElection)
        ModifierModaliteDElection(service, relation.ModaliteDElection);
      if (Lire(service).NumeroPonderation != relation.NumeroPonderation)
        ModifierPonderation(service, relation.NumeroPonderation);
    } else {
      TypeServicePrevisionnel article = Services().NouvelArticle();
      article.NumeroClassePrev = cursus.NumeroClassePrev;
      article.NumeroMatiere = relation.NumeroMatiere;
      article.ModaliteDElection = relation.ModaliteDElection;
      article.NumeroPonderation = relation.NumeroPonderation;
      // A discipline that no longer exists is stored as 0, which leads to the search by
      // DisciplineVoisine at the end.
      article.NumeroDiscipline =
          TableDeBase<TXiDiscipline>(Base()).ArticleExiste(relation.NumeroDiscipline)
              ? relation.NumeroDiscipline
              : 0;
      article.DureeClasse = relation.DureeClasseEtablissement;
      article.DureeDedoublee = relation.DureeDedoubleeEtablissement;
      article.DureeReduite = relation.DureeReduiteEtablissement;
      article.Effectif = 0;
      // Inactive when the switch set by ForcerDesactivationCrees is on or when the durations total
      // zero; the tests for an active father below then give the row neither children nor needs.
      article.Desactive =
          FDesactivationForcee || !EstPositive(TXiServicePrevisionnel::DureeTotale(article));
      service = Services().Creer(article);
      ModifierPere(service, true, service);
      if (EstASeparer(Lire(service))) CreerFilsDePere(service, false);
      if (Services().EstPereActifAvecDuree(service)) DonnerBesoins(service);
    }
    const TypeServicePrevisionnel lu = Lire(service);
    // Looks for a service of this class already linked to the relation, this one included, so that
    // no second link is made for the class. Services of other classes do not count.
    bool dejaServie = false;
    for (const uint32_t autre :
         TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base()).ServicesDeRelationMatiereMEF(
             ANumeroRelationMatiereMEF))
      if (Services().ArticleExiste(autre) &&
          Services().Donnees(autre).NumeroClassePrev == cursus.NumeroClassePrev)
        dejaServie = true;
    if (lu.NumeroMatiere == relation.NumeroMatiere &&
        lu.ModaliteDElection == relation.ModaliteDElection &&
        lu.NumeroPonderation == relation.NumeroPonderation && DureesDeRelation(lu, relation) &&
        !dejaServie) {
      uint32_t lien = 0;
      ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this)->Creer(
          service, ANumeroRelationMatiereMEF, lien);
    }
    ModifierEffectif(service, kEffectifACalculer);
    if (Lire(service).NumeroDiscipline == 0) {
      // Only a service without a discipline looks for one among its neighbours; ModifierDiscipline
      // then passes it to the children as well.
      const uint32_t discipline =
          DisciplineVoisine(service, relation.NumeroMEF, cursus.NumeroClassePrev);
      if (discipline != 0 && discipline != Lire(service).NumeroDiscipline)
        ModifierDiscipline(service, discipline);
    }
    return {};
  });
}

uint32_t TServiceServicePrevisionnel::DisciplineVoisine(uint32_t AService, uint32_t AMEF,
                                                        uint32_t AClassePrev) {
  auto& cursusClasses = TableDeBase<TXiRelationClassePrevMEF>(Base());
  const uint32_t matiere = Lire(AService).NumeroMatiere;
  // The given curriculum is searched first, then those of the class. The first service found with
  // the same subject settles the answer.
  std::vector<uint32_t> cursus{AMEF};
  for (const uint32_t mef : cursusClasses.MEFsDeClassePrev(AClassePrev)) cursus.push_back(mef);
  for (const uint32_t mef : cursus)
    for (const uint32_t classe : cursusClasses.ClassesPrevDeMEF(mef)) {
      std::vector<uint32_t> services = Services().ServicesDeClassePrev(classe);
      for (const uint32_t numero : services) {
        TypeServicePrevisionnel autre;
        if (Services().LireArticleSiExistant(numero, autre) && autre.NumeroMatiere == matiere)
          return autre.NumeroDiscipline;
      }
    }
  return 0;
}

void TServiceServicePrevisionnel::CreerDeMEFPourClassePrev(uint32_t ANumeroMEF,
                                                           uint32_t ANumeroClassePrev) {
  TableDeBase<TXiMEF>(Base()).VerifierArticleExiste(ANumeroMEF, true);
  TableDeBase<TXiClassePrev>(Base()).VerifierArticleExiste(ANumeroClassePrev, true);
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t cursus = TableDeBase<TXiRelationClassePrevMEF>(Base()).RelationDeClassePrevEtMEF(
        ANumeroClassePrev, ANumeroMEF);
    // A class that is not linked to the curriculum gets nothing, without an error.
    if (cursus == 0) return {};
    for (const uint32_t relation :
         TableDeBase<TXiRelationMatiereMEF>(Base()).RelationsDeMEF(ANumeroMEF))
      CreerSelonRelationClassePrevMEF(cursus, relation);
    return {};
  });
}

// The switch stays set on this object until the next call; CreerSelonRelationClassePrevMEF reads
// it for each row it creates.
void TServiceServicePrevisionnel::ForcerDesactivationCrees(bool ADesactivationForcee) {
  FDesactivationForcee = ADesactivationForcee;
}

void TServiceServicePrevisionnel::Supprimer(uint32_t ANumeroServicePrevisionnel) {
  Services().VerifierArticleExiste(ANumeroServicePrevisionnel, false);
  const TypeServicePrevisionnel service = Lire(ANumeroServicePrevisionnel);
  EnTransaction([&]() -> TRef<IResultat> {
    // Read before any deletion: the link is what gives the father's number, and detacherDuPere
    // removes it. With no link, both numbers are 0.
    const uint32_t lien = Liens().LienDeFils(ANumeroServicePrevisionnel);
    const uint32_t pere = lien != 0 ? Liens().Donnees(lien).NumeroServicePere : 0;
    const TRef<IServiceRelationServicesPrevisionnels> serviceLiens =
        ServiceDe<IServiceRelationServicesPrevisionnels>(*this);
    const auto supprimerLiensRelations = [&] {
      const std::vector<uint32_t> liens =
          TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base()).LiensDeService(
              ANumeroServicePrevisionnel);
      if (!liens.empty())
        ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this)->SupprimerTableau(
            liens, OOT_AnnulerSiErreur);
    };
    // The father loses one child: without any left a grouping is a plain father again and a
    // father is deactivated.
    const auto detacherDuPere = [&](bool AEstPere) {
      serviceLiens->Supprimer(lien);
      TypeServicePrevisionnel article = Lire(pere);
      // The count stops at 0; being unsigned, it would otherwise wrap round to 4294967295.
      article.NombreDeFils = article.NombreDeFils > 0 ? article.NombreDeFils - 1 : 0;
      const bool dernier = article.NombreDeFils == 0;
      if (dernier) {
        if (AEstPere)
          article.EstRegroupement = false;
        else
          article.Desactive = true;
      }
      Services().Modifier(pere, article);
      // A grouping that has become a plain father again has its children and needs made anew. In
      // the other case, a father that the loss has left inactive gives up its needs.
      if (AEstPere) {
        if (dernier) {
          if (EstASeparer(Lire(pere))) CreerFilsDePere(pere, false);
          if (Services().EstPereActifAvecDuree(pere)) DonnerBesoins(pere);
        }
      } else if (!Services().EstPereActifAvecDuree(pere)) {
        RetirerBesoins(pere);
      }
    };
    if (service.EstPere) {
      // A father inside a grouping is taken out of it before its own children are deleted. A
      // service recorded as its own father in the link is not detached from itself.
      if (lien != 0 && pere != ANumeroServicePrevisionnel && Services().ArticleExiste(pere))
        detacherDuPere(true);
      const std::vector<uint32_t> fils = FilsDe(ANumeroServicePrevisionnel);
      if (!fils.empty()) SupprimerTableau(fils, OOT_AnnulerSiErreur);
      supprimerLiensRelations();
    } else {
      // The alignment is undone first. That can leave the service with a course attached directly
      // to it, so the course is looked up only afterwards and then deleted.
      SupprimerAlignement(ANumeroServicePrevisionnel);
      const uint32_t cours = CoursDeService(Base(), Requetes(), ANumeroServicePrevisionnel);
      if (cours != 0) ServiceDe<IServiceCoursPrevisionnel>(*this)->Supprimer(cours);
      supprimerLiensRelations();
      if (lien != 0 && Services().ArticleExiste(pere)) detacherDuPere(false);
    }
    RetirerBesoins(ANumeroServicePrevisionnel);
    const std::vector<uint32_t> restants = FilsDe(ANumeroServicePrevisionnel);
    if (!restants.empty()) SupprimerTableau(restants, OOT_AnnulerSiErreur);
    // The row goes last: deleting a child writes to its father's row, so the father has to exist
    // until its children are gone.
    Services().Supprimer(ANumeroServicePrevisionnel);
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauServices, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauServices, AOption, Services(), [&](uint32_t AService) { Supprimer(AService); },
      false);
}

void TServiceServicePrevisionnel::DetacherDeSesRegroupements(uint32_t ANumeroServicePrevisionnel,
                                                             TypeGenresDureePrev AGenresDurees) {
  auto& liensBesoins = TableDeBase<TXiRelationStructureServiceClassePrev>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    for (const TypeGenreDureePrev genre : kOrdreGenres) {
      if (!AGenresDurees.Contient(genre)) continue;
      const uint32_t besoin =
          liensBesoins.StructureDeServiceEtGenre(ANumeroServicePrevisionnel, genre);
      // Only a need that serves several services is split. If need 30 covers services 12 and 15,
      // detaching 12 removes its link, sets the number of structures of need 30 back to -101,
      // uncounted, and creates a need for 12 alone. A need serving only 12 is left untouched.
      if (besoin == 0 || !Requetes().StructureAPlusieursServices(besoin)) continue;
      const uint32_t lien =
          liensBesoins.RelationDeStructureEtService(besoin, ANumeroServicePrevisionnel);
      if (lien != 0) ServiceDe<IServiceRelationStructureServiceClassePrev>(*this)->Supprimer(lien);
      const TRef<IServiceStructureClassePrev> besoins =
          ServiceDe<IServiceStructureClassePrev>(*this);
      besoins->ModifierNombreStructures(besoin, kEffectifACalculer);
      besoins->CreerDeServicePrevPourGenresDuree(ANumeroServicePrevisionnel,
                                                 TypeGenresDureePrev{genre});
    }
    return {};
  });
}

TRef<IResultat> TServiceServicePrevisionnel::DetacherTableauDeSesRegroupements(
    const std::vector<uint32_t>& ATableauServices, TypeGenresDureePrev AGenresDurees,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
    DetacherDeSesRegroupements(AService, AGenresDurees);
  });
}

// Registers the interface and states, method by method, which table the number in a parameter
// belongs to. The names are plain strings that the compiler does not check, so a renamed or added
// method or parameter has to be carried over here by hand.
void TServiceServicePrevisionnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceServicePrevisionnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* services = &Services();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AServicePrevisionnel", RuzBase(), services);
  // ANumeroCree is an output: the number it brings back belongs to the services table like the
  // numbers passed in.
  for (const char* methode :
       {"CreerSurModele", "CreerFilsEnGroupe", "CreerSelonRelationMatiereMEFPourClassePrev"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), services);
  for (const char* methode : {"ModifierSurModele",
                              "ModifierDesactive",
                              "ModifierAlignementMatierePrevisionnel",
                              "ModifierDiscipline",
                              "ModifierEffectif",
                              "ModifierPonderation",
                              "ModifierModaliteDElection",
                              "ModifierMatiere",
                              "ModifierCreationManuelle",
                              "ModifierNombreDeFils",
                              "ActualisationDureeClasseEntiere",
                              "ActualisationDureeDedoublee",
                              "ActualisationDureeReduite",
                              "ActualisationDuree",
                              "ModifierPere",
                              "CreerFilsDePere",
                              "CreerRegroupement",
                              "CreerAlignement",
                              "SupprimerAlignement",
                              "DetacherDAlignement",
                              "Supprimer",
                              "DetacherDeSesRegroupements"})
    DeclarerNumeroArticleService(description, methode, "ANumeroServicePrevisionnel", RuzBase(),
                                 services);
  // The suffix .Elements points at the numbers inside the array rather than at the array itself.
  for (const char* methode :
       {"ModifierDesactiveTableau", "ModifierAlignementMatierePrevisionnelTableau",
        "ModifierDisciplineTableau", "ModifierEffectifTableau", "ModifierPonderationTableau",
        "ModifierMatiereTableau", "ModifierCreationManuelleTableau", "ActualisationDureeTableau",
        "DetacherTableauDAlignement", "SupprimerTableau", "DetacherTableauDeSesRegroupements"})
    DeclarerNumeroArticleService(description, methode, "ATableauServices.Elements", RuzBase(),
                                 services);
  // A method appears once for each parameter declared: ModifierPere is listed above for the
  // service and here for its father.
  for (const char* methode : {"CreerFilsEnGroupe", "ModifierPere"})
    DeclarerNumeroArticleService(description, methode, "ANumeroServicePere", RuzBase(), services);
  // From here on, the numbers come from other tables, and each list goes with the table in which
  // its numbers are found.
  const TXiClientServeur_* relations = &TableDeBase<TXiRelationMatiereMEF>(Base());
  for (const char* methode :
       {"CreerSelonRelationMatiereMEFPourClassePrev", "CreerSelonRelationClassePrevMEF"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationMatiereMEF", RuzBase(),
                                 relations);
  const TXiClientServeur_* classes = &TableDeBase<TXiClassePrev>(Base());
  for (const char* methode :
       {"CreerSelonRelationMatiereMEFPourClassePrev", "CreerDeMEFPourClassePrev"})
    DeclarerNumeroArticleService(description, methode, "ANumeroClassePrev", RuzBase(), classes);
  DeclarerNumeroArticleService(description, "CreerSelonRelationClassePrevMEF",
                               "ANumeroRelationClassePrevMEF", RuzBase(),
                               &TableDeBase<TXiRelationClassePrevMEF>(Base()));
  DeclarerNumeroArticleService(description, "CreerDeMEFPourClassePrev", "ANumeroMEF", RuzBase(),
                               &TableDeBase<TXiMEF>(Base()));
  const TXiClientServeur_* alignes = &TableDeBase<TXiAlignementMatierePrevisionnel>(Base());
  for (const char* methode :
       {"ModifierAlignementMatierePrevisionnel", "ModifierAlignementMatierePrevisionnelTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAlignementMatiere", RuzBase(),
                                 alignes);
  const TXiClientServeur_* disciplines = &TableDeBase<TXiDiscipline>(Base());
  for (const char* methode : {"ModifierDiscipline", "ModifierDisciplineTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDiscipline", RuzBase(), disciplines);
  const TXiClientServeur_* ponderations = &TableDeBase<TXiPonderation>(Base());
  for (const char* methode : {"ModifierPonderation", "ModifierPonderationTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPonderation", RuzBase(),
                                 ponderations);
  const TXiClientServeur_* matieres = &TableDeBase<TXiMatiere>(Base());
  for (const char* methode : {"ModifierMatiere", "ModifierMatiereTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiere", RuzBase(), matieres);
}

}  // namespace calvane
