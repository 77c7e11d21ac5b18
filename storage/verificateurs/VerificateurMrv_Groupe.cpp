/*
 * Checks and repairs the rows of the group table: contract, blanks in the two names, linked parts
 * and grading kind, plus a separate check of the CreeDansZAV flag. Each check has a Tester that
 * reports a fault and a correction that cures it. The contract and linked-parts checks keep what
 * Tester found in a field for the correction, so a correction must follow the test of the same
 * group. Apart from the contract, which is written into the row, the changes go through services
 * looked up on the base. AjouterVerificateurs assembles the full set, while the two static methods
 * run a single check.
 */
#include "storage/verificateurs/VerificateurMrv_Groupe.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/groupes/Requetes_Contrat.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tables/groupes/ServiceGestionGroupe.h"
#include "storage/verificateurs/CorrectionNomSansBlancs.h"
#include "storage/verificateurs/ForcagesDonneesBloquantes.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiGroupe& Groupes(TBaseXiMrv& ABase) {
  return TableDeBase<TXiGroupe>(ABase);
}

// A group carries the contract that the national divisions of its classes
// give, unless they give only the empty one.
class TVerificateurValiditeContratDeGroupe final
    : public TVerificationArticleMrvCorrectionModification<TypeGroupe> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurValiditeContratDeGroupe"; }

  // ContratDeGroupeValide both judges the group and gives the expected contract in FNumeroContrat,
  // which CorrigerArticle later copies. Without the contract queries the group passes untested.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto* requetes = FBaseXi.Requetes<TRequetesContrat>();
    if (!requetes) return;
    // Clears the result of the group tested before, so that its contract cannot be taken for this
    // one's.
    FNumeroContrat = 0;
    if (requetes->ContratDeGroupeValide(ANumeroArticle, FNumeroContrat)) return;
    const auto* contrats = TableDeBaseSiPresente<TXiContrat>(FBaseXi);
    // An expected contract that is the empty one is no fault, whatever the group carries. Without
    // a contract table, 0 plays the part of the empty contract.
    if (FNumeroContrat == (contrats ? contrats->ContratVide() : 0)) return;
    AErreur = GenerationErreurStandard(
        "NumeroContrat incorrect vis à vis des composants du groupe numéro " +
            std::to_string(ANumeroArticle),
        ANumeroArticle);
  }

 protected:
  // Relies on Tester having just reported this same group; the base class supplies the row to
  // change.
  void CorrigerArticle(TypeGroupe& AArticle) override { AArticle.NumeroContrat = FNumeroContrat; }

 private:
  uint32_t FNumeroContrat = 0;
};

// One of the two names of a group: its field, the lookup of a group by it,
// the service's renaming and the words of the reports.
struct TypeNomDeGroupe {
  // The three pointers to members let one template serve both names: the field is read with .*,
  // the lookup is called on the table and the renaming on the service. All three must concern the
  // same name, or a group would be tested on one name and renamed on the other.
  std::string TypeGroupe::*Champ;
  uint32_t (TXiGroupe::*Chercher)(const std::string&);
  void (IServiceGroupe::*Renommer)(uint32_t, const std::string&);
  const char* Libelle;
  const char* NomClasse;
};

constexpr TypeNomDeGroupe KNomZAV{&TypeGroupe::NomZAV, &TXiGroupe::GroupeDeNomZav,
                                  &IServiceGroupe::ModifierNomZAV, "NomZAV",
                                  "TVerificateurClesUniquesNomZAVSansTrimDeGroupe"};
constexpr TypeNomDeGroupe KNomCALVANE{&TypeGroupe::NomCALVANE, &TXiGroupe::GroupeDeNomCalvane,
                                      &IServiceGroupe::ModifierNomCALVANE, "NomCALVANE",
                                      "TVerificateurClesUniquesNomCALVANESansTrimDeGroupe"};

// A name with blanks at its ends is trimmed, numbered when the trimmed name
// is taken; a group the renaming does not cure is deleted.
template <const TypeNomDeGroupe& N>
class TVerificateurClesUniquesSansTrimDeGroupe final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return N.NomClasse; }

  // Compares the name with its trimmed form and reports any difference. With " 3A " the trimmed
  // form is "3A": if the lookup finds a group of that name the report says that it already exists,
  // otherwise that the name contains blanks. Both cases lead to the same correction.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& groupes = Groupes(FBaseXi);
    const std::string& nom = groupes.Donnees(ANumeroArticle).*N.Champ;
    const std::string sansBlancs(ChaineSansBlancs(nom));
    if (sansBlancs == nom) return;
    const std::string debut =
        std::string("Le ") + N.Libelle + " du groupe numéro " + std::to_string(ANumeroArticle);
    AErreur = GenerationErreurStandard((groupes.*N.Chercher)(sansBlancs) != 0
                                           ? debut + " existe déjà sans espace"
                                           : debut + " contient des espaces",
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceGroupe> service = ServiceDeBase<IServiceGroupe>(&FBaseXi);
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceGroupe");
      return;
    }
    auto& groupes = Groupes(FBaseXi);
    const std::string numero = std::to_string(ANumeroArticle);
    // The shared helper does the work: it gets the renaming to call, the current name, a test that
    // tells whether a candidate name is taken, and the two report texts, one for the renaming and
    // one for the deletion. It also receives the options and the error, so the outcome is set
    // there.
    CorrigerNomSansBlancs<IServiceGroupe>(
        *service, N.Renommer, ANumeroArticle, groupes.Donnees(ANumeroArticle).*N.Champ,
        TypeSuffixeNom::Remplace,
        [&](const std::string& ANom) { return (groupes.*N.Chercher)(ANom) != 0; },
        {std::string("Correction ") + N.Libelle + " pour groupe numéro " + numero,
         "Suppression du groupe numéro " + numero},
        AOptions, AErreur);
  }
};

// A group with components carries the grading kind they imply.
class TVerificateurGenreNotationCalculeeDeGroupe final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurGenreNotationCalculeeDeGroupe"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto* requetes = FBaseXi.Requetes<TRequetesGroupe>();
    if (!requetes) return;
    // A group without components has nothing to imply a kind, so its own GenreNotation is left
    // alone.
    if (TableDeBase<TXiRelationGroupeComposante>(FBaseXi).RelationsDeGroupe(ANumeroArticle).empty())
      return;
    if (requetes->GenreNotationDeGroupe(ANumeroArticle) !=
        Groupes(FBaseXi).Donnees(ANumeroArticle).GenreNotation)
      AErreur = GenerationErreurStandard(
          "GenreNotationCalculee incorrect du groupe numéro " + std::to_string(ANumeroArticle),
          ANumeroArticle);
  }
  // Computes the kind again instead of keeping it from Tester, so this check holds no state
  // between the two calls.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceGroupe> service = ServiceDeBase<IServiceGroupe>(&FBaseXi);
    auto* requetes = FBaseXi.Requetes<TRequetesGroupe>();
    if (!service || !requetes) {
      AOptions.FContinuer = false;
      // Only the missing service is reported; missing queries end the correction without an error.
      if (!service) AErreur = CorrectionSansService("IServiceGroupe");
      return;
    }
    service->ModifierGenreNotation(ANumeroArticle, requetes->GenreNotationDeGroupe(ANumeroArticle));
    AErreur = GenerationErreurStandard(
        "GenreNotationCalculee affectée au groupe numéro " + std::to_string(ANumeroArticle),
        ANumeroArticle);
  }
};

// Whether the exception is of the named class or of one derived from it: the
// substitute services' exceptions are known here by their names only, as on the wire.
bool EstDeClasse(const std::exception& AException, std::string_view ANom) {
  // An exception that is not serialisable has no class name to compare: the cast gives null, the
  // answer is false and the caller below throws it again.
  const auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&AException);
  if (!serialisable) return false;
  // Climbs from the exception's own class to its ancestors, so a class derived from the named one
  // matches at its parent's turn.
  for (const TClasse* classe = &serialisable->Classe(); classe; classe = classe->Parent)
    if (classe->Nom == ANom) return true;
  return false;
}

// Two linked parts may share pupils, which one group may not hold unless the
// product allows linked parts in a group: of two linked component parts the
// lower-numbered leaves the group's courses, then the group.
class TVerificateurLiensPartiesDeGroupe final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurLiensPartiesDeGroupe"; }

  // Fills FPartiesAVirer with the parts to remove; the list is emptied first, so a group that
  // passes leaves nothing behind for Corriger. When the option allows links, or without the
  // resource queries, the group passes.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FPartiesAVirer.clear();
    if (FBaseXi.OptionsRequetes().LiensPossiblesDansCoursEtGroupe) return;
    auto* requetes = FBaseXi.Requetes<TRequetesRessource>();
    if (!requetes) return;
    std::vector<uint32_t> parties =
        TableDeBase<TXiRelationGroupeComposante>(FBaseXi).PartiesDeGroupe(ANumeroArticle);
    // The sort makes parties[i] the lower number of each pair, which decides the part that leaves.
    std::sort(parties.begin(), parties.end());
    for (size_t i = 0; i < parties.size(); ++i)
      for (size_t j = i + 1; j < parties.size(); ++j)
        if (requetes->RessourcesDeMemeGenreLiees(TypeDateEffet{}, PartieDivision, parties[j],
                                                 parties[i])) {
          // With parts 4, 6 and 9, where 9 is linked to both others, 4 and 6 are listed and 9
          // stays. The break lists a part once even if it is linked to several higher ones.
          FPartiesAVirer.push_back(parties[i]);
          break;
        }
    if (FPartiesAVirer.empty()) return;
    AErreur = GenerationErreurStandard(
        Formater("Présence de partie liées pour le groupe %u (nom=%s)",
                 {ANumeroArticle, Groupes(FBaseXi).Donnees(ANumeroArticle).NomZAV}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // One attempt for each group: if links are still found after it, the second correction stops
    // without a report, as repeating the same removals could go on without end.
    if (AOptions.FNombreCorrections > 1) {
      AOptions.SetArret(true);
      return;
    }
    const TRef<IServiceGestionGroupe> composition = ServiceDeBase<IServiceGestionGroupe>(&FBaseXi);
    if (!composition) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceGestionGroupe");
      return;
    }
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBaseXi);
    for (uint32_t partie : FPartiesAVirer) {
      // Skips a part that is no longer a component of the group, so nothing is removed for it.
      if (!composantes.RelationDeComposante(ANumeroArticle, PartieDivision, partie)) continue;
      // The loop runs over its own list of course numbers, so changes that RetirerDuCours causes
      // in the relations do not disturb it. The list is built again for each part.
      for (uint32_t cours : CoursDuGroupe(ANumeroArticle)) RetirerDuCours(cours, partie);
      TypeDateEffet annee;
      annee.InitAnnuel(true);
      composition->SupprimerUneComposanteDuGroupe(annee, ANumeroArticle, partie, PartieDivision,
                                                  false, true, true, true, true);
    }
    AErreur = GenerationErreurStandard(
        Formater("Correction parties liées pour le groupe %u (nom=%s)",
                 {ANumeroArticle, Groupes(FBaseXi).Donnees(ANumeroArticle).NomZAV}),
        ANumeroArticle);
    AOptions.FContinuer = true;
  }

 private:
  // Gives the number of each course that uses the group, once. The sort is needed because
  // std::unique drops only neighbouring duplicates: 12, 5, 12 becomes 5, 12, 12 and then 5, 12.
  std::vector<uint32_t> CoursDuGroupe(uint32_t AGroupe) {
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    std::vector<uint32_t> cours;
    for (uint32_t relation : relations.NumerosDeRessource(Groupe, AGroupe))
      cours.push_back(relations.Donnees(relation).NumeroCours);
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    return cours;
  }
  // Takes the part out of one course, through the service that fits the course's status. A
  // relation may name a course that does not exist; it is skipped.
  void RetirerDuCours(uint32_t ACours, uint32_t APartie) {
    auto& table = TableDeBase<TXiCours>(FBaseXi);
    if (!table.ArticleExiste(ACours)) return;
    // A copy, so the status, place and domains used below remain those from before the service
    // changes the course.
    const TypeCours ligne = table.Donnees(ACours);
    // Adds both domains of the course, so that the removal covers its potential weeks as well as
    // its actual ones.
    const TypeDomaine semaines = ligne.DomainePotentiel + ligne.DomaineCours;
    switch (ligne.StatutCours) {
      case EnseignementNormal:
        // Without the service the course stays as it is and the correction goes on to the next
        // one.
        if (const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBaseXi)) try {
            TypeDateEffet annee;
            annee.InitAnnuel(true);
            service->ModifierRessources(annee, ACours, PartieDivision, APartie, 0, semaines, {});
          } catch (const std::exception&) {
            // The part still leaves the group below.
          }
        return;
      case EnseignementRemplacement:
      case EnseignementAnnule:
      case EnseignementPermanence:
        if (const TRef<IServiceSubstitut> service = ServiceDeBase<IServiceSubstitut>(&FBaseXi))
          try {
            service->ModifierRessourceSubstitut(ACours, PartieDivision, APartie, 0, 0, semaines,
                                                semaines, ligne.Place, 0, cForcerNon, {});
          } catch (const std::exception& AException) {
            // Only this exception, or one derived from it, is tolerated, and the course is then
            // left. Any other leaves Corriger too, before the part is taken out of the group.
            if (!EstDeClasse(AException, "EErreurPoseSubstitutFairePlace")) throw;
          }
        return;
      case EnseignementHistorique:
        throw Exception("TODO: service permettant corrections cours historiques");
      // Class councils are left untouched, though the part still leaves the group.
      case ConseilDeClasse:
        return;
    }
  }

  // The parts Tester chose, in ascending order and without duplicates; Corriger reads them.
  std::vector<uint32_t> FPartiesAVirer;
};

// In this product a group named by the user is not the timetable's: its flag
// of a group made in the timetable program is cleared.
class TVerificateurGroupeCreeDansZAV final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurGroupeCreeDansZAV"; }

  // Fails only when the program runs as PQS_CALVANE and the group is both of user origin and
  // flagged. Without application information the product is unknown, and the group passes.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IInformationApplication> information = InformationApplication();
    if (!information || information->ProduitQuelm() != PQS_CALVANE) return;
    const TypeGroupe& groupe = Groupes(FBaseXi).Donnees(ANumeroArticle);
    if (groupe.OrigineCreation == OCGr_Utilisateur && groupe.CreeDansZAV)
      AErreur = GenerationErreurStandard("Le nom du groupe n'est pas géré par Calvane",
                                         ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Set before anything else, so that the correction does not ask to go on, whether the service
    // is missing, the change succeeds or it throws.
    AOptions.FContinuer = false;
    const TRef<IServiceGroupe> service = ServiceDeBase<IServiceGroupe>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceGroupe");
      return;
    }
    try {
      service->ModifierCreeDansZAV(ANumeroArticle, false);
      AErreur = Creer<TErreur>("Modification article effectuée");
    } catch (const std::exception&) {
      AErreur = Creer<TErreur>("Modification article impossible");
    }
  }
};

}  // namespace

TVerificateurGroupe_Base::TVerificateurGroupe_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiGroupe>(ABase)) {}

// A faulty reference to a level, a contract or a GEP group is replaced by 0. The names given here
// must match the reference fields they correct.
void TVerificateurGroupe_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroNiveau", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroContrat", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroGroupeGEP", 0));
}

void TVerificateurGroupe::AjouterVerificateurs() {
  // Keeps the three reference correctors of the base class, which this override would otherwise
  // replace.
  TVerificateurGroupe_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurValiditeContratDeGroupe>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClesUniquesSansTrimDeGroupe<KNomZAV>>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurClesUniquesSansTrimDeGroupe<KNomCALVANE>>(FBaseXi));
  // Added ahead of the grading kind, which depends on the components that this check may remove.
  AjouterVerificationArticle(std::make_unique<TVerificateurLiensPartiesDeGroupe>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreNotationCalculeeDeGroupe>(FBaseXi));
}

// The flag check is run only from here; AjouterVerificateurs does not include it, so a full check
// of the table leaves the flag alone.
void TVerificateurGroupe::VerifierGroupeCreeDansZAV(TBaseXiMrv& ABase,
                                                    TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurGroupe>(
      ABase, std::make_unique<TVerificateurGroupeCreeDansZAV>(ABase), AErreurMere);
}

// Runs alone the same grading check that AjouterVerificateurs adds to the full set. Errors are
// gathered under AErreurMere.
void TVerificateurGroupe::VerifierGenreNotationCalculee(TBaseXiMrv& ABase,
                                                        TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurGroupe>(
      ABase, std::make_unique<TVerificateurGenreNotationCalculeeDeGroupe>(ABase), AErreurMere);
}

}  // namespace calvane
