/*
 * Creates, edits, merges and deletes forecast alignments and the subject rows under them, writing
 * its own rows through their stored tables and neighbouring rows through the services that own
 * them. A merge carries the source's services and wished teachers to the target subject by
 * subject, then deletes what is left of the source. Deletion goes down the same tree: the
 * alignment's subject rows go first through the second service, which frees their services and
 * deletes their forecast teachers. These cascades run inside EnTransaction, and the calls they
 * make open nested ones. The batch forms hand each number to the single-row method.
 */
#include "services/previsionnel/ImplServiceMrv_AlignementPrevisionnel.h"

#include <algorithm>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

namespace calvane {

// The table is looked up in the base at each call; the service keeps no reference of its own.
TXiAlignementPrevisionnel& TServiceAlignementPrevisionnel::Alignements() const {
  return TableDeBase<TXiAlignementPrevisionnel>(Base());
}

// The row goes to the table as the caller filled it; the defaults of NouvelArticle are not applied
// here, unlike in Creer.
void TServiceAlignementPrevisionnel::CreerSurModele(
    TypeAlignementPrevisionnel& AAlignementPrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = Alignements().Creer(AAlignementPrevisionnel);
}

// Starting from NouvelArticle leaves the fields other than subject and colour at the values the
// table gives a new row.
void TServiceAlignementPrevisionnel::Creer(uint32_t ANumeroMatiere, TColor ACouleur,
                                           uint32_t& ANumeroCree) {
  TypeAlignementPrevisionnel alignement = Alignements().NouvelArticle();
  alignement.NumeroMatiere = ANumeroMatiere;
  alignement.Couleur = ACouleur;
  ANumeroCree = Alignements().Creer(alignement);
}

void TServiceAlignementPrevisionnel::ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel,
                                                     uint32_t ANumeroMatiere) {
  // The subject is checked here because nothing passed to ModifierChampService tells it that the
  // lambda stores a subject number.
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  ModifierChampService(
      *this, Alignements(), ANumeroAlignementPrevisionnel,
      [&](TypeAlignementPrevisionnel& AAlignement) { AAlignement.NumeroMatiere = ANumeroMatiere; });
}

// Goes through ModifierMatiere for each alignment, so the subject check is repeated for each row
// and the batch follows the same rule as the single edit.
TRef<IResultat> TServiceAlignementPrevisionnel::ModifierMatiereTableau(
    const std::vector<uint32_t>& ATableauAlignementsPrevisionnel, uint32_t ANumeroMatiere,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauAlignementsPrevisionnel, AOption, Alignements(),
      [&](uint32_t AAlignement) { ModifierMatiere(AAlignement, ANumeroMatiere); }, false);
}

void TServiceAlignementPrevisionnel::ModifierCouleur(uint32_t ANumeroAlignementPrevisionnel,
                                                     TColor ACouleur) {
  ModifierChampService(
      *this, Alignements(), ANumeroAlignementPrevisionnel,
      [&](TypeAlignementPrevisionnel& AAlignement) { AAlignement.Couleur = ACouleur; });
}

// Merges the source into the target in a fixed order: checks, then teachers and services subject
// by subject, then the source's course and row, then the target's level, subject and colour. The
// deletion must come after the moves, because Supprimer would detach the services still held by
// the source's subject rows.
void TServiceAlignementPrevisionnel::RegrouperAvecCible(
    uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroAlignementsPrevisionnelCible,
    uint32_t ANumeroMatiere, TColor ACouleur) {
  const uint32_t source = ANumeroAlignementPrevisionnel;
  const uint32_t cible = ANumeroAlignementsPrevisionnelCible;
  // The checks on both alignments, the subject and both courses come before the transaction is
  // opened, ahead of the first write.
  Alignements().VerifierArticleExiste(cible, true);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  Alignements().VerifierArticleExiste(source, false);
  auto& cours = TableDeBase<TXiCoursPrevisionnel>(Base());
  // Service number 0 with the alignment's number asks for the course of the block itself, not for
  // that of one service. The target's course serves for the teachers created below, and the
  // source's is deleted at the end.
  const uint32_t coursCible = cours.CoursDeServiceEtAlignement(0, cible);
  cours.VerifierArticleExiste(coursCible, false);
  const uint32_t coursSource = cours.CoursDeServiceEtAlignement(0, source);
  cours.VerifierArticleExiste(coursSource, false);
  auto& alignes = TableDeBase<TXiAlignementMatierePrevisionnel>(Base());
  auto& services = TableDeBase<TXiServicePrevisionnel>(Base());
  auto& professeursPrev = TableDeBase<TXiProfesseurPrevisionnel>(Base());
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceProfesseurPrevisionnel> serviceProfesseurs =
        ServiceDe<IServiceProfesseurPrevisionnel>(*this);
    for (const uint32_t aligne : alignes.MatieresDAlignement(source)) {
      TypeAlignementMatierePrevisionnel article;
      if (!alignes.LireArticleSiExistant(aligne, article)) continue;
      // Listed before the rows change, and used at the end of this pass to move the services.
      const std::vector<uint32_t> deplaces = services.ServicesDAlignementMatiere(aligne);
      // The target's row for the same subject is reused, and created only when there is none. If
      // the source teaches subjects 3 and 5 and the target only 3, the row for 3 is shared and one
      // is made for 5.
      uint32_t aligneCible = alignes.AlignementMatiere(article.NumeroMatiere, cible);
      if (aligneCible == 0)
        ServiceDe<IServiceAlignementMatierePrevisionnel>(*this)->Creer(article.NumeroMatiere, cible,
                                                                       aligneCible);
      // The wished teachers of both rows once each, and as many vacant places as the larger
      // of the two had.
      std::set<uint32_t> souhaites;
      // Has two results: it returns the vacant places of one subject row and adds its wished
      // teachers to the set shared by both calls. A wished teacher whose row no longer exists
      // counts as a vacant place.
      const auto compter = [&](uint32_t AAligne) {
        int32_t vacants = 0;
        for (const uint32_t numero : professeursPrev.ProfesseursPrevDAlignementMatiere(AAligne)) {
          TypeProfesseurPrevisionnel professeur;
          if (!professeursPrev.LireArticleSiExistant(numero, professeur)) continue;
          if (professeur.NumeroProfSouhaite != 0 &&
              professeurs.ArticleExiste(professeur.NumeroProfSouhaite))
            souhaites.insert(professeur.NumeroProfSouhaite);
          else
            ++vacants;
        }
        return vacants;
      };
      // With teacher 8 and one vacancy in the source, and teachers 8 and 9 and two vacancies in
      // the target, the set holds 8 and 9 and the vacancies are max(1, 2) = 2, so the target ends
      // with four rows.
      const int32_t vacantsSource = compter(aligne);
      const int32_t vacants = std::max(vacantsSource, compter(aligneCible));
      // The target's former teacher rows are all replaced. They must be removed after the count,
      // which reads them, and before the new ones are created, or they would stand beside them.
      // The source's own rows are left to the deletion of the source.
      const std::vector<uint32_t> anciens =
          professeursPrev.ProfesseursPrevDAlignementMatiere(aligneCible);
      if (!anciens.empty()) serviceProfesseurs->SupprimerTableau(anciens, OOT_AnnulerSiErreur);
      uint32_t cree = 0;
      // A wished teacher of 0 makes a vacant place; the row takes its duration from the target's
      // course.
      for (int32_t place = 0; place < vacants; ++place)
        serviceProfesseurs->Creer(aligneCible, coursCible, 0, cree);
      // Creating through the service, not the table, also brings each wished teacher's level and
      // subject links up to date.
      for (const uint32_t professeur : souhaites)
        serviceProfesseurs->Creer(aligneCible, coursCible, professeur, cree);
      // The services must leave the source's subject row here: deleting that row later sets the
      // services it still has to subject row 0.
      if (!deplaces.empty())
        ServiceDe<IServiceServicePrevisionnel>(*this)->ModifierAlignementMatierePrevisionnelTableau(
            deplaces, aligneCible, OOT_AnnulerSiErreur);
    }
    const TRef<IServiceCoursPrevisionnel> serviceCours =
        ServiceDe<IServiceCoursPrevisionnel>(*this);
    // The course found for the source goes first; Supprimer then deletes whatever courses are
    // still listed for that alignment.
    serviceCours->Supprimer(coursSource);
    // The services listed above have been handed to the target by now, so this removes the
    // source's subject rows, their forecast teachers and the alignment itself.
    Supprimer(source);
    // Worked out after the moves because it is read from the target's services, which now include
    // those of the source. An unreadable level is stored as 0 rather than as the marker value.
    const uint32_t niveau = TRequetesPrevisionnels::NiveauDAlignement(
        services, TableDeBase<TXiClassePrev>(Base()), cible);
    serviceCours->ModifierNiveau(coursCible,
                                 niveau == TRequetesPrevisionnels::kNiveauIllisible ? 0 : niveau);
    // The subject and colour given by the caller replace the target's in a single edit; the
    // subject was checked at the start.
    ModifierChampService(*this, Alignements(), cible, [&](TypeAlignementPrevisionnel& AArticle) {
      AArticle.NumeroMatiere = ANumeroMatiere;
      AArticle.Couleur = ACouleur;
    });
    return {};
  });
}

// Merges the sources one after another into the same target. Each merge sees the subject rows and
// teachers left by the one before, and writes the same subject and colour again.
TRef<IResultat> TServiceAlignementPrevisionnel::RegrouperTableauAvecCible(
    const std::vector<uint32_t>& ATableauAlignementsPrevisionnel,
    uint32_t ANumeroAlignementPrevisionnelCible, uint32_t ANumeroMatiere, TColor ACouleur,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauAlignementsPrevisionnel, AOption, Alignements(),
      [&](uint32_t AAlignement) {
        RegrouperAvecCible(AAlignement, ANumeroAlignementPrevisionnelCible, ANumeroMatiere,
                           ACouleur);
      },
      false);
}

// Deletes from the leaves up: subject rows, then courses, then the alignment's row, so that no
// dependent row is left pointing at a number that has gone.
void TServiceAlignementPrevisionnel::Supprimer(uint32_t ANumeroAlignementPrevisionnel) {
  Alignements().VerifierArticleExiste(ANumeroAlignementPrevisionnel, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> alignes =
        TableDeBase<TXiAlignementMatierePrevisionnel>(Base()).MatieresDAlignement(
            ANumeroAlignementPrevisionnel);
    // Going through the service matters: its Supprimer frees the forecast services and deletes the
    // forecast teachers of each subject row, which a plain table deletion here would not ask for.
    if (!alignes.empty())
      ServiceDe<IServiceAlignementMatierePrevisionnel>(*this)->SupprimerTableau(
          alignes, OOT_AnnulerSiErreur);
    // Listed after the subject rows have gone, so the list holds the courses still attached at
    // that point.
    const std::vector<uint32_t> cours =
        TableDeBase<TXiCoursPrevisionnel>(Base()).CoursDAlignement(ANumeroAlignementPrevisionnel);
    if (!cours.empty())
      ServiceDe<IServiceCoursPrevisionnel>(*this)->SupprimerTableau(cours, OOT_AnnulerSiErreur);
    Alignements().Supprimer(ANumeroAlignementPrevisionnel);
    return {};
  });
}

// Each alignment is deleted with its whole cascade, through the single-row Supprimer.
TRef<IResultat> TServiceAlignementPrevisionnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAlignementsPrevisionnel,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauAlignementsPrevisionnel, AOption, Alignements(),
      [&](uint32_t AAlignement) { Supprimer(AAlignement); }, false);
}

// Tells the invocation layer which parameters carry a row or a row number, and of which table.
// Methods and parameters are named by strings, which the compiler doesn't check: renaming one in
// the interface means changing it here too.
void TServiceAlignementPrevisionnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAlignementPrevisionnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* alignements = &Alignements();
  DeclarerArticleService(description, "CreerSurModele", "AAlignementPrevisionnel", RuzBase(),
                         alignements);
  // The created number comes back through an output parameter, which is declared like the incoming
  // ones.
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), alignements);
  for (const char* methode :
       {"ModifierMatiere", "ModifierCouleur", "RegrouperAvecCible", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAlignementPrevisionnel", RuzBase(),
                                 alignements);
  // The ".Elements" suffix points at the numbers inside the list, not at the list parameter
  // itself.
  for (const char* methode :
       {"ModifierMatiereTableau", "RegrouperTableauAvecCible", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauAlignementsPrevisionnel.Elements",
                                 RuzBase(), alignements);
  // The target parameter is spelled differently in the single and batch forms (Alignements against
  // Alignement), so they can't share one loop.
  DeclarerNumeroArticleService(description, "RegrouperAvecCible",
                               "ANumeroAlignementsPrevisionnelCible", RuzBase(), alignements);
  DeclarerNumeroArticleService(description, "RegrouperTableauAvecCible",
                               "ANumeroAlignementPrevisionnelCible", RuzBase(), alignements);
  const TXiClientServeur_* matieres = &TableDeBase<TXiMatiere>(Base());
  for (const char* methode : {"Creer", "ModifierMatiere", "ModifierMatiereTableau",
                              "RegrouperAvecCible", "RegrouperTableauAvecCible"})
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiere", RuzBase(), matieres);
}

TXiAlignementMatierePrevisionnel& TServiceAlignementMatierePrevisionnel::Alignes() const {
  return TableDeBase<TXiAlignementMatierePrevisionnel>(Base());
}

// The argument is a non-const reference, but only a const copy is handed to the table, so the
// caller's row is not altered here.
void TServiceAlignementMatierePrevisionnel::CreerSurModele(
    TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel, uint32_t& ANumeroCree) {
  const TypeAlignementMatierePrevisionnel copie = AAlignementMatierePrevisionnel;
  ANumeroCree = Alignes().Creer(copie);
}

// Ties one subject to one alignment. RegrouperAvecCible relies on the number returned here to fill
// the target's new subject row.
void TServiceAlignementMatierePrevisionnel::Creer(uint32_t ANumeroMatiere,
                                                  uint32_t ANumeroAlignementPrevisionnel,
                                                  uint32_t& ANumeroCree) {
  TypeAlignementMatierePrevisionnel aligne = Alignes().NouvelArticle();
  aligne.NumeroMatiere = ANumeroMatiere;
  aligne.NumeroAlignementPrev = ANumeroAlignementPrevisionnel;
  ANumeroCree = Alignes().Creer(aligne);
}

// The references held in the new row are checked before the whole row is replaced.
void TServiceAlignementMatierePrevisionnel::ModifierSurModele(
    uint32_t ANumeroAlignementMatierePrevisionnel,
    TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) {
  Alignes().VerifierReferences(&AAlignementMatierePrevisionnel);
  ModifierArticleService(*this, Alignes(), ANumeroAlignementMatierePrevisionnel,
                         AAlignementMatierePrevisionnel, false);
}

// Services outlive the subject row while forecast teachers do not: the first are detached, the
// second deleted, and the row goes last.
void TServiceAlignementMatierePrevisionnel::Supprimer(
    uint32_t ANumeroAlignementMatierePrevisionnel) {
  Alignes().VerifierArticleExiste(ANumeroAlignementMatierePrevisionnel, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> services =
        TableDeBase<TXiServicePrevisionnel>(Base()).ServicesDAlignementMatiere(
            ANumeroAlignementMatierePrevisionnel);
    // Subject row 0 means none: the services stay, without an alignment subject. The empty list is
    // skipped so that no batch is started for nothing.
    if (!services.empty())
      ServiceDe<IServiceServicePrevisionnel>(*this)->ModifierAlignementMatierePrevisionnelTableau(
          services, 0, OOT_AnnulerSiErreur);
    // Deleted through their service, so that links to groups and the wished teachers' level orders
    // are put right as well.
    const std::vector<uint32_t> professeurs =
        TableDeBase<TXiProfesseurPrevisionnel>(Base()).ProfesseursPrevDAlignementMatiere(
            ANumeroAlignementMatierePrevisionnel);
    if (!professeurs.empty())
      ServiceDe<IServiceProfesseurPrevisionnel>(*this)->SupprimerTableau(professeurs,
                                                                         OOT_AnnulerSiErreur);
    Alignes().Supprimer(ANumeroAlignementMatierePrevisionnel);
    return {};
  });
}

// Used by the deletion of an alignment, which passes all its subject rows at once.
TRef<IResultat> TServiceAlignementMatierePrevisionnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAlignementsMatierePrevisionnel,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauAlignementsMatierePrevisionnel, AOption, Alignes(),
      [&](uint32_t AAligne) { Supprimer(AAligne); }, false);
}

// Same scheme as for the alignments, on the subject rows' table.
void TServiceAlignementMatierePrevisionnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAlignementMatierePrevisionnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* alignes = &Alignes();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AAlignementMatierePrevisionnel", RuzBase(),
                           alignes);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), alignes);
  for (const char* methode : {"ModifierSurModele", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAlignementMatierePrevisionnel",
                                 RuzBase(), alignes);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauAlignementsMatierePrevisionnel.Elements", RuzBase(),
                               alignes);
  // Creer takes numbers from two other tables, the subject and the alignment, so each is declared
  // against its own table.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMatiere", RuzBase(),
                               &TableDeBase<TXiMatiere>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroAlignementPrevisionnel", RuzBase(),
                               &TableDeBase<TXiAlignementPrevisionnel>(Base()));
}

}  // namespace calvane
