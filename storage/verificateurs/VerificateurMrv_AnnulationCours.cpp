#include "storage/verificateurs/VerificateurMrv_AnnulationCours.h"

#include <memory>
#include <string>
#include <vector>

#include "schooldata/absences/Requetes_AnnulationsCours.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/CoursAnnulable.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// A check of one cancellation whose finding deletes it.
class TVerificationAnnulation : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const std::string texte =
        Constat(TableDeBase<TXiAnnulationCours>(FBaseXi).Donnees(ANumeroArticle), ANumeroArticle);
    if (!texte.empty()) AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }

 protected:
  // The finding on the cancellation, empty when it passes.
  virtual std::string Constat(const TypeAnnulationCours& AAnnulation, uint32_t ANumero) = 0;
};

class TVerificateurGenreTemporaireDAnnulation final : public TVerificationAnnulation {
 public:
  using TVerificationAnnulation::TVerificationAnnulation;
  const char* NomClasse() const override { return "TVerificateurGenreTemporaireDAnnulation"; }

 protected:
  std::string Constat(const TypeAnnulationCours& AAnnulation, uint32_t) override {
    return AAnnulation.GenreCauseAnnulation == cacTemporaire
               ? "Annulation temporaire restée dans la base"
               : "";
  }
};

class TVerificateurCoursAnnulableDAnnulation final : public TVerificationAnnulation {
 public:
  using TVerificationAnnulation::TVerificationAnnulation;
  const char* NomClasse() const override { return "TVerificateurCoursAnnulableDAnnulation"; }

 protected:
  std::string Constat(const TypeAnnulationCours& AAnnulation, uint32_t) override {
    return RaisonsCoursNonAnnulable(FBaseXi, AAnnulation.NumeroCours,
                                    AAnnulation.DomaineAnnulation);
  }
};

// The weeks a cancellation takes away must all be weeks of its course and,
// for an absence, weeks of the absence too.
class TVerificateurDomaineDAnnulation final : public TVerificationAnnulation {
 public:
  using TVerificationAnnulation::TVerificationAnnulation;
  const char* NomClasse() const override { return "TVerificateurDomaineDAnnulation"; }

 protected:
  std::string Constat(const TypeAnnulationCours& AAnnulation, uint32_t ANumero) override {
    auto* requetes = FBaseXi.Requetes<TRequetesAnnulationsCours>();
    if (!requetes) return "";
    if (AAnnulation.DomaineAnnulation.EstVide() ||
        AAnnulation.DomaineAnnulation != requetes->DomaineEffectifAnnulation(ANumero))
      return "DomaineAnnulation";
    return "";
  }
};

class TVerificateurCauseAnnulationTjsValable final : public TVerificationAnnulation {
 public:
  using TVerificationAnnulation::TVerificationAnnulation;
  const char* NomClasse() const override { return "TVerificateurCauseAnnulationTjsValable"; }

 protected:
  std::string Constat(const TypeAnnulationCours& AAnnulation, uint32_t ANumero) override {
    if (AAnnulation.GenreCauseAnnulation != cacAbsence) return "";
    // A missing absence raises: the run reports it as this check's test
    // exception and leaves the cancellation alone, so that the journal of a
    // load names it.
    TypeAbsenceRessource absence;
    TableDeBase<TXiAbsenceRessource>(FBaseXi).LireArticle(AAnnulation.NumeroCauseAnnulation,
                                                          absence);
    auto assiste = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
      auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
      for (uint32_t lien :
           relations.NumerosDeCoursEtRessource(AAnnulation.NumeroCours, AGenre, ARessource))
        if (!relations.Donnees(lien).DomaineRelation.EstDisjoint(AAnnulation.DomaineAnnulation))
          return true;
      return false;
    };
    if (assiste(absence.GenreRessource, absence.NumeroRessource)) return "";
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
    if (absence.GenreRessource == Classe)
      for (uint32_t partie : parties.NumerosPartiesDeClasse(absence.NumeroRessource))
        if (assiste(PartieDivision, partie)) return "";
    if (absence.GenreRessource == PartieDivision &&
        parties.ArticleExiste(absence.NumeroRessource) &&
        assiste(Classe, parties.Donnees(absence.NumeroRessource).NumeroClasse))
      return "";
    return "NumeroAnnulation a probleme de validite numéro " + std::to_string(ANumero);
  }
};

}  // namespace

TVerificateurAnnulationCours_Base::TVerificateurAnnulationCours_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiAnnulationCours>(ABase)) {}

void TVerificateurAnnulationCours_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroCours"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroCauseAnnulation"));
}

void TVerificateurAnnulationCours::AjouterVerificateurs() {
  TVerificateurAnnulationCours_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreTemporaireDAnnulation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursAnnulableDAnnulation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDomaineDAnnulation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurCauseAnnulationTjsValable>(FBaseXi));
}

void TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides(TBaseXiMrv& ABase,
                                                                  TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAnnulationCours>(
      ABase, std::make_unique<TVerificateurCauseAnnulationTjsValable>(ABase), AErreurMere);
}

}  // namespace calvane
