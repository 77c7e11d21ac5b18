/*
 * Sets up the school base on which the group, national group and course naming tests run. The
 * constructor creates the services over one base, one image and one proxy list, then gives the
 * list to the base, through which the services find each other. Tests act through the references
 * kept here and read the outcome through the table accessors. The makers go through the services,
 * except the one that builds a group from parts. The destructor undoes the link between base and
 * list before emptying the list.
 */
#pragma once

// A school base with the group and national group services, their partition and part services and a
// class 6A, all reaching each other through the base.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_GestionGroupe.h"
#include "services/structure/ImplServiceMrv_GestionParties.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_GroupeGEP.h"
#include "services/structure/ImplServiceMrv_HabillageCours_Direct.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_Partition.h"
#include "services/structure/ImplServiceMrv_RelationCoursServiceGEP.h"
#include "services/structure/ImplServiceMrv_RelationGroupeComposante.h"
#include "services/structure/ImplServiceMrv_RelationGroupeDivisionGEP.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

// GoogleTest builds a new object for each test, so rows made by one test are not seen by the next,
// and each starts with its own base and class.
class TGroupesEssai : public testing::Test {
 protected:
  TGroupesEssai() {
    FService = TServiceInvocable::CreerService<TServiceGroupe>(FListe, *FImage.Ruz, *FEssai.FBase);
    FGestion =
        TServiceInvocable::CreerService<TServiceGestionGroupe>(FListe, *FImage.Ruz, *FEssai.FBase);
    FPartitions =
        TServiceInvocable::CreerService<TServicePartition>(FListe, *FImage.Ruz, *FEssai.FBase);
    FParties =
        TServiceInvocable::CreerService<TServicePartieDeClasse>(FListe, *FImage.Ruz, *FEssai.FBase);
    // The returned reference is dropped for services that the tests do not call through a field;
    // they can still be reached through the list.
    TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(FListe, *FImage.Ruz,
                                                                     *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRelationGroupeComposante>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceModificationRessource>(FListe, *FImage.Ruz,
                                                                   *FEssai.FBase);
    FGroupesGEP =
        TServiceInvocable::CreerService<TServiceGroupeGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
    FDivisionsGEP = TServiceInvocable::CreerService<TServiceRelationGroupeDivisionGEP>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FCorrespondances = TServiceInvocable::CreerService<TServiceRelationCoursServiceGEP>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FHabillage = TServiceInvocable::CreerService<TServiceHabillageCoursDirect>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceGestionParties>(FListe, *FImage.Ruz, *FEssai.FBase);
    // The base receives the address of a member of this object, so the link must not outlive it. A
    // service that was not created above cannot be found through the base, and an operation that
    // needs it fails.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FClasse = FEssai.NouvelleClasse("6A");
  }
  ~TGroupesEssai() override {
    // The base lets go of the list first; in the other order it would still point at a list being
    // emptied.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TXiGroupe& Table() { return FEssai.Table<TXiGroupe>(); }
  TXiPartition& Partitions() { return FEssai.Table<TXiPartition>(); }
  TXiPartieDeClasse& Parties() { return FEssai.Table<TXiPartieDeClasse>(); }
  TXiRelationGroupeComposante& Composantes() { return FEssai.Table<TXiRelationGroupeComposante>(); }

  // ANom becomes the timetable name when ACreeParZAV is true and the product name otherwise. The
  // service derives the other one, with an underscore in front when the name is already taken.
  uint32_t Groupe(const std::string& ANom, bool ACreeParZAV = false) {
    uint32_t numero = 0;
    FService->Creer(ANom, ACreeParZAV, false, numero);
    return numero;
  }
  uint32_t Partition(const std::string& ANom, bool AGaev = false) {
    uint32_t numero = 0;
    FPartitions->Creer(ANom, FClasse, GAPAucun, AGaev, numero);
    return numero;
  }
  // The part is made in FClasse, the class that Partition uses too, so a partition made by that
  // helper matches.
  uint32_t Partie(const std::string& ANom, uint32_t APartition) {
    uint32_t numero = 0;
    FParties->Creer(ANom, FClasse, APartition, false, numero);
    return numero;
  }
  // A group made of the given parts, written straight into the table.
  uint32_t GroupeDeParties(const std::string& ANom, const std::vector<uint32_t>& AParties) {
    const uint32_t groupe = Groupe(ANom);
    for (const uint32_t partie : AParties) {
      TypeRelationGroupeComposante relation = Composantes().NouvelArticle();
      relation.NumeroGroupe = groupe;
      relation.NumeroComposante = partie;
      // The kind says which table NumeroComposante refers to; classes and parts are numbered in
      // separate tables, so the number alone would not tell.
      relation.GenreComposante = PartieDivision;
      Composantes().Creer(relation);
    }
    return groupe;
  }
  // The names keep the order in which the table returns the parts, and tests that compare the
  // whole vector depend on it.
  std::vector<std::string> NomsDesParties(uint32_t AGroupe) {
    std::vector<std::string> noms;
    for (const uint32_t partie : Composantes().PartiesDeGroupe(AGroupe))
      noms.push_back(Parties().Nom(partie));
    return noms;
  }

  // The order of these members matters. FImage is initialised from FEssai.FBase, so FEssai must
  // come first; and as members are destroyed in reverse, the service references go before the
  // list, the image and the base.
  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceGroupe> FService;
  TRef<TServiceGestionGroupe> FGestion;
  TRef<TServicePartition> FPartitions;
  TRef<TServiceGroupeGEP> FGroupesGEP;
  TRef<TServiceRelationGroupeDivisionGEP> FDivisionsGEP;
  TRef<TServiceHabillageCoursDirect> FHabillage;
  TRef<TServiceRelationCoursServiceGEP> FCorrespondances;
  TRef<TServicePartieDeClasse> FParties;
  uint32_t FClasse = 0;
};

}  // namespace calvane::essai
