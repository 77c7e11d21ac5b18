/*
 * Adds components to groups, and answers in advance what an addition, a removal or a pupil's
 * presence in two groups would run into. The two writing calls wrap a routine of the auxiliary
 * rules in a transaction and hand back the number it yields. The three tests open a simulation
 * transaction, run real operations or checks in it, turn exceptions into refusal bits and roll
 * back before returning. The trial addition and the real one share TraiterAjoutComposante, so a
 * rule changed there reaches both, and the two-groups test as well.
 */
#include "services/structure/ImplServiceMrv_GestionGroupe.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "services/structure/ServiceMrv_GestionParties.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The bit of an addition's refusal.
TypeRefusIntegrite RefusAjout(const std::exception& AErreur) {
  // The cast goes through a pointer, so a type that does not match gives null and the next one is
  // tried. The first match wins and a single bit comes back: an incompatible GAEV status gives 4,
  // for instance. An exception of another type, including one unrelated to the rules of groups,
  // ends as 128.
  const auto* erreur = &AErreur;
  if (dynamic_cast<const EErreurGroupeComposanteDansGroupe*>(erreur)) return 1;
  if (dynamic_cast<const EErreurGroupeComposanteLieeGroupe*>(erreur)) return 2;
  if (dynamic_cast<const EErreurGroupeComposanteIncompatibleGAEV*>(erreur)) return 4;
  if (dynamic_cast<const EErreurGroupeComposanteCoursNormaux*>(erreur)) return 8;
  if (dynamic_cast<const EErreurGroupeComposanteCoursHistorique*>(erreur)) return 16;
  if (dynamic_cast<const EErreurGroupeComposanteSubstituts*>(erreur)) return 32;
  if (dynamic_cast<const EErreurGroupeComposanteDuplicationGroupe*>(erreur)) return 64;
  return 128;
}

}  // namespace

// Callers inside a try see a base of another kind as an ordinary refusal: TesterAjoutComposante
// turns this exception into 128. The two writing calls let it out to their caller.
TBaseXiMrv& TServiceGestionGroupe::BaseMrv() const {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base) throw EOperationNonApplicable("Base scolaire attendue");
  return *base;
}

uint32_t TServiceGestionGroupe::AjouterUneComposanteAuGroupe(
    const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
    uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
    bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices) {
  uint32_t groupe = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    // The number leaves through the captured variable because the transaction's body returns an
    // empty result. Callers should use this number and not assume that it equals ANumeroGroupe.
    groupe = TraiterAjoutComposante(BaseMrv(), ADateEffetAjout, ADateEffetLiens, nullptr, false,
                                    AMiseAJourServices, AAutoriserSuppressionSubstituts, false,
                                    false, AGenreComposante, ANumeroComposante, ANumeroGroupe);
    return {};
  });
  return groupe;
}

uint32_t TServiceGestionGroupe::AjouterGroupeACoursHistoriqueDeMemesComposantes(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ANumeroGroupe) {
  uint32_t cours = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    cours = ChangerGroupeCoursHistorique(BaseMrv(), ANumeroCours, ADomaine, ANumeroGroupe, 0);
    return {};
  });
  return cours;
}

TypeRefusIntegrite TServiceGestionGroupe::TesterAjoutComposante(
    const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
    TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante, uint32_t ANumeroGroupe,
    std::vector<TypeGenreRessourceEtNumero>& ARessourcesLiees) {
  // Emptied first, so the caller never reads resources left from an earlier test. The list is
  // plain memory: what the trial puts in it outlives the rollback.
  ARessourcesLiees.clear();
  TypeRefusIntegrite refus = 0;
  TRef<ITransactionBase> essai;
  OuvrirTransactionSimulation(essai);
  const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&Base());
  try {
    if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
    // Unlike the real addition, the trial passes the list to be filled with linked resources, and
    // leaves both the update of services and the permission to delete substitutes off.
    TraiterAjoutComposante(BaseMrv(), ADateEffetAjout, ADateEffetLiens, &ARessourcesLiees, false,
                           false, false, true, false, AGenreComposante, ANumeroComposante,
                           ANumeroGroupe);
  } catch (const std::exception& e) {
    refus = RefusAjout(e);
  }
  // The lock goes inside the trial, so that what its release recomputes is undone too.
  if (substitut) {
    try {
      substitut->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (const std::exception&) {
      // Added to the bits already found rather than replacing them: a GAEV refusal followed by a
      // failed release gives 4 | 128 = 132. Catching here also lets the rollback below run.
      refus |= 128;
    }
  }
  if (essai) essai->Rollback();
  return refus;
}

TypeRefusIntegrite TServiceGestionGroupe::TesterSuppressionComposante(
    const TypeDateEffet& ADateEffetSuppression, uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
    TypeGenreRessource AGenreComposante, std::vector<uint32_t>& AElevesNotes,
    std::vector<uint32_t>& AElevesEvaluations, std::vector<uint32_t>& AElevesStages) {
  TRef<ITransactionBase> essai;
  OuvrirTransactionSimulation(essai);
  TElevesGenants genants;
  TypeRefusIntegrite refus = 0;
  try {
    // Collects without forcing anything. Its answer on duplicating the group is not passed on, so
    // a result of 0 with empty lists does not rule out a duplication.
    VerifierRetrait(ADateEffetSuppression, ANumeroGroupe, ANumeroComposante, AGenreComposante, true,
                    false, false, false, genants);
  } catch (const EErreurGroupeComposanteNotes&) {
    refus = 1;
  } catch (const EErreurGroupeComposanteEvaluations&) {
    refus = 2;
  } catch (const EErreurGroupeComposanteStages&) {
    refus = 4;
  } catch (const std::exception&) {
    refus = 8;
  }
  if (essai) essai->Rollback();
  // Moved out after a refusal too, so the caller gets the pupils gathered before the exception.
  // The caller's former contents are replaced, not extended.
  AElevesNotes = std::move(genants.Notes);
  AElevesEvaluations = std::move(genants.Evaluations);
  AElevesStages = std::move(genants.Stages);
  return refus;
}

TypeRefusIntegrite TServiceGestionGroupe::TesterEleveDansDeuxGroupes(uint32_t ANumeroGroupe1,
                                                                     uint32_t ANumeroGroupe2,
                                                                     uint32_t ANumeroClasse,
                                                                     TDateTime ADateDu,
                                                                     TDateTime ADateAu) {
  constexpr TypeRefusIntegrite kRienATester = 1u << 12;
  constexpr TypeRefusIntegrite kPasDePartie = 1u << 11;
  // Settled before a transaction is opened, so this early return leaves nothing to roll back.
  if (ANumeroGroupe1 == 0 || ANumeroGroupe2 == 0 || ANumeroClasse == 0) return kRienATester;
  TypeRefusIntegrite refus = 0;
  TRef<ITransactionBase> essai;
  OuvrirTransactionSimulation(essai);
  try {
    // The part that stands for the class in each group; a group without one gets a trial part
    // of a trial partition, undone with the trial.
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
    std::vector<uint32_t> parties;
    for (const uint32_t groupe : {ANumeroGroupe1, ANumeroGroupe2}) {
      const std::vector<uint32_t> dansClasse =
          composantes.PartiesDeGroupeDansClasse(groupe, ANumeroClasse);
      // With several parts in the class, none can stand for it alone. Leaving the loop keeps fewer
      // than two parts, so the answer becomes kPasDePartie, 2048, even if the other group had
      // exactly one.
      if (dansClasse.size() > 1) break;
      if (dansClasse.size() == 1) {
        parties.push_back(dansClasse.front());
        continue;
      }
      uint32_t partition = 0, partie = 0;
      ServiceDe<IServicePartition>(*this)->Creer("_PartitionBidonPourTestSuperposition",
                                                 ANumeroClasse, GACalvaneGAEV, true, partition);
      ServiceDe<IServicePartieDeClasse>(*this)->CreerParGenerationAuto(
          "_PartieBidonPourTestAjoutEleve", ANumeroClasse, partition, GAPCalvaneNonGAEV, 0, partie);
      // The trial part has to join the group before the link is tested, so that it stands there as
      // a real part would.
      TraiterAjoutComposante(BaseMrv(), {}, {}, nullptr, false, false, false, false, true,
                             PartieDivision, partie, groupe);
      parties.push_back(partie);
    }
    if (parties.size() < 2) {
      refus = kPasDePartie;
    } else {
      const TypeRefusIntegrite bits =
          ServiceDe<IServiceIntegriteGestionParties>(*this)->TesterLienEntreLesDates(
              parties[0], parties[1], ADateDu, ADateAu);
      // The low ten bits pass through unchanged, and whatever lies above them is folded into
      // kRienATester. Bits 0x405 thus give 5 | 4096 = 4101, which keeps them from being mistaken
      // for kPasDePartie at bit 11.
      refus = bits & 0x3FF;
      if ((bits & ~0x3FF) != 0) refus |= kRienATester;
    }
  } catch (const std::exception&) {
    // Assigned, not added: after an exception no partial finding is kept.
    refus = kRienATester;
  }
  if (essai) essai->Rollback();
  return refus;
}

void TServiceGestionGroupe::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGestionGroupe>(false, 10);
  // Article numbers are declared for the main interface only, with the group and course tables
  // looked up in a way that allows for their absence. The integrity interface gets just a local
  // proxy.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceGestionGroupe(),
                          RuzBase(),
                          {{"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())},
                           {"Cours", TableDeBaseSiPresente<TXiCours>(Base())}});
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteGestionGroupe::IID));
}

}  // namespace calvane
