/*
 * Creates, changes and deletes the relations that give a curriculum its subjects, and carries each
 * change made through the dedicated methods over to the forecast services and structures linked to
 * the relation. A change of a propagated field follows one path: list the linked services, store
 * the row, then bring services and structures into line, the whole inside EnTransaction. The row
 * has to be stored first, because the helpers look up matching services and structures from the
 * stored relation. A service or structure held by one relation can be changed in place, while a
 * shared one is left to the others and the relation moves away. A relation whose
 * NumeroRelationMere is its own number is a mother; her daughters are her sub-services and take
 * over her services and structures.
 */
#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "services/previsionnel/ServiceMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/structure/ServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/niveaux/ServiceRelationRelationsMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceRelationStructureMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"

namespace calvane {

namespace {

// The headcount that has the forecast service compute its own.
constexpr uint32_t kEffectifARecalculer = static_cast<uint32_t>(-101);
// ActualiserStructures and CreerSiNecessaireStructurePRVPourDureesDuGenre both walk this list, so
// a kind of duration left out of it would get no structure from either of them.
constexpr TypeGenreDureePrev kGenresDansLOrdre[] = {gdpClasse, gdpDedoublee, gdpReduite};

}  // namespace

// Gives the table by reference: a Modifier made through it is what later reads in the same method
// see.
TXiRelationMatiereMEF& TServiceRelationMatiereMEF::Relations() const {
  return TableDeBase<TXiRelationMatiereMEF>(Base());
}

// Follows the relation's links to its structures and resets those of the kinds asked for: their
// discipline rows are deleted, then both counts go to 0. With AClasse and ADedoublee both true,
// whole-class and split structures are reset and reduced ones are left alone. A structure shared
// with other relations is reset for them too, since the counts belong to the structure and not to
// the link.
void TServiceRelationMatiereMEF::RemettreAZeroNombresStructures(uint32_t ARelation, bool AClasse,
                                                                bool ADedoublee) {
  auto& liens = TableDeBase<TXiRelationStructureMatiereMEF>(Base());
  auto& structures = TableDeBase<TXiStructurePRV>(Base());
  auto& disciplines = TableDeBase<TXiRelationDisciplineStructurePRV>(Base());
  const TRef<IServiceStructurePRV> service = ServiceDe<IServiceStructurePRV>(*this);
  for (const uint32_t lien : liens.RelationsDeRelationMatiereMEF(ARelation)) {
    TypeRelationStructureMatiereMEF rattachement;
    TypeStructurePRV structure;
    // A link or a structure that no longer exists is passed over without an error, so one missing
    // row does not stop the rest of the walk.
    if (!liens.LireArticleSiExistant(lien, rattachement) ||
        !structures.LireArticleSiExistant(rattachement.NumeroStructure, structure))
      continue;
    if (!((AClasse && structure.GenreDuree == gdpClasse) ||
          (ADedoublee && structure.GenreDuree == gdpDedoublee)))
      continue;
    const std::vector<uint32_t> aEffacer =
        disciplines.RelationsDeStructure(rattachement.NumeroStructure);
    // The array deletion is called just when there is something to delete; most structures reset
    // twice in a row would reach this point with an empty list.
    if (!aEffacer.empty())
      ServiceDe<IServiceRelationDisciplineStructurePRV>(*this)->SupprimerTableau(
          aEffacer, OOT_AnnulerSiErreur);
    service->ModifierNombreClasses(rattachement.NumeroStructure, 0, false);
    service->ModifierNombreGroupes(rattachement.NumeroStructure, 0, false);
  }
}

// Links the relation to the service without leaving the mother linked beside her daughter. If the
// mother already holds a link to AService, that link is handed over to ARelation; otherwise a new
// one is made. For daughter 58 of mother 57, a link 57-service becomes 58-service and no row is
// added.
void TServiceRelationMatiereMEF::RattacherAuServicePrevisionnel(uint32_t AService,
                                                                uint32_t ARelation) {
  auto& liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base());
  const TRef<IServiceRelationServicePrevisionnelMatiereMEF> service =
      ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this);
  const uint32_t mere = Relations().Donnees(ARelation).NumeroRelationMere;
  // A mother is her own NumeroRelationMere, so the test keeps her from finding her own link and
  // handing it to herself.
  const uint32_t lienMere = mere != ARelation ? liens.LienDeServiceEtRelation(AService, mere) : 0;
  if (lienMere != 0) {
    service->ModifierRelationMatiereMEF(lienMere, ARelation);
  } else {
    uint32_t cree = 0;
    service->Creer(AService, ARelation, cree);
  }
}

// Settles, for each service that was linked before the change, whether it can follow the relation.
// Callers take AServicesAvant before storing the row and call this after, so the search for a
// fitting service works on the new values. Three outcomes: a shared service loses the relation,
// which goes to another one; a service held alone gives way to another that already fits;
// otherwise AAppliquer changes it in place.
void TServiceRelationMatiereMEF::PropagerAuxServicesPrevisionnels(
    uint32_t ARelation, const std::vector<uint32_t>& AServicesAvant,
    const std::function<void(uint32_t AService)>& AAppliquer) {
  auto& liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base());
  auto& tableServices = TableDeBase<TXiServicePrevisionnel>(Base());
  auto& classes = TableDeBase<TXiClassePrev>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  const TRef<IServiceServicePrevisionnel> services = ServiceDe<IServiceServicePrevisionnel>(*this);
  const TRef<IServiceRelationServicePrevisionnelMatiereMEF> rattachements =
      ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this);
  for (const uint32_t service : AServicesAvant) {
    // The link is looked up again at each turn, since the list was taken before the change and an
    // earlier turn can have deleted links or services. A service no longer tied to the relation is
    // skipped.
    const uint32_t lien = liens.LienDeServiceEtRelation(service, ARelation);
    TypeServicePrevisionnel lu;
    TypeClassePrev classe;
    if (lien == 0 || !tableServices.LireArticleSiExistant(service, lu) ||
        !classes.LireArticleSiExistant(lu.NumeroClassePrev, classe))
      continue;
    // Searches within the class of this service alone. The answer may be the service itself, which
    // is why it counts as another one just when its number differs.
    const uint32_t conforme = liens.ServicePourRelationMatiereMEF(lu.NumeroClassePrev, ARelation);
    const bool autre = conforme != 0 && conforme != service;
    if (liens.LiensDeService(service).size() > 1) {
      // Shared: the relation leaves it for a fitting one, found or made.
      const bool automatique = requetes.EffectifDeServiceEstCoherent(service);
      // The coherence of the headcount is asked before the link goes: afterwards the service has
      // one relation fewer, and the answer would be about a different set. A headcount that was
      // coherent is then computed again, one that was not keeps its value.
      rattachements->Supprimer(lien);
      if (automatique) services->ModifierEffectif(service, kEffectifARecalculer);
      if (autre) {
        const bool automatiqueConforme = requetes.EffectifDeServiceEstCoherent(conforme);
        RattacherAuServicePrevisionnel(conforme, ARelation);
        if (automatiqueConforme) services->ModifierEffectif(conforme, kEffectifARecalculer);
      } else {
        // No other service of the class fits, so one is made for the relation. Example: service 10
        // serves relations 5 and 6, and the subject of 5 changes; 10 keeps 6, and 5 gets a new
        // service in the same class.
        uint32_t cree = 0;
        services->CreerSelonRelationMatiereMEFPourClassePrev(ARelation, lu.NumeroClassePrev, false,
                                                             cree);
      }
    } else if (autre) {
      // The service served this relation alone and another one fits: the relation joins that one
      // and the old service is deleted, without AAppliquer being run on it. The coherence of the
      // receiving service is read before it gains the relation, for the same reason as above.
      const bool automatiqueConforme = requetes.EffectifDeServiceEstCoherent(conforme);
      RattacherAuServicePrevisionnel(conforme, ARelation);
      services->Supprimer(service);
      if (automatiqueConforme) services->ModifierEffectif(conforme, kEffectifARecalculer);
    } else {
      // Reached when the service has no other relation and no other service fits, so the change
      // made in place cannot alter what another relation asked for.
      AAppliquer(service);
    }
  }
}

// Chooses the update that matches the kind of duration and lets PropagerAuxServicesPrevisionnels
// decide which services receive it. A kind that is neither whole class nor split is handled as
// reduced.
void TServiceRelationMatiereMEF::PropagerDureeAuxServicesPrevisionnels(
    uint32_t ARelation, TypeGenreDureePrev AGenre, const TypeDuree& ADuree,
    const std::vector<uint32_t>& AServicesAvant) {
  const TRef<IServiceServicePrevisionnel> services = ServiceDe<IServiceServicePrevisionnel>(*this);
  PropagerAuxServicesPrevisionnels(ARelation, AServicesAvant, [&](uint32_t AService) {
    if (AGenre == gdpClasse)
      services->ActualisationDureeClasseEntiere(AService, ADuree);
    else if (AGenre == gdpDedoublee)
      services->ActualisationDureeDedoublee(AService, ADuree);
    else
      services->ActualisationDureeReduite(AService, ADuree);
  });
}

// Moves the relation to the structure that already bears its key for this kind, if there is one.
// True tells the caller that the kind is settled; false means that no structure has the key, and
// that the caller must change the present one or make another. The key comes from the stored
// relation, so the new values have to be in the table before the call.
bool TServiceRelationMatiereMEF::RattacherAStructureExistante(uint32_t ARelation,
                                                              TypeGenreDureePrev AGenre) {
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesRelationMatiereMEF>(Base());
  uint32_t cible = 0;
  if (!requetes.StructureDeLienParCle(ARelation, AGenre, cible) || cible == 0) return false;
  auto& liens = TableDeBase<TXiRelationStructureMatiereMEF>(Base());
  auto& structures = TableDeBase<TXiStructurePRV>(Base());
  const TRef<IServiceRelationStructureMatiereMEF> rattachements =
      ServiceDe<IServiceRelationStructureMatiereMEF>(*this);
  // Looks for the relation's present structure of this kind and treats the first one found; links
  // to structures of other kinds are passed over.
  for (const uint32_t lien : liens.RelationsDeRelationMatiereMEF(ARelation)) {
    TypeRelationStructureMatiereMEF rattachement;
    TypeStructurePRV structure;
    if (!liens.LireArticleSiExistant(lien, rattachement) ||
        !structures.LireArticleSiExistant(rattachement.NumeroStructure, structure) ||
        structure.GenreDuree != AGenre)
      continue;
    // Already on the structure that fits: deleting it would lose the very row to join.
    if (rattachement.NumeroStructure == cible) return true;
    // A structure with this relation as its sole holder would be left with nobody, so it is
    // deleted and a new link to cible is made. With two holders or more the link itself is
    // redirected and the old structure stays for the others. Example: structure 7 held by relation
    // 5 alone is deleted and 5 is linked to cible; held by 5 and 6, it keeps 6.
    if (liens.RelationsDeStructure(rattachement.NumeroStructure).size() == 1) {
      ServiceDe<IServiceStructurePRV>(*this)->Supprimer(rattachement.NumeroStructure);
      uint32_t cree = 0;
      rattachements->Creer(cible, ARelation, cree);
    } else {
      rattachements->ModifierStructure(lien, cible);
    }
    return true;
  }
  // The key has a structure but the relation holds none of this kind: the answer is still true,
  // and no link is made here.
  return true;
}

// Brings the relation's structures into line after a field other than a duration has changed. It
// reads the relation from the table, so callers store it first. For each kind with a duration,
// joining an existing structure comes first; failing that, AAppliquer alters a structure held
// alone, and a shared one is left for another.
void TServiceRelationMatiereMEF::ActualiserStructures(
    uint32_t ARelation, const std::function<void(uint32_t AStructure)>& AAppliquer) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ARelation, relation);
  auto& liens = TableDeBase<TXiRelationStructureMatiereMEF>(Base());
  auto& structures = TableDeBase<TXiStructurePRV>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesRelationMatiereMEF>(Base());
  for (const TypeGenreDureePrev genre : kGenresDansLOrdre) {
    // The order of the two tests matters: RattacherAStructureExistante moves links and can delete
    // a structure, so it must not run for a kind without duration.
    if (!(DureeEtablissementDeGenre(relation, genre) > TypeDuree()) ||
        RattacherAStructureExistante(ARelation, genre))
      continue;
    for (const uint32_t lien : liens.RelationsDeRelationMatiereMEF(ARelation)) {
      TypeRelationStructureMatiereMEF rattachement;
      TypeStructurePRV structure;
      if (!liens.LireArticleSiExistant(lien, rattachement) ||
          !structures.LireArticleSiExistant(rattachement.NumeroStructure, structure) ||
          structure.GenreDuree != genre)
        continue;
      // Sole holder: the structure can take the new value itself, which keeps its number and its
      // link.
      if (liens.RelationsDeStructure(rattachement.NumeroStructure).size() == 1) {
        AAppliquer(rattachement.NumeroStructure);
        continue;
      }
      // Shared: the others keep it, this relation goes to the one of its new key.
      uint32_t cible = 0;
      // The structure of the new key is made when the search finds none, and cible receives its
      // number in both cases. Left at 0, it means there is nothing to go to, and the link stays
      // where it is.
      if (!requetes.StructureDeLienParCle(ARelation, genre, cible))
        ServiceDe<IServiceStructurePRV>(*this)->CreerDeRelationMatiereMEF(ARelation, genre, cible);
      if (cible != 0)
        ServiceDe<IServiceRelationStructureMatiereMEF>(*this)->ModifierStructure(lien, cible);
    }
  }
}

// Common path of the three establishment durations. From 0 to 2 hours, the services are updated
// and a structure is made if the curriculum has a level. From 2 to 3 hours, the services are
// updated and the existing structures are redone. From 2 to 2, the services still receive the
// duration but the structures, with their counts, are left as they are.
void TServiceRelationMatiereMEF::ModifierDureeEtablissement(uint32_t ARelation,
                                                            TypeGenreDureePrev AGenre,
                                                            const TypeDuree& ADuree) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ARelation, relation);
  // Kept before the switch overwrites the field, because the old value decides between making a
  // structure and redoing one.
  const TypeDuree avant = DureeEtablissementDeGenre(relation, AGenre);
  EnTransaction([&]() -> TRef<IResultat> {
    // Taken before the row is stored, so that it names the services the relation had under its old
    // duration.
    const std::vector<uint32_t> servicesAvant =
        TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base()).ServicesDeRelationMatiereMEF(
            ARelation);
    switch (AGenre) {
      case gdpDedoublee:
        relation.DureeDedoubleeEtablissement = ADuree;
        break;
      case gdpReduite:
        relation.DureeReduiteEtablissement = ADuree;
        break;
      default:
        relation.DureeClasseEtablissement = ADuree;
    }
    Relations().Modifier(ARelation, relation);
    PropagerDureeAuxServicesPrevisionnels(ARelation, AGenre, ADuree, servicesAvant);
    // Stops short of the structures when the duration is the same: redoing them would reset their
    // counts and delete their discipline rows for no change.
    if (ADuree == avant) return {};
    if (avant == 0.0) {
      // A first duration of that kind: a structure, when the curriculum sits at a level.
      TypeMEF mef;
      if (TableDeBase<TXiMEF>(Base()).LireArticleSiExistant(relation.NumeroMEF, mef) &&
          mef.NumeroNiveau != 0)
        CreerSiNecessaireStructurePRVPourDureesDuGenre(ARelation, TypeGenresDureePrev{AGenre});
    } else {
      // The method called reads the duration from the table, so it depends on the Modifier made
      // above. It also covers a duration brought down to 0, where the relation leaves its
      // structure and gets no other.
      ActualiserDureeDesStructuresPRV(ARelation, AGenre, ADuree);
    }
    return {};
  });
}

// Checks the mother, then changes the one field. The filiation row that Creer adds for a daughter,
// and the discipline and headcounts it copies from the mother, are not dealt with here.
void TServiceRelationMatiereMEF::ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF,
                                                      uint32_t ANumeroRelationMere) {
  Relations().VerifierArticleExiste(ANumeroRelationMere, true);
  ModifierChampService(*this, Relations(), ANumeroRelationMatiereMEF,
                       [&](TypeRelationMatiereMEF& ARelation) {
                         ARelation.NumeroRelationMere = ANumeroRelationMere;
                       });
}

// Stores the row as the caller filled it. Unlike Creer, it sets no mother, adds no filiation and
// copies no headcount, so the model must already hold them.
void TServiceRelationMatiereMEF::CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelationMatiereMEF);
}
// Works in two passes, because a mother must bear her own number, which exists once the row has
// been created. Called with mother 0 and given number 57, the row ends with NumeroRelationMere 57;
// called with mother 57, the new row is her daughter and keeps 57. No service and no structure is
// made here: CreerManuelle, for one, adds them afterwards.
void TServiceRelationMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere,
                                       uint32_t ANumeroMEF, bool ADepuisGEP,
                                       uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeRelationMatiereMEF relation = Relations().NouvelArticle();
    relation.NumeroRelationMere = ANumeroRelationMere;
    relation.NumeroMatiere = ANumeroMatiere;
    relation.NumeroMEF = ANumeroMEF;
    relation.DepuisGEP = ADepuisGEP;
    ANumeroCree = Relations().Creer(relation);
    // The row is read back so that the final Modifier writes the stored row plus the fields filled
    // below.
    Relations().LireArticle(ANumeroCree, relation);
    if (ANumeroRelationMere == 0) {
      relation.NumeroRelationMere = ANumeroCree;
      relation.NumeroDiscipline = 0;
      TypeMatiere matiere;
      if (TableDeBase<TXiMatiere>(Base()).LireArticleSiExistant(ANumeroMatiere, matiere)) {
        // The national discipline is searched for when the relation comes from GEP and an
        // establishment is given. If that search ends with 0, the discipline stays 0: there is no
        // return to the subject's own. An unknown subject also leaves 0.
        relation.NumeroDiscipline = ADepuisGEP && ANumeroEtablissement != 0
                                        ? DisciplineNationale(ANumeroMatiere, ANumeroEtablissement)
                                        : matiere.NumeroDiscipline;
        relation.EffectifParGroupe = matiere.EffectifParGroupe;
      }
      TypeMEF mef;
      if (TableDeBase<TXiMEF>(Base()).LireArticleSiExistant(ANumeroMEF, mef))
        relation.Effectif = mef.EffectifMEF;
    } else {
      // A daughter is linked to her mother and takes her discipline and head-counts.
      uint32_t filiation = 0;
      ServiceDe<IServiceRelationRelationsMatiereMEF>(*this)->Creer(ANumeroRelationMere, ANumeroCree,
                                                                   filiation);
      TypeRelationMatiereMEF mere;
      Relations().LireArticle(ANumeroRelationMere, mere);
      relation.NumeroDiscipline = mere.NumeroDiscipline;
      relation.Effectif = mere.Effectif;
      relation.EffectifParGroupe = mere.EffectifParGroupe;
    }
    Relations().Modifier(ANumeroCree, relation);
    return {};
  });
}
// Goes from the subject to its GEP subject in the establishment, then to the GEP discipline, then
// to the disciplines attached to that one. A step that finds nothing ends the chain with 0. When
// several disciplines share the GEP discipline, the first in the list is taken.
uint32_t TServiceRelationMatiereMEF::DisciplineNationale(uint32_t AMatiere,
                                                         uint32_t AEtablissement) {
  const uint32_t matiereGEP =
      TableDeBase<TXiRelationMatiereMatiereGEP>(Base()).MatiereGEPDEtablissement(AMatiere,
                                                                                 AEtablissement);
  if (matiereGEP == 0) return 0;
  const uint32_t disciplineGEP = TableDeBase<TXiServiceGEP>(Base()).DisciplineDeMatiere(matiereGEP);
  if (disciplineGEP == 0) return 0;
  const std::vector<uint32_t> disciplines =
      TableDeBase<TXiDiscipline>(Base()).DisciplinesDeDisciplineGEP(disciplineGEP);
  return disciplines.empty() ? 0 : disciplines.front();
}

// Gives the relation a service in one class: an existing one that fits, or else a new father built
// from the relation. It opens no transaction of its own; CreerManuelle and
// CreerStructurePRVEtServicesPrevisionnels call it from within theirs. The durations are read from
// the table, so they must be stored before.
void TServiceRelationMatiereMEF::CreerServicePrevisionnelDeClassePrev(uint32_t ARelation,
                                                                      uint32_t AClassePrev) {
  auto& liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base());
  const TRef<IServiceRelationServicePrevisionnelMatiereMEF> rattachements =
      ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this);
  uint32_t lien = 0;
  if (const uint32_t conforme = liens.ServicePourRelationMatiereMEF(AClassePrev, ARelation)) {
    // A mother's own service fits her: linked already, it is not linked twice.
    if (liens.LienDeServiceEtRelation(conforme, ARelation) == 0)
      rattachements->Creer(conforme, ARelation, lien);
    return;
  }
  const TypeRelationMatiereMEF relation = Relations().Donnees(ARelation);
  auto& tableServices = TableDeBase<TXiServicePrevisionnel>(Base());
  TypeServicePrevisionnel service = tableServices.NouvelArticle();
  service.NumeroClassePrev = AClassePrev;
  service.NumeroMatiere = relation.NumeroMatiere;
  service.NumeroDiscipline = relation.NumeroDiscipline;
  service.ModaliteDElection = relation.ModaliteDElection;
  service.DureeClasse = relation.DureeClasseEtablissement;
  service.DureeDedoublee = relation.DureeDedoubleeEtablissement;
  service.DureeReduite = relation.DureeReduiteEtablissement;
  // Starts at 0 and is computed by the last call of the method, once the service is linked to the
  // relation whose pupils it has to count.
  service.Effectif = 0;
  service.CreationManuelle = false;
  // A service whose total duration is 0 is still made, but deactivated. With 2 hours of whole
  // class and nothing else, the total is not 0 and the service is active.
  service.Desactive = TXiServicePrevisionnel::DureeTotale(service).ComparerAvec(0.0) == 0;
  const TRef<IServiceServicePrevisionnel> services = ServiceDe<IServiceServicePrevisionnel>(*this);
  uint32_t cree = 0;
  services->CreerSurModele(service, cree);
  // A new father heads its own tree, as every father the forecast makes.
  services->ModifierPere(cree, true, cree);
  rattachements->Creer(cree, ARelation, lien);
  // Sons and class structures are made just for a father that is active and has a duration, so a
  // service deactivated above stays alone until something else activates it.
  if (tableServices.EstPereActifAvecDuree(cree)) {
    services->CreerFilsDePere(cree, false);
    ServiceDe<IServiceStructureClassePrev>(*this)->CreerDeServicePrevPourGenresDuree(
        cree, kTousGenresDureePrev);
  }
  services->ModifierEffectif(cree, kEffectifARecalculer);
}

// Splits a mother: a daughter is copied from her, gets a service in each class of the curriculum,
// and the services still held by the mother are deleted. When the relation given is not a mother,
// nothing is done and ANumeroCree is left untouched.
void TServiceRelationMatiereMEF::CreerUnSousService(uint32_t ANumeroRelationMere,
                                                    uint32_t& ANumeroCree) {
  TypeRelationMatiereMEF mere;
  Relations().LireArticle(ANumeroRelationMere, mere);
  // Only a mother is split into sub-services.
  if (mere.NumeroRelationMere != ANumeroRelationMere) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The copy keeps the mother's durations, discipline and headcounts, and also her
    // NumeroRelationMere, which is her own number and thus the right mother for the daughter.
    // Ident is cleared so that the new row does not carry the mother's.
    TypeRelationMatiereMEF fille = mere;
    fille.Ident = 0;
    fille.CreationManuelle = true;
    fille.DepuisGEP = false;
    const uint32_t cree = Relations().Creer(fille);
    uint32_t filiation = 0;
    ServiceDe<IServiceRelationRelationsMatiereMEF>(*this)->Creer(ANumeroRelationMere, cree,
                                                                 filiation);
    auto& liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base());
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    for (const uint32_t classe :
         TableDeBase<TXiRelationClassePrevMEF>(Base()).ClassesPrevDeMEF(mere.NumeroMEF)) {
      // A service that already fits, which can be the mother's own, is taken over;
      // RattacherAuServicePrevisionnel then turns the mother's link into the daughter's. Without a
      // fitting one, a service is made for the class.
      if (const uint32_t conforme = liens.ServicePourRelationMatiereMEF(classe, cree)) {
        RattacherAuServicePrevisionnel(conforme, cree);
      } else {
        uint32_t service = 0;
        services->CreerSelonRelationMatiereMEFPourClassePrev(cree, classe, false, service);
      }
    }
    // Listed after the loop on purpose: a service whose link has just passed to the daughter is no
    // longer the mother's and escapes the deletion. Taken earlier, the list would include it and
    // the daughter would lose her service.
    const std::vector<uint32_t> servicesMere =
        liens.ServicesDeRelationMatiereMEF(ANumeroRelationMere);
    if (!servicesMere.empty()) services->SupprimerTableau(servicesMere, OOT_ContinuerSiErreur);
    auto& structures = TableDeBase<TXiRelationStructureMatiereMEF>(Base());
    // The filiation row of the new daughter already exists, so the count includes her: 1 means
    // that the mother had no daughter before.
    if (TableDeBase<TXiRelationRelationsMatiereMEF>(Base()).NombreDeFilles(ANumeroRelationMere) ==
        1) {
      // The first split: the daughter takes over her mother's structures.
      const TRef<IServiceRelationStructureMatiereMEF> rattachements =
          ServiceDe<IServiceRelationStructureMatiereMEF>(*this);
      for (const uint32_t lien : structures.RelationsDeRelationMatiereMEF(ANumeroRelationMere))
        rattachements->ModifierRelationMatiereMEF(lien, cree);
    } else {
      // From the second daughter on, the mother's structures have gone to the first. The new one
      // finds or makes her own, provided the curriculum has a level.
      TypeMEF mef;
      if (TableDeBase<TXiMEF>(Base()).LireArticleSiExistant(mere.NumeroMEF, mef) &&
          mef.NumeroNiveau != 0)
        CreerSiNecessaireStructurePRVPourDureesDuGenre(cree, kTousGenresDureePrev);
    }
    ANumeroCree = cree;
    return {};
  });
}
// Hands the whole row to the common helper. Nothing is carried to services or structures from
// here, unlike ModifierMatiere or ModifierDiscipline, which do it for their field.
void TServiceRelationMatiereMEF::ModifierSurModele(uint32_t ANumeroRelationMatiereMEF,
                                                   TypeRelationMatiereMEF& ARelationMatiereMEF) {
  ModifierArticleService(*this, Relations(), ANumeroRelationMatiereMEF, ARelationMatiereMEF, false);
}
// The existence of the subject is checked before the transaction, so an unknown one changes
// nothing. Then come the services, each keeping, changing or losing the relation, and last the
// structures.
void TServiceRelationMatiereMEF::ModifierMatiere(uint32_t ANumeroRelationMatiereMEF,
                                                 uint32_t ANumeroMatiere) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> servicesAvant =
        TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base()).ServicesDeRelationMatiereMEF(
            ANumeroRelationMatiereMEF);
    relation.NumeroMatiere = ANumeroMatiere;
    Relations().Modifier(ANumeroRelationMatiereMEF, relation);
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    PropagerAuxServicesPrevisionnels(
        ANumeroRelationMatiereMEF, servicesAvant,
        [&](uint32_t AService) { services->ModifierMatiere(AService, ANumeroMatiere); });
    const TRef<IServiceStructurePRV> structures = ServiceDe<IServiceStructurePRV>(*this);
    // A structure held alone takes the relation's key: the mother's subject above, the
    // relation's own below, so that a daughter's structure keeps her mother's subject.
    uint32_t matiereMere = 0;
    uint32_t sousMatiere = 0;
    // Asked after the row is stored, so that the pair already reflects the new subject. Both
    // values are fetched once and captured for all the structures changed in place.
    Relations().MatieresDeRelation(ANumeroRelationMatiereMEF, matiereMere, sousMatiere);
    ActualiserStructures(ANumeroRelationMatiereMEF, [&](uint32_t AStructure) {
      structures->ModifierMatiere(AStructure, matiereMere);
      structures->ModifierSousMatiere(AStructure, sousMatiere);
    });
    return {};
  });
}
// Follows the order of ModifierMatiere: old services listed, row stored, services, then
// structures. A structure held alone takes the weighting in place; a shared one keeps its own,
// since other relations count on it.
void TServiceRelationMatiereMEF::ModifierPonderation(uint32_t ANumeroRelationMatiereMEF,
                                                     uint32_t ANumeroPonderation) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  TableDeBase<TXiPonderation>(Base()).VerifierArticleExiste(ANumeroPonderation, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> servicesAvant =
        TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base()).ServicesDeRelationMatiereMEF(
            ANumeroRelationMatiereMEF);
    relation.NumeroPonderation = ANumeroPonderation;
    Relations().Modifier(ANumeroRelationMatiereMEF, relation);
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    PropagerAuxServicesPrevisionnels(
        ANumeroRelationMatiereMEF, servicesAvant,
        [&](uint32_t AService) { services->ModifierPonderation(AService, ANumeroPonderation); });
    const TRef<IServiceStructurePRV> structures = ServiceDe<IServiceStructurePRV>(*this);
    ActualiserStructures(ANumeroRelationMatiereMEF, [&](uint32_t AStructure) {
      structures->ModifierPonderation(AStructure, ANumeroPonderation);
    });
    return {};
  });
}
// Runs ModifierPonderation for the relations of the array, so each goes through the same checks
// and propagation as a single call; AOption passes to the common helper, which handles the errors.
TRef<IResultat> TServiceRelationMatiereMEF::ModifierPonderationTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroPonderation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelations, AOption, Relations(),
      [&](uint32_t ARelation) { ModifierPonderation(ARelation, ANumeroPonderation); }, false);
}
// Brings the relation's structures to the new discipline, which the caller has already stored in
// the relation. A shared structure has its discipline rows deleted and its counts reset before the
// relation leaves it; one held alone is first asked to change in place. The end of each turn makes
// sure that the relation is linked to the structure of its key for that kind.
void TServiceRelationMatiereMEF::ActualiserDisciplineDesStructures(uint32_t ARelation,
                                                                   uint32_t AAncienne,
                                                                   uint32_t ANouvelle) {
  auto& liens = TableDeBase<TXiRelationStructureMatiereMEF>(Base());
  auto& structures = TableDeBase<TXiStructurePRV>(Base());
  auto& disciplines = TableDeBase<TXiRelationDisciplineStructurePRV>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesRelationMatiereMEF>(Base());
  const TRef<IServiceStructurePRV> service = ServiceDe<IServiceStructurePRV>(*this);
  const TRef<IServiceRelationStructureMatiereMEF> rattachements =
      ServiceDe<IServiceRelationStructureMatiereMEF>(*this);
  const auto effacerDisciplines = [&](uint32_t AStructure) {
    const std::vector<uint32_t> aEffacer = disciplines.RelationsDeStructure(AStructure);
    if (!aEffacer.empty())
      ServiceDe<IServiceRelationDisciplineStructurePRV>(*this)->SupprimerTableau(
          aEffacer, OOT_AnnulerSiErreur);
  };
  const auto remettreAZero = [&](uint32_t AStructure) {
    service->ModifierNombreClasses(AStructure, 0, false);
    service->ModifierNombreGroupes(AStructure, 0, false);
  };
  for (const uint32_t lien : liens.RelationsDeRelationMatiereMEF(ARelation)) {
    TypeRelationStructureMatiereMEF rattachement;
    TypeStructurePRV structure;
    if (!liens.LireArticleSiExistant(lien, rattachement) ||
        !structures.LireArticleSiExistant(rattachement.NumeroStructure, structure))
      continue;
    // Kept apart, because the link may point elsewhere by the end of the turn while the old
    // structure still has to be cleaned or deleted.
    const uint32_t ancienne = rattachement.NumeroStructure;
    if (liens.RelationsDeStructure(ancienne).size() > 1) {
      effacerDisciplines(ancienne);
      remettreAZero(ancienne);
    } else {
      // A refusal by ModifierDiscipline is an expected outcome here and not a failure of the whole
      // operation: the exception is caught and the relation is sent to another structure.
      bool changee = true;
      try {
        service->ModifierDiscipline(ancienne, ANouvelle);
      } catch (const std::exception&) {
        changee = false;
      }
      if (changee) {
        // The structure changed in place keeps its detailed rows. Those of the old discipline pass
        // to the new one, and rows of other disciplines are not touched, which is why the old
        // number is passed in.
        const std::vector<uint32_t> aChanger =
            disciplines.RelationsDeStructurePourDiscipline(ancienne, AAncienne);
        if (!aChanger.empty())
          ServiceDe<IServiceRelationDisciplineStructurePRV>(*this)->ModifierDisciplineTableau(
              aChanger, ANouvelle, OOT_AnnulerSiErreur);
      } else {
        // Another structure already has the new discipline: the relation goes there.
        TypeStructurePRV cle = structure;
        cle.NumeroDiscipline = ANouvelle;
        const uint32_t egale = structures.StructureDeCle(cle);
        if (egale != 0 && egale != ancienne) {
          rattachements->ModifierStructure(lien, egale);
          effacerDisciplines(ancienne);
          remettreAZero(egale);
        }
        service->Supprimer(ancienne);
      }
    }
    uint32_t cible = 0;
    // The kind comes from the copy read at the start of the turn, which stays usable even if the
    // structure has since been deleted.
    if (!requetes.StructureDeLienParCle(ARelation, structure.GenreDuree, cible))
      service->CreerDeRelationMatiereMEF(ARelation, structure.GenreDuree, cible);
    if (cible == 0) continue;
    if (!liens.ArticleExiste(lien)) {
      // The structure went with its link: the relation gets a new one.
      uint32_t cree = 0;
      // When the link survived, it is redirected if it does not already point to cible; a
      // structure changed in place that is itself the one of the key therefore costs no further
      // write.
      rattachements->Creer(cible, ARelation, cree);
    } else if (liens.Donnees(lien).NumeroStructure != cible) {
      rattachements->ModifierStructure(lien, cible);
    }
  }
}

// The structures come before the services here, the reverse of ModifierMatiere. The services are
// listed before anything is stored, so this order does not change which ones are examined.
void TServiceRelationMatiereMEF::ModifierDiscipline(uint32_t ANumeroRelationMatiereMEF,
                                                    uint32_t ANumeroDiscipline) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> servicesAvant =
        TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base()).ServicesDeRelationMatiereMEF(
            ANumeroRelationMatiereMEF);
    // The old discipline is saved before the field is overwritten:
    // ActualiserDisciplineDesStructures needs it to find the rows to convert.
    const uint32_t ancienne = relation.NumeroDiscipline;
    relation.NumeroDiscipline = ANumeroDiscipline;
    Relations().Modifier(ANumeroRelationMatiereMEF, relation);
    ActualiserDisciplineDesStructures(ANumeroRelationMatiereMEF, ancienne, ANumeroDiscipline);
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    PropagerAuxServicesPrevisionnels(
        ANumeroRelationMatiereMEF, servicesAvant,
        [&](uint32_t AService) { services->ModifierDiscipline(AService, ANumeroDiscipline); });
    return {};
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierDisciplineTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelations, AOption, Relations(), [&](uint32_t ARelation) {
    ModifierDiscipline(ARelation, ANumeroDiscipline);
  });
}
// Same path as ModifierMatiere. The services are settled first, then the structures held alone
// take the new value and the shared ones are left for the structure of the new key.
void TServiceRelationMatiereMEF::ModifierModaliteDElection(
    uint32_t ANumeroRelationMatiereMEF, TypeModaliteDElection AModaliteDElection) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> servicesAvant =
        TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base()).ServicesDeRelationMatiereMEF(
            ANumeroRelationMatiereMEF);
    relation.ModaliteDElection = AModaliteDElection;
    Relations().Modifier(ANumeroRelationMatiereMEF, relation);
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    PropagerAuxServicesPrevisionnels(
        ANumeroRelationMatiereMEF, servicesAvant, [&](uint32_t AService) {
          services->ModifierModaliteDElection(AService, AModaliteDElection);
        });
    const TRef<IServiceStructurePRV> structures = ServiceDe<IServiceStructurePRV>(*this);
    ActualiserStructures(ANumeroRelationMatiereMEF, [&](uint32_t AStructure) {
      structures->ModifierModalite(AStructure, AModaliteDElection);
    });
    return {};
  });
}
// The headcount sits behind the number of classes and groups, so whole-class and split structures
// go back to 0 to be filled in again. Reduced structures keep their counts, and the forecast
// services are not touched here.
void TServiceRelationMatiereMEF::ModifierEffectif(uint32_t ANumeroRelationMatiereMEF,
                                                  uint32_t AEffectif) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  EnTransaction([&]() -> TRef<IResultat> {
    relation.Effectif = AEffectif;
    Relations().Modifier(ANumeroRelationMatiereMEF, relation);
    RemettreAZeroNombresStructures(ANumeroRelationMatiereMEF, true, true);
    return {};
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierEffectifTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelations, AOption, Relations(),
      [&](uint32_t ARelation) { ModifierEffectif(ARelation, AEffectif); }, false);
}
// Stores the size of a group, then resets the split structures alone. A change from 15 to 12 thus
// clears their counts and discipline rows, while whole-class and reduced structures keep theirs.
void TServiceRelationMatiereMEF::ModifierEffectifParGroupe(uint32_t ANumeroRelationMatiereMEF,
                                                           uint32_t AEffectifParGroupe) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  EnTransaction([&]() -> TRef<IResultat> {
    relation.EffectifParGroupe = AEffectifParGroupe;
    Relations().Modifier(ANumeroRelationMatiereMEF, relation);
    // Only the split classes are made of groups of that size.
    RemettreAZeroNombresStructures(ANumeroRelationMatiereMEF, false, true);
    return {};
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierEffectifParGroupeTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t AEffectifParGroupe,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelations, AOption, Relations(),
      [&](uint32_t ARelation) { ModifierEffectifParGroupe(ARelation, AEffectifParGroupe); }, false);
}
// The minimum, the maximum and DureeDedoublee are plain fields of the relation: this method and
// the next two write them without touching services or structures.
void TServiceRelationMatiereMEF::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEF,
                                                      const TypeDuree& ADureeMinimum) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationMatiereMEF,
      [&](TypeRelationMatiereMEF& ARelation) { ARelation.DureeMinimum = ADureeMinimum; });
}
void TServiceRelationMatiereMEF::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEF,
                                                      const TypeDuree& ADureeMaximum) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationMatiereMEF,
      [&](TypeRelationMatiereMEF& ARelation) { ARelation.DureeMaximum = ADureeMaximum; });
}
// Not to be confused with DureeDedoubleeEtablissement: that one goes through
// ModifierDureeEtablissement and reaches services and structures, this one stays in the row.
void TServiceRelationMatiereMEF::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEF,
                                                        const TypeDuree& ADureeDedoublee) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationMatiereMEF,
      [&](TypeRelationMatiereMEF& ARelation) { ARelation.DureeDedoublee = ADureeDedoublee; });
}
// This form and the two after it differ by the kind passed on; the work of storing and propagating
// is all in ModifierDureeEtablissement.
void TServiceRelationMatiereMEF::ModifierDureeClasseEtablissement(
    uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpClasse, ADuree);
}
void TServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement(
    uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpDedoublee, ADuree);
}
void TServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement(
    uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpReduite, ADuree);
}
// Ensures, for the kinds asked for, that a relation with a duration is linked to the structure of
// its key. Calling it again finds both structure and link and adds nothing. With 3 hours of whole
// class, 0 split and 1 reduced, asking for all kinds handles whole class and reduced. The level of
// the curriculum is not checked here: callers that depend on it test it beforehand.
void TServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(
    uint32_t ANumeroRelationMatiereMEF, TypeGenresDureePrev AGenresDureePrev) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesRelationMatiereMEF>(Base());
  auto& liens = TableDeBase<TXiRelationStructureMatiereMEF>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    for (const TypeGenreDureePrev genre : kGenresDansLOrdre) {
      if (!AGenresDureePrev.Contient(genre) ||
          !(DureeEtablissementDeGenre(relation, genre) > TypeDuree()))
        continue;
      uint32_t structure = 0;
      if (!requetes.StructureDeLienParCle(ANumeroRelationMatiereMEF, genre, structure))
        ServiceDe<IServiceStructurePRV>(*this)->CreerDeRelationMatiereMEF(ANumeroRelationMatiereMEF,
                                                                          genre, structure);
      // The link is looked for even when the structure has just been made, so one that already
      // exists is not doubled. A structure number still at 0 means that none was obtained, and
      // nothing is linked.
      if (structure != 0 &&
          liens.RelationDeStructureEtLien(structure, ANumeroRelationMatiereMEF) == 0) {
        uint32_t cree = 0;
        ServiceDe<IServiceRelationStructureMatiereMEF>(*this)->Creer(
            structure, ANumeroRelationMatiereMEF, cree);
      }
    }
    return {};
  });
}
// Completes a relation that exists without its forecast side. The structures need a curriculum
// with a level; the services do not, and are made for each class that follows the curriculum. What
// is already there is reused, as both helpers search before they create.
void TServiceRelationMatiereMEF::CreerStructurePRVEtServicesPrevisionnels(
    uint32_t ANumeroRelationMatiereMEF) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeMEF mef;
    if (TableDeBase<TXiMEF>(Base()).LireArticleSiExistant(relation.NumeroMEF, mef) &&
        mef.NumeroNiveau != 0)
      CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF,
                                                     kTousGenresDureePrev);
    for (const uint32_t classe :
         TableDeBase<TXiRelationClassePrevMEF>(Base()).ClassesPrevDeMEF(relation.NumeroMEF))
      CreerServicePrevisionnelDeClassePrev(ANumeroRelationMatiereMEF, classe);
    return {};
  });
}
// The stored durations decide: ADuree only says which change brought the call.
void TServiceRelationMatiereMEF::ActualiserDureeDesStructuresPRV(uint32_t ANumeroRelationMatiereMEF,
                                                                 TypeGenreDureePrev AGenreDuree,
                                                                 const TypeDuree&) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  auto& liens = TableDeBase<TXiRelationStructureMatiereMEF>(Base());
  auto& structures = TableDeBase<TXiStructurePRV>(Base());
  auto& disciplines = TableDeBase<TXiRelationDisciplineStructurePRV>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesRelationMatiereMEF>(Base());
  const TRef<IServiceStructurePRV> service = ServiceDe<IServiceStructurePRV>(*this);
  const TRef<IServiceRelationStructureMatiereMEF> rattachements =
      ServiceDe<IServiceRelationStructureMatiereMEF>(*this);
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t lien : liens.RelationsDeRelationMatiereMEF(ANumeroRelationMatiereMEF)) {
      TypeRelationStructureMatiereMEF rattachement;
      TypeStructurePRV structure;
      if (!liens.LireArticleSiExistant(lien, rattachement) ||
          !structures.LireArticleSiExistant(rattachement.NumeroStructure, structure) ||
          structure.GenreDuree != AGenreDuree)
        continue;
      const uint32_t numero = rattachement.NumeroStructure;
      // Whole-class structures count classes, the other kinds count groups, so just the count that
      // matters for the kind is reset.
      if (AGenreDuree == gdpClasse)
        service->ModifierNombreClasses(numero, 0, false);
      else
        service->ModifierNombreGroupes(numero, 0, false);
      const std::vector<uint32_t> aEffacer = disciplines.RelationsDeStructure(numero);
      if (!aEffacer.empty())
        ServiceDe<IServiceRelationDisciplineStructurePRV>(*this)->SupprimerTableau(
            aEffacer, OOT_AnnulerSiErreur);
      // Counted after the reset, which means that a shared structure has lost its counts and
      // discipline rows for the remaining relations too, even though it is not deleted.
      if (liens.RelationsDeStructure(numero).size() == 1) {
        service->Supprimer(numero);
        CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF,
                                                       TypeGenresDureePrev{AGenreDuree});
      } else if (!(DureeEtablissementDeGenre(relation, AGenreDuree) > TypeDuree())) {
        rattachements->Supprimer(lien);
      } else {
        uint32_t cible = 0;
        if (!requetes.StructureDeLienParCle(ANumeroRelationMatiereMEF, AGenreDuree, cible))
          service->CreerDeRelationMatiereMEF(ANumeroRelationMatiereMEF, AGenreDuree, cible);
        if (cible != 0) rattachements->ModifierStructure(lien, cible);
      }
    }
    return {};
  });
}
// Switches a relation off or on with all that hangs on it. Off: structures detached, flag stored,
// services deleted. On: flag stored, structures found or made, then services created in the
// classes. Asking for the state already in place does nothing, so services are not created again.
void TServiceRelationMatiereMEF::GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  const bool desactivee = !AActive;
  if (desactivee == relation.Desactivee) return;
  EnTransaction([&]() -> TRef<IResultat> {
    if (desactivee) {
      const std::vector<uint32_t> liens =
          TableDeBase<TXiRelationStructureMatiereMEF>(Base()).RelationsDeRelationMatiereMEF(
              ANumeroRelationMatiereMEF);
      if (!liens.empty())
        ServiceDe<IServiceRelationStructureMatiereMEF>(*this)->DetacherStructuresTableau(
            liens, OOT_AnnulerSiErreur);
    }
    // Rewrites the flag alone. The local copy of the relation still has the old flag, which does
    // no harm as the lines below use just its curriculum number.
    ModifierChampService(
        *this, Relations(), ANumeroRelationMatiereMEF,
        [&](TypeRelationMatiereMEF& ARelation) { ARelation.Desactivee = desactivee; });
    TypeMEF mef;
    const bool avecNiveau =
        TableDeBase<TXiMEF>(Base()).LireArticleSiExistant(relation.NumeroMEF, mef) &&
        mef.NumeroNiveau != 0;
    // A mother split into sub-services leaves the structures to her daughters.
    if (avecNiveau && !desactivee &&
        TableDeBase<TXiRelationRelationsMatiereMEF>(Base()).NombreDeFilles(
            ANumeroRelationMatiereMEF) == 0)
      CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF,
                                                     kTousGenresDureePrev);
    if (desactivee) {
      SupprimerServicesPrevisionnel(ANumeroRelationMatiereMEF);
    } else {
      auto& classes = TableDeBase<TXiRelationClassePrevMEF>(Base());
      const TRef<IServiceServicePrevisionnel> services =
          ServiceDe<IServiceServicePrevisionnel>(*this);
      // The creation works from the link between class and curriculum and not from the class, so
      // the link number is looked up first; 0 means no link, and the class is skipped.
      for (const uint32_t classe : classes.ClassesPrevDeMEF(relation.NumeroMEF)) {
        const uint32_t lien = classes.RelationDeClassePrevEtMEF(classe, relation.NumeroMEF);
        if (lien != 0) services->CreerSelonRelationClassePrevMEF(lien, ANumeroRelationMatiereMEF);
      }
    }
    return {};
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::GererActivationTableau(
    const std::vector<uint32_t>& ATableauRelations, bool AActive,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelations, AOption, Relations(),
      [&](uint32_t ARelation) { GererActivation(ARelation, AActive); }, false);
}
// Adds a subject by hand to several curricula. Each receives a mother relation that does not come
// from GEP, with one sequence of the timetable grid as its whole-class duration. An empty array
// creates nothing, but the subject is checked all the same.
void TServiceRelationMatiereMEF::CreerManuelle(uint32_t ANumeroMatiere,
                                               const std::vector<uint32_t>& ATableauMEF) {
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  const TypeDuree sequence = ParametresDeBase<TParametresGrille>(Base()).GetDureeSequence();
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t numeroMEF : ATableauMEF) {
      uint32_t relation = 0;
      Creer(0, ANumeroMatiere, numeroMEF, false, 0, relation);
      // Must come before the structure and the services: both read the stored duration, and
      // without it no structure would be made and the services would be created from a relation
      // without it.
      ModifierChampService(*this, Relations(), relation, [&](TypeRelationMatiereMEF& ARelation) {
        ARelation.DureeClasseEtablissement = sequence;
        ARelation.CreationManuelle = true;
      });
      TypeMEF mef;
      if (TableDeBase<TXiMEF>(Base()).LireArticleSiExistant(numeroMEF, mef) &&
          mef.NumeroNiveau != 0)
        CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, TypeGenresDureePrev{gdpClasse});
      for (const uint32_t classe :
           TableDeBase<TXiRelationClassePrevMEF>(Base()).ClassesPrevDeMEF(numeroMEF))
        CreerServicePrevisionnelDeClassePrev(relation, classe);
    }
    return {};
  });
}
// Takes the relation apart from the outside in: structures detached, services removed, filiation
// cut, and the row last, because SupprimerServicesPrevisionnel checks that it still exists. If the
// last daughter goes, the mother takes up her services and structures again.
void TServiceRelationMatiereMEF::Supprimer(uint32_t ANumeroRelationMatiereMEF) {
  TypeRelationMatiereMEF relation;
  Relations().LireArticle(ANumeroRelationMatiereMEF, relation);
  auto& filiation = TableDeBase<TXiRelationRelationsMatiereMEF>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // Read at the start, as the classes serve at the end to give the mother her services back.
    const std::vector<uint32_t> classes =
        TableDeBase<TXiRelationClassePrevMEF>(Base()).ClassesPrevDeMEF(relation.NumeroMEF);
    const bool mere = relation.NumeroRelationMere == ANumeroRelationMatiereMEF;
    // A mother left without daughters carries her own services and structures again.
    const uint32_t aRaviver = !mere && relation.NumeroRelationMere != 0 &&
                                      filiation.NombreDeFilles(relation.NumeroRelationMere) == 1 &&
                                      Relations().ArticleExiste(relation.NumeroRelationMere)
                                  ? relation.NumeroRelationMere
                                  : 0;
    const std::vector<uint32_t> structures =
        TableDeBase<TXiRelationStructureMatiereMEF>(Base()).RelationsDeRelationMatiereMEF(
            ANumeroRelationMatiereMEF);
    if (!structures.empty())
      ServiceDe<IServiceRelationStructureMatiereMEF>(*this)->DetacherStructuresTableau(
          structures, OOT_AnnulerSiErreur);
    SupprimerServicesPrevisionnel(ANumeroRelationMatiereMEF);
    const TRef<IServiceRelationRelationsMatiereMEF> liens =
        ServiceDe<IServiceRelationRelationsMatiereMEF>(*this);
    // A mother loses all the filiation rows that tie her to daughters, a daughter the one that
    // ties her to her mother. A relation without such rows passes through without a call.
    if (mere) {
      const std::vector<uint32_t> filles = filiation.RelationsDeMere(ANumeroRelationMatiereMEF);
      if (!filles.empty()) liens->SupprimerTableau(filles, OOT_AnnulerSiErreur);
    } else if (const uint32_t lien = filiation.RelationDeFille(ANumeroRelationMatiereMEF)) {
      liens->Supprimer(lien);
    }
    Relations().Supprimer(ANumeroRelationMatiereMEF);
    // Done once the daughter's row, link and services are gone, so that the searches made for the
    // mother no longer meet them.
    if (aRaviver != 0) {
      const TRef<IServiceServicePrevisionnel> services =
          ServiceDe<IServiceServicePrevisionnel>(*this);
      for (const uint32_t classe : classes) {
        uint32_t cree = 0;
        services->CreerSelonRelationMatiereMEFPourClassePrev(aRaviver, classe, false, cree);
      }
      CreerSiNecessaireStructurePRVPourDureesDuGenre(aRaviver, kTousGenresDureePrev);
    }
    return {};
  });
}
// Cuts the relation from its services. With service 10 held by it alone and service 11 shared, 10
// is deleted, while 11 loses the link and has its headcount computed again if it was coherent
// before.
void TServiceRelationMatiereMEF::SupprimerServicesPrevisionnel(uint32_t ANumeroRelationMatiereMEF) {
  Relations().VerifierArticleExiste(ANumeroRelationMatiereMEF, false);
  auto& liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  const TRef<IServiceServicePrevisionnel> services = ServiceDe<IServiceServicePrevisionnel>(*this);
  EnTransaction([&]() -> TRef<IResultat> {
    // The list is read again at each turn, because deleting a service can take others with it and
    // a saved list would then name services that are gone. The loop ends because each turn deletes
    // the link of the service at the front.
    for (std::vector<uint32_t> restants =
             liens.ServicesDeRelationMatiereMEF(ANumeroRelationMatiereMEF);
         !restants.empty();
         restants = liens.ServicesDeRelationMatiereMEF(ANumeroRelationMatiereMEF)) {
      const uint32_t service = restants.front();
      // Asked while the link is still there; once it is deleted, the headcount would be compared
      // with the remaining relations and a computed one could pass for one set by hand.
      const bool automatique = requetes.EffectifDeServiceEstCoherent(service);
      ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this)->Supprimer(
          liens.LienDeServiceEtRelation(service, ANumeroRelationMatiereMEF));
      if (liens.LiensDeService(service).empty())
        services->Supprimer(service);
      else if (automatique)
        services->ModifierEffectif(service, kEffectifARecalculer);
    }
    return {};
  });
}
// Each relation goes through Supprimer, with its services, structures and filiation; deleting both
// daughters of a mother in one array therefore revives her at the second.
TRef<IResultat> TServiceRelationMatiereMEF::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, Relations(),
                                 [this](uint32_t ARelation) { Supprimer(ARelation); });
}

// Declares the interface, then ties the parameters that carry an article or its number to the
// table they belong to. Methods and parameters are named by strings, which the compiler does not
// compare with the interface: a method added or a parameter renamed there has to be carried over
// here by hand.
void TServiceRelationMatiereMEF::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationMatiereMEF>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "ARelationMatiereMEF", RuzBase(), relations);
  for (const char* methode : {"CreerSurModele", "Creer", "CreerUnSousService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), relations);
  // A mother is herself a relation, hence the same table as for the relation being changed.
  for (const char* methode : {"Creer", "CreerUnSousService", "ModifierRelationMere"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationMere", RuzBase(), relations);
  for (const char* methode : {"ModifierSurModele",
                              "ModifierMatiere",
                              "ModifierPonderation",
                              "ModifierDiscipline",
                              "ModifierModaliteDElection",
                              "ModifierEffectif",
                              "ModifierEffectifParGroupe",
                              "ModifierDureeMinimum",
                              "ModifierDureeMaximum",
                              "ModifierDureeDedoublee",
                              "ModifierDureeClasseEtablissement",
                              "ModifierDureeDedoubleeEtablissement",
                              "ModifierDureeReduiteEtablissement",
                              "CreerSiNecessaireStructurePRVPourDureesDuGenre",
                              "CreerStructurePRVEtServicesPrevisionnels",
                              "ModifierRelationMere",
                              "ActualiserDureeDesStructuresPRV",
                              "GererActivation",
                              "Supprimer",
                              "SupprimerServicesPrevisionnel"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationMatiereMEF", RuzBase(),
                                 relations);
  // The suffix points at the elements of the array and not at the array: each number in it belongs
  // to the table of relations.
  for (const char* methode :
       {"ModifierPonderationTableau", "ModifierDisciplineTableau", "ModifierEffectifTableau",
        "ModifierEffectifParGroupeTableau", "GererActivationTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelations.Elements", RuzBase(),
                                 relations);
  const TXiClientServeur_* matieres = &TableDeBase<TXiMatiere>(base);
  for (const char* methode : {"Creer", "ModifierMatiere", "CreerManuelle"})
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiere", RuzBase(), matieres);
  const TXiClientServeur_* mefs = &TableDeBase<TXiMEF>(base);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMEF", RuzBase(), mefs);
  // The curricula arrive one at a time in Creer and as an array in CreerManuelle, so the same
  // table is declared under two forms of name.
  DeclarerNumeroArticleService(description, "CreerManuelle", "ATableauMEF.Elements", RuzBase(),
                               mefs);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEtablissement", RuzBase(),
                               &TableDeBase<TXiEtablissementBase>(base));
  const TXiClientServeur_* ponderations = &TableDeBase<TXiPonderation>(base);
  for (const char* methode : {"ModifierPonderation", "ModifierPonderationTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPonderation", RuzBase(),
                                 ponderations);
  const TXiClientServeur_* disciplines = &TableDeBase<TXiDiscipline>(base);
  for (const char* methode : {"ModifierDiscipline", "ModifierDisciplineTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDiscipline", RuzBase(), disciplines);
}

}  // namespace calvane
