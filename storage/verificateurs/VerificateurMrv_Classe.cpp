/*
 * Tests class rows for a name already borne by a past-year class, a preferred calendar that does
 * not suit the base, blanks around the name and missing links to grading periods. Tester leaves
 * its finding in AErreur, and an empty AErreur means the row passed; correction goes through a
 * service, through CorrigerArticle or, for the past-year name, is not defined here. The period
 * check passes its list from Tester to Corriger in a field, so the two must run in that order on
 * the same class. Correctors for broken reference fields are declared first, then the four row
 * checks are registered in a fixed order.
 */
#include "storage/verificateurs/VerificateurMrv_Classe.h"

#include <exception>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/verificateurs/CorrectionNomSansBlancs.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// Broken constraints of a class replaced by new initial ones, which the class
// service makes.
class TCorrecteurContraintesDeClasse final : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurContraintesDeClasse, TCorrecteurArticle)

 public:
  // The base class receives the name of the reference field this corrector answers for, so the
  // text must match the field name exactly.
  explicit TCorrecteurContraintesDeClasse(TBaseXiMrv& ABase)
      : TCorrecteurArticle("NumeroContraintes"), FBaseXi(ABase) {}
  // AErreur is filled on success as well as on failure, so a caller cannot read a set error as a
  // failed repair; only the text tells the two apart.
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    const TRef<IServiceClasse> service = ServiceDeBase<IServiceClasse>(&FBaseXi);
    bool fait = false;
    if (service) {
      // The flag is raised after the service call, so a throw leaves it false. The exception ends
      // here and becomes the "impossible" message, the same result as having no service.
      try {
        service->AffecterContraintesInitiales(ANumero);
        fait = true;
      } catch (const std::exception&) {
      }
    }
    AErreur = GenerationErreur(
        fait ? "Modification article effectuée" : "Modification article impossible", ANumero);
  }

 private:
  // Held by reference and not owned: the base must outlive the corrector.
  TBaseXiMrv& FBaseXi;
};

// A class may not bear the name of a class of past years.
class TVerificateurUniciteFonctionnelleDeClasse final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurUniciteFonctionnelleDeClasse"; }

  // Any non-zero row number returned by the history search is a match. The class has no Corriger
  // of its own, so this check itself renames nothing.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const std::string& nom = TableDeBase<TXiClasse>(FBaseXi).Donnees(ANumeroArticle).Nom;
    if (TableDeBase<TXiClasseHistorique>(FBaseXi).ChercherParNom(nom, true) != 0)
      AErreur = GenerationErreurStandard("Erreur doublon sur le nom classe historique/classe",
                                         ANumeroArticle);
  }
};

// The preferred calendar must name an existing calendar, and 0 is accepted only while the base has
// no calendar at all. The repair picks a value that satisfies the same rule.
class TVerificateurCalendrierPreferentielDeClasse final
    : public TVerificationArticleMrvCorrectionModification<TypeClasse> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurCalendrierPreferentielDeClasse"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& classes = TableDeBase<TXiClasse>(FBaseXi);
    // The dummy class of the table is exempt, whatever its calendar field holds.
    if (ANumeroArticle == classes.ClasseBidon()) return;
    auto& calendriers = TableDeBase<TXiCalendrier>(FBaseXi);
    const uint32_t calendrier = classes.Donnees(ANumeroArticle).NumeroCalendrierPreferentiel;
    // With calendars in the base, 0 is a fault; without any, 0 passes. A value of 7 fails in both
    // situations when no calendar 7 exists.
    const bool faute =
        calendrier != 0 ? !calendriers.ArticleExiste(calendrier) : calendriers.ExisteCalendrier();
    if (faute)
      AErreur = GenerationErreurStandard(
          Formater("NumeroCalendrier incorrect pour la classe %d (calendrier %d)",
                   {ANumeroArticle, calendrier}),
          ANumeroArticle);
  }

 protected:
  // The first calendar is taken when there is one, otherwise 0, which is the value Tester accepts
  // on a base without calendars.
  void CorrigerArticle(TypeClasse& AArticle) override {
    auto& calendriers = TableDeBase<TXiCalendrier>(FBaseXi);
    AArticle.NumeroCalendrierPreferentiel =
        calendriers.ExisteCalendrier() ? calendriers.PremierCalendrier() : 0;
  }
};

// A name with blanks at its ends is trimmed through the class service, the
// suffixes piling up while the candidate is taken; a class the renaming does
// not cure is deleted.
class TVerificateurNomClasseSansTrim final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurNomClasseSansTrim"; }

  // The name is compared with its trimmed form, and equality ends the check. The message then
  // depends on whether the trimmed name is already taken: " 6A" gives "existe déjà sans espace"
  // when a class "6A" exists, and "contient des espaces" otherwise.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& classes = TableDeBase<TXiClasse>(FBaseXi);
    const std::string& nom = classes.Donnees(ANumeroArticle).Nom;
    const std::string sansBlancs(ChaineSansBlancs(nom));
    if (sansBlancs == nom) return;
    const std::string numero = std::to_string(ANumeroArticle);
    AErreur = GenerationErreurStandard(
        classes.ClasseDeNom(sansBlancs) != 0
            ? "La classe numéro " + numero + " existe déjà sans espace"
            : "Le nom de la classe numéro " + numero + " contient des espaces",
        ANumeroArticle);
  }
  // The work is left to CorrigerNomSansBlancs, which gets the renaming method of the service and a
  // test telling whether a candidate name is taken. Without the service nothing is changed and
  // FContinuer is lowered.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceClasse> service = ServiceDeBase<IServiceClasse>(&FBaseXi);
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceClasse");
      return;
    }
    auto& classes = TableDeBase<TXiClasse>(FBaseXi);
    const std::string numero = std::to_string(ANumeroArticle);
    // The two closing texts are not interchangeable: the first reports a renaming, the second a
    // deletion of the class.
    CorrigerNomSansBlancs<IServiceClasse>(
        *service, &IServiceClasse::ModifierNom, ANumeroArticle,
        classes.Donnees(ANumeroArticle).Nom, TypeSuffixeNom::Cumule,
        [&](const std::string& ANom) { return classes.ClasseDeNom(ANom) != 0; },
        {"Correction Nom pour la classe numéro " + numero,
         "Suppression de la Classe numéro " + numero},
        AOptions, AErreur);
  }
};

// Finds the grading periods to which a class has no link and creates the missing links. One object
// serves successive rows, and its field always describes the class tested last.
class TVerificateurClassePeriodeNotationManquante final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurClassePeriodeNotationManquante"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Without this reset, periods missing for the previously tested class would be created for
    // this one too.
    FListePeriodesNotations.clear();
    auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(FBaseXi);
    for (uint32_t periode : TableDeBase<TXiPeriodeNotation>(FBaseXi).ListeNumeros())
      if (relations.ChercherParClasseEtPeriode(ANumeroArticle, periode) == 0)
        FListePeriodesNotations.insert(periode);
    if (FListePeriodesNotations.empty()) return;
    // With periods 1, 2 and 3 and a link for 2 only, the set holds 1 and 3 and the message counts
    // 2 periods.
    AErreur = GenerationErreurStandard(
        Formater("RelationPeriodeNotationClasse manquante pour la classe %d sur %d période(s))",
                 {ANumeroArticle, static_cast<int32_t>(FListePeriodesNotations.size())}),
        ANumeroArticle);
  }

  // Relies on the set filled by the preceding Tester call and does not look at the class number to
  // rebuild it.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    // The stop is requested before anything can fail, so it also holds when the service is absent.
    AOptions.SetArret(true);
    const TRef<IServiceRelationPeriodeNotationClasse> service =
        ServiceDeBase<IServiceRelationPeriodeNotationClasse>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationPeriodeNotationClasse");
      return;
    }
    // The message is prepared before the links are made and is not altered by a creation that
    // throws.
    AErreur = GenerationErreurStandard(
        "Complétion des périodes pour la classe " + std::to_string(ANumeroArticle), ANumeroArticle);
    for (uint32_t periode : FListePeriodesNotations) {
      // The try block sits inside the loop so that one refused period does not end the completion.
      try {
        uint32_t creee = 0;
        service->Creer(periode, ANumeroArticle, creee);
      } catch (const Exception&) {
        // The other periods are still completed.
      }
    }
  }

 private:
  // An ordered set, so the links are created in ascending period number and a period is asked for
  // once.
  std::set<uint32_t> FListePeriodesNotations;
};

}  // namespace

// The table handed to the base verifier is the one whose rows the checks receive by number.
TVerificateurClasse_Base::TVerificateurClasse_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiClasse>(ABase)) {}

// Chooses what replaces each broken reference of a class. Replacement values are read now, when
// the correctors are declared, so a later change of the main establishment or standard template
// does not reach them.
void TVerificateurClasse_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroNiveau", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroExamenScolaire", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroFiliere", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroDivisionGEP", 0));
  // The establishment table may be absent from the base; the pointer is then null and a broken
  // reference becomes 0.
  auto* etablissements = TableDeBaseSiPresente<TXiEtablissementBase>(FBaseXi);
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroEtablissementBase", etablissements ? etablissements->EtablissementPrincipal() : 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurContraintesDeClasse>(FBaseXi));
  const auto* maquettes = TableDeBaseSiPresente<TXiMaquetteReleve>(FBaseXi);
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroMaquetteReleve", maquettes ? maquettes->MaquetteStandard : 0));
}

// The base list is called first because it is what declares the reference correctors; dropping the
// call would leave only the row checks below.
void TVerificateurClasse::AjouterVerificateurs() {
  TVerificateurClasse_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurUniciteFonctionnelleDeClasse>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCalendrierPreferentielDeClasse>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurNomClasseSansTrim>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClassePeriodeNotationManquante>(FBaseXi));
}

// Runs the period check apart from the others. The vector holds unique_ptr elements, which cannot
// be copied, so it has to be moved into the call.
void TVerificateurClasse::VerifierRelationPeriodeNotationClasse(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere) {
  std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
  verifications.push_back(std::make_unique<TVerificateurClassePeriodeNotationManquante>(ABase));
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurClasse>(ABase, std::move(verifications),
                                                               AErreurMere);
}

}  // namespace calvane
