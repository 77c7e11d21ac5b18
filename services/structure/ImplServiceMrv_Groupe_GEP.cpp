// The groups and the national database's groups: a group made from a national group, through
// a part of each of its classes, and the correspondence that ties a group to a national group
// and its parts to the national group's divisions.

#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/collections/MappingCardinalCardinal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/gep/Requetes_StructuresGEP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "services/structure/ServiceMrv_GroupeGEP.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/ServiceMrv_RelationCoursServiceGEP.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TRequetesStructuresGEP& RequetesStructures(TBaseXi& ABase) {
  // A base of another kind and a base without these requests end in the same exception, so callers
  // get a usable reference and have no null to test.
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  TRequetesStructuresGEP* requetes = base ? base->Requetes<TRequetesStructuresGEP>() : nullptr;
  if (!requetes) throw EOperationNonApplicable("Requêtes des structures Sconet non disponibles");
  return *requetes;
}

// The class's partition made from the national database, made when it has none.
uint32_t PartitionSconet(const TServiceBase& AService, uint32_t AClasse) {
  // The first partition marked GAPSconet is reused, so a second national group of the same class
  // adds its part to that partition.
  auto& partitions = TableDeBase<TXiPartition>(AService.Base());
  for (const uint32_t partition : partitions.PartitionsDeClasse(AClasse))
    if (partitions.Donnees(partition).GenerationAutomatique == GAPSconet) return partition;
  uint32_t partition = 0;
  ServiceDe<IServicePartition>(AService)->Creer("SIECLE", AClasse, GAPSconet, false, partition);
  return partition;
}

}  // namespace

void TServiceGroupe::CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) {
  // Set to 0 at once and filled only at the end, so a caller never gets the number of a group
  // whose creation was undone.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& groupesGEP = TableDeBase<TXiGroupeGEP>(Base());
    groupesGEP.VerifierArticleExiste(ANumeroGroupeGEP, false);
    // This name serves twice: for the group and for its part in each class.
    const std::string nom = groupesGEP.Donnees(ANumeroGroupeGEP).Nom;
    TRequetesStructuresGEP& requetes = RequetesStructures(Base());
    bool unique = true;
    const std::vector<uint32_t> classes = requetes.ClassesDeGroupeGEP(ANumeroGroupeGEP, unique);
    // The request clears the flag when a class has no counterpart. The refusal comes before the
    // first creation.
    if (!unique)
      throw EOperationNonApplicable(
          "Des classes du groupe Sconet n'ont pas de correspondance dans ZAV");
    uint32_t groupe = 0;
    Creer(nom, true, false, groupe);
    auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
    const TRef<IServiceGestionGroupe> gestion = ServiceDe<IServiceGestionGroupe>(*this);
    for (const uint32_t classe : classes) {
      const uint32_t partition = PartitionSconet(*this, classe);
      // A part of that name already in the partition is reused. With two classes of which only the
      // first has it, one part is made, in the second.
      uint32_t partie = parties.PartieDeNom(partition, nom);
      if (partie == 0)
        ServiceDe<IServicePartieDeClasse>(*this)->CreerParGenerationAuto(nom, classe, partition,
                                                                         GAPSconet, 0, partie);
      // The call returns the number of the group to go on with, and it replaces the old one: the
      // next class, the check and the correspondence must all use it.
      groupe = gestion->AjouterUneComposanteAuGroupe({}, {}, groupe, partie, PartieDivision, false,
                                                     true);
    }
    // Checked once all the parts are in. The exception undoes the group as well as the partitions
    // and parts made for it.
    if (!requetes.GroupeCorrespondADivisions(groupe, ANumeroGroupeGEP))
      throw EErreurAnormale("Groupe Sconet et ZAV incompatibles");
    bool renomme = false;
    // No renaming is asked for, since the group was created with the national name, so the flag
    // that comes back is not used.
    EtablirCorrespondanceGroupeGEP(groupe, ANumeroGroupeGEP, false, renomme);
    ANumeroCree = groupe;
    return {};
  });
}

TRef<IResultat> TServiceGroupe::CreerDepuisGroupesGEPTableau(
    const std::vector<uint32_t>& ATableauGroupesGEP, TypeOptionOperationTableau AOption) {
  // The table given is that of the national groups, because the array holds their numbers. The
  // number of each group made is dropped; the caller gets only the result.
  return CreerTableauService(ATableauGroupesGEP, AOption, TableDeBase<TXiGroupeGEP>(Base()),
                             [&](uint32_t AGroupeGEP) {
                               uint32_t groupe = 0;
                               CreerDepuisGroupeGEP(AGroupeGEP, groupe);
                             });
}

void TServiceGroupe::EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe,
                                                    uint32_t ANumeroGroupeGEP,
                                                    bool ARenommerLeGroupe,
                                                    bool& ANomPrevuModifie) {
  // Becomes true only when the national name was taken and had to be changed.
  ANomPrevuModifie = false;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& groupesGEP = TableDeBase<TXiGroupeGEP>(Base());
    // The flag true lets 0 through, which stands for "no national group" in the lines below.
    groupesGEP.VerifierArticleExiste(ANumeroGroupeGEP, true);
    VerifierArticleModifiable(*this, Groupes(), ANumeroGroupe);
    // A copy, since ModifierTraite rewrites the national row further down. For 0 there is no row
    // to read and an empty record takes its place.
    const TypeGroupeGEP national =
        ANumeroGroupeGEP == 0 ? TypeGroupeGEP{} : groupesGEP.Donnees(ANumeroGroupeGEP);
    // The old correspondence is removed first in every case, even when another one follows. The
    // group's row is then read again to make sure nothing is left of it.
    ServiceDe<IServiceRelationCoursServiceGEP>(*this)->SupprimerCorrespondancesRessourcesLieesA(
        Groupe, ANumeroGroupe, ANumeroGroupe, true, false);
    if (Groupes().Donnees(ANumeroGroupe).NumeroGroupeGEP != 0)
      throw EErreurAnormale("Le groupe ZAV est toujours en correspondance");
    // Without a national group the correspondence is only taken away.
    if (ANumeroGroupeGEP != 0) {
      if (!national.Traite)
        ServiceDe<IServiceGroupeGEP>(*this)->ModifierTraite(ANumeroGroupeGEP, true);
      if (ARenommerLeGroupe) {
        std::string nom = national.Nom;
        // A free name gives 0, and the group's own number is accepted too. Otherwise one "_" is
        // added per turn: if "ANG1" and "_ANG1" belong to other groups, the name becomes "__ANG1".
        for (uint32_t autre = Groupes().GroupeDeNomZav(nom); autre != 0 && autre != ANumeroGroupe;
             autre = Groupes().GroupeDeNomZav(nom)) {
          nom = "_" + nom;
          ANomPrevuModifie = true;
        }
        ModifierNomZAV(ANumeroGroupe, nom);
      }
      MappingCardinalCardinal correspondance;
      correspondance.Init(false);
      // This can refuse after the renaming, which the transaction then takes back.
      if (!RequetesStructures(Base()).CorrespondanceGroupeDivisions(ANumeroGroupe, ANumeroGroupeGEP,
                                                                    correspondance))
        throw EOperationNonApplicable("Les groupes ZAV et Sconet sont incompatibles.");
      if (correspondance.Count() > 0) {
        const TRef<IServicePartieDeClasse> parties = ServiceDe<IServicePartieDeClasse>(*this);
        for (int32_t rang = 0; rang < correspondance.Count(); ++rang) {
          // The mapping goes from part to division: the rank gives the part, and the part gives
          // its division.
          const uint32_t partie = correspondance.KeyOfIndex(rang);
          parties->ModifierDivisionGEP(partie, correspondance.GetValue(partie), true);
        }
      }
    }
    // Runs for 0 as well, and is the last step, once the parts have their divisions.
    ModifierGroupeGEP(ANumeroGroupe, ANumeroGroupeGEP);
    return {};
  });
}

}  // namespace calvane
