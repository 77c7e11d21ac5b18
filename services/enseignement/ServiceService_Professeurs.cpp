// Teachers, co-teaching, group and attachment of teaching services.

#include <algorithm>

#include "foundation/texte/Traduction.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"
#include "storage/tables/matieres/ServiceSousMatiere.h"

namespace calvane {

namespace {

// Changes who teaches a service and what the service is tied to: co-teaching status, responsible
// teacher, subject, group and attachment to another service. A change on a service without a class
// (NumeroClasse 0) is carried to its class parts and, where needed, to its sub-services, often
// through the Tableau variant of the same method. ModifierLesProfesseurs compares wanted and
// present teachers, then drives AjouterCoEnseignants, RetirerCoEnseignants and
// ModifierProfesseurResponsable. After a row is rewritten, MettreAJourRelationsMetaMatieres
// realigns the meta-subject links, so the old teacher or subject must be read before the write.
std::vector<uint32_t> Trie(std::vector<uint32_t> AListe) {
  std::sort(AListe.begin(), AListe.end());
  AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
  return AListe;
}

// Set difference that keeps the order of AListe, so a sorted list stays sorted. For example {5, 7,
// 9} without {5, 7} gives {9}, and an empty AOtes gives back the whole list.
std::vector<uint32_t> Moins(const std::vector<uint32_t>& AListe,
                            const std::vector<uint32_t>& AOtes) {
  std::vector<uint32_t> reste;
  for (const uint32_t valeur : AListe)
    if (std::find(AOtes.begin(), AOtes.end(), valeur) == AOtes.end()) reste.push_back(valeur);
  return reste;
}

// Throws the business-logic result as an EResultat and never returns, so callers can use it as a
// guard and go on below without an else.
[[noreturn]] void RefuserLogiqueMetier() {
  throw EResultat(TRef<IResultat>(calvane::Creer<TResultatErreurLogiqueMetier>()));
}

}  // namespace

// Sets the status on one row, without touching parts or sub-services; ModifierStatutCoEnseignement
// does the spreading. A service that no longer exists is skipped silently.
void TServiceService::ModifierStatutCoEnseignementDuService(uint32_t AService,
                                                            bool AEstEnCoEnseignement) {
  TypeService service;
  if (!Services().LireArticleSiExistant(AService, service)) return;
  // Only a subject service has its status and display flags changed. Any other kind is written
  // back with the values just read.
  if (service.GenreService == GS_Matiere) {
    service.EstEnCoEnseignement = AEstEnCoEnseignement;
    // Sub-subjects are shown in both directions, while the other flags swap. Turning co-teaching
    // on shows the teacher of each sub-subject and clears the four flags below; turning it off
    // does the reverse. Any earlier setting of these flags is overwritten.
    service.AfficherSousMatiere = true;
    service.AfficherProfSousMatiere = AEstEnCoEnseignement;
    service.AfficherMoyenneSousMatiere = !AEstEnCoEnseignement;
    service.AfficherProfResponsable = !AEstEnCoEnseignement;
    service.AfficherMatiereSousService = !AEstEnCoEnseignement;
    service.AfficherMatiereProfSurMemeLigne = !AEstEnCoEnseignement;
  }
  Services().Modifier(AService, service);
}

// Spreads the status over a service: first its own row, then its class parts when it has no class
// itself, and last the "issued from co-teaching" mark on its sub-services. The transaction keeps
// these writes together.
void TServiceService::ModifierStatutCoEnseignement(uint32_t ANumeroService,
                                                   bool AEstEnCoEnseignement) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierStatutCoEnseignementDuService(ANumeroService, AEstEnCoEnseignement);
    TTermesService termes = Termes();
    // The row update above tolerates a missing service, so this test is needed before Ligne is
    // asked for it.
    if (!termes.Existe(ANumeroService)) return {};
    if (termes.Ligne(ANumeroService).NumeroClasse == 0)
      for (const uint32_t partie : termes.PartiesDeClasse(ANumeroService))
        ModifierStatutCoEnseignementDuService(partie, AEstEnCoEnseignement);
    const std::vector<uint32_t> sousServices = termes.SousServices(ANumeroService);
    // Sub-services do not receive the co-teaching status itself but the EstIssuDeCoEnseignement
    // mark, which ModifierMatiere later reads to decide whether a sub-subject's name follows the
    // subject.
    if (!sousServices.empty())
      ModifierEstIssuDeCoEnseignementTableau(sousServices, AEstEnCoEnseignement,
                                             OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceService::ModifierStatutCoEnseignementTableau(
    const std::vector<uint32_t>& ATableauServices, bool AEstEnCoEnseignement,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
    ModifierStatutCoEnseignement(AService, AEstEnCoEnseignement);
  });
}

// Changes one field through ModifierChampService, leaving the rest of the row to that helper,
// whereas ModifierStatutCoEnseignementDuService reads and writes the row itself.
void TServiceService::ModifierEstIssuDeCoEnseignement(uint32_t ANumeroService,
                                                      bool AEstIssuDeCoEnseignement) {
  ModifierChampService(*this, Services(), ANumeroService, [&](TypeService& AService) {
    AService.EstIssuDeCoEnseignement = AEstIssuDeCoEnseignement;
  });
}

TRef<IResultat> TServiceService::ModifierEstIssuDeCoEnseignementTableau(
    const std::vector<uint32_t>& ATableauServices, bool AEstIssuDeCoEnseignement,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
    ModifierEstIssuDeCoEnseignement(AService, AEstIssuDeCoEnseignement);
  });
}

// Switches the service to co-teaching before creating the sub-services, and skips the switch when
// it is already on so that the display flags are not reset for nothing.
void TServiceService::AjouterCoEnseignants(uint32_t AService, uint32_t AResponsable,
                                           const std::vector<uint32_t>& AProfesseurs) {
  EnTransaction([&]() -> TRef<IResultat> {
    if (!Services().Donnees(AService).EstEnCoEnseignement)
      ModifierStatutCoEnseignement(AService, true);
    CreerSousServicesCoEnseignants(AService, AResponsable, AProfesseurs);
    return {};
  });
}

// Removes teachers by deleting the sub-services they hold under this service, then ends
// co-teaching if too few remain. The teacher field of the service itself is not changed here, so a
// departing responsible teacher must be replaced first with ModifierProfesseurResponsable.
void TServiceService::RetirerCoEnseignants(uint32_t AService,
                                           const std::vector<uint32_t>& AProfesseurs) {
  EnTransaction([&]() -> TRef<IResultat> {
    TTermesService termes = Termes();
    for (const uint32_t professeur : AProfesseurs) {
      std::vector<uint32_t> siens;
      for (const uint32_t sousService : termes.SousServices(AService))
        if (termes.Ligne(sousService).NumeroProfesseur == professeur) siens.push_back(sousService);
      // The false argument keeps the group even if its services go. Supprimer also hands the
      // assessments of each sub-service to an heir before removing it, and may already revise the
      // parent's co-teaching status.
      if (!siens.empty()) SupprimerTableau(siens, false, OOT_AnnulerSiErreur);
    }
    // Co-teaching needs at least two teachers and one sub-service. With teachers 5 and 7, removing
    // 7 leaves one, so the status is switched off.
    if (termes.SousServices(AService).empty() || termes.Professeurs(AService).size() < 2)
      ModifierStatutCoEnseignement(AService, false);
    return {};
  });
}

// Brings the teachers of a service to the wanted set: ANumeroProfesseur as the responsible one
// plus the co-teachers. The list may or may not already contain the responsible teacher, because
// he is added and duplicates are removed.
void TServiceService::ModifierLesProfesseurs(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                             const std::vector<uint32_t>& ATableauCoEnseignants) {
  TTermesService termes = Termes();
  TypeService service;
  Services().LireArticle(ANumeroService, service);
  std::vector<uint32_t> nouveaux = ATableauCoEnseignants;
  nouveaux.push_back(ANumeroProfesseur);
  nouveaux = Trie(nouveaux);
  std::vector<uint32_t> anciens = termes.Professeurs(ANumeroService);
  const uint32_t responsable = service.NumeroProfesseur;
  // Vector equality depends on order, so this shortcut relies on Professeurs returning its list
  // sorted and without duplicates, as Trie does for the wanted one. The responsible teacher is
  // compared apart, since the same set can have a new leader.
  if (anciens == nouveaux && ANumeroProfesseur == responsable) return;
  // The responsible teacher is taken out so that an empty list means that nobody else teaches.
  // With responsible 7 and co-teachers {7}, the list is {7}, then empty.
  nouveaux = Moins(nouveaux, {ANumeroProfesseur});
  if (!service.EstEnCoEnseignement && nouveaux.empty()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    if (!nouveaux.empty()) {
      // The full set, responsible teacher included, is needed again for the comparison. Example:
      // present teachers {5, 7}, wanted responsible 7 with co-teachers {5, 9}. The list becomes
      // {5, 7, 9}, so 9 is added, nobody is removed, and 7 then takes over as responsible.
      nouveaux = Trie([&] {
        auto liste = nouveaux;
        liste.push_back(ANumeroProfesseur);
        return liste;
      }());
      if (service.EstEnCoEnseignement) {
        const std::vector<uint32_t> ajoutes = Moins(nouveaux, anciens);
        const std::vector<uint32_t> retires = Moins(anciens, nouveaux);
        EnTransaction([&]() -> TRef<IResultat> {
          if (!ajoutes.empty()) AjouterCoEnseignants(ANumeroService, ANumeroProfesseur, ajoutes);
          if (!retires.empty()) RetirerCoEnseignants(ANumeroService, retires);
          return {};
        });
      } else {
        // The service is not co-taught yet, so the present responsible teacher is still the one
        // passed here, and the new one enters as an ordinary member of the list.
        AjouterCoEnseignants(ANumeroService, responsable, nouveaux);
      }
      // Must follow the additions: ModifierProfesseurResponsable refuses a teacher who is not yet
      // among those of the service.
      ModifierProfesseurResponsable(ANumeroService, ANumeroProfesseur);
    } else {
      anciens = Moins(anciens, {ANumeroProfesseur});
      // Here the order is reversed. Removing the others first could switch co-teaching off, and
      // ModifierProfesseurResponsable refuses a service that is not co-taught.
      ModifierProfesseurResponsable(ANumeroService, ANumeroProfesseur);
      RetirerCoEnseignants(ANumeroService, anciens);
    }
    return {};
  });
}

// Makes one of the present teachers the responsible one, on the service and its class parts. It
// opens no transaction of its own; ModifierLesProfesseurs and Supprimer reach it from inside
// theirs, which keeps the rows together.
void TServiceService::ModifierProfesseurResponsable(uint32_t ANumeroService,
                                                    uint32_t ANumeroProfesseur) {
  TTermesService termes = Termes();
  TypeService service;
  Services().LireArticle(ANumeroService, service);
  const std::vector<uint32_t> professeurs = termes.Professeurs(ANumeroService);
  // Both conditions are required: the service is co-taught and the teacher already belongs to it.
  // Otherwise a business error is thrown before anything is written.
  if (!service.EstEnCoEnseignement ||
      std::find(professeurs.begin(), professeurs.end(), ANumeroProfesseur) == professeurs.end())
    RefuserLogiqueMetier();
  std::vector<uint32_t> lignes{ANumeroService};
  if (service.NumeroClasse == 0)
    for (const uint32_t partie : termes.PartiesDeClasse(ANumeroService)) lignes.push_back(partie);
  lignes = Trie(lignes);
  for (const uint32_t numero : lignes) {
    TypeService ligne = termes.Ligne(numero);
    // Each row keeps its own former teacher, read before the overwrite, because the link update
    // and the change of author below both look for that teacher.
    const uint32_t ancien = ligne.NumeroProfesseur;
    ligne.NumeroProfesseur = ANumeroProfesseur;
    Services().Modifier(numero, ligne);
    // The meta-subject links depend on the level of a class, so a row without a class has none to
    // update; its parts, also in the list, do that work.
    if (ligne.NumeroClasse != 0)
      MettreAJourRelationsMetaMatieres(numero, ligne.NumeroClasse,
                                       termes.Services().GetMatiere(numero), ancien);
    ChangerAuteurEvaluations(numero, ancien, ANumeroProfesseur);
  }
}

// Hands over the evaluations of one service row from the old teacher to the new one. Those written
// by someone else, or by an individual who is not a teacher, keep their author.
void TServiceService::ChangerAuteurEvaluations(uint32_t AService, uint32_t AAncien,
                                               uint32_t ANouveau) {
  auto& evaluations = TableDeBase<TXiEvaluation>(Base());
  for (const uint32_t numero : evaluations.ListerEvaluationsDuService(AService)) {
    TypeEvaluation evaluation = evaluations.Donnees(numero);
    if (evaluation.GenreIndividu != GIA_Professeur || evaluation.NumeroIndividu != AAncien)
      continue;
    evaluation.NumeroIndividu = ANouveau;
    evaluations.Modifier(numero, evaluation);
  }
}

// Replaces the teacher of a service, protecting sub-services that already carry assessments.
// Unlike ModifierProfesseurResponsable, it does not ask for co-teaching and does not change the
// author of evaluations.
void TServiceService::ModifierProfesseur(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
  EnTransaction([&]() -> TRef<IResultat> {
    TTermesService termes = Termes();
    TypeService service;
    Services().LireArticle(ANumeroService, service);
    bool avecDevoirs =
        !TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(ANumeroService).empty();
    // A sub-service can be tied to assessments through link rows alone, so the links are looked up
    // when no assessment names it directly.
    if (!avecDevoirs && service.GenreService == GS_SousMatiere)
      avecDevoirs = !TableDeBase<TXiRelationDevoirService>(Base())
                         .ListerRelationsDuService(ANumeroService)
                         .empty();
    // A sub-service with assessments keeps its teacher and the call ends without an error. The
    // recursive call below relies on this: it may pass such sub-services, and they stay as they
    // are.
    if (service.GenreService == GS_SousMatiere && avecDevoirs) return {};
    // A subject service with assessments first receives a new sub-service for the incoming
    // teacher, under a sub-subject derived from its subject. The service row itself still changes
    // teacher afterwards.
    if (service.GenreService == GS_Matiere && avecDevoirs) {
      uint32_t sousMatiere = 0;
      ServiceDe<IServiceSousMatiere>(*this)->CreerDeMatiere(service.NumeroMatiere, sousMatiere);
      uint32_t cree = 0;
      CreerSousService(ANumeroService, sousMatiere, 256, true, true, ANumeroProfesseur, cree);
    }
    std::vector<uint32_t> lignes{ANumeroService};
    if (service.NumeroClasse == 0 && service.NumeroGroupe != 0)
      for (const uint32_t partie : termes.PartiesDeClasse(ANumeroService)) lignes.push_back(partie);
    lignes = Trie(lignes);
    for (const uint32_t numero : lignes) {
      TypeService ligne = termes.Ligne(numero);
      const uint32_t ancien = ligne.NumeroProfesseur;
      ligne.NumeroProfesseur = ANumeroProfesseur;
      Services().Modifier(numero, ligne);
      // Only the sub-services of the former teacher follow the change. If the row goes from 5 to 9
      // and its sub-services belong to 5 and 7, the first is passed on to become 9 and the second
      // is left alone.
      std::vector<uint32_t> siens;
      for (const uint32_t sousService : termes.SousServices(numero))
        if (termes.Ligne(sousService).NumeroProfesseur == ancien) siens.push_back(sousService);
      if (!siens.empty()) ModifierProfesseurTableau(siens, ANumeroProfesseur, OOT_AnnulerSiErreur);
      if (ligne.NumeroClasse != 0)
        MettreAJourRelationsMetaMatieres(numero, ligne.NumeroClasse,
                                         termes.Services().GetMatiere(numero), ancien);
    }
    return {};
  });
}

TRef<IResultat> TServiceService::ModifierProfesseurTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroProfesseur,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
    ModifierProfesseur(AService, ANumeroProfesseur);
  });
}

// Changes the subject of a service, then of its sub-services and class parts. ANumeroMatiere
// serves for a subject service; a call with 0 there uses ANumeroSousMatiere instead, which is how
// the sub-services are handled below.
void TServiceService::ModifierMatiere(uint32_t ANumeroService, uint32_t ANumeroMatiere,
                                      uint32_t ANumeroSousMatiere) {
  EnTransaction([&]() -> TRef<IResultat> {
    TTermesService termes = Termes();
    TypeService service;
    Services().LireArticle(ANumeroService, service);
    // Read before the write, as both the renaming test and the cleaning of the old meta-subject
    // links need the former subject.
    const uint32_t ancienne = termes.Services().GetMatiere(ANumeroService);
    service.NumeroMatiere = ANumeroMatiere != 0 ? ANumeroMatiere : ANumeroSousMatiere;
    Services().Modifier(ANumeroService, service);
    if (service.GenreService == GS_Matiere) {
      auto& sousMatieres = TableDeBase<TXiSousMatiere>(Base());
      auto& matieres = TableDeBase<TXiMatiere>(Base());
      const std::string libelleAncien = matieres.Libelle(ancienne);
      for (const uint32_t sousService : termes.SousServices(ANumeroService)) {
        const TypeService& ligne = termes.Ligne(sousService);
        // A co-teacher's sub-service named after the old subject takes the new subject's name.
        std::string libelle = sousMatieres.Libelle(ligne.NumeroMatiere);
        // The three conditions together single out a label that simply repeats the old subject. If
        // the subject goes from "Histoire" to "Latin", a co-teacher's sub-service named "Histoire"
        // becomes "Latin", while one named "Oral" keeps its name under the new subject.
        if (ligne.EstIssuDeCoEnseignement &&
            sousMatieres.NumeroMatiereMere(ligne.NumeroMatiere) == ancienne &&
            libelle == libelleAncien)
          libelle = matieres.Libelle(ANumeroMatiere);
        // A sub-subject belongs to a parent subject, so the old number cannot be kept: the one
        // with this label under the new subject is used. Passing 0 as subject makes the nested
        // call store that number.
        ModifierMatiere(sousService, 0, SousMatiereDeLibelle(ANumeroMatiere, libelle));
      }
    }
    if (service.NumeroClasse != 0) {
      MettreAJourRelationsMetaMatieres(ANumeroService, service.NumeroClasse, ancienne,
                                       service.NumeroProfesseur);
    } else {
      // A service without a class has no level of its own, so the link update happens in the call
      // made for each class part.
      const std::vector<uint32_t> parties = termes.PartiesDeClasse(ANumeroService);
      if (!parties.empty())
        ModifierMatiereTableau(parties, ANumeroMatiere, ANumeroSousMatiere, OOT_AnnulerSiErreur);
    }
    return {};
  });
}

TRef<IResultat> TServiceService::ModifierMatiereTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroMatiere,
    uint32_t ANumeroSousMatiere, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
    ModifierMatiere(AService, ANumeroMatiere, ANumeroSousMatiere);
  });
}

// Moves a service and its descendants to another group. A service that has no group cannot be
// given one here, and is refused with a business error.
void TServiceService::ModifierGroupe(uint32_t ANumeroService, uint32_t ANumeroGroupe) {
  TypeService service;
  Services().LireArticle(ANumeroService, service);
  // This exit also ends the recursion: the family passed on below includes this service, already
  // rewritten, and its second visit stops here.
  if (service.NumeroGroupe == ANumeroGroupe) return;
  if (service.NumeroGroupe == 0) RefuserLogiqueMetier();
  service.NumeroGroupe = ANumeroGroupe;
  Services().Modifier(ANumeroService, service);
  TTermesService termes = Termes();
  if (service.NumeroClasse != 0) {
    MettreAJourRelationsMetaMatieres(ANumeroService, service.NumeroClasse,
                                     termes.Services().GetMatiere(ANumeroService),
                                     service.NumeroProfesseur);
    return;
  }
  std::vector<uint32_t> famille = termes.Enfants(ANumeroService);
  famille.push_back(ANumeroService);
  ModifierGroupeTableau(Trie(famille), ANumeroGroupe, OOT_AnnulerSiErreur);
}

TRef<IResultat> TServiceService::ModifierGroupeTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroGroupe,
    TypeOptionOperationTableau AOption) {
  // ModifierGroupe opens no transaction of its own, so the whole loop is wrapped here, with the
  // option deciding how errors are treated.
  return EnTransactionSiAnnulation(*this, AOption, [&]() {
    return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
      ModifierGroupe(AService, ANumeroGroupe);
    });
  });
}

// Attaches a class part to another service, or detaches it when the second number is 0. A service
// that is not a class part, or not of the subject kind, is left unchanged without an error.
void TServiceService::AffecterRattachement(uint32_t ANumeroService,
                                           uint32_t ANumeroServiceRattachement) {
  Services().VerifierArticleExiste(ANumeroService, false);
  Services().VerifierArticleExiste(ANumeroServiceRattachement, true);
  TTermesService termes = Termes();
  if (!termes.EstPartieDeClasse(ANumeroService) ||
      termes.Ligne(ANumeroService).GenreService != GS_Matiere)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The attachment is stored as the Ident of the target and not as its row number. It stays 0
    // when detaching, which clears the field.
    uint32_t ident = 0;
    if (ANumeroServiceRattachement != 0) {
      const TypeService cible = termes.Ligne(ANumeroServiceRattachement);
      ident = cible.Ident;
      // A target without sub-services is given one first, so that its own assessments move down
      // into a sub-service before anything is attached to it. A target that already has some is
      // left as it is.
      if (termes.SousServices(ANumeroServiceRattachement).empty()) {
        const uint32_t matiere = termes.Services().GetMatiere(ANumeroServiceRattachement);
        const std::string libelle =
            TronquerUtf16(TableDeBase<TXiMatiere>(Base()).Libelle(matiere), 20);
        uint32_t sousMatiere = 0;
        try {
          // Creation can fail, for instance if the sub-subject is already there, so the fallback
          // searches under the same subject with the same label, cut to 20 UTF-16 units in both
          // cases.
          ServiceDe<IServiceSousMatiere>(*this)->Creer(matiere, libelle, sousMatiere);
        } catch (const std::exception&) {
          sousMatiere = TableDeBase<TXiSousMatiere>(Base()).ChercherParMatiereEtLibelle(
              matiere, libelle, false);
        }
        // The sub-service starts as a copy of the target, keeping its class, group and teacher.
        // Ident is reset so that it does not share the target's identity, and IdentServicePere
        // ties it to the target.
        TypeService copie = cible;
        copie.Ident = 0;
        copie.GenreService = GS_SousMatiere;
        copie.NumeroMatiere = sousMatiere;
        copie.IdentServicePere = cible.Ident;
        uint32_t cree = 0;
        Creer(copie, {}, cree);
        DeplacerDevoirs(ANumeroServiceRattachement, cree, false);
        SupprimerCorrespondancesLivret(ANumeroService);
      }
    }
    ModifierChampService(*this, Services(), ANumeroService,
                         [&](TypeService& AService) { AService.IdentServiceRattachement = ident; });
    return {};
  });
}

// Realigns the links between meta-subject, level and teacher after a service has changed. The row
// must already hold the new values, while AMatiere, AProfesseur and AClasse describe the former
// state. Links needed now are added first, then former ones are dropped if no service uses them.
// When teacher 5 gives way to 9, the link of 9 is created if absent and that of 5 goes unless he
// still teaches this meta-subject at the level.
void TServiceService::MettreAJourRelationsMetaMatieres(uint32_t AService, uint32_t AClasse,
                                                       uint32_t AMatiere, uint32_t AProfesseur) {
  TTermesService termes = Termes();
  auto& classes = TableDeBase<TXiClasse>(Base());
  auto& niveauxMeta = TableDeBase<TXiRelationNiveauMetaMatiere>(Base());
  auto& professeursMeta = TableDeBase<TXiRelationProfMetaMatiere>(Base());
  const TypeService& service = termes.Ligne(AService);
  // A missing class counts as level 0, which skips the creation of links below.
  const uint32_t niveau = classes.ArticleExiste(service.NumeroClasse)
                              ? classes.Donnees(service.NumeroClasse).NumeroNiveau
                              : 0;
  const uint32_t meta = termes.MetaMatiere(AService);
  if (niveau != 0 && meta != 0) {
    if (niveauxMeta.ChercherParMetaMatiereEtNiveau(meta, niveau) == 0) {
      uint32_t lien = 0;
      ServiceDe<IServiceRelationNiveauMetaMatiere>(*this)->AffecterNiveauALaMetaMatiere(niveau,
                                                                                        meta, lien);
    }
    if (service.NumeroProfesseur != 0 &&
        professeursMeta.ChercherRelation(meta, niveau, service.NumeroProfesseur) == 0) {
      uint32_t lien = 0;
      ServiceDe<IServiceRelationProfMetaMatiere>(*this)->Creer(service.NumeroProfesseur, meta,
                                                               niveau, lien);
    }
  }
  const uint32_t ancienneMeta =
      TableDeBase<TXiMatiere>(Base()).ArticleExiste(AMatiere)
          ? TableDeBase<TXiMatiere>(Base()).Donnees(AMatiere).NumeroMetaMatiere
          : 0;
  const uint32_t ancienNiveau =
      classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).NumeroNiveau : 0;
  // Without a former meta-subject or level there is no old link to look for, so the cleaning ends
  // here.
  if (ancienneMeta == 0 || ancienNiveau == 0) return;
  const std::vector<uint32_t> restants =
      termes.Notation().ListerServicesDeMetaMatiereAuNiveau(ancienNiveau, ancienneMeta);
  const uint32_t lienNiveau =
      niveauxMeta.ChercherParMetaMatiereEtNiveau(ancienneMeta, ancienNiveau);
  if (restants.empty() && lienNiveau != 0)
    ServiceDe<IServiceRelationNiveauMetaMatiere>(*this)->Supprimer(lienNiveau);
  const uint32_t lienProfesseur =
      professeursMeta.ChercherRelation(ancienneMeta, ancienNiveau, AProfesseur);
  // The teacher's link is judged on its own: other teachers may keep the meta-subject alive at
  // this level while he has no service left in it.
  if (lienProfesseur != 0 && !termes.Notation().ProfesseurEnseigneMetaMatiereAuNiveau(
                                 AProfesseur, ancienneMeta, ancienNiveau))
    ServiceDe<IServiceRelationProfMetaMatiere>(*this)->Supprimer(lienProfesseur);
}

}  // namespace calvane
