/*
 * Checks the rows of the service table against the rules that tie a service to its teacher,
 * parent, class, subject, co-teachers and grading periods, and repairs the rows that break them.
 * Each rule is a small class whose Tester reads one row, raises an error when the rule is broken
 * and, where the repair needs it, keeps what it found in fields. Corriger trusts those fields, so
 * it must follow a Tester of the same object on the same row. The Corriger methods written here
 * change data through service interfaces obtained from ServiceDeBase, and report
 * CorrectionSansService when there is none. AjouterVerificateurs registers the checks for a full
 * verification, while the static methods at the end run a single check through CorrigerUnitaire.
 */
#include "storage/verificateurs/VerificateurMrv_Service.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"
#include "storage/tables/matieres/ServiceSousMatiere.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"
#include "storage/tables/notation/ServiceRelationProfMetaMatiere.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiService& Services(TBaseXiMrv& ABase) {
  // TableDeBase finds the one table of this type in the base, so the checks share its rows and see
  // what the others have repaired.
  return TableDeBase<TXiService>(ABase);
}

// The definition of a part service is left to the table class, so the checks below all branch on
// the same one.
bool EstServicePartie(const TypeService& AService) {
  return TXiService::AClasseEtGroupe(AService);
}

// "Subject (Matière) > class > group", as the service is shown.
std::string DescriptionService(TBaseXiMrv& ABase, const TypeService& AService) {
  // A part service in class 3A and group GR1 for the subject Anglais reads "Anglais (Matière) > 3A
  // > GR1"; without a group the text ends at the class.
  std::string libelle;
  // NumeroMatiere is a number in one of two tables, the subjects or the sub-subjects, and
  // GenreService alone tells which. Reading it without this test would show the label of an
  // unrelated row.
  if (AService.GenreService == GS_Matiere)
    libelle =
        Formater("%s (Matière)", {TableDeBase<TXiMatiere>(ABase).Libelle(AService.NumeroMatiere)});
  else
    libelle = Formater("%s (Sous-Matière)",
                       {TableDeBase<TXiSousMatiere>(ABase).Libelle(AService.NumeroMatiere)});
  // This text is also built for rows under repair, so a class number that names no row is left out
  // instead of being read.
  auto& classes = TableDeBase<TXiClasse>(ABase);
  if (AService.NumeroClasse != 0 && classes.ArticleExiste(AService.NumeroClasse))
    libelle += " > " + classes.Donnees(AService.NumeroClasse).Nom;
  if (AService.NumeroGroupe != 0)
    libelle += " > " + TableDeBase<TXiGroupe>(ABase).Nom(AService.NumeroGroupe, false);
  return std::string(SansBlancs(libelle));
}

std::string AvecDescription(TBaseXiMrv& ABase, const char* AMessage, const TypeService& AService) {
  return Formater("%s %s", {AMessage, DescriptionService(ABase, AService)});
}

// One assessment of the service holds a pupil's grade.
bool ServiceANotes(TBaseXiMrv& ABase, uint32_t AService) {
  // An assessment without any grade does not count, and the search ends at the first grade found.
  auto& notes = TableDeBase<TXiNoteDEleve>(ABase);
  for (uint32_t devoir : TableDeBase<TXiDevoir>(ABase).ListerDevoirsDuService(AService))
    if (!notes.ListerNotesDuDevoir(devoir).empty()) return true;
  return false;
}

// The subject a sub-subject belongs to.
uint32_t MatiereMere(TBaseXiMrv& ABase, uint32_t ASousMatiere) {
  return TableDeBase<TXiSousMatiere>(ABase).NumeroMatiereMere(ASousMatiere);
}

// A class service names an existing teacher; without one it takes the
// class's first main teacher by name, else the reserved "not designated" one.
class TVerificateurProfesseurDeService final
    : public TVerificationArticleMrvCorrectionModification<TypeService> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurProfesseurDeService"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService& service = services.Donnees(ANumeroArticle);
    // A service without a class, such as a whole-group one, passes here whatever its teacher
    // number is.
    if (service.NumeroClasse == 0) return;
    // Teacher number 0 and a number whose row is gone are treated alike: both fall through to the
    // error.
    if (service.NumeroProfesseur != 0 &&
        TableDeBase<TXiProfesseur>(FBaseXi).ArticleExiste(service.NumeroProfesseur))
      return;
    AErreur = GenerationErreurStandard("Erreur de référencement sur le numéro professeur",
                                       ANumeroArticle);
  }

 protected:
  // Works on the row handed over by the base class and only changes its teacher number; the
  // writing is not done here.
  void CorrigerArticle(TypeService& AService) override {
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    std::vector<uint32_t> principaux;
    for (uint32_t professeur :
         TableDeBase<TXiRelationClassePP>(FBaseXi).ProfesseursPrincipauxDeClasse(
             AService.NumeroClasse))
      if (professeurs.ArticleExiste(professeur)) principaux.push_back(professeur);
    // Main teachers whose own row is gone were filtered out above, so the list can be empty even
    // when the class has relations. Leaving here also keeps min_element from returning the end
    // iterator, which is dereferenced below.
    if (principaux.empty()) {
      AService.NumeroProfesseur = professeurs.ProfesseurNonDesigne;
      return;
    }
    // The surname decides, then the first name, then the row number, so the choice does not depend
    // on the order of the relations. Between Martin Anne (12) and Martin Paul (4), 12 is taken;
    // between two Martin Anne numbered 12 and 9, 9 is.
    AService.NumeroProfesseur =
        *std::min_element(principaux.begin(), principaux.end(), [&](uint32_t AUn, uint32_t AAutre) {
          const TypeProfesseur& un = professeurs.Donnees(AUn);
          const TypeProfesseur& autre = professeurs.Donnees(AAutre);
          if (const int ordre = ComparerChainesSelon(un.Nom, autre.Nom, 0); ordre != 0)
            return ordre < 0;
          if (const int ordre = ComparerChainesSelon(un.Prenom, autre.Prenom, 0); ordre != 0)
            return ordre < 0;
          return AUn < AAutre;
        });
  }
};

// A part service's parent is its group service; a sub-service's, the subject
// service of its class or group; a whole-class or whole-group subject service
// is its own parent.
class TVerificateurServicePereDeService final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurServicePereDeService"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Corriger decides from these two fields alone, so they are cleared before any return;
    // otherwise a decision made for the previous row could be applied to this one.
    FIdentServicePereCorrige = 0;
    FAutoriseCreation = false;
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService service = services.Donnees(ANumeroArticle);
    // The parent is stored as an ident, not as a row number, so it is translated first. An ident
    // of 0, an unknown one and a row that is gone all end as a null parent, which fails the two
    // tests that follow.
    const uint32_t numeroPere = services.NumeroDIdent(service.IdentServicePere);
    const TypeService* pere = numeroPere != 0 && services.ArticleExiste(numeroPere)
                                  ? &services.Donnees(numeroPere)
                                  : nullptr;
    if (EstServicePartie(service)) {
      // The parent must match in everything but the class, which is 0 for a whole-group service. A
      // part service of subject 5, class 7, group 3 and teacher 12 needs the service of subject 5,
      // class 0, group 3 and teacher 12.
      if (pere && pere->GenreService == service.GenreService &&
          pere->NumeroGroupe == service.NumeroGroupe &&
          pere->NumeroProfesseur == service.NumeroProfesseur &&
          pere->NumeroMatiere == service.NumeroMatiere && pere->NumeroClasse == 0)
        return;
      AErreur = GenerationErreurStandard(
          AvecDescription(FBaseXi,
                          "Vérification : Erreur de référencement service père du service partie",
                          service),
          ANumeroArticle);
      // When no such group service exists the ident stays 0, and FAutoriseCreation stays false, so
      // Corriger never creates a parent for a part service.
      FIdentServicePereCorrige =
          IdentDe(services.ChercherService(service.GenreService, service.NumeroMatiere, 0,
                                           service.NumeroGroupe, service.NumeroProfesseur));
      return;
    }
    if (service.GenreService == GS_SousMatiere) {
      // The teacher is not compared: the sub-services of a co-taught service belong to several
      // teachers, and all of them have the same parent.
      if (pere && pere->GenreService == GS_Matiere && pere->NumeroClasse == service.NumeroClasse &&
          pere->NumeroGroupe == service.NumeroGroupe)
        return;
      AErreur = GenerationErreurStandard(
          AvecDescription(FBaseXi,
                          "Vérification : Erreur de référencement service père du sous-service en "
                          "classe / groupe entier(e)",
                          service),
          ANumeroArticle);
      // The search for a replacement does use the sub-service's own teacher, together with the
      // subject its sub-subject belongs to. A sub-service of sub-subject 40 under subject 5, in
      // class 7 with teacher 12, looks for subject 5, class 7, teacher 12.
      const uint32_t attendu = services.ChercherService(
          GS_Matiere, MatiereMere(FBaseXi, service.NumeroMatiere), service.NumeroClasse,
          service.NumeroGroupe, service.NumeroProfesseur);
      FIdentServicePereCorrige = IdentDe(attendu);
      // Creation is allowed only when the search found nothing, so an existing subject service is
      // reused and not doubled.
      FAutoriseCreation = attendu == 0;
      return;
    }
    // What remains is a whole-class or whole-group subject service. Its parent is itself, so the
    // repair value is already in the row and no search is needed.
    if (service.IdentServicePere == service.Ident) return;
    AErreur = GenerationErreurStandard(
        AvecDescription(FBaseXi,
                        "Vérification : Erreur d'autoréférencement service père pour un service "
                        "classe / groupe entier(e)",
                        service),
        ANumeroArticle);
    FIdentServicePereCorrige = service.Ident;
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    // The service interface is asked for at each repair; without it nothing is changed and the
    // error names the interface that is lacking.
    const TRef<IServiceService> service = ServiceDeBase<IServiceService>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceService");
      return;
    }
    auto& services = Services(FBaseXi);
    try {
      if (services.ArticleExiste(ANumeroArticle)) {
        // A working copy: a parent may be added to the same table before this row is written back.
        TypeService ligne = services.Donnees(ANumeroArticle);
        // Reached only for a sub-service without a subject service. The parent is a copy of it, so
        // class, group and teacher carry over, while the kind and the subject are replaced:
        // sub-subject 40 of subject 5 gives a subject service of subject 5.
        if (FIdentServicePereCorrige == 0 && FAutoriseCreation) {
          TypeService pere = ligne;
          pere.GenreService = GS_Matiere;
          pere.NumeroMatiere = MatiereMere(FBaseXi, ligne.NumeroMatiere);
          // The sub-service's own links would make the table refuse the copy when they name a
          // service that is gone, which is why it is mended; a whole-class or whole-group
          // subject service is its own parent, which its creation makes it, and attached to none.
          pere.IdentServicePere = 0;
          pere.IdentServiceRattachement = 0;
          uint32_t cree = 0;
          service->Creer(pere, {}, cree);
          // Creer returns a row number, but the link holds an ident, so the new row is read back
          // to get it. If no row was created this gives 0 and the link is not written.
          FIdentServicePereCorrige = IdentDe(cree);
        }
        if (FIdentServicePereCorrige > 0) {
          // Only the parent link differs from the stored row; the rest of the copy is written back
          // unchanged.
          ligne.IdentServicePere = FIdentServicePereCorrige;
          service->Modifier(ANumeroArticle, ligne);
          AErreur = GenerationErreurStandard("Correction de l'ident pére du service effectué",
                                             ANumeroArticle);
          return;
        }
      }
      if (ServiceANotes(FBaseXi, ANumeroArticle)) {
        service->Supprimer(ANumeroArticle, false);
        AErreur = GenerationErreurStandard(
            "Suppression du service car non correction de l'ident pére du service", ANumeroArticle);
      } else {
        AErreur = GenerationErreurStandard(
            "Non Correction et non suppression de l'ident pére du service", ANumeroArticle);
      }
    } catch (const std::exception&) {
      // A refused repair leaves the row as it was, unreported.
    }
  }

 private:
  // Turns a row number into the ident that parent links use. Number 0 and a missing row both give
  // 0, which the callers read as "no parent found".
  uint32_t IdentDe(uint32_t AService) {
    auto& services = Services(FBaseXi);
    return AService != 0 && services.ArticleExiste(AService) ? services.Donnees(AService).Ident : 0;
  }

  // True only after Tester met a sub-service for which no subject service could be found.
  bool FAutoriseCreation = false;
  // An ident, not a row number; 0 means that no fitting parent is known yet.
  uint32_t FIdentServicePereCorrige = 0;
};

// A part service's class is one of its group's.
class TVerificateurClasseDeServicePartie final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurClasseDeServicePartie"; }
  // Only the test is written here; the repair comes from the base class.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService& service = services.Donnees(ANumeroArticle);
    // Whole-class and whole-group services have no class to match against a group, so they pass.
    if (!EstServicePartie(service)) return;
    // The group's classes are read from the component relations at each test, so a class taken out
    // of the group makes its part service fail the next time.
    if (TableDeBase<TXiRelationGroupeComposante>(FBaseXi)
            .ClassesDeGroupe(service.NumeroGroupe)
            .Contains(service.NumeroClasse))
      return;
    AErreur = GenerationErreurStandard(
        "La classe du service partie ne fait pas partie des classes du groupe du service",
        ANumeroArticle);
  }
};

// A subject service's class level is linked to its subject's meta-subject.
class TVerificateurExistenceRelationNiveauMetaMatiereDeService final
    : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurExistenceRelationNiveauMetaMatiereDeService";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService& service = services.Donnees(ANumeroArticle);
    // Sub-services and whole-group services are not tested: the link needs a subject service and
    // the level of one class.
    if (service.GenreService != GS_Matiere || service.NumeroClasse == 0) return;
    // The level and the meta-subject are stored before the lookup, so that Corriger links exactly
    // the pair that was found missing.
    FNiveau = TableDeBase<TXiClasse>(FBaseXi).NumeroNiveau(service.NumeroClasse);
    FMetaMatiere = services.GetMetaMatiere(ANumeroArticle);
    if (TableDeBase<TXiRelationNiveauMetaMatiere>(FBaseXi).ChercherParMetaMatiereEtNiveau(
            FMetaMatiere, FNiveau) != 0)
      return;
    AErreur = GenerationErreurStandard("RelationNiveauMetamatière manquante", ANumeroArticle);
  }

  // A refusal reaches the verification pass, which reports it and tests the
  // row no further.
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(false);
    const TRef<IServiceRelationNiveauMetaMatiere> service =
        ServiceDeBase<IServiceRelationNiveauMetaMatiere>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationNiveauMetaMatiere");
      AOptions.FContinuer = false;
      return;
    }
    uint32_t cree = 0;
    // No exception is caught here, unlike in the other repairs of this table that create rows; the
    // number of the new link is not needed afterwards.
    service->AffecterNiveauALaMetaMatiere(FNiveau, FMetaMatiere, cree);
  }

 private:
  // Both numbers are meaningful only after a Tester that raised the error; a Tester that returned
  // early leaves those of an earlier row.
  uint32_t FNiveau = 0;
  uint32_t FMetaMatiere = 0;
};

// A co-taught subject service is detailed by sub-services of at least two
// teachers, its own among them.
class TVerificateurCoEnseignementDeService final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurCoEnseignementDeService"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The fields go back to the state of a consistent service, so that an early return leaves
    // nothing for Corriger to repair.
    FListeProfesseurs.clear();
    FDisparitionProfesseurDuServicePere = false;
    FLeServiceResteEnCoEnseignement = true;
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService service = services.Donnees(ANumeroArticle);
    // Only a subject service marked as co-taught is examined; its sub-services are reached from it
    // and are not tested on their own.
    if (service.GenreService != GS_Matiere || !service.EstEnCoEnseignement) return;
    // Only the teachers of the sub-services are gathered. The service's own teacher is
    // deliberately not added, since its absence from this list is one of the two faults looked
    // for.
    for (uint32_t sousService : services.ListerServicesDeSousMatiere(ANumeroArticle))
      if (sousService != ANumeroArticle && services.ArticleExiste(sousService))
        FListeProfesseurs.push_back(services.Donnees(sousService).NumeroProfesseur);
    // Sorting puts equal numbers side by side for unique and is also what binary_search needs
    // below.
    std::sort(FListeProfesseurs.begin(), FListeProfesseurs.end());
    FListeProfesseurs.erase(std::unique(FListeProfesseurs.begin(), FListeProfesseurs.end()),
                            FListeProfesseurs.end());
    // With teachers 12 and 15 in the sub-services the service stays co-taught. With 15 twice the
    // list shrinks to one entry and it does not, and the same holds for an empty list.
    FLeServiceResteEnCoEnseignement = FListeProfesseurs.size() > 1;
    // An empty list is not counted as a missing teacher: without sub-services there is no
    // co-teaching to complete, only a status to remove. A true value therefore guarantees that the
    // list has a first entry.
    FDisparitionProfesseurDuServicePere =
        !FListeProfesseurs.empty() &&
        !std::binary_search(FListeProfesseurs.begin(), FListeProfesseurs.end(),
                            service.NumeroProfesseur);
    const std::string debut = "Vérification : service en coenseignement incohérent " +
                              DescriptionService(FBaseXi, service);
    // Both faults can hold at once; the error then names only the single teacher, while both
    // fields stay set for Corriger.
    if (!FLeServiceResteEnCoEnseignement)
      AErreur = Creer<TErreur>(debut + " > Service Mono-enseignant");
    else if (FDisparitionProfesseurDuServicePere)
      AErreur = Creer<TErreur>(
          debut + " > Sous-service manquant pour le professeur " +
          TableDeBase<TXiProfesseur>(FBaseXi).Donnees(FListeProfesseurs.front()).Nom);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServiceService> service = ServiceDeBase<IServiceService>(&FBaseXi);
    // Both interfaces are checked before any change, because adding a sub-service takes one for
    // the sub-subject and the other for the sub-service itself.
    const TRef<IServiceSousMatiere> sousMatieres = ServiceDeBase<IServiceSousMatiere>(&FBaseXi);
    if (!service || !sousMatieres) {
      AErreur = CorrectionSansService(!service ? "IServiceService" : "IServiceSousMatiere");
      return;
    }
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    // A copy taken before the calls below, which change this row; the teacher used further down is
    // the one the service had when the repair began.
    const TypeService ligne = services.Donnees(ANumeroArticle);
    if (FDisparitionProfesseurDuServicePere) {
      // A sub-service needs a sub-subject of its own, so one is first made from the service's
      // subject and its number passed to CreerSousService.
      uint32_t sousMatiere = 0;
      sousMatieres->CreerDeMatiere(ligne.NumeroMatiere, sousMatiere);
      uint32_t cree = 0;
      service->CreerSousService(ANumeroArticle, sousMatiere, 256, false, false,
                                ligne.NumeroProfesseur, cree);
    }
    if (!FLeServiceResteEnCoEnseignement) {
      // The first entry of the list is read only when FDisparitionProfesseurDuServicePere is set,
      // which implies that the list is not empty. Otherwise the service keeps its present teacher.
      service->ModifierProfesseurResponsable(ANumeroArticle, FDisparitionProfesseurDuServicePere
                                                                 ? FListeProfesseurs.front()
                                                                 : ligne.NumeroProfesseur);
      service->ModifierStatutCoEnseignement(ANumeroArticle, false);
    }
    AErreur = Creer<TErreur>("Correction du service en co-enseignement " +
                             DescriptionService(FBaseXi, ligne));
  }

 private:
  // Ascending, no repeats: the lowest-numbered first.
  std::vector<uint32_t> FListeProfesseurs;
  // True when there are sub-services but none of them is taught by the service's own teacher.
  bool FDisparitionProfesseurDuServicePere = false;
  // False when the sub-services have fewer than two different teachers between them.
  bool FLeServiceResteEnCoEnseignement = true;
};

// A whole-group service has a part service in each class of its group.
class TVerificateurServicesPartiesDeServiceEnGroupe final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurServicesPartiesDeServiceEnGroupe"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FListeClasses.clear();
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService service = services.Donnees(ANumeroArticle);
    // Only a service with a group and no class goes on; part services and whole-class services are
    // the concern of other checks.
    if (service.NumeroGroupe == 0 || service.NumeroClasse != 0) return;
    // A part service counts only if kind, subject, group and teacher all match, so one held by
    // another teacher does not fill the gap. For a group of classes 7, 8 and 9 with part services
    // in 7 and 9, the list becomes {8}.
    for (uint32_t classe : TableDeBase<TXiRelationGroupeComposante>(FBaseXi)
                               .ClassesDeGroupe(service.NumeroGroupe)
                               .Items())
      if (services.ChercherService(service.GenreService, service.NumeroMatiere, classe,
                                   service.NumeroGroupe, service.NumeroProfesseur) == 0)
        FListeClasses.push_back(classe);
    if (FListeClasses.empty()) return;
    AErreur = GenerationErreurStandard(
        AvecDescription(FBaseXi, "Service partie manquant pour le service", service),
        ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServiceService> service = ServiceDeBase<IServiceService>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceService");
      return;
    }
    auto& services = Services(FBaseXi);
    // Each class has its own try block, so a refusal for one does not keep the others from getting
    // their part service.
    for (uint32_t classe : FListeClasses) {
      try {
        uint32_t cree = 0;
        service->CreerServicePartieGroupePourClasse(ANumeroArticle, classe, cree);
        // The message below reads the new row, so a call that returned no number, or a number
        // without a row, is passed over.
        if (cree == 0 || !services.ArticleExiste(cree)) continue;
        // One message for each part service created is attached to AErreur; a class that was
        // refused or passed over adds none.
        GenerationErreurStandard(
            AvecDescription(FBaseXi,
                            "Création du service partie depuis un service en groupe entier",
                            services.Donnees(cree)),
            ANumeroArticle)
            ->AttacherA(AErreur, "");
      } catch (const std::exception&) {
        // That class is tried again at the next verification.
      }
    }
  }

 private:
  // The classes of the group without a matching part service, rebuilt by each Tester and read by
  // Corriger.
  std::vector<uint32_t> FListeClasses;
};

// A sub-service's sub-subject belongs to its parent's subject.
class TVerificateurMatiereMereDeSousService final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurMatiereMereDeSousService"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FNumeroMatiereMere = 0;
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService service = services.Donnees(ANumeroArticle);
    if (service.GenreService != GS_SousMatiere) return;
    // A missing parent is the parent check's.
    const uint32_t pere = services.GetServicePere(ANumeroArticle);
    // A service that is its own parent is skipped too: comparing it with itself would say nothing
    // about the subject it should belong to.
    if (pere == 0 || pere == ANumeroArticle) return;
    // Stored before the comparison because it is also the target of the repair: Corriger looks for
    // or creates the sub-subject under this subject.
    FNumeroMatiereMere = services.GetMatiere(pere);
    if (MatiereMere(FBaseXi, service.NumeroMatiere) == FNumeroMatiereMere) return;
    AErreur = GenerationErreurStandard(
        AvecDescription(FBaseXi, "La sous-matière n'existe pas dans la matière du service",
                        service),
        ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServiceService> service = ServiceDeBase<IServiceService>(&FBaseXi);
    // The sub-subject interface is required even though an existing sub-subject may turn out to be
    // enough, so that the repair never begins without the means to finish.
    const TRef<IServiceSousMatiere> sousMatieres = ServiceDeBase<IServiceSousMatiere>(&FBaseXi);
    if (!service || !sousMatieres) {
      AErreur = CorrectionSansService(!service ? "IServiceService" : "IServiceSousMatiere");
      return;
    }
    auto& services = Services(FBaseXi);
    auto& table = TableDeBase<TXiSousMatiere>(FBaseXi);
    uint32_t sousMatiere = 0;
    try {
      if (services.ArticleExiste(ANumeroArticle)) {
        // The label is what the repair keeps. A sub-service on "Oral" of subject 5 whose parent
        // teaches subject 8 is moved to the "Oral" of subject 8.
        const std::string libelle = table.Libelle(services.Donnees(ANumeroArticle).NumeroMatiere);
        sousMatiere = table.ChercherParMatiereEtLibelle(FNumeroMatiereMere, libelle, true);
        // Created only when the right subject has no sub-subject with that label, so repeated
        // repairs do not pile up equal ones.
        if (sousMatiere == 0) sousMatieres->Creer(FNumeroMatiereMere, libelle, sousMatiere);
        if (sousMatiere != 0) service->ModifierMatiere(ANumeroArticle, 0, sousMatiere);
      }
    } catch (const std::exception&) {
      // ModifierMatiere can throw after the number was already found or created. Setting it back
      // to 0 gives this case the same outcome below as finding none.
      sousMatiere = 0;
    }
    if (sousMatiere == 0)
      AErreur =
          GenerationErreurStandard("Correction de la sous matière du sous-service", ANumeroArticle);
  }

 private:
  uint32_t FNumeroMatiereMere = 0;
};

// The children of a service are taught by its teacher.
class TVerificateurProfesseurServicesPartiesDeServiceEnGroupe final
    : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurProfesseurServicesPartiesDeServiceEnGroupe";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService service = services.Donnees(ANumeroArticle);
    // One differing child is enough to raise the error. Nothing is stored about it, since Corriger
    // goes through the children again.
    for (uint32_t enfant : Enfants(service, ANumeroArticle))
      if (services.Donnees(enfant).NumeroProfesseur != service.NumeroProfesseur) {
        AErreur = GenerationErreurStandard(
            "Professeur différent du service en groupe pour le service partie" +
                DescriptionService(FBaseXi, service),
            ANumeroArticle);
        return;
      }
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    // A copy, because the loop below writes to the same table while the teacher number is still
    // needed.
    const TypeService service = services.Donnees(ANumeroArticle);
    // Tester also reports a service that has a class, but only a whole-group service passes its
    // teacher on to its children here.
    if (service.NumeroGroupe == 0 || service.NumeroClasse != 0) return;
    const TRef<IServiceService> proxy = ServiceDeBase<IServiceService>(&FBaseXi);
    if (!proxy) {
      AErreur = CorrectionSansService("IServiceService");
      return;
    }
    // Enfants returns a list of its own, so the writes inside the loop do not disturb what is
    // being walked through.
    for (uint32_t enfant : Enfants(service, ANumeroArticle)) {
      TypeService ligne = services.Donnees(enfant);
      // Children that already have the right teacher are not written again.
      if (ligne.NumeroProfesseur == service.NumeroProfesseur) continue;
      ligne.NumeroProfesseur = service.NumeroProfesseur;
      proxy->Modifier(enfant, ligne);
    }
  }

 private:
  // The sub-services of a co-taught service are its co-teachers' own: the co-teaching check
  // asks them to be of two teachers at least, so they are not held to this service's teacher.
  std::vector<uint32_t> Enfants(const TypeService& APere, uint32_t AService) {
    auto& services = Services(FBaseXi);
    std::vector<uint32_t> enfants;
    // A whole-class or whole-group subject service is its own parent and can be among its own
    // children, so it is left out of the list.
    for (uint32_t enfant : services.ListerEnfants(AService))
      if (enfant != AService && services.ArticleExiste(enfant) &&
          !(APere.EstEnCoEnseignement && services.Donnees(enfant).GenreService == GS_SousMatiere))
        enfants.push_back(enfant);
    // Ascending order makes the order of the repairs independent of the order in which the table
    // lists the children.
    std::sort(enfants.begin(), enfants.end());
    return enfants;
  }
};

// Only a part service of a subject may be attached, and only to a
// whole-class subject service.
class TVerificateurServiceDeRattachement final
    : public TVerificationArticleMrvCorrectionModification<TypeService> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurServiceDeRattachement"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService& service = services.Donnees(ANumeroArticle);
    // Most of the rule concerns the link alone, so a service attached to nothing is in order
    // whatever its kind.
    if (service.IdentServiceRattachement == 0) return;
    // Stays null as long as no rule is broken; the single test at the end turns it into an error.
    const char* message = nullptr;
    // This comes before the part service test because a sub-service may have both a class and a
    // group; it must be refused as a sub-service and not go on to the last branch.
    if (service.GenreService == GS_SousMatiere) {
      message = "Le service possède un service de rattachement alors qu'il est un sous service.";
    } else if (!EstServicePartie(service)) {
      message =
          "Le service possède un service de rattachement alors qu'il n'est pas un service partie.";
    } else {
      // An ident that leads to no row raises no error here. A reference corrector is declared for
      // this same field in AjouterVerificateurs.
      const uint32_t rattache = services.NumeroDIdent(service.IdentServiceRattachement);
      if (rattache != 0 && services.ArticleExiste(rattache)) {
        const TypeService& autre = services.Donnees(rattache);
        // Any group on the target rules it out, so part services and whole-group services are both
        // refused with the same message.
        if (autre.NumeroGroupe != 0)
          message = "Le service rattaché au service n'est pas un service en classe entière.";
        else if (autre.GenreService == GS_SousMatiere)
          message = "Le service rattaché au service est un sous service.";
      }
    }
    if (message) AErreur = GenerationErreurStandard(message, ANumeroArticle);
  }

 protected:
  // All the faults have the same cure, which is to detach the service; the rest of the row is
  // kept.
  void CorrigerArticle(TypeService& AService) override { AService.IdentServiceRattachement = 0; }
};

// A sub-service shares the periods of its subject service, and is active
// where it is; a co-taught service's sub-services are active where it is.
class TVerificateurPeriodeNotationDeSousService final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurPeriodeNotationDeSousService"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Both lists are emptied before any return, so that Corriger does not apply the relations of
    // an earlier row.
    FListeRelationsACreer.clear();
    FListeRelationsAActiver.clear();
    auto& services = Services(FBaseXi);
    auto& relations = TableDeBase<TXiRelationPeriodeNotationService>(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService service = services.Donnees(ANumeroArticle);
    if (service.GenreService == GS_SousMatiere) {
      // The parent of a part sub-service may itself be a sub-service of the whole group, so the
      // search climbs a second step. A sub-service in class 7 of group 3 leads to that of group 3,
      // and from there to the subject service.
      uint32_t deMatiere = services.GetServicePere(ANumeroArticle);
      if (deMatiere != 0 && deMatiere != ANumeroArticle && services.EstUnSousService(deMatiere))
        deMatiere = services.GetServicePere(deMatiere);
      // Without a distinct subject service there is nothing to compare with; the missing link is
      // dealt with by the parent check.
      if (deMatiere == 0 || deMatiere == ANumeroArticle) return;
      for (uint32_t relation : relations.ListerRelationsDuService(ANumeroArticle)) {
        const TypeRelationPeriodeNotationService ligne = relations.Donnees(relation);
        const uint32_t autre =
            relations.ChercherParPeriodeEtService(ligne.NumeroPeriodeNotation, deMatiere);
        // The sub-service's relation serves as the model for the missing one, with only the
        // service number replaced. The test stops at this point, so a single Tester leaves at most
        // one relation to create, beside any activations already noted.
        if (autre == 0) {
          TypeRelationPeriodeNotationService copie = ligne;
          copie.NumeroService = deMatiere;
          FListeRelationsACreer.push_back(copie);
          AErreur = GenerationErreurStandard("Période de notation éronnée pour le sous service",
                                             ANumeroArticle);
          return;
        }
        // The comparison goes one way: an active period of the sub-service activates that of the
        // subject service, while an inactive one under an active subject service is accepted.
        if (ligne.PeriodeActive && !relations.Donnees(autre).PeriodeActive) {
          Activer(autre);
          AErreur = GenerationErreurStandard(
              "Période active de notation differente de son service pour le sous service",
              ANumeroArticle);
        }
      }
      return;
    }
    // From here on the direction is reversed: the active periods of a co-taught service are
    // carried down to its sub-services.
    if (!service.EstEnCoEnseignement) return;
    for (uint32_t relation : relations.ListerRelationsDuService(ANumeroArticle)) {
      const TypeRelationPeriodeNotationService& ligne = relations.Donnees(relation);
      if (!ligne.PeriodeActive) continue;
      for (uint32_t sousService : services.ListerServicesDeSousMatiere(ANumeroArticle)) {
        const uint32_t autre =
            relations.ChercherParPeriodeEtService(ligne.NumeroPeriodeNotation, sousService);
        // A sub-service without a relation for this period is passed over, because this branch
        // only activates relations and creates none.
        if (autre != 0 && !relations.Donnees(autre).PeriodeActive) Activer(autre);
      }
    }
    if (!FListeRelationsAActiver.empty())
      AErreur = GenerationErreurStandard(
          "Le service en co-enseignement possède des périodes de notations actives qui ne sont "
          "pas activées pour ses sous-services.",
          ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServiceRelationPeriodeNotationService> service =
        ServiceDeBase<IServiceRelationPeriodeNotationService>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationPeriodeNotationService");
      return;
    }
    // Creations and activations are counted separately, and each one is tried on its own, so a
    // refusal is only added to the count of failures.
    int32_t reussis = 0;
    int32_t echecs = 0;
    for (TypeRelationPeriodeNotationService& relation : FListeRelationsACreer) {
      try {
        uint32_t cree = 0;
        service->CreerSurModele(relation, cree);
        ++reussis;
      } catch (const std::exception&) {
        ++echecs;
      }
    }
    // The message grows by one sentence for each count above zero. One creation, two activations
    // and one refused activation give "Créations de 1 ...", "Activations de 2 ..." and "Non
    // activations de 1 ..." in that order.
    std::string texte;
    if (reussis > 0) texte = Formater("Créations de %d RelationPeriodeNotation. ", {reussis});
    if (echecs > 0)
      texte = Formater("%sNon créations de %d RelationPeriodeNotation.", {texte, echecs});
    // Without this the activation figures would include the creations counted above.
    reussis = 0;
    echecs = 0;
    for (uint32_t relation : FListeRelationsAActiver) {
      try {
        service->ModifierPeriodeActive(relation, true);
        ++reussis;
      } catch (const std::exception&) {
        ++echecs;
      }
    }
    if (reussis > 0)
      texte = Formater("%sActivations de %d période(s) de notation(s). ", {texte, reussis});
    if (echecs > 0)
      texte = Formater("%sNon activations de %d période(s) de notation(s). ", {texte, echecs});
    AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }

 private:
  // The same relation can be asked for more than once, for instance by several periods or
  // sub-services. Inserting at the lower bound keeps the list sorted and free of repeats: 7 added
  // to {4, 9} gives {4, 7, 9}, and 9 added again changes nothing.
  void Activer(uint32_t ARelation) {
    const auto position =
        std::lower_bound(FListeRelationsAActiver.begin(), FListeRelationsAActiver.end(), ARelation);
    if (position == FListeRelationsAActiver.end() || *position != ARelation)
      FListeRelationsAActiver.insert(position, ARelation);
  }

  // Full rows rather than numbers, since these relations do not exist yet: each is the
  // sub-service's relation with the subject service's number put in.
  std::vector<TypeRelationPeriodeNotationService> FListeRelationsACreer;
  // Ascending, no repeats.
  std::vector<uint32_t> FListeRelationsAActiver;
};

// Every service but a part service has a relation with each grading period,
// and a subject service one with the whole year.
class TVerificateurServicePeriodeNotationManquante final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurServicePeriodeNotationManquante"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FListePeriodesNotations.clear();
    auto& services = Services(FBaseXi);
    auto& relations = TableDeBase<TXiRelationPeriodeNotationService>(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService& service = services.Donnees(ANumeroArticle);
    // Part services are exempt, so a missing relation on one of them is not an error.
    if (EstServicePartie(service)) return;
    // Period 0 stands for the whole year. It is asked only of a subject service, and it comes
    // first in the list, before the real periods.
    if (service.GenreService == GS_Matiere &&
        relations.ChercherParPeriodeEtService(0, ANumeroArticle) == 0)
      FListePeriodesNotations.push_back(0);
    std::vector<uint32_t> periodes;
    for (uint32_t periode : TableDeBase<TXiPeriodeNotation>(FBaseXi).ListeNumeros())
      periodes.push_back(periode);
    // Sorting makes the relations come out in ascending period order. A subject service with only
    // a relation for period 1, where periods 1, 2 and 3 exist, gives the list {0, 2, 3}.
    std::sort(periodes.begin(), periodes.end());
    // Period 0 was settled above; taking it here as well would ask for it twice, or ask it of a
    // sub-service.
    for (uint32_t periode : periodes)
      if (periode != 0 && relations.ChercherParPeriodeEtService(periode, ANumeroArticle) == 0)
        FListePeriodesNotations.push_back(periode);
    if (FListePeriodesNotations.empty()) return;
    AErreur = GenerationErreurStandard("Il manque au moins une relation période notation service",
                                       ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Relations that cannot be made would be asked for again for ever.
    if (AOptions.FNombreCorrections > 1) {
      AOptions.SetArret(true);
      return;
    }
    const TRef<IServiceRelationPeriodeNotationService> service =
        ServiceDeBase<IServiceRelationPeriodeNotationService>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationPeriodeNotationService");
      AOptions.SetArret(true);
      return;
    }
    auto& services = Services(FBaseXi);
    auto& relations = TableDeBase<TXiRelationPeriodeNotationService>(FBaseXi);
    auto& classes = TableDeBase<TXiRelationPeriodeNotationClasse>(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService ligne = services.Donnees(ANumeroArticle);
    int32_t creees = 0;
    for (uint32_t periode : FListePeriodesNotations) {
      try {
        // Closing either the grades or the appreciations of the class is enough to count the
        // period as closed. A whole-group service has no class to look at, so its periods count as
        // open.
        const bool close = ligne.NumeroClasse != 0 &&
                           (classes.EstNoteCloturee(ligne.NumeroClasse, periode) ||
                            classes.EstAppreciationCloturee(ligne.NumeroClasse, periode));
        uint32_t creee = 0;
        service->Creer(periode, ANumeroArticle, creee);
        if (creee == 0) continue;
        ++creees;
        // The whole-year relation is left as Creer made it: it follows neither the closing of a
        // period nor the parent's state.
        if (periode == 0) continue;
        if (ligne.GenreService == GS_Matiere) {
          // A new relation of a subject service is active exactly when its period is still open
          // for the class.
          service->ModifierPeriodeActive(creee, !close);
          continue;
        }
        // A sub-service follows its parent, so the parent's relation for the same period is looked
        // up first; a missing parent or relation gives 0.
        const uint32_t pere = services.GetServicePere(ANumeroArticle);
        const uint32_t duPere =
            pere == 0 ? 0 : relations.ChercherParPeriodeEtService(periode, pere);
        const bool pereActif = duPere != 0 && relations.Donnees(duPere).PeriodeActive;
        // Both conditions must hold: an open period with an inactive parent gives an inactive
        // relation, and so does a closed period with an active parent. No parent relation counts
        // as inactive.
        service->ModifierPeriodeActive(creee, !close && pereActif);
        service->ModifierUniquementNotesSupA10(
            creee, duPere != 0 && relations.Donnees(duPere).UniquementNotesSupA10);
      } catch (const std::exception&) {
        // The other periods are still given their relations.
      }
    }
    // When nothing could be created AErreur stays empty.
    if (creees > 0)
      AErreur = GenerationErreurStandard(
          Formater("Creation de %d relation(s) périodes(s) notation(s) service(s)", {creees}),
          ANumeroArticle);
  }

 private:
  // Period numbers without a relation, with 0 for the whole year, written by Tester and read by
  // Corriger.
  std::vector<uint32_t> FListePeriodesNotations;
};

// A graded service's teacher is linked to its subject's meta-subject at each
// level the service teaches.
class TVerificateurRelationProfMetaMatiereDeService final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurRelationProfMetaMatiereDeService";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FEnsembleNiveaux.clear();
    FNumeroMeta = 0;
    FNumeroProf = 0;
    auto& services = Services(FBaseXi);
    if (!services.ArticleExiste(ANumeroArticle)) return;
    const TypeService& service = services.Donnees(ANumeroArticle);
    // The link is asked for only once grades exist, so a service that was merely set up does not
    // tie its teacher to the meta-subject.
    if (service.NumeroProfesseur == 0 || !AvecNoteDEleve(ANumeroArticle)) return;
    const uint32_t meta = services.GetMetaMatiere(ANumeroArticle);
    if (meta == 0) return;
    auto& relations = TableDeBase<TXiRelationProfMetaMatiere>(FBaseXi);
    // Only the levels without a link are kept. If the service covers levels 1 and 2 and the
    // teacher is linked at 1, the list is {2}.
    for (uint32_t niveau : Niveaux(service))
      if (relations.ChercherRelation(meta, niveau, service.NumeroProfesseur) == 0)
        FEnsembleNiveaux.push_back(niveau);
    if (FEnsembleNiveaux.empty()) return;
    // Set only once an error is certain; a row that passes leaves both at 0 with an empty list.
    FNumeroMeta = meta;
    FNumeroProf = service.NumeroProfesseur;
    AErreur = GenerationErreurStandard(
        "Le professeur du service n'est pas lié à la méta-matière du service", ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
    AOptions.FContinuer = false;
    const TRef<IServiceRelationProfMetaMatiere> service =
        ServiceDeBase<IServiceRelationProfMetaMatiere>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationProfMetaMatiere");
      return;
    }
    int32_t creees = 0;
    // The links are independent of each other, one for each level, so each is created in its own
    // try block.
    for (uint32_t niveau : FEnsembleNiveaux) {
      try {
        uint32_t cree = 0;
        service->Creer(FNumeroProf, FNumeroMeta, niveau, cree);
        if (cree != 0) ++creees;
      } catch (const std::exception&) {
        // A link that cannot be made is left; the others are still made.
      }
    }
    if (creees > 0)
      AErreur = GenerationErreurStandard(
          Formater("Créations de %d relations prof-méta-matières", {creees}), ANumeroArticle);
  }

 private:
  // Its own assessments, and those of its sub-subject services, hold a pupil's grade.
  bool AvecNoteDEleve(uint32_t AService) {
    auto& devoirs = TableDeBase<TXiDevoir>(FBaseXi);
    auto& notes = TableDeBase<TXiNoteDEleve>(FBaseXi);
    // The service itself heads the list and its sub-services follow, because a service detailed by
    // sub-services may have all its grades on theirs.
    std::vector<uint32_t> examines{AService};
    for (uint32_t sous : Services(FBaseXi).ListerServicesDeSousMatiere(AService))
      examines.push_back(sous);
    for (uint32_t service : examines)
      for (uint32_t devoir : devoirs.ListerDevoirsDuService(service))
        if (!notes.ListerNotesDuDevoir(devoir).empty()) return true;
    return false;
  }
  // The level of its class, or those of its group's classes; ascending, once each.
  std::vector<uint32_t> Niveaux(const TypeService& AService) {
    auto& classes = TableDeBase<TXiClasse>(FBaseXi);
    std::vector<uint32_t> numerosClasses;
    // The class takes precedence over the group, so a part service yields only the level of its
    // own class and not those of the whole group.
    if (AService.NumeroClasse != 0)
      numerosClasses.push_back(AService.NumeroClasse);
    else if (AService.NumeroGroupe != 0)
      numerosClasses = TableDeBase<TXiRelationGroupeComposante>(FBaseXi)
                           .ClassesComposantesDeGroupe(AService.NumeroGroupe);
    std::vector<uint32_t> niveaux;
    for (uint32_t classe : numerosClasses)
      if (classes.ArticleExiste(classe) && classes.NumeroNiveau(classe) != 0)
        niveaux.push_back(classes.NumeroNiveau(classe));
    std::sort(niveaux.begin(), niveaux.end());
    niveaux.erase(std::unique(niveaux.begin(), niveaux.end()), niveaux.end());
    return niveaux;
  }

  // The levels at which the teacher still lacks a link, ascending because they are taken from
  // Niveaux in order.
  std::vector<uint32_t> FEnsembleNiveaux;
  uint32_t FNumeroMeta = 0;
  uint32_t FNumeroProf = 0;
};

}  // namespace

// Binds the verifier to the service table, the one whose rows the checks registered below go
// through.
TVerificateurService_Base::TVerificateurService_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiService>(ABase)) {}

void TVerificateurService_Base::AjouterVerificateurs() {
  // The attachment and NumeroSurMatiere are links a service can do without, so their corrector is
  // given 0 as replacement. The subject, teacher, class and group below are given a
  // TCorrecteurSuppression instead.
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("IdentServiceRattachement", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroSurMatiere", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroMatiere"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroProfesseur"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroClasse"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroGroupe"));
}

void TVerificateurService::AjouterVerificateurs() {
  // Registered ahead of the reference correctors: one of those is a TCorrecteurSuppression on
  // NumeroProfesseur, whereas this check gives a class service another teacher.
  AjouterVerificationArticle(std::make_unique<TVerificateurProfesseurDeService>(FBaseXi));
  TVerificateurService_Base::AjouterVerificateurs();
  // The parent link comes before the checks that rely on it, such as those on sub-subjects and on
  // grading periods, which pass over a row without a usable parent.
  AjouterVerificationArticle(std::make_unique<TVerificateurServicePereDeService>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDeServicePartie>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurExistenceRelationNiveauMetaMatiereDeService>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurCoEnseignementDeService>(FBaseXi));
  // Missing part services are registered before the check that aligns the teachers of a group
  // service's children.
  AjouterVerificationArticle(
      std::make_unique<TVerificateurServicesPartiesDeServiceEnGroupe>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurMatiereMereDeSousService>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurProfesseurServicesPartiesDeServiceEnGroupe>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeNotationDeSousService>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurServiceDeRattachement>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurRelationProfMetaMatiereDeService>(FBaseXi));
}

// Runs this one check on its own, with a fresh check object and without the rest of the list;
// errors are gathered under AErreurMere. The static methods that follow work the same way.
void TVerificateurService::VerifierRelationProfMetaMatiere(TBaseXiMrv& ABase,
                                                           TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurRelationProfMetaMatiereDeService>(ABase), AErreurMere);
}

void TVerificateurService::VerifierProfesseurDeService(TBaseXiMrv& ABase,
                                                       TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurProfesseurDeService>(ABase), AErreurMere);
}

void TVerificateurService::VerifierServicePereDeService(TBaseXiMrv& ABase,
                                                        TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurServicePereDeService>(ABase), AErreurMere);
}

void TVerificateurService::VerifierClasseDeServicePartie(TBaseXiMrv& ABase,
                                                         TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurClasseDeServicePartie>(ABase), AErreurMere);
}

// Lets the part services of group services be completed without a full verification, for example
// after the classes of a group have changed.
void TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe(TBaseXiMrv& ABase,
                                                                    TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurServicesPartiesDeServiceEnGroupe>(ABase), AErreurMere);
}

void TVerificateurService::VerifierSousMatiereDeSousService(TBaseXiMrv& ABase,
                                                            TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurMatiereMereDeSousService>(ABase), AErreurMere);
}

// Covers both directions of the period rule: from a sub-service up to its subject service, and
// from a co-taught service down to its sub-services.
void TVerificateurService::VerifierPeriodeNotationActive(TBaseXiMrv& ABase,
                                                         TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurPeriodeNotationDeSousService>(ABase), AErreurMere);
}

// AjouterVerificateurs does not register this check, so a full verification of the table does not
// create missing period relations; they are asked for through this method.
void TVerificateurService::VerifierRelationPeriodeNotationService(TBaseXiMrv& ABase,
                                                                  TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurService>(
      ABase, std::make_unique<TVerificateurServicePeriodeNotationManquante>(ABase), AErreurMere);
}

}  // namespace calvane
