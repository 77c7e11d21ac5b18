/*
 * Creates, edits and deletes the parts that divide a class, keeping their links, pupils, courses
 * and partition in step. The creation methods fill a row and pass through CreerPartie, which
 * writes it and runs the caller's linking code in the same transaction. The single-field edits go
 * through a shared helper that changes one row by its number. Supprimer does its checks first,
 * then empties the part, runs the cascade table and removes the row, and finally the partition if
 * nothing is left in it. Bulk operations call the single-row methods, so the same rules hold for
 * them.
 */
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/cours/ServiceMrv_Violation.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/structure/CascadeSuppression.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"
#include "storage/verificateurs/ErreursServicesStructure.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

namespace {

// These two genres mark a part as generated: Creer leaves such parts unlinked unless the new
// part's partition is GAEV, and Supprimer resets their genre before anything else changes.
bool EstGenereeParLeProduit(TypeGenreGenerationAutomatiquePartie AGenre) {
  return AGenre == GAPCalvaneNonGAEV || AGenre == GACalvaneGAEV;
}

// A pupil leaves a part over every date, from the open start to the open end.
constexpr TDateTime kDatePlusGrande = 9223372036854775808.0;

// Gives null when the base does not hold the table. The cascade lookups below then return an empty
// list, and their step is skipped instead of failing.
template <class T>
T* Table(TBaseXi& ABase) {
  return TableDeBaseSiPresente<T>(ABase);
}

// What points to a deleted part once it is out of its courses, in this order, before its row
// goes.
const TEtapeCascade kEtapesSuppressionPartie[] = {
    {[](TBaseXi& ABase, uint32_t APartie) {
       auto* liens = Table<TXiRelationPartiesDeClasse>(ABase);
       return liens ? liens->LiensDePartie(APartie) : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceRelationPartiesDeClasse>},
    {[](TBaseXi& ABase, uint32_t APartie) {
       auto* violations = Table<TXiViolation>(ABase);
       return violations ? violations->ViolationsDeRessource(APartie, PartieDivision)
                         : std::vector<uint32_t>{};
     },
     SupprimerUnParUn<IServiceViolation>},
    {[](TBaseXi& ABase, uint32_t APartie) {
       auto* modifications = Table<TXiModificationRessource>(ABase);
       // The part is searched here, and in the publications below, under PartieEx, while the other
       // steps that take a kind use PartieDivision. Swapping the kinds would change which rows are
       // found.
       return modifications ? modifications->ModificationsDeRessource(APartie, PartieEx)
                            : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceModificationRessource>},
    {[](TBaseXi& ABase, uint32_t APartie) {
       auto* publications = Table<TXiPublication>(ABase);
       return publications ? publications->PublicationsDeRessource(APartie, PartieEx)
                           : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServicePublication>},
    {[](TBaseXi& ABase, uint32_t APartie) {
       auto* absences = Table<TXiAbsenceRessource>(ABase);
       // This lookup takes the kind first and the number second, the reverse of the violation,
       // publication and personnel lookups; the group components below do the same.
       return absences ? absences->AbsencesDeRessource(PartieDivision, APartie)
                       : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceAbsenceRessource>},
    {[](TBaseXi& ABase, uint32_t APartie) {
       auto* personnels = Table<TXiRelationPersonnelRessource>(ABase);
       return personnels ? personnels->RelationsDeRessource(APartie, PartieDivision)
                         : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceRelationPersonnelRessource>},
    // The groups that held the part lose it as a component: their rows point to it.
    {[](TBaseXi& ABase, uint32_t APartie) {
       auto* composantes = Table<TXiRelationGroupeComposante>(ABase);
       return composantes ? composantes->RelationsDeComposante(PartieDivision, APartie)
                          : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceRelationGroupeComposante>},
};

}  // namespace

TXiPartieDeClasse& TServicePartieDeClasse::Parties() const {
  return TableDeBase<TXiPartieDeClasse>(Base());
}

TXiPartition& TServicePartieDeClasse::Partitions() const {
  return TableDeBase<TXiPartition>(Base());
}

// A part is GAEV through its partition: the flag is read from the partition row, not from the
// part.
bool TServicePartieDeClasse::EstPartieGaev(uint32_t APartie) const {
  return Partitions().EstGaev(Parties().NumeroPartition(APartie));
}

template <class F>
uint32_t TServicePartieDeClasse::CreerPartie(const TypePartieDeClasse& APartie,
                                             F&& AApresCreation) {
  // Checked before the transaction opens, so a part with a bad reference is refused with nothing
  // to undo.
  Parties().VerifierReferences(&APartie);
  uint32_t cree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    cree = Parties().Creer(APartie);
    // The callback runs once the row exists, because the links it makes need the new number. It
    // stays inside the transaction so that the part and its links stand or fall together.
    AApresCreation(cree);
    // Counted after the creation, so 1 means that the new part is the first. An empty partition
    // goes from 0 to 1 and the class is coloured again; one that held two parts goes to 3 and
    // nothing more happens.
    if (Parties().NumerosPartiesDePartition(APartie.NumeroPartition).size() == 1)
      ServiceDe<IServicePartition>(*this)->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
    return {};
  });
  return cree;
}

void TServicePartieDeClasse::CreerSurModele(TypePartieDeClasse& APartieDeClasse,
                                            uint32_t& ANumeroCree) {
  // The model's row is stored with an empty callback: no links to other parts are made on this
  // path.
  ANumeroCree = CreerPartie(APartieDeClasse, [](uint32_t) {});
}

void TServicePartieDeClasse::Creer(const std::string& ANom, uint32_t ANumeroClasse,
                                   uint32_t ANumeroPartition, bool AOptionsCreerRelations,
                                   uint32_t& ANumeroCree) {
  TypePartieDeClasse partie = Parties().NouvelArticle();
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  ANumeroCree = CreerPartie(partie, [&](uint32_t ANouvelle) {
    if (!AOptionsCreerRelations) return;
    // The new part's partition is the same for the whole loop, so its flag is read once.
    const bool partitionGaev = Partitions().EstGaev(ANumeroPartition);
    for (const uint32_t autre :
         Parties().PartiesDeClasseHorsPartition(ANumeroClasse, ANumeroPartition)) {
      // An ordinary part is not linked to generated ones. If the class's other partitions hold
      // part 7 with GAPAucun and part 8 with GAPCalvaneNonGAEV, a new part in a non-GAEV partition
      // is linked to 7 alone; in a GAEV partition it is linked to both.
      if (!partitionGaev && EstGenereeParLeProduit(Parties().Donnees(autre).GenerationAutomatique))
        continue;
      // Receives the number of the created link, which is not needed here. The third argument
      // below is true as soon as either side of the link is GAEV.
      uint32_t lien = 0;
      ServiceDe<IServiceRelationPartiesDeClasse>(*this)->Creer(
          ANouvelle, autre, partitionGaev || EstPartieGaev(autre), true, lien);
    }
  });
}

void TServicePartieDeClasse::CreerParGenerationAuto(
    const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
    TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique, uint32_t AValeurGeneration,
    uint32_t& ANumeroCree) {
  // The subject table may be absent, in which case the value counts as no existing subject. The
  // validity check receives the genre, the value and that answer together, and a refusal throws
  // before any row is created.
  const auto* matieres = TableDeBaseSiPresente<TXiMatiere>(Base());
  if (!ValeurGenerationValide(AGenreGenerationAutomatique, AValeurGeneration,
                              matieres && matieres->ArticleExiste(AValeurGeneration)))
    throw EArgumentInvalide("valeur génération invalide");
  TypePartieDeClasse partie = Parties().NouvelArticle();
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  partie.GenerationAutomatique = AGenreGenerationAutomatique;
  partie.ValeurGeneration = AValeurGeneration;
  ANumeroCree = CreerPartie(partie, [&](uint32_t ANouvelle) {
    const bool partitionGaev = Partitions().EstGaev(ANumeroPartition);
    for (const uint32_t autre :
         Parties().PartiesDeClasseHorsPartition(ANumeroClasse, ANumeroPartition)) {
      const bool autreGaev = EstPartieGaev(autre);
      // The filter depends on the new part's genre here, not on the other part's as in Creer. A
      // new GAPCalvaneNonGAEV part is linked only to parts of GAEV partitions; with another genre
      // it is linked to all parts of the class's other partitions.
      if (AGenreGenerationAutomatique == GAPCalvaneNonGAEV && !autreGaev) continue;
      uint32_t lien = 0;
      ServiceDe<IServiceRelationPartiesDeClasse>(*this)->Creer(
          ANouvelle, autre, partitionGaev || autreGaev, true, lien);
    }
  });
}

void TServicePartieDeClasse::ModifierNom(uint32_t ANumeroPartieDeClasse, const std::string& ANom) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.Nom = ANom; }, true);
}

void TServicePartieDeClasse::ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.Effectif = AEffectif; }, true);
}

TRef<IResultat> TServicePartieDeClasse::ModifierEffectifTableau(
    const std::vector<uint32_t>& ATableauPartiesDeClasse, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
  // Each part goes through ModifierEffectif and receives the same headcount; AOption is left to
  // the shared bulk helper.
  return ModifierTableauService(ATableauPartiesDeClasse, AOption, Parties(),
                                [&](uint32_t ANumero) { ModifierEffectif(ANumero, AEffectif); });
}

void TServicePartieDeClasse::ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse,
                                                      bool AHorsEnseignement) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.HorsEnseignement = AHorsEnseignement; }, true);
}

// A call with GAPMatiere returns without an error and leaves the row as it was, so the caller gets
// no sign that nothing changed.
void TServicePartieDeClasse::ModifierGenerationAutomatique(
    uint32_t ANumeroPartieDeClasse, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
    uint32_t AValeurGeneration) {
  // A subject is given through ModifierGenerationAutomatiqueMatiere only.
  if (AGenerationAutomatique == GAPMatiere) return;
  // Genre and value are written in one change because the value is read according to the genre;
  // for GAPMatiere it is a subject number.
  ModifierChampService(*this, Parties(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.GenerationAutomatique = AGenerationAutomatique;
    APartie.ValeurGeneration = AValeurGeneration;
  });
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                                                  uint32_t ANumeroMatiere) {
  // The subject is checked before the row is touched, since its number is stored in the general
  // ValeurGeneration field.
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  ModifierChampService(*this, Parties(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.GenerationAutomatique = GAPMatiere;
    APartie.ValeurGeneration = ANumeroMatiere;
  });
}

void TServicePartieDeClasse::ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                                 uint32_t ANumeroDivisionGEP,
                                                 bool AUpdateNomDivisionGEP) {
  auto& divisions = TableDeBase<TXiDivisionGEP>(Base());
  divisions.VerifierArticleExiste(ANumeroDivisionGEP, true);
  ModifierChampService(*this, Parties(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.NumeroDivisionGEP = ANumeroDivisionGEP;
    // Number 0 stands for no division. It detaches the part, and the division row is then not
    // read.
    const bool avecDivision = ANumeroDivisionGEP != 0;
    // The name is a copy held by the part. It follows the division only on request, and is cleared
    // when the division is removed; without the request the old name stays.
    if (AUpdateNomDivisionGEP)
      APartie.NomDivisionGEP = avecDivision ? divisions.Donnees(ANumeroDivisionGEP).Nom : "";
    // The division's headcount fills a gap but does not replace a known figure. With a division of
    // 28, a part at 0 becomes 28 and a part at 25 stays at 25; detaching the division leaves the
    // headcount alone.
    if (APartie.Effectif == 0 && avecDivision)
      APartie.Effectif = divisions.Donnees(ANumeroDivisionGEP).Effectif;
  });
}

void TServicePartieDeClasse::ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                                    const std::string& ANomDivisionGEP) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.NomDivisionGEP = ANomDivisionGEP; }, true);
}

void TServicePartieDeClasse::Supprimer(uint32_t ANumeroPartieDeClasse,
                                       TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                       TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
  VerifierArticleSupprimable(*this, Parties(), ANumeroPartieDeClasse);
  // A copy, not a reference: the class, partition and original genre are still needed after the
  // genre has been reset and the row deleted.
  const TypePartieDeClasse partie = Parties().Donnees(ANumeroPartieDeClasse);
  // The analysis decides whether the deletion may go on, given what the caller agrees to force,
  // and its course lists are used again inside the transaction.
  const TResultatAnalyseSuppression analyse = AnalyserSuppressionPourService(
      Base(),
      AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionPartiesDeClasse,
                                 &AnalyserSuppressionPartiesDeClasseClassique),
      ANumeroPartieDeClasse, kIgnoresSuppressionStandard, ADonneesBloquantesAForcer,
      AForcerSuppressionCoursDeStatut);
  if (!EstSupprimable(analyse, ANumeroPartieDeClasse)) {
    // The system partition is tested first so that it gets its own exception; any other blocking
    // reason is reported by the second one.
    if (!analyse.Donnees[DSR_PartitionsSysteme].empty())
      throw EErreurSuppressionPartiesSystem(
          "Suppression d'une partie d'une partition non modifiable");
    throw EErreurSuppressionPartiesAvecNotes(
        "Suppression d'une partie de classe avec des notes, appréciations ou évaluations");
  }
  // Done before the transaction, so a cascade step that cannot be carried out stops the deletion
  // while the part still has its pupils and courses.
  VerifierCascadeAtteignable(kEtapesSuppressionPartie, Base(), ANumeroPartieDeClasse,
                             "IServicePartieDeClasse.Supprimer");

  EnTransaction([&]() -> TRef<IResultat> {
    if (EstGenereeParLeProduit(partie.GenerationAutomatique))
      ModifierChampService(*this, Parties(), ANumeroPartieDeClasse, [](TypePartieDeClasse& ALigne) {
        ALigne.GenerationAutomatique = GAPAucun;
      });

    // Without the pupil queries this step is skipped. The cast is to a reference, so a base of
    // another type throws and does not yield null.
    if (auto* eleves = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesEleve>()) {
      // The range from 0 to kDatePlusGrande takes in past and future members as well as present
      // ones. The numbers are held in a separate vector, so removing pupils does not disturb the
      // loop.
      const std::vector<uint32_t> dansPartie =
          eleves->ElevesDeRessource(PartieDivision, ANumeroPartieDeClasse, 0, kDatePlusGrande, 0)
              .Items();
      if (!dansPartie.empty()) {
        const TRef<IServiceGestionRessourcesDeleve> ressources =
            ServiceDe<IServiceGestionRessourcesDeleve>(*this);
        for (const uint32_t eleve : dansPartie)
          ressources->EnleverLEleveDeLaPartieEntreLesDates(eleve, ANumeroPartieDeClasse, 0,
                                                           kDatePlusGrande, false, true);
      }
    }

    {
      // The block limits both guards to the withdrawal from the courses. Restaurer is called
      // explicitly once that work has succeeded, while the second guard is still held.
      TLeveeVerrouSemaines semaines(Base());
      const TVerrouFairePlace fairePlace(Base());
      RetirerRessourceDeSesCours(ListeProxies(), Base(), PartieDivision, ANumeroPartieDeClasse,
                                 analyse.Donnees[DSR_CoursNormauxSupprimes],
                                 analyse.Donnees[DSR_CoursRemplacementSupprimes],
                                 analyse.Donnees[DSR_CoursHistoriquesSupprimes],
                                 {cAussiDomaineCloture}, {});
      semaines.Restaurer();
    }

    // The service may be missing, and the step is then skipped. It is called while the part's row
    // still exists.
    if (const auto cahiers = ServiceDeBase<IServiceCahierDeTexte>(&Base()))
      cahiers->MAJDetachementSurSuppressionRessource(PartieDivision, ANumeroPartieDeClasse);
    for (const TEtapeCascade& etape : kEtapesSuppressionPartie) {
      // Rows are looked up just before their step, not gathered at the start, so each step sees
      // what the earlier ones left.
      const std::vector<uint32_t> lignes = etape.Lignes(Base(), ANumeroPartieDeClasse);
      if (!lignes.empty() && etape.Traiter) etape.Traiter(*this, lignes);
    }
    // The row goes after the steps that clear what points to it; removing it sooner would leave
    // those rows naming a missing part.
    Parties().Supprimer(ANumeroPartieDeClasse);

    // The partition is checked first because the number comes from the earlier copy. If it held
    // parts 12 and 13, deleting 12 leaves it in place, and deleting 13 then empties it and takes
    // it away.
    if (Partitions().ArticleExiste(partie.NumeroPartition) &&
        Parties().NumerosPartiesDePartition(partie.NumeroPartition).empty()) {
      const TRef<IServicePartition> partitions = ServiceDe<IServicePartition>(*this);
      // The colours are updated before the partition is deleted, and the deletion receives the
      // same forcing choices as the part.
      partitions->MettreAJourCouleurDeClasse(partie.NumeroClasse);
      partitions->Supprimer(partie.NumeroPartition, ADonneesBloquantesAForcer,
                            AForcerSuppressionCoursDeStatut);
    }
    return {};
  });
}

TRef<IResultat> TServicePartieDeClasse::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPartiesDeClasse,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  // Held for the whole batch. Supprimer takes another one for its own withdrawal, so the two are
  // nested.
  const TVerrouFairePlace fairePlace(Base());
  return SupprimerTableauService(
      ATableauPartiesDeClasse, AOption, Parties(),
      [&](uint32_t APartie) {
        // Each part gets the full deletion with an analysis made at its turn, so the last part of
        // a partition is recognised even when the others went earlier in the same batch.
        Supprimer(APartie, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
      },
      false);
}

void TServicePartieDeClasse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePartieDeClasse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The part and partition tables are required here, while the class, subject and division tables
  // are passed as null when the base lacks them.
  DeclarerNumerosArticles(description, NumerosArticlesServicePartieDeClasse(), RuzBase(),
                          {{"PartieDeClasse", &Parties()},
                           {"Partition", &Partitions()},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
                           {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())},
                           {"DivisionGEP", TableDeBaseSiPresente<TXiDivisionGEP>(Base())}});
  // This parameter carries a complete row, so it is declared separately from the plain row
  // numbers.
  DeclarerArticleService(description, "CreerSurModele", "APartieDeClasse", RuzBase(), &Parties());
}

}  // namespace calvane
