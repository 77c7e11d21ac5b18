#include "storage/verificateurs/VerificateurMrv_Eleve.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/TextesVisu.h"
#include "storage/verificateurs/SuffixeCleLibre.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// Names without blanks at their ends; a stripped name that another pupil of
// the same birth date bears gets "_" and the first free number. A second
// correction deletes the pupil.
class TVerificateurNomPrenomEleveSansTrim final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurNomPrenomEleveSansTrim"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (!eleves.ArticleExiste(ANumeroArticle)) return;
    const TypeEleve& eleve = eleves.Donnees(ANumeroArticle);
    const std::string nom(ChaineSansBlancs(eleve.Nom));
    const std::string prenom(ChaineSansBlancs(eleve.Prenom));
    if (nom == eleve.Nom && prenom == eleve.Prenom) return;
    const std::string numero = std::to_string(ANumeroArticle);
    AErreur = GenerationErreurStandard(
        eleves.EleveDeNomPrenomNaissance(nom, prenom, eleve.InfoNaissance.Date) != 0
            ? "L'élève numéro " + numero + " existe déjà sans espace"
            : "Le nom ou prénom de l'élève numéro " + numero + " contient des espaces",
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceEleve> service = ServiceDeBase<IServiceEleve>(&FBaseXi);
    // Without the pupil service nothing is written.
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceEleve");
      return;
    }
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    const std::string numero = std::to_string(ANumeroArticle);
    if (AOptions.FNombreCorrections == 1) {
      TypeEleve eleve = eleves.Donnees(ANumeroArticle);
      eleve.Nom = std::string(ChaineSansBlancs(eleve.Nom));
      eleve.Prenom = std::string(ChaineSansBlancs(eleve.Prenom));
      const std::string suffixe = SuffixeCleLibre(
          eleve.Nom, eleve.Prenom, [&](const std::string& ANom, const std::string& APrenom) {
            return eleves.EleveDeNomPrenomNaissance(ANom, APrenom, eleve.InfoNaissance.Date) != 0;
          });
      eleve.Nom += suffixe;
      eleve.Prenom += suffixe;
      service->ModifierSurModele(ANumeroArticle, eleve, false, false, false, false, false);
      AErreur = GenerationErreurStandard("Correction nom et prénom de l'élève numéro " + numero,
                                         ANumeroArticle);
      AOptions.FContinuer = true;
      return;
    }
    AOptions.SetArret(true);
    const std::string suffixe = Formater(" numéro %d", {ANumeroArticle});
    try {
      service->Supprimer(ANumeroArticle, false);
      AErreur = GenerationErreurStandard("Suppression de l'élève" + suffixe, ANumeroArticle);
    } catch (const std::exception&) {
      AErreur =
          GenerationErreurStandard("Suppression impossible pour l'élève" + suffixe, ANumeroArticle);
    }
  }
};

// The class memberships of a pupil that overlap: read by end date, each one
// overlaps the one before it when that one does not end before it starts.
// Rewriting the memberships goes through the membership-row service, which
// this program does not declare yet: the full check reports them only.
class TVerificateurClasseDEleve : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurClasseDEleve"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FTableauRelations.clear();
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (!eleves.ArticleExiste(ANumeroArticle)) return;
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    const std::vector<uint32_t> classes =
        relations.RelationsDEleveDeGenre(ANumeroArticle, Classe, 0, DateInfinie);
    for (size_t rang = 1; rang < classes.size(); ++rang) {
      if (relations.Donnees(classes[rang - 1]).DateFin < relations.Donnees(classes[rang]).DateDebut)
        continue;
      FTableauRelations.push_back(classes[rang - 1]);
      FTableauRelations.push_back(classes[rang]);
    }
    if (FTableauRelations.empty()) return;
    std::sort(FTableauRelations.begin(), FTableauRelations.end());
    FTableauRelations.erase(std::unique(FTableauRelations.begin(), FTableauRelations.end()),
                            FTableauRelations.end());
    const TypeEleve& eleve = eleves.Donnees(ANumeroArticle);
    std::string texte = "L'élève " + eleve.Nom + " " + eleve.Prenom +
                        " est dans plusieurs classes à la même date : ";
    auto& tableClasses = TableDeBase<TXiClasse>(FBaseXi);
    for (uint32_t numero : FTableauRelations) {
      const TypeRelationRessourceEleve& relation = relations.Donnees(numero);
      const std::string classe = tableClasses.ArticleExiste(relation.NumeroRessource)
                                     ? tableClasses.Donnees(relation.NumeroRessource).Nom
                                     : std::string();
      texte = Formater("%s %s Relation %d : %s - %s : %s",
                       {texte, "\r\n", numero, DateSystemeVisu(relation.DateDebut),
                        DateSystemeVisu(relation.DateFin), classe});
    }
    AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }

 protected:
  std::vector<uint32_t> FTableauRelations;
};

// After a load: only memberships of less than one day may go.
class TVerificateurClasseDElevePourPatch final : public TVerificateurClasseDEleve {
 public:
  using TVerificateurClasseDEleve::TVerificateurClasseDEleve;
  const char* NomClasse() const override { return "TVerificateurClasseDElevePourPatch"; }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    std::vector<uint32_t> courtes;
    for (uint32_t numero : FTableauRelations) {
      const TypeRelationRessourceEleve& relation = relations.Donnees(numero);
      if (relation.DateFin - relation.DateDebut < 1) courtes.push_back(numero);
    }
    std::string texte;
    if (courtes.size() == FTableauRelations.size())
      texte = "Toutes les relations peuvent être supprimées.";
    else if (courtes.empty())
      texte = "Aucune relation ne peut être supprimée.";
    else
      // Their destruction goes through the membership-row service, not
      // declared in this program: it cannot take place.
      texte = "Erreur survenue lors de la suppression des relations";
    AErreur = GenerationErreurStandard(texte, ANumeroArticle);
    AOptions.SetArret(true);
  }
};

}  // namespace

TVerificateurEleve_Base::TVerificateurEleve_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiEleve>(ABase)) {}

void TVerificateurEleve_Base::AjouterVerificateurs() {
  // Fields the pupil row does not hold are dropped by the declaration.
  for (const char* champ :
       {"NumeroCivilite", "InfoNaissance.NumeroVilleNaissance", "InfoNaissance.NumeroPaysNat",
        "InfoNaissance.NumeroPaysNaissance", "NumeroCoordonnees", "ScolariteActive.NumeroMEF",
        "ScolariteActive.NumeroRegimeEleve"})
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
  for (const char* champ : {"ScolariteActive.NumeroStatutEleve",
                            "ScolaritePrecedente.NumeroMEF",
                            "ScolaritePrecedente.NumeroStatutEleve",
                            "ScolaritePrecedente.NumeroEtablissement",
                            "NumeroDefautEtablissementBase",
                            "NumeroDernierEtablissement",
                            "NumeroProvenance",
                            "NumeroMotifDeSortie",
                            "NumeroExamenScolaire",
                            "NumeroDossierMedical",
                            "NumeroAuthentifiantCAS",
                            "NumeroAuthentifiantIManuel",
                            "NumeroAuthentifiantImportENT",
                            "NumeroCompagnieAssurance",
                            "NumeroMutuelle",
                            "NumeroRaisonNonCotisationMutuelle",
                            "NumeroEleveGEP",
                            "NumeroLiveEdu",
                            "NumeroFichierExternePhoto",
                            "NumeroFiliere"})
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
}

void TVerificateurEleve::AjouterVerificateurs() {
  TVerificateurEleve_Base::AjouterVerificateurs();
  // The GEP division and exit-date checks of a pupil are not built yet.
  AjouterVerificationArticle(std::make_unique<TVerificateurNomPrenomEleveSansTrim>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDEleve>(FBaseXi));
}

void TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurEleve>(
      ABase, std::make_unique<TVerificateurClasseDElevePourPatch>(ABase), AErreurMere);
}

}  // namespace calvane
