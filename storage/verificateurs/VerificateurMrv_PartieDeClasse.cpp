/*
 * Checks the parts of classes: their class, their partition, the way they were generated, their
 * links to other parts and whether generated ones have pupils. Simple faults are mended in the row
 * itself, while links and deletions go through services. The link check keeps what its test found
 * in three lists that its correction reads, so the two must run in that order on the same object.
 * The verifier registers the reference correctors first, then the five row checks, and a static
 * entry runs the pupil check by itself.
 */
#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/VerificateurTable.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/classes/ServiceGestionParties.h"
#include "storage/tables/classes/ServicePartieDeClasse.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/ForcagesDonneesBloquantes.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiPartieDeClasse& Parties(TBaseXiMrv& ABase) {
  return TableDeBase<TXiPartieDeClasse>(ABase);
}

// A generation value that designates nothing: the part is no longer
// generated.
class TCorrecteurValeurGenerationDePartieDeClasse final : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    // The cast gives null when FXi is not the table of parts. The exception raised for that is
    // caught below, so it ends as an ordinary "impossible" error and does not reach the caller.
    auto* parties = dynamic_cast<TXiPartieDeClasse*>(FXi);
    try {
      if (!parties) throw Exception("Table des parties absente");
      // Works on a copy, so the stored row is changed by Modifier alone.
      TypePartieDeClasse partie = parties->Donnees(ANumero);
      // The two fields go together: a part with GAPAucun must have the value 0 to pass the
      // generation check below.
      partie.ValeurGeneration = 0;
      partie.GenerationAutomatique = GAPAucun;
      // The qualified name calls the TCustomXi version directly, bypassing any override in the
      // table of parts.
      parties->TCustomXi::Modifier(ANumero, &partie);
      AErreur = Creer<TErreur>("Modification article effectuée");
    } catch (const Exception&) {
      AErreur = Creer<TErreur>("Modification article impossible");
    }
  }
};

class TVerificateurClasseParDefautDePartieDeClasse final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurClasseParDefautDePartieDeClasse"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypePartieDeClasse& partie = Parties(FBaseXi).Donnees(ANumeroArticle);
    // A base without the placeholder class has no such part.
    const uint32_t bidon = TableDeBase<TXiClasse>(FBaseXi).ClasseBidon();
    // The placeholder class may hold a part without a name, and just a named one is at fault. The
    // test against 0 keeps parts whose class is 0 from matching when there is no placeholder.
    if (bidon != 0 && partie.NumeroClasse == bidon && !partie.Nom.empty())
      AErreur = GenerationErreurStandard(
          "NumeroClasse incorrect pour la PartieDeClasse numéro " + std::to_string(ANumeroArticle),
          ANumeroArticle);
  }
};

class TVerificateurClasseDePartitionDePartieDeClasse final
    : public TVerificationArticleMrvCorrectionModification<TypePartieDeClasse> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurClasseDePartitionDePartieDeClasse";
  }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypePartieDeClasse& partie = Parties(FBaseXi).Donnees(ANumeroArticle);
    const uint32_t classe = ClasseDePartition(partie.NumeroPartition);
    // Partition 0 means the part has none, and its class is then not compared. If the part says
    // class 5 and its partition 7 belongs to class 3, the row is at fault and the correction
    // writes 3.
    if (partie.NumeroPartition != 0 && classe != partie.NumeroClasse)
      AErreur =
          GenerationErreurStandard("NumeroPartition incorrect pour la PartieDeClasse numéro " +
                                       std::to_string(ANumeroArticle),
                                   ANumeroArticle);
  }

 protected:
  // The partition is taken as right and the class follows it.
  void CorrigerArticle(TypePartieDeClasse& AArticle) override {
    AArticle.NumeroClasse = ClasseDePartition(AArticle.NumeroPartition);
  }

 private:
  uint32_t ClasseDePartition(uint32_t APartition) {
    auto& partitions = TableDeBase<TXiPartition>(FBaseXi);
    // A partition that does not exist gives 0, which differs from the class of a part that has
    // one.
    return partitions.ArticleExiste(APartition) ? partitions.Donnees(APartition).NumeroClasse : 0;
  }
};

class TVerificateurGenerationAutomatiqueDePartieDeClasse final
    : public TVerificationArticleMrvCorrectionModification<TypePartieDeClasse> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurGenerationAutomatiqueDePartieDeClasse";
  }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!Valide(Parties(FBaseXi).Donnees(ANumeroArticle)))
      AErreur = GenerationErreurStandard(
          "GenerationAutomatique incorrect pour la PartieDeClasse numéro " +
              std::to_string(ANumeroArticle),
          ANumeroArticle);
  }

 protected:
  // Whatever the fault, the part becomes one that was not generated, a state Valide accepts. The
  // original kind and value are lost.
  void CorrigerArticle(TypePartieDeClasse& AArticle) override {
    AArticle.GenerationAutomatique = GAPAucun;
    AArticle.ValeurGeneration = 0;
  }

 private:
  // The meaning of ValeurGeneration depends on the kind of generation, so the two are judged
  // together.
  bool Valide(const TypePartieDeClasse& APartie) {
    switch (APartie.GenerationAutomatique) {
      case GAPAucun:
      case GAPAutre:
      case GAPCalvaneNonGAEV:
      case GACalvaneGAEV:
      case GAPSconet:
        // These kinds carry no value: GAPSconet with 0 passes, with 3 it fails.
        return APartie.ValeurGeneration == 0;
      case GAPMatiere:
        // Here the value is the number of a subject, which must still exist.
        return APartie.ValeurGeneration != 0 &&
               TableDeBase<TXiMatiere>(FBaseXi).ArticleExiste(APartie.ValeurGeneration);
      case GAPDedoublement:
      case GAPUnTiersDeuxTiers:
      case GAPFillesGarcons:
      case GAPDedoublementManuel:
        // These kinds split a class in two, and the value tells which of the two parts this is.
        return APartie.ValeurGeneration == 1 || APartie.ValeurGeneration == 2;
    }
    // Reached when the stored kind is none of those listed, which makes the row incorrect.
    return false;
  }
};

// A GAEV part is linked, compulsorily, to every part of its class outside its
// partition and to none of its sister parts. The first correction mends the
// links through the part-link service; a part still wrong is deleted.
class TVerificateurLiensPartiesDeClasseGAEV final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurLiensPartiesDeClasseGAEV"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The lists belong to the last part tested. Without clearing them, the correction would also
    // link or unlink the parts found for an earlier one.
    FPartiesManqueLien.clear();
    FPartiesLienPasObliogatoire.clear();
    FPartiesAvecLiensEnTrop.clear();
    auto& parties = Parties(FBaseXi);
    // The check stops here for a part that is gone or whose partition value is not set, with the
    // lists empty and no error.
    if (!parties.ArticleExiste(ANumeroArticle) || !parties.ValeurPartition(ANumeroArticle)) return;
    auto& liens = TableDeBase<TXiRelationPartiesDeClasse>(FBaseXi);
    const uint32_t partition = parties.NumeroPartition(ANumeroArticle);
    for (uint32_t autre : parties.AutresPartiesDeClasse(ANumeroArticle)) {
      const uint32_t lien = liens.LienDeParties(ANumeroArticle, autre);
      // Take a part A with a sister B in its partition and a part C in another. A link from A to B
      // is one too many, no link from A to C is a missing one, and an optional link from A to C
      // must become compulsory. A link number of 0 means there is none.
      if (parties.NumeroPartition(autre) == partition) {
        if (lien) FPartiesAvecLiensEnTrop.push_back(autre);
      } else if (!lien) {
        FPartiesManqueLien.push_back(autre);
      } else if (!liens.Donnees(lien).Obligatoire) {
        FPartiesLienPasObliogatoire.push_back(autre);
      }
    }
    std::string texte;
    const std::string nom = parties.Nom(ANumeroArticle);
    // Writes one line per part found, the tested part's name first and the other's second, so each
    // format needs exactly two %s. The line break goes in between lines, not after the last.
    const auto lignes = [&](const std::vector<uint32_t>& AParties, const char* AFormat) {
      for (uint32_t autre : AParties) {
        if (!texte.empty()) texte += "\r\n";
        texte += Formater(AFormat, {nom, parties.Nom(autre)});
      }
    };
    lignes(FPartiesAvecLiensEnTrop,
           "Les parties %s et %s sont liées alors qu'elles appartiennent à la même partition "
           "GAEV.");
    lignes(FPartiesManqueLien,
           "La partie GAEV %s n'est pas liée à la partie %s qui n'apartient pas à la même "
           "partition.");
    lignes(FPartiesLienPasObliogatoire,
           "La partie GAEV %s est liée à la partie %s qui n'apartient pas à la même partition, "
           "mais ce lien n'est pas obligatoire.");
    // One error carries the lines of all three lists, and an empty text means the links are right.
    if (!texte.empty()) AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (AOptions.FNombreCorrections == 1) {
      const TRef<IServiceGestionParties> service = ServiceDeBase<IServiceGestionParties>(&FBaseXi);
      if (!service) {
        // Nothing can be mended without the service, so the correction does not go on to a second
        // round, where the part would be deleted.
        AOptions.FContinuer = false;
        AErreur = CorrectionSansService("IServiceGestionParties");
        return;
      }
      // The cancellations made to make room wait until every link is mended.
      TVerrouFairePlace verrou(ServiceDeBase<IServiceSubstitut>(&FBaseXi));
      // One call serves both lists: it is made for a missing link and for one that exists but is
      // not compulsory.
      for (const auto* liste : {&FPartiesManqueLien, &FPartiesLienPasObliogatoire})
        for (uint32_t autre : *liste) service->LierLesParties(ANumeroArticle, autre, true, true);
      // Sister parts are unlinked once the wanted links are in place, still under the same lock.
      for (uint32_t autre : FPartiesAvecLiensEnTrop)
        service->DelierLesParties(ANumeroArticle, autre);
      AErreur = GenerationErreurStandard("Correction des liens de parties pour la partie GAEV" +
                                             Parties(FBaseXi).Nom(ANumeroArticle),
                                         ANumeroArticle);
      // Allows another round, in which a part whose links are still wrong is deleted.
      AOptions.FContinuer = true;
      return;
    }
    // Set before the service is looked up, so a missing service also ends the corrections.
    AOptions.SetArret(true);
    const TRef<IServicePartieDeClasse> service = ServiceDeBase<IServicePartieDeClasse>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServicePartieDeClasse");
      return;
    }
    // All the forcings are passed, so that blocking data does not keep the part.
    service->Supprimer(ANumeroArticle, TousForcagesDonneesBloquantes(), TypeEnsembleStatut{});
    AErreur = GenerationErreurStandard(
        "Suppression de la PartieDeClasse numéro " + std::to_string(ANumeroArticle),
        ANumeroArticle);
  }

 private:
  // Locks the updates of the make-room cancellations for its life, also on failure.
  class TVerrouFairePlace {
   public:
    // Owns the service reference for as long as the lock lasts. When the service is absent nothing
    // is locked, and the links are mended all the same.
    explicit TVerrouFairePlace(TRef<IServiceSubstitut> ASubstitut)
        : FSubstitut(std::move(ASubstitut)) {
      if (FSubstitut) FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
    }
    ~TVerrouFairePlace() {
      if (!FSubstitut) return;
      // An exception leaving a destructor would end the program, above all while another one is
      // unwinding.
      try {
        FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
      } catch (...) {
        // The correction's own failure, if any, is the one reported.
      }
    }
    // A copy would unlock twice, the first time while links are still being mended.
    TVerrouFairePlace(const TVerrouFairePlace&) = delete;
    TVerrouFairePlace& operator=(const TVerrouFairePlace&) = delete;

   private:
    TRef<IServiceSubstitut> FSubstitut;
  };

  // Each list holds the numbers of the other parts, not of the part tested. Tester fills them and
  // Corriger reads them.
  std::vector<uint32_t> FPartiesManqueLien;
  std::vector<uint32_t> FPartiesLienPasObliogatoire;
  std::vector<uint32_t> FPartiesAvecLiensEnTrop;
};

// A part generated for the product that no pupil ever belonged to goes,
// whatever blocks its deletion.
class TVerificateurPartiesCV final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurPartiesCV"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The part may already be gone, for instance deleted by an earlier correction, and Donnees is
    // then not asked for it.
    if (!Parties(FBaseXi).ArticleExiste(ANumeroArticle)) return;
    const TypePartieDeClasse& partie = Parties(FBaseXi).Donnees(ANumeroArticle);
    // Parts of another origin are left alone even when they have no pupil.
    if (partie.GenerationAutomatique != GAPCalvaneNonGAEV &&
        partie.GenerationAutomatique != GACalvaneGAEV)
      return;
    // One relation with a pupil is enough to keep the part, whatever its period. PartieDivision
    // makes the search treat the number as that of a part and not of another kind of resource.
    if (!TableDeBase<TXiRelationRessourceEleve>(FBaseXi)
             .RelationsDeRessource(ANumeroArticle, PartieDivision)
             .empty())
      return;
    AErreur = GenerationErreurStandard("Partie générée pour CV sans élève : " + partie.Nom,
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Unlike the link check there is nothing to mend first, so the first correction deletes the
    // part and is also the last.
    AOptions.SetArret(true);
    const TRef<IServicePartieDeClasse> service = ServiceDeBase<IServicePartieDeClasse>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServicePartieDeClasse");
      return;
    }
    service->Supprimer(ANumeroArticle, TousForcagesDonneesBloquantes(), TypeEnsembleStatut{});
    AErreur = GenerationErreurStandard(
        "Suppression de la PartieDeClasse numéro " + std::to_string(ANumeroArticle),
        ANumeroArticle);
  }
};

}  // namespace

TVerificateurPartieDeClasse_Base::TVerificateurPartieDeClasse_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiPartieDeClasse>(ABase)) {}

void TVerificateurPartieDeClasse_Base::AjouterVerificateurs() {
  // A part cannot do without its class, nor keep a partition that is gone, so these two delete it.
  // A lost NumeroDivisionGEP is just set to 0, and a lost ValeurGeneration also resets the kind of
  // generation, which a plain change of one field would leave inconsistent.
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroClasse"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroPartition"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroDivisionGEP", 0));
  DeclarerCorrecteurReference(
      Creer<TCorrecteurValeurGenerationDePartieDeClasse>("ValeurGeneration"));
}

void TVerificateurPartieDeClasse::AjouterVerificateurs() {
  // Declares the reference correctors. Without this call the row checks below would be added but
  // broken references would have no corrector here.
  TVerificateurPartieDeClasse_Base::AjouterVerificateurs();
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClasseParDefautDePartieDeClasse>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClasseDePartitionDePartieDeClasse>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurGenerationAutomatiqueDePartieDeClasse>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurLiensPartiesDeClasseGAEV>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurPartiesCV>(FBaseXi));
}

void TVerificateurPartieDeClasse::VerifierPartiesGenereesPourCV(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere) {
  // Runs the pupil check without the four others, so parts with a wrong class, generation or links
  // are not touched by this route.
  CorrigerUnitaire<TVerificateurPartieDeClasse>(
      ABase, std::make_unique<TVerificateurPartiesCV>(ABase), AErreurMere);
}

}  // namespace calvane
