/*
 * Builds the set of checks and repairs run on teacher records. AjouterVerificateurs declares one
 * corrector per reference field, then adds four record verifications. In those written out here,
 * Tester fills AErreur only when it finds a fault, and Corriger repairs through IServiceProfesseur
 * or just stops. FNombreCorrections chooses between a first attempt and the fallback, while
 * AOptions tells the caller whether to go on. The one-verification entry point at the end runs the
 * correspondence check without the others.
 */
#include "storage/verificateurs/VerificateurMrv_Professeur.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/professeurs/ServiceRelationProfesseurProfesseurGEP.h"
#include "storage/verificateurs/CorrespondanceUniqueParEtablissement.h"
#include "storage/verificateurs/ForcagesDonneesBloquantes.h"
#include "storage/verificateurs/SuffixeCleLibre.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// A broken reference of a teacher mended by a call of the teacher service,
// which also builds what the reference points to.
class TCorrecteurParServiceProfesseur final : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurParServiceProfesseur, TCorrecteurArticle)

 public:
  // The callback is stored and runs only when Corriger is called, so whatever it captures must
  // still be valid then.
  TCorrecteurParServiceProfesseur(TBaseXiMrv& ABase, std::string ANomChamp,
                                  std::function<void(IServiceProfesseur&, uint32_t)> AAppel)
      : TCorrecteurArticle(std::move(ANomChamp)), FBaseXi(ABase), FAppel(std::move(AAppel)) {}
  // An error object comes back on success as well as on failure; only its text tells them apart. A
  // missing service and a std::exception thrown by the call both end in the "impossible" text, and
  // the exception goes no further. Anything thrown that does not derive from std::exception still
  // reaches the caller.
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    const TRef<IServiceProfesseur> service = ServiceDeBase<IServiceProfesseur>(&FBaseXi);
    bool fait = false;
    if (service) {
      try {
        FAppel(*service, ANumero);
        // Set only after the call returns, so a throw leaves it false.
        fait = true;
      } catch (const std::exception&) {
      }
    }
    AErreur = GenerationErreur(
        fait ? "Modification article effectuée" : "Modification article impossible", ANumero);
  }

 private:
  // Held by reference: the base must outlive the corrector.
  TBaseXiMrv& FBaseXi;
  std::function<void(IServiceProfesseur&, uint32_t)> FAppel;
};

// One corrector serves several fields: the genre tells the service which authenticator to assign,
// and the field name tells which reference is being mended. AGenre is captured by value because
// the lambda runs long after this function has returned.
TRef<ICorrecteurArticle> CorrecteurAuthentifiant(TBaseXiMrv& ABase, const char* AChamp,
                                                 TypeGenreAuthentifiant AGenre) {
  return Creer<TCorrecteurParServiceProfesseur>(
      ABase, AChamp, [AGenre](IServiceProfesseur& AService, uint32_t ANumero) {
        AService.AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
      });
}

// The unique (Nom, Prenom) stored without blanks at its ends; a trimmed key
// already taken gets "_" and the first free number on both fields. A second
// correction deletes the teacher.
class TVerificateurClesUniquesSansTrimDeProfesseur final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurClesUniquesSansTrimDeProfesseur"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    // A record that is gone is not an error; Corriger below can itself delete a teacher.
    if (!professeurs.ArticleExiste(ANumeroArticle)) return;
    const TypeProfesseur& professeur = professeurs.Donnees(ANumeroArticle);
    const std::string nom(ChaineSansBlancs(professeur.Nom));
    const std::string prenom(ChaineSansBlancs(professeur.Prenom));
    // Compares the stored fields with their trimmed forms. "Martin " differs from "Martin" and is
    // reported, whereas "De La Tour" passes, since only blanks at the ends count.
    if (nom == professeur.Nom && prenom == professeur.Prenom) return;
    const std::string numero = std::to_string(ANumeroArticle);
    // Both cases are errors and get the same correction; the lookup only chooses the text,
    // according to whether the trimmed pair already belongs to a teacher.
    AErreur = GenerationErreurStandard(
        professeurs.ProfesseurDeNomPrenom(nom, prenom) != 0
            ? "Le professeur numéro " + numero + " existe déjà sans espace"
            : "Le nom ou prénom du professeur numéro " + numero + " contient des espaces",
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceProfesseur> service = ServiceDeBase<IServiceProfesseur>(&FBaseXi);
    if (!service) {
      // Without the service nothing can be written, so the run is told not to continue and the
      // error names the missing service.
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceProfesseur");
      return;
    }
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    const std::string numero = std::to_string(ANumeroArticle);
    // First attempt, traced: " Martin" / "Paul " is trimmed to "Martin" / "Paul". If that pair is
    // taken and the suffix found is "_2", the teacher is stored as "Martin_2" / "Paul_2".
    if (AOptions.FNombreCorrections == 1) {
      // A copy, not a reference: the table's record must stay as it is until the service applies
      // the whole model.
      TypeProfesseur professeur = professeurs.Donnees(ANumeroArticle);
      professeur.Nom = std::string(ChaineSansBlancs(professeur.Nom));
      professeur.Prenom = std::string(ChaineSansBlancs(professeur.Prenom));
      const std::string suffixe =
          SuffixeCleLibre(professeur.Nom, professeur.Prenom,
                          [&professeurs](const std::string& ANom, const std::string& APrenom) {
                            // True means the candidate pair is taken, so the search has to try
                            // another suffix.
                            return professeurs.ProfesseurDeNomPrenom(ANom, APrenom) != 0;
                          });
      // The same suffix goes on both fields, because the pair tested as free carried it on both.
      professeur.Nom += suffixe;
      professeur.Prenom += suffixe;
      service->ModifierSurModele(ANumeroArticle, professeur, false);
      AErreur = GenerationErreurStandard("Correction nom et prénom du professeur numéro " + numero,
                                         ANumeroArticle);
      // Leaves the run going, which is what allows a second correction to be reached if the error
      // remains.
      AOptions.FContinuer = true;
      return;
    }
    // Reached for any count other than 1. The stop is requested before the deletion, since no
    // record will be left to correct afterwards. The full set of forcings is passed, so data that
    // would otherwise block the deletion is meant not to hold it back.
    AOptions.SetArret(true);
    service->Supprimer(ANumeroArticle, TousForcagesDonneesBloquantes(), TypeEnsembleStatut{});
    AErreur =
        GenerationErreurStandard("Suppression du Professeur numéro " + numero, ANumeroArticle);
  }
};

// A non-empty individual number names a national-mirror teacher of one of
// the base's establishments.
class TVerificateurNumeroIndividuDeProfesseur final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurNumeroIndividuDeProfesseur"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    if (!professeurs.ArticleExiste(ANumeroArticle)) return;
    const std::string& individu = professeurs.Donnees(ANumeroArticle).NumeroIndividu;
    // An empty number is valid: a teacher need not have one.
    if (individu.empty()) return;
    auto& professeursGEP = TableDeBase<TXiProfesseurGEP>(FBaseXi);
    // One match in any establishment is enough, and the early return leaves AErreur empty. If the
    // base lists no establishment, every non-empty number is reported.
    for (uint32_t etablissement : TableDeBase<TXiEtablissementBase>(FBaseXi).ListeNumeros())
      if (professeursGEP.ProfesseurGEPDeNumeroIndividu(etablissement, individu) != 0) return;
    AErreur = GenerationErreurStandard(
        "NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " +
            std::to_string(ANumeroArticle),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceProfesseur> service = ServiceDeBase<IServiceProfesseur>(&FBaseXi);
    if (!service) {
      AOptions.SetArret(true);
      AErreur = CorrectionSansService("IServiceProfesseur");
      return;
    }
    // There is no fallback here: after one attempt the correction stops with AErreur empty and
    // leaves the teacher as it is.
    if (AOptions.FNombreCorrections != 1) {
      AOptions.SetArret(true);
      return;
    }
    TypeProfesseur professeur = TableDeBase<TXiProfesseur>(FBaseXi).Donnees(ANumeroArticle);
    // The unknown number is erased, not replaced. An empty number passes Tester, so the record is
    // valid on the next test.
    professeur.NumeroIndividu.clear();
    service->ModifierSurModele(ANumeroArticle, professeur, false);
    AErreur = GenerationErreurStandard(
        "Correction NumeroIndividu pour  numéro " + std::to_string(ANumeroArticle), ANumeroArticle);
    AOptions.FContinuer = true;
  }
};

// A teacher and a historical teacher never share a name; nothing here can
// choose which one to rename.
class TVerificateurUniciteFonctionnelleDeProfesseur final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurUniciteFonctionnelleDeProfesseur"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    if (!professeurs.ArticleExiste(ANumeroArticle)) return;
    const TypeProfesseur& professeur = professeurs.Donnees(ANumeroArticle);
    // The names are compared as stored, without trimming; any number other than 0 is a homonym.
    if (TableDeBase<TXiProfesseurHistorique>(FBaseXi).ProfesseurDeNomPrenom(professeur.Nom,
                                                                            professeur.Prenom) != 0)
      AErreur = GenerationErreurStandard(
          "Erreur doublon sur le nom Professeur historique/Professeur", ANumeroArticle);
  }
  // Changes nothing and returns no error of its own; it only stops, so the fault reported by
  // Tester stays for a person to settle.
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
  }
};

// The test and the correction come from the template. This class binds it to the relation table,
// the lookup of a teacher's counterparts, the search for one relation and the service that edits
// relations.
class TVerificateurCorrespondanceUniqueDeProfesseur final
    : public TVerificateurCorrespondanceUnique<
          TXiRelationProfesseurProfesseurGEP, TXiProfesseurGEP,
          &TXiRelationProfesseurProfesseurGEP::ProfesseursGEPDeProfesseur,
          &TXiRelationProfesseurProfesseurGEP::ChercherRelation,
          IServiceRelationProfesseurProfesseurGEP> {
 public:
  // The texts are matched by position and are all plain strings, so swapping two would compile and
  // yield wrong messages. The first two surround the number: "Le professeur numéro 12 est en
  // correspondance avec plusieurs professeurs STS...".
  explicit TVerificateurCorrespondanceUniqueDeProfesseur(TBaseXiMrv& ABase)
      : TVerificateurCorrespondanceUnique(
            ABase,
            {"Le professeur numéro ",
             " est en correspondance avec plusieurs professeurs STS pour un même établissement",
             "Suppression des correspondances superflues du professeur ",
             "Echec à la correction de la correspondance du professeur ", " Voir pourquoi",
             "IServiceRelationProfesseurProfesseurGEP"}) {}
  const char* NomClasse() const override { return "TVerificateurCorrespondanceUniqueDeProfesseur"; }
};

}  // namespace

TVerificateurProfesseur_Base::TVerificateurProfesseur_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiProfesseur>(ABase)) {}

// Each reference field gets exactly one corrector, of one of three kinds: a default record, a call
// of the service, or 0. A new reference field must be added to this list to be covered, and needs
// a branch below only if 0 does not suit it.
void TVerificateurProfesseur_Base::AjouterVerificateurs() {
  for (const char* champ : {"NumeroCivilite",
                            "NumeroStatut",
                            "NumeroSallePreferentielle",
                            "NumeroVilleNaissance",
                            "NumeroInspecteur",
                            "NumeroMatierePref",
                            "NumeroAutorisation",
                            "NumeroContraintes",
                            "NumeroCoordonnees",
                            "NumeroLiveEdu",
                            "NumeroAuthentifiant",
                            "NumeroAuthentifiantENT",
                            "NumeroAuthentifiantDalvarin",
                            "NumeroAuthentifiantCAS",
                            "NumeroAuthentifiantIManuel",
                            "NumeroAuthentifiantImportENT",
                            "NumeroGrade",
                            "NumeroModaliteAffectation",
                            "NumeroModaliteService",
                            "NumeroFonctionProf",
                            "NumeroNatureSupport",
                            "NumeroDisciplineRecrut",
                            "NumeroFichierExternePhoto"}) {
    // Converted to std::string so that == compares the characters; on two const char* it would
    // compare addresses.
    const std::string nom(champ);
    // The default record numbers are looked up now, while the correctors are declared, and not at
    // the time of a correction. These three fields fall back on an existing record instead of 0.
    if (nom == "NumeroStatut")
      DeclarerCorrecteurReference(
          Creer<TCorrecteurModification>(champ, TableDeBase<TXiStatut>(FBaseXi).StatutDefinitif()));
    else if (nom == "NumeroMatierePref")
      DeclarerCorrecteurReference(
          Creer<TCorrecteurModification>(champ, TableDeBase<TXiMatiere>(FBaseXi).MatiereVide()));
    else if (nom == "NumeroAutorisation")
      DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
          champ, TableDeBase<TXiAutorisationProfesseur>(FBaseXi).Profil1()));
    else if (nom == "NumeroContraintes")
      DeclarerCorrecteurReference(Creer<TCorrecteurParServiceProfesseur>(
          FBaseXi, champ, [](IServiceProfesseur& AService, uint32_t ANumero) {
            // Constraints are built anew for the teacher instead of being pointed at a shared
            // record.
            AService.AffecterContraintesInitiales(ANumero);
          }));
    else if (nom == "NumeroAuthentifiant")
      DeclarerCorrecteurReference(CorrecteurAuthentifiant(FBaseXi, champ, GAut_Morvex));
    else if (nom == "NumeroAuthentifiantENT")
      DeclarerCorrecteurReference(CorrecteurAuthentifiant(FBaseXi, champ, GAut_ENT));
    else if (nom == "NumeroAuthentifiantDalvarin")
      DeclarerCorrecteurReference(CorrecteurAuthentifiant(FBaseXi, champ, GAut_Dalvarin));
    else
      DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
  }
}

// The base call must stay: this override replaces the base version, and without it no reference
// corrector would be declared.
void TVerificateurProfesseur::AjouterVerificateurs() {
  TVerificateurProfesseur_Base::AjouterVerificateurs();
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClesUniquesSansTrimDeProfesseur>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurNumeroIndividuDeProfesseur>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurUniciteFonctionnelleDeProfesseur>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCorrespondanceUniqueDeProfesseur>(FBaseXi));
}

// Runs the correspondence check alone, with neither the reference correctors named here nor the
// other verifications. The verification is handed over by unique_ptr, and what it finds is
// reported under AErreurMere.
void TVerificateurProfesseur::VerifierDoublonsCorrespondanceProfesseurs(
    TBaseXiMrv& ABaseXi, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurProfesseur>(
      ABaseXi, std::make_unique<TVerificateurCorrespondanceUniqueDeProfesseur>(ABaseXi),
      AErreurMere);
}

}  // namespace calvane
